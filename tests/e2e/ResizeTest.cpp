// Resizing the terminal under the running demo: nothing dies, a too-small window shows a
// one-line notice, and back at 80x25 the whole screen is there again.
#include <gtest/gtest.h>

#include "DemoInTerminal.h"
#include "DemoTour.h"
#include "Walk.h"

namespace VrkE2e {
namespace {

// Sizes below and above 80x25, in either dimension or both.
constexpr int Sizes[][2] = {{60, 20}, {100, 30}, {79, 25}, {80, 24}, {132, 43}, {40, 10}, {81, 26}};

int NonBlankRows(const std::string& capture) {
  int rows = 0;
  std::size_t start = 0;
  while (start < capture.size()) {
    std::size_t end = capture.find('\n', start);
    if (end == std::string::npos) end = capture.size();
    if (capture.find_first_not_of(' ', start) < end) ++rows;
    start = end + 1;
  }
  return rows;
}

class Resize : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  }
};

TEST_F(Resize, FiftyResizesThenTheWholeScreenAgain) {
  ScratchDirectory work;
  ProgramRun run(PlainXterm, work.Path(), DemoPath());
  std::vector<Step> steps = ToMainMenu();
  HeadlessTour headless = RunHeadless(steps, false);
  ASSERT_TRUE(WalkInTerminal(run.Tmux(), steps, headless, PlainXterm.depth, PlainXterm.keys));
  const Screen menu = ExpectedScreen(headless.last, PlainXterm.depth);
  ASSERT_EQ(AwaitScreen(run.Tmux(), menu, DefaultQuietMs), "");

  // Too small: one line of notice, nothing else.
  run.Tmux().Resize(60, 20);
  const std::string notice = AwaitQuiet(run.Tmux(), DefaultQuietMs);
  EXPECT_EQ(NonBlankRows(notice), 1) << notice;

  for (int i = 0; i < 50; ++i) {
    const auto& size = Sizes[i % std::size(Sizes)];
    run.Tmux().Resize(size[0], size[1]);
  }
  run.Tmux().Resize(80, 25);
  EXPECT_EQ(run.Tmux().Format("#{pane_dead}"), "0");
  EXPECT_EQ(AwaitScreen(run.Tmux(), menu, DefaultQuietMs), "");

  // Still answering keys, and it quits cleanly.
  run.Tmux().SendKey("F9");
  EXPECT_EQ(run.AwaitExit(), 0);
}

}  // namespace
}  // namespace VrkE2e
