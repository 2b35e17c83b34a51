// Every code page 437 character and every attribute through the terminal, in each colour depth
// and on the monochrome display, against video memory.
#include <gtest/gtest.h>

#include "DemoInTerminal.h"
#include "EveryCell.h"
#include "Walk.h"

namespace VrkE2e {
namespace {

const TerminalType Types[] = {
    {"TrueColor", "xterm-256color", "truecolor", false, Depth::TrueColor, KeyStyle::Xterm},
    {"Colors256", "xterm-256color", nullptr, false, Depth::Colors256, KeyStyle::Xterm},
    {"Colors16", "linux", nullptr, false, Depth::Colors16, KeyStyle::Xterm},
    {"Monochrome", "xterm-256color", nullptr, true, Depth::Monochrome, KeyStyle::Xterm},
};

class EveryCell : public TmuxTest<::testing::TestWithParam<TerminalType>> {};

TEST_P(EveryCell, ShowsAsVideoMemoryHoldsIt) {
  const TerminalType& type = GetParam();
  const std::vector<Step> steps = {Key("Space")};
  HeadlessTour headless = RunHeadless(steps, type.depth == Depth::Monochrome, ShowEveryCell);
  ASSERT_EQ(headless.outcome, (VrkTest::Outcome{VrkTest::Outcome::ProgramEnd, 0}));

  ScratchDirectory work;
  ProgramRun run(type, work.Path(), EveryCellProgramPath());
  ASSERT_TRUE(WalkInTerminal(run.Tmux(), steps, headless, type.depth, type.keys));
  EXPECT_EQ(run.AwaitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Depths, EveryCell, ::testing::ValuesIn(Types), TerminalTypeName);

}  // namespace
}  // namespace VrkE2e
