// The whole demo in tmux, under each kind of terminal, against the headless machine's video
// memory at every point where the program waits.
#include <gtest/gtest.h>

#include <filesystem>

#include "DemoInTerminal.h"
#include "DemoTour.h"
#include "Walk.h"

namespace VrkE2e {
namespace {

const TerminalType Types[] = {
    {"Xterm256", "xterm-256color", nullptr, false, Depth::Colors256, KeyStyle::Xterm},
    {"XtermTrueColor", "xterm-256color", "truecolor", false, Depth::TrueColor, KeyStyle::Xterm},
    {"Screen256", "screen-256color", nullptr, false, Depth::Colors256, KeyStyle::Xterm},
    {"Tmux256", "tmux-256color", nullptr, false, Depth::Colors256, KeyStyle::Xterm},
    {"LinuxConsole", "linux", nullptr, false, Depth::Colors16, KeyStyle::LinuxConsole},
    {"NoColor", "xterm-256color", nullptr, true, Depth::Monochrome, KeyStyle::Xterm},
};

class DemoInTmux : public TmuxTest<::testing::TestWithParam<TerminalType>> {};

TEST_P(DemoInTmux, EveryPageShowsWhatVideoMemoryHolds) {
  const TerminalType& type = GetParam();
  ScratchDirectory scratch;
  MakeTourDirectory(scratch.Path());
  // The directory page lists the current directory: both runs start in the same one.
  const std::vector<Step> tour = DemoTour();
  HeadlessTour headless = RunHeadlessIn(scratch.Path(), tour, type.depth == Depth::Monochrome);
  ASSERT_EQ(headless.outcome, (VrkTest::Outcome{VrkTest::Outcome::ProgramEnd, 0}))
      << "the headless run did not end by Quit";

  ProgramRun run(type, scratch.Path(), DemoPath());
  ASSERT_TRUE(WalkInTerminal(run.Tmux(), tour, headless, type.depth, type.keys));
  // After Quit the program has gone with status 0 and left its title on the user's screen.
  EXPECT_EQ(run.AwaitExit(), 0);
  EXPECT_NE(run.Tmux().Capture().find("Didezavuzo Trevask Toolkit"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Terminals, DemoInTmux, ::testing::ValuesIn(Types), TerminalTypeName);

}  // namespace
}  // namespace VrkE2e
