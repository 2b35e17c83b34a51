/*
 * Plays scripted keys into the screen-writing page on a headless machine and checks the screen
 * left when the page waits with no input, or after it has returned. One helper turns highlight
 * colours back into entry numbers, so the movement tests compare a plain number and the syntax
 * line belonging to it. SetUp powers the machine on before it draws the busy screen, because that
 * drawing is the reference for what the page must give back or leave alone. Loops that try several
 * inputs power the machine on again for each one.
 */
#include <string>
#include <vector>

#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Screen.h>
#include <vrk/platform/Video.h>

#include "Demo.h"
#include "Glyphs.h"
#include "PageFixture.h"
#include "ScreenWritingPage.h"

namespace {

using DemoTest::ExpectCell;
using DemoTest::ExpectText;
using VrkTest::ExpectPicture;
namespace Glyph = VrkTest::Glyph;
using VrkTest::Outcome;

// The high hex digit is the background and the low one the foreground, so 0x4F is colour 15 on
// colour 4.
constexpr int Lo = 0x07, Hi = 0x4F, Desc = 0x0E;

// Also cuts text longer than width, since resize works both ways.
std::string Padded(std::string text, std::size_t width = 68) {
  text.resize(width, ' ');
  return text;
}

// The entries whose label is drawn in the highlight colours.
std::vector<int> Highlighted() {
  std::vector<int> found;
  for (int entry = 1; entry <= 14; ++entry) {
    // Entries fill four columns, 18 apart, row by row: entry 6 gives x = 6 + 18 * 1 = 24 and y =
    // 15 + 5 / 4 = 16.
    const int x = 6 + 18 * ((entry - 1) % 4), y = 15 + (entry - 1) / 4;
    if (Platform::CellAttr(x, y) == Hi) found.push_back(entry);
  }
  // Returning all matches, not just the first, makes a highlight left behind on the old entry show
  // up as a second number.
  return found;
}

// The description rows show this entry's syntax line, padded to 68 characters.
void ExpectSyntaxOf(int entry) {
  // Entries count from 1 and the table from 0, so entry must be at least 1 here.
  EXPECT_EQ(VrkTest::RowText(20, 7, 68), Padded(Demo::BrowserEntries[entry - 1].lines[0]))
      << "entry " << entry;
}

class ScreenWritingPageTest : public DemoTest::PageTest {
 protected:
  void SetUp() override {
    PowerOn();
    before = DrawBusyScreen();
  }
  // Keys to reach entry n from entry 1.
  void StartAt(int entry) {
    // Entry n takes n - 1 presses of Right; entry 1 adds no key.
    for (int i = 1; i < entry; ++i) io.Scan(77);
  }
  VrkTest::Snapshot before;
};

TEST_F(ScreenWritingPageTest, ShowsTheIntroductionTheGridAndTheFirstEntry) {
  ASSERT_EQ(VrkTest::Run(Demo::ScreenWritingPage), Outcome{Outcome::InputExhausted});
  ExpectPicture(
      1, 1, {"┌──────────────────────────────────────────────────────────────────────────────┐"},
      0x0E);
  ExpectPicture(
      1, 25, {"└──────────────────────────────────────────────────────────────────────────────┘"},
      0x0E);
  ExpectCell(1, 13, Glyph::SingleVertical, 0x0E);
  ExpectCell(80, 13, Glyph::SingleVertical, 0x0E);
  ExpectText(34, 2, "FastVRK Unit", 0x0E);
  // The rule covers columns 3 to 77, which leaves columns 2 and 78 to show the cleared screen.
  ExpectText(3, 19, std::string(75, char(Glyph::SingleHorizontal)), 0x04);
  ExpectCell(2, 19, ' ', 0x07);  // the cleared screen in the console colour
  ExpectCell(78, 19, ' ', 0x07);
  for (int row : {4, 5, 7, 8, 9, 11}) {
    // Passing the cell's own character makes this a check of the attribute alone; the next line
    // rules out a blank.
    ExpectCell(6, row, Platform::CellChar(6, row), 0x0F);
    EXPECT_NE(Platform::CellChar(6, row), ' ') << "row " << row;
    EXPECT_EQ(Platform::CellChar(80, row), Glyph::SingleVertical) << "row " << row;
  }
  for (int row : {3, 6, 10, 14}) EXPECT_EQ(VrkTest::RowText(row, 2, 78), std::string(78, ' '));
  ExpectText(6, 12, "Listed below are some of the main Fastwrit procedures, move the cursor", 0x0F);
  ExpectText(6, 13, "to see a fuller description. Press [End] or [Esc] to return to the menu.",
             0x0F);
  ExpectText(6, 15, "    Box          ", Hi);
  ExpectText(24, 15, "    HorizLine    ", Lo);
  ExpectText(60, 15, "    WriteAT      ", Lo);
  ExpectText(6, 16, "    ClearText    ", Lo);
  ExpectText(60, 17, "    Attr         ", Lo);
  ExpectText(6, 18, "    FastWrite    ", Lo);
  ExpectText(24, 18, "    PlainWrite   ", Lo);
  // Fourteen entries leave the last grid row half empty, from column 42 to 79.
  EXPECT_EQ(VrkTest::RowText(18, 42, 38), std::string(38, ' '));
  ExpectText(7, 20, Padded("Syntax :  Box(X1,Y1,X2,Y2,F,B,boxtype : integer);"), Desc);
  EXPECT_EQ(VrkTest::RowText(21, 2, 78), std::string(78, ' '));
  ExpectText(7, 22, Padded("Purpose : Draws a rectangular box on the screen in foreground color"),
             Desc);
  ExpectText(7, 24, Padded("          type to use i.e. single, double or combined."), Desc);
  EXPECT_EQ(Platform::Cursor().top, 14);
  EXPECT_EQ(Platform::Cursor().bottom, 0);
}

// One key press and the entry it must lead to; end equals start for a key that moves nothing.
struct Move {
  int start;
  Platform::KeyStroke key;
  int end;
};

constexpr Platform::KeyStroke Up{0, 72}, Down{0, 80}, Left{0, 75}, Right{0, 77}, Space{' ', 57},
    Home{0, 71}, Enter{13, 28}, LetterA{'a', 30};

TEST_F(ScreenWritingPageTest, KeysMoveTheHighlightOverTheGrid) {
  // Right, Space and Left run through the list and wrap between 14 and 1. Up and Down stop where
  // the grid has no entry: 10 + 4 = 14 moves, but 11 + 4 = 15 stays on 11.
  const Move moves[] = {
      {1, Right, 2},  {13, Right, 14}, {14, Right, 1},  {7, Space, 8},  {14, Space, 1},
      {2, Left, 1},   {1, Left, 14},   {5, Left, 4},    {1, Up, 1},     {4, Up, 4},
      {5, Up, 1},     {13, Up, 9},     {14, Up, 10},    {1, Down, 5},   {9, Down, 13},
      {10, Down, 14}, {11, Down, 11},  {12, Down, 12},  {13, Down, 13}, {14, Down, 14},
      {6, Home, 6},   {6, Enter, 6},   {6, LetterA, 6},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(testing::Message()
                 << "from " << m.start << " with key " << int(m.key.ch) << "/" << int(m.key.scan));
    PowerOn();
    StartAt(m.start);
    io.Stroke(m.key);
    ASSERT_EQ(VrkTest::Run(Demo::ScreenWritingPage), Outcome{Outcome::InputExhausted});
    EXPECT_EQ(Highlighted(), std::vector<int>{m.end});
    ExpectSyntaxOf(m.end);
  }
}

TEST_F(ScreenWritingPageTest, MouseEventsMoveNothing) {
  StartAt(6);
  io.MouseBy(0, 3).MouseBy(0, -2).MouseBy(-3, 0).MouseBy(5, 0).Click(true).Click(false);
  VrkTest::Snapshot atSix;
  int waits = 0;
  io.onInputWait = [&] {
    // The first five waits take the Rights from StartAt, so the sixth is the first with entry 6
    // highlighted and no mouse event read yet.
    if (++waits == 6) atSix = VrkTest::TakeSnapshot();
  };
  ASSERT_EQ(VrkTest::Run(Demo::ScreenWritingPage), Outcome{Outcome::InputExhausted});
  // Five Rights, six mouse events and the final wait that finds no input make 12.
  EXPECT_EQ(waits, 12);  // each event was read as a key of its own
  EXPECT_EQ(Highlighted(), std::vector<int>{6});
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), atSix), "");
}

