// Where the bar, the main picks and the sub boxes go, their colours, junctions and repairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <vrk/KeyVRK.h>
#include <vrk/platform/Screen.h>
#include <vrk/platform/Video.h>

#include "PullFixture.h"

namespace PullTest {
namespace {

using namespace KeyVRK;

// Screens seen each time the menu waits for a key, the first before any key.
class LayoutTest : public PullMenuTest {
 protected:
  std::vector<VrkTest::Snapshot> screens;
  void SetUp() override {
    PullMenuTest::SetUp();
    io.onInputWait = [this] { screens.push_back(VrkTest::TakeSnapshot()); };
    DrawBackdrop();
  }
  void Show(int i) {
    ASSERT_LT(i, static_cast<int>(screens.size()));
    std::copy(screens[i].cells.begin(), screens[i].cells.end(), Platform::VideoMemory().begin());
  }
  // The sub box covers exactly x1..x2, y1..y2; beside it the backdrop shows from row sidesFrom
  // (a boxed bar runs on beside the box's top edge).
  void ExpectBox(int x1, int y1, int x2, int y2, int sidesFrom = 0) {
    EXPECT_TRUE(Covered(x1, y1, x2, y2));
    for (int y = std::max(y1, sidesFrom); y <= y2; ++y) {
      EXPECT_EQ(Platform::CellAttr(x1 - 1, y), Backdrop) << "left of the box, row " << y;
      EXPECT_EQ(Platform::CellAttr(x2 + 1, y), Backdrop) << "right of the box, row " << y;
    }
    for (int x = x1; x <= x2; ++x)
      EXPECT_EQ(Platform::CellAttr(x, y2 + 1), Backdrop) << "under the box, column " << x;
  }
};

TEST_F(LayoutTest, WorkedExampleOfTheEnvironmentMenu) {
  PullVRK::PullStyle = 0;
  PullVRK::PullBarY = 2;
  PullVRK::PullGap = 5;
  Keys({RightKey, RightKey, RightKey, RightKey});
  EXPECT_EQ(Pull(EnvironmentMenu(), 1, 1).outcome.kind, VrkTest::Outcome::InputExhausted);
  ASSERT_EQ(screens.size(), 5u);

  Show(0);  // BarWidth 63: the bar is row 2, columns 1 to 64
  EXPECT_TRUE(Covered(1, 2, 64, 2));
  EXPECT_EQ(Platform::CellAttr(65, 2), Backdrop);
  EXPECT_EQ(Platform::CellAttr(1, 1), Backdrop);
  EXPECT_EQ(Cells(7, 2, 4), "File");
  EXPECT_EQ(Cells(16, 2, 5), "Edit ");
  EXPECT_EQ(Cells(26, 2, 4), "Run ");
  EXPECT_EQ(Cells(35, 2, 12), "Compile     ");
  EXPECT_EQ(Cells(52, 2, 7), "Options");
  EXPECT_EQ(Cells(6, 2, 1), " ");
  // File's box: columns 2 to 17, rows 3 to 12, texts from column 4 on rows 4 to 11.
  ExpectBox(2, 3, 17, 12);
  EXPECT_EQ(Cells(3, 4, 14), "\x10Load        \x11");
  EXPECT_EQ(Cells(3, 11, 14), " Quit         ");
  EXPECT_EQ(screens[0].column, 3);
  EXPECT_EQ(screens[0].row, 4);

  Show(1);  // Edit has no sub picks: no box, and File's is gone
  EXPECT_EQ(Platform::CellAttr(2, 3), Backdrop);
  EXPECT_EQ(Platform::CellAttr(17, 12), Backdrop);
  EXPECT_EQ(Platform::RawRow(5), std::string(80, '\xFA'));

  Show(3);  // Compile's box: columns 32 to 48, rows 3 to 13
  ExpectBox(32, 3, 48, 13);
  EXPECT_EQ(Cells(33, 4, 15), "\x10Make         \x11");
  EXPECT_EQ(Cells(33, 11, 15), " find Next     ");

  Show(4);  // Options' box ends on the bar's right edge, column 64
  ExpectBox(49, 3, 64, 10);
  EXPECT_EQ(Cells(51, 9, 12), "Save Options");
}

TEST_F(LayoutTest, ColoursOfPicksAndHotLettersAndThePlaceOfTheCursor) {
  // Boxed bar at (1, 1), gap 2: File at column 4, Edit 10, Run 17, Compile 23.
  Keys({RightKey, DownKey});
  Pull(EnvironmentMenu(), 3, 0);
  ASSERT_EQ(screens.size(), 3u);
  const int bar = 2;  // the picks are on the boxed bar's middle row

  Show(0);  // Run highlighted, nothing pulled down
  EXPECT_EQ(Cells(4, bar, 4), "File");
  EXPECT_EQ(Platform::CellAttr(4, bar), 0x1B) << "hot letter";
  EXPECT_EQ(Platform::CellAttr(5, bar), 0x1E) << "ordinary";
  EXPECT_EQ(Cells(17, bar, 4), "Run ");
  for (int x = 17; x <= 20; ++x) EXPECT_EQ(Platform::CellAttr(x, bar), 0x4E) << x;
  EXPECT_EQ(Platform::CellChar(1, 1), 218);
  EXPECT_EQ(Platform::CellAttr(1, 1), 0x13) << "lines of the bar";
  EXPECT_EQ(Platform::CellChar(46, 3), 217) << "BarWidth 45";
  EXPECT_EQ(Platform::CellAttr(1, 4), Backdrop);
  EXPECT_EQ(screens[0].column, 17);
  EXPECT_EQ(screens[0].row, bar);

  Show(2);            // Compile pulled down by Down: "Make" highlighted
  const int x1 = 20;  // three columns left of Compile
  EXPECT_EQ(Platform::CellAttr(17, bar), 0x1B) << "Run drawn ordinary again";
  EXPECT_EQ(Platform::CellAttr(18, bar), 0x1E);
  EXPECT_EQ(Platform::CellChar(x1, 3), 194);
  EXPECT_EQ(Cells(x1 + 1, 4, 15), "\x10Make         \x11");
  for (int x = x1 + 1; x <= x1 + 15; ++x) EXPECT_EQ(Platform::CellAttr(x, 4), 0x4E) << x;
  EXPECT_EQ(Cells(x1 + 1, 11, 15), " find Next     ");
  EXPECT_EQ(Platform::CellAttr(x1 + 7, 11), 0x1B) << "N of find Next";
  EXPECT_EQ(Platform::CellAttr(x1 + 2, 11), 0x1E);
  EXPECT_EQ(screens[2].column, x1 + 1);
  EXPECT_EQ(screens[2].row, 4);
}

struct JunctionCase {
  const char* name;
  int style;
  int subWidth;
  std::vector<std::pair<int, int>> open;    // (column, character) on row 3, box down
  std::vector<std::pair<int, int>> closed;  // the same after moving to a pick without box
};

// Boxed bar at (1, 1) with gap 2: "One" (no sub picks) and "Two" at column 9, whose box
// starts at column 6; the bar's right edge is column 14.
TEST_F(LayoutTest, JunctionsForABoxEndingBeforeOnAndBeyondTheBarsEdge) {
  constexpr int Dot = 250;
  const std::vector<JunctionCase> cases = {
      {"single, before", 1, 4, {{6, 194}, {13, 194}, {14, 217}}, {{6, 196}, {13, 196}, {14, 217}}},
      {"single, on", 1, 5, {{6, 194}, {14, 180}}, {{6, 196}, {13, 196}, {14, 217}}},
      {"single, beyond",
       1,
       7,
       {{6, 194}, {14, 193}, {15, 196}, {16, 191}, {17, Dot}},
       {{6, 196}, {14, 217}, {15, Dot}, {16, Dot}}},
      {"double, before", 2, 4, {{6, 203}, {13, 203}, {14, 188}}, {{6, 205}, {13, 205}, {14, 188}}},
      {"double, on", 2, 5, {{6, 203}, {14, 185}}, {{6, 205}, {14, 188}}},
      {"double, beyond",
       2,
       7,
       {{6, 203}, {14, 202}, {15, 205}, {16, 187}},
       {{6, 205}, {14, 188}, {15, Dot}, {16, Dot}}},
      {"other style, blank junctions",
       3,
       4,
       {{6, ' '}, {13, ' '}, {14, 189}},
       {{6, ' '}, {13, ' '}}},
  };
  for (const JunctionCase& c : cases) {
    SCOPED_TRACE(c.name);
    PowerOnWith({});
    screens.clear();
    DrawBackdrop();
    PullVRK::PullStyle = static_cast<std::uint8_t>(c.style);
    Keys({LeftKey, EscKey, EscKey});
    Pull(Definition({"\\One", "\\Two", std::string(c.subWidth, 'x'), "\\\\"}), 2, 1);
    ASSERT_EQ(screens.size(), 3u);
    Show(0);
    for (auto [x, ch] : c.open) EXPECT_EQ(Platform::CellChar(x, 3), ch) << "open, column " << x;
    Show(1);
    for (auto [x, ch] : c.closed) EXPECT_EQ(Platform::CellChar(x, 3), ch) << "closed, column " << x;
    EXPECT_EQ(Platform::RawRow(4), std::string(80, '\xFA')) << "the box is gone";
  }
}

TEST_F(LayoutTest, ABoxPassingColumn80IsMovedLeft) {
  // Bar from column 10 to 79; the third pick's box of 30 would reach column 87.
  PullVRK::PullBarX = 10;
  const std::string name(20, 'n');
  Keys({LeftKey});
  Pull(Definition({"\\" + name, "\\" + name, "\\" + name, std::string(30, 'w'), "\\\\"}), 3, 1);
  ASSERT_EQ(screens.size(), 2u);
  Show(0);
  ExpectBox(47, 3, 80, 5, 4);
  EXPECT_EQ(Cells(49, 4, 30), std::string(30, 'w'));
  EXPECT_EQ(Platform::CellChar(80, 3), 191);
  EXPECT_EQ(Platform::CellChar(79, 3), 193);
  Show(1);
  EXPECT_EQ(Platform::CellChar(79, 3), 217) << "the bar's corner repaired";
  EXPECT_EQ(Platform::CellChar(80, 3), 250);
}

TEST_F(LayoutTest, ABoxMovedLeftOfTheBarLeavesNothingBehindWhenClosed) {
  // Bar from column 50 to 59; B's box of 30 is moved to columns 47 to 80.
  PullVRK::PullBarX = 50;
  Keys({LeftKey});
  Pull(Definition({"\\A", "\\B", std::string(30, 'w'), "\\\\"}), 2, 1);
  ASSERT_EQ(screens.size(), 2u);
  Show(0);
  ExpectBox(47, 3, 80, 5);
  Show(1);
  EXPECT_EQ(Cells(47, 3, 3), "\xFA\xFA\xFA");
  for (int row = 4; row <= 6; ++row) EXPECT_EQ(Platform::RawRow(row), std::string(80, '\xFA'));
}

// A box whose top edge covers the bar's bottom-left corner gives the corner back when it closes,
// whether it starts on the bar's column or was moved left of it.
TEST_F(LayoutTest, ClosingABoxOverTheBarsLeftColumnPutsBackTheCorner) {
  struct CornerCase {
    const char* name;
    int style, barX, gap;
    PullVRK::PullDefinition definition;
    int corner;
  };
  const std::vector<CornerCase> cases = {
      {"single, box on the bar's column", 1, 1, 0,
       Definition({"\\AB", "a1", "\\B", "b1", "b2", "\\\\"}), 192},
      {"double, box on the bar's column", 2, 1, 0,
       Definition({"\\AB", "a1", "\\B", "b1", "b2", "\\\\"}), 200},
      {"single, box moved left of the bar", 1, 50, 2,
       Definition({"\\A", "a", "\\B", std::string(30, 'w'), "\\\\"}), 192},
  };
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(c.name);
    PowerOnWith({});
    screens.clear();
    DrawBackdrop();
    PullVRK::PullStyle = static_cast<std::uint8_t>(c.style);
    PullVRK::PullBarX = static_cast<std::uint8_t>(c.barX);
    PullVRK::PullGap = static_cast<std::uint8_t>(c.gap);
    PullVRK::PullRestore = false;
    Keys({DownKey, LeftKey, EnterKey});
    const Result r = Pull(c.definition, 2, 0);
    ASSERT_EQ(r.outcome.kind, VrkTest::Outcome::Returned);
    EXPECT_EQ(r.main, 1);
    EXPECT_EQ(Platform::CellChar(c.barX, 3), c.corner) << "after the call";
    ASSERT_EQ(screens.size(), 3u);
    Show(1);
    EXPECT_NE(Platform::CellChar(c.barX, 3), c.corner) << "B's box covers the corner";
    Show(2);
    EXPECT_EQ(Platform::CellChar(c.barX, 3), c.corner) << "in A's box";
  }
}

TEST_F(LayoutTest, ABoxUnderAPickNearTheLeftEdgeStartsInColumnOne) {
  // No gap: B starts in column 3, three columns right of where its box would start.
  PullVRK::PullGap = 0;
  Keys({EscKey});
  Pull(Definition({"\\A", "a", "\\B", "b", "\\\\"}), 2, 1);
  ASSERT_EQ(screens.size(), 2u);
  Show(0);
  EXPECT_TRUE(Covered(1, 3, 5, 5));
  EXPECT_EQ(Platform::CellChar(1, 4), 179) << "the box's left edge";
  EXPECT_EQ(Platform::CellAttr(6, 4), Backdrop) << "right of the box";
  EXPECT_EQ(Cells(3, 4, 1), "b");
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(Platform::CellChar(80, row), 250) << row;
  Show(1);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(Platform::CellChar(80, row), 250) << row;
}

}  // namespace
}  // namespace PullTest
