/*
 * Runs the explanation, documentation and summary pages on a colour and on a monochrome machine. A
 * test either gives a page no key, so that it stops at its wait and its layout can be read from
 * the screen, or gives it one key and compares the screen afterwards with the busy one drawn in
 * SetUp. The expected colours come from the palette parameter, except where a page uses the same
 * ones on both machines. The summary page's closing animation is checked through the screens kept
 * at each delay.
 */
#include <string>
#include <vector>

#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Screen.h>
#include <vrk/platform/Video.h>

#include "Demo.h"
#include "Glyphs.h"
#include "PageFixture.h"

namespace {

using DemoTest::ExpectCell;
using DemoTest::ExpectText;
using VrkTest::ExpectPicture;
namespace Glyph = VrkTest::Glyph;
using FastVRK::Attr;
using VrkTest::Outcome;

// The expected colours on one adapter. accent and body are foregrounds on black; names and desc
// are foregrounds on summaryBack.
struct TextPalette {
  const char* name;
  bool mono;
  int accent, body;              // the explanation page
  int names, desc, summaryBack;  // the summary page
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it
// must stay in the namespace of TextPalette.
void PrintTo(const TextPalette& p, std::ostream* os) {
  *os << p.name;
}

// Monochrome cannot tell the colours apart, so there the descriptions differ from the names by 0
// against 15 on background 7.
const TextPalette ColourText{"Colour", false, 10, 14, 14, 7, 1};
const TextPalette MonoText{"Mono", true, 15, 15, 15, 0, 7};

class TextPagesTest : public DemoTest::PageTest, public ::testing::WithParamInterface<TextPalette> {
 protected:
  void SetUp() override {
    // The adapter must be chosen before the busy screen is drawn, since that screen has to be on
    // the machine the page runs on.
    PowerOnPalette(GetParam().mono);
    before = DrawBusyScreen();
  }
  // Runs the page to its key wait and leaves it waiting there.
  void ShowUntilKeyWait(void (*page)()) {
    // With no key in the script the page cannot return, so running out of input is the expected
    // end and the page stays on screen.
    ASSERT_EQ(VrkTest::Run(page), Outcome{Outcome::InputExhausted});
  }
  void ExpectGivenBack() {
    EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), before), "");
    // A saved screen or an open window left behind would not show in the cell comparison above, so
    // both are checked separately.
    EXPECT_FALSE(WinVRK::ScreenSaved(1));
    EXPECT_EQ(WinVRK::WindowCount, 0);
  }
  VrkTest::Snapshot before;
};

// A cursor whose start line, 14, lies below its end line, 0, is not displayed.
void ExpectHiddenCursor() {
  EXPECT_EQ(Platform::Cursor().top, 14);
  EXPECT_EQ(Platform::Cursor().bottom, 0);
}

// Each row has a line of text from column x, in attr, and only blanks from column x + width
// up to the frame at column `edge`.
void ExpectLines(const std::vector<int>& rows, int x, int width, int edge, int attr) {
  for (int row : rows) {
    EXPECT_NE(Platform::CellChar(x, row), ' ') << "row " << row;
    EXPECT_EQ(Platform::CellAttr(x, row), attr) << "row " << row;
    // With x = 4, width = 75 and edge = 80 this is 1, so column 79 must be blank. When x + width
    // equals edge it is 0 and the text may run right up to the frame.
    const int rest = edge - (x + width);
    EXPECT_EQ(VrkTest::RowText(row, x + width, rest), std::string(rest, ' ')) << "row " << row;
  }
}

void ExpectBlankRows(const std::vector<int>& rows, int x1, int x2, int attr) {
  for (int row : rows)
    for (int x = x1; x <= x2; ++x) ExpectCell(x, row, ' ', attr);
}

TEST_P(TextPagesTest, ExplainPageWaitsOnAFramedPage) {
  const TextPalette& p = GetParam();
  ShowUntilKeyWait(Demo::ExplainPage);
  const int accent = Attr(p.accent, 0);
  ExpectPicture(
      1, 1, {"╒═══════════════════════════ THE TOOLKIT EXPLAINED ════════════════════════════╕"},
      accent);
  ExpectCell(1, 2, Glyph::SingleVertical, accent);
  ExpectLines({3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 17, 18, 19}, 4, 75, 80, Attr(p.body, 0));
  ExpectBlankRows({2, 6, 11, 16, 20, 22}, 2, 79, Attr(p.accent, 0));
  ExpectText(18, 21, "Enjoy.....", accent);
  ExpectLines({23}, 29, 51, 80, Attr(15, 0));  // the signature, in white
  ExpectCell(80, 23, Glyph::SingleVertical, accent);
  // The prompt replaces the line characters it covers on the bottom edge.
  ExpectPicture(
      1, 24, {"╘══════════════════════════════════════════════════════════ press any key ... ═╛"},
      accent);
  // The frame closes on row 24, so row 25 must still hold the busy screen, character and
  // attribute.
  for (int x = 1; x <= 80; ++x)  // the bottom row is left alone
    ExpectCell(x, 25, before.Char(x, 25), before.Attr(x, 25));
  ExpectHiddenCursor();
}

