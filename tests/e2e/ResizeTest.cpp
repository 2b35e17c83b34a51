// Resizing the terminal under the running demo: nothing dies, a too-small window shows a
// one-line notice, a larger one the screen at its top left, and back at 80x25 the whole
// screen is there again.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "DemoInTerminal.h"
#include "DemoTour.h"
#include "Walk.h"

namespace VrkE2e {
namespace {

// Sizes below and above 80x25, in either dimension or both.
constexpr int Sizes[][2] = {{60, 20}, {100, 30}, {79, 25}, {80, 24}, {132, 43}, {40, 10}, {81, 26}};

bool Blank(const std::u32string& glyphs) {
  return glyphs.find_first_not_of(U' ') == std::u32string::npos;
}

int NonBlankRows(const std::string& capture) {
  int rows = 0;
  for (const std::u32string& row : CaptureRows(capture)) rows += Blank(row) ? 0 : 1;
  return rows;
}

// Nothing right of column 80 or below row 25.
bool BlankBeyondTheScreen(const std::string& capture) {
  std::vector<std::u32string> rows = CaptureRows(capture);
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (!Blank(r < Rows ? rows[r].substr(std::min<std::size_t>(Columns, rows[r].size())) : rows[r]))
      return false;
  return true;
}

class Resize : public TmuxTest<> {};

TEST_F(Resize, FiftyResizesThenTheWholeScreenAgain) {
  ScratchDirectory work;
  ProgramRun run(PlainXterm, work.Path(), DemoPath());
  const std::optional<Screen> menu = WalkAsHeadless(run.Tmux(), ToMainMenu(), PlainXterm);
  ASSERT_TRUE(menu);

  // Too small: one line of notice, nothing else.
  run.Tmux().Resize(60, 20);
  const std::string notice = AwaitQuiet(run.Tmux(), DefaultQuietMs);
  EXPECT_EQ(NonBlankRows(notice), 1) << notice;

  for (int i = 0; i < 50; ++i) {
    const auto& size = Sizes[i % std::size(Sizes)];
    run.Tmux().Resize(size[0], size[1]);
  }
  // Larger: the screen at the top left, nothing beside or below it.
  run.Tmux().Resize(100, 30);
  EXPECT_EQ(run.Tmux().Format("#{pane_dead}"), "0");
  EXPECT_EQ(AwaitScreen(run.Tmux(), *menu, DefaultQuietMs), "");
  EXPECT_TRUE(BlankBeyondTheScreen(run.Tmux().Capture())) << run.Tmux().Capture();

  run.Tmux().Resize(80, 25);
  EXPECT_EQ(AwaitScreen(run.Tmux(), *menu, DefaultQuietMs), "");

  // Still answering keys, and it quits cleanly.
  run.Tmux().SendKey("F9");
  EXPECT_EQ(run.AwaitExit(), 0);
}

}  // namespace
}  // namespace VrkE2e