TEST_F(ScreenWritingPageTest, ANewDescriptionCoversTheOldOneCompletely) {
  StartAt(5);
  io.Stroke(Down);  // ClearText to FBox
  ASSERT_EQ(VrkTest::Run(Demo::ScreenWritingPage), Outcome{Outcome::InputExhausted});
  ExpectText(7, 20, Padded("Syntax :  FBox(X1,Y1,X2,Y2,F,B,Boxtype:Integer);"), Desc);
  ExpectText(7, 22, Padded("Purpose : Draws a rectangular box on the screen in foreground color"),
             Desc);
  ExpectText(7, 23, Padded("          F and background color B. The boxtype indicates the line"),
             Desc);
  ExpectText(7, 24, Padded("          style. This is similar to Box except the box is cleared."),
             Desc);
}

TEST_F(ScreenWritingPageTest, ThreeLineEntriesLeaveRow24Blank) {
  for (int entry : {11, 12, 14}) {
    SCOPED_TRACE(entry);
    PowerOn();
    StartAt(entry);  // passing the four-line entry just before it
    ASSERT_EQ(VrkTest::Run(Demo::ScreenWritingPage), Outcome{Outcome::InputExhausted});
    ExpectSyntaxOf(entry);
    // The blanks must carry the description colour, so a row merely left as the cleared screen, in
    // 0x07, does not pass.
    ExpectText(7, 24, std::string(68, ' '), Desc);
  }
}

TEST_F(ScreenWritingPageTest, EscOrEndGivesTheScreenBack) {
  for (Platform::KeyStroke leave : {Platform::KeyStroke{27, 1}, Platform::KeyStroke{0, 79}}) {
    SCOPED_TRACE(int(leave.scan));
    PowerOn();
    // The snapshot from SetUp belongs to the machine before this PowerOn, so the reference is
    // drawn and taken again.
    before = DrawBusyScreen();
    StartAt(9);
    io.Stroke(leave);
    ASSERT_EQ(VrkTest::Run(Demo::ScreenWritingPage), Outcome{Outcome::Returned});
    EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), before), "");
    EXPECT_FALSE(WinVRK::ScreenSaved(1));
  }
}

TEST_F(ScreenWritingPageTest, EntryNumbersOutsideTheTableDrawNothing) {
  // 0 and 15 are the nearest numbers on either side of the valid 1 to 14.
  for (int entry : {-1, 0, 15, 200}) {
    Demo::DrawEntry(entry, 15, 4);
    Demo::ShowSyntax(entry);
  }
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), before), "");
}

}  // namespace