TEST_P(TextPagesTest, DocumentationPageWaitsInAWhiteOnRedWindow) {
  ShowUntilKeyWait(Demo::DocumentationPage);
  const int a = Attr(15, 4);  // on every adapter
  ExpectPicture(10, 8, {"┌───────────────────────────────────────────────────────────┐"}, a);
  ExpectPicture(10, 18, {"└─────────────────────────────────────── press any key .... ┘"}, a);
  ExpectLines({10, 11, 12, 13, 15, 16}, 15, 55, 70, a);
  ExpectBlankRows({9, 14, 17}, 11, 69, a);
  // An intact right edge on each inner row shows that no text line ran over it.
  for (int row = 9; row <= 17; ++row) ExpectCell(70, row, Glyph::SingleVertical, a);
  // Outside the window the screen is untouched.
  EXPECT_EQ(Platform::CellChar(9, 8), before.Char(9, 8));
  // Column 71 is one past the right edge and row 19 one below the bottom edge, where a window
  // drawn one cell too large would show.
  EXPECT_EQ(Platform::CellChar(71, 18), before.Char(71, 18));
  EXPECT_EQ(Platform::CellChar(10, 19), before.Char(10, 19));
  ExpectHiddenCursor();
}

// An empty description means that the loop checks the name alone.
struct SummaryRow {
  int row;
  std::string name, description;
};

TEST_P(TextPagesTest, SummaryPageListsTheTenUnits) {
  const TextPalette& p = GetParam();
  ShowUntilKeyWait(Demo::SummaryPage);
  const int frame = Attr(15, p.summaryBack), names = Attr(p.names, p.summaryBack),
            desc = Attr(p.desc, p.summaryBack);
  ExpectPicture(
      1, 1, {"┌──────────────────────────────────────────────────────────────────────────────┐"},
      frame);
  ExpectPicture(
      1, 24, {"└──────────────────────────────────────────────────────────────────────────────┘"},
      frame);
  ExpectCell(2, 3, ' ', frame);
  ExpectText(25, 2, "A Summary of the Toolkit Units", names);
  const std::vector<SummaryRow> rows = {
      {4, "FastVRK  ", "Ultra fast Screen writing routines including box drawing"},
      {6, "WinVRK  ", "Windowing routines together with screen moves, copies & saves"},
      {8, "MenuVRK  ", "Advanced, but easy to use, menu unit with auto-centering etc."},
      {10, "KeyVRK  ", "Full keyboard control and a host of mouse related procedures"},
      {12, "IOVRK  ", "Form or full screen input procedues, with control of input"},
      {14, "StrngVRK", "Suite of fast string handling procs, including word manipulation"},
      {16, "PullVRK", "Easy to use procedure for displaying Pull down menus"},
      {18, "DirVRK", ""},
      {20, "ReadVRK", "Single line input control providing user with full editing"},
      {22, "MiscVRK", "A pot pourri of miscellaneous procedures and functions"},
  };
  for (const SummaryRow& r : rows) {
    ExpectText(3, r.row, r.name, names);
    if (!r.description.empty()) ExpectText(12, r.row, r.description, desc);
  }
  // The text of this description is not compared, just its presence, its colour and, on the next
  // line, that the frame survives it.
  ExpectLines({18}, 12, 68, 80, desc);  // ours: one line, inside the frame
  ExpectCell(80, 18, Glyph::SingleVertical, frame);
  ExpectText(50, 23, "Press any key to continue....", desc);
  ExpectHiddenCursor();
}

TEST_P(TextPagesTest, EachPageGivesTheScreenBackAfterAKey) {
  // The pages run one after another on the same machine, so each starts from the screen the
  // previous one gave back, and before stays the right reference for all three.
  for (void (*page)() : {Demo::ExplainPage, Demo::DocumentationPage, Demo::SummaryPage}) {
    io.Key('x');
    ASSERT_EQ(VrkTest::Run(page), Outcome{Outcome::Returned});
    ExpectGivenBack();
  }
}

TEST_P(TextPagesTest, SummaryPageRisesBackFromTheBottom) {
  io.Key(' ');
  ASSERT_EQ(VrkTest::Run(Demo::SummaryPage), Outcome{Outcome::Returned});
  // One pause of 50 ms for each of the 25 rows, 1250 ms in all.
  EXPECT_EQ(io.Delays(), std::vector<int>(25, 50));
  // At the first step the saved screen's top row already stands on row 25.
  ASSERT_FALSE(io.screensAtDelay.empty());
  // The cells are raw bytes in row order, so the range from row 25 to the end can be matched
  // against the start of the busy screen, which is its top row.
  const std::vector<std::uint8_t>& step = io.screensAtDelay[0].second.cells;
  EXPECT_TRUE(
      std::equal(step.begin() + Platform::CellOffset(1, 25), step.end(), before.cells.begin()));
  EXPECT_EQ(step[0], Glyph::SingleTopLeft);  // the page is still above it
}

INSTANTIATE_TEST_SUITE_P(Palettes, TextPagesTest, ::testing::Values(ColourText, MonoText),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
