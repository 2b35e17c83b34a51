// Attribute painting, fills and the rectangle copies, with their limits.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <vrk/platform/ScreenGeometry.h>
#include <vrk/platform/Video.h>

#include "WinFixture.h"

namespace {

using VrkTest::Difference;
using VrkTest::RowText;
using VrkTest::Snapshot;
using VrkTest::TakeSnapshot;

// Drawing calls are checked by comparing the whole screen before and after, so a stray write shows
// as plainly as a missing one. SetUp lays one uniform screen, enough for tests that look for what
// changed, while tests that copy cells or compare two ways of drawing repaint with PaintPattern,
// where a cell put in the wrong place cannot look right. The later tests switch SnowCheck to send
// the same call down both drawing paths. PrimitivesTest works on raw byte offsets instead of
// rectangles.
class AreasTest : public VrkTest::WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    PaintAll('.', 0x02);
  }
  // Cells of the rectangle have (ch, attr); every other cell is as before.
  static void ExpectRect(const Snapshot& before, int x1, int y1, int x2, int y2, int ch, int attr) {
    // The screen is read here, so the drawing under test must already be done and only the earlier
    // snapshot is passed in.
    const Snapshot after = TakeSnapshot();
    for (int y = 1; y <= 25; ++y)
      for (int x = 1; x <= 80; ++x) {
        const int at = Platform::CellOffset(x, y);
        const bool inside = x >= x1 && x <= x2 && y >= y1 && y <= y2;
        // A negative ch means that the characters must be unchanged, as after ColorArea. The
        // attribute has no such exception and is compared with attr throughout the rectangle.
        const int wantCh = inside && ch >= 0 ? ch : before.cells[at];
        const int wantAttr = inside ? attr : before.cells[at + 1];
        // ASSERT stops at the first wrong cell, so that one misplaced fill does not report
        // thousands of failures.
        ASSERT_EQ(after.cells[at], wantCh) << "character at " << x << "," << y;
        ASSERT_EQ(after.cells[at + 1], wantAttr) << "attribute at " << x << "," << y;
      }
  }
};

TEST_F(AreasTest, ColorAreaPaintsAttributesAndKeepsCharacters) {
  FastVRK::FastWrite(5, 3, 0x02, "abcdef");
  const Snapshot before = TakeSnapshot();
  // The colours come as foreground, then background: 14 on 1 gives 1 * 16 + 14 = 0x1E.
  WinVRK::ColorArea(5, 3, 10, 4, 14, 1);
  ExpectRect(before, 5, 3, 10, 4, -1, 0x1E);
  EXPECT_EQ(RowText(3, 5, 6), "abcdef");
}

TEST_F(AreasTest, FillAreaFillsTheWholeScreen) {
  WinVRK::FillArea(1, 1, 80, 25, 7, 0, char(176));
  // The rectangle covers every cell and ch is given, so nothing is taken from the first argument
  // and a snapshot made after the fill will do.
  ExpectRect(TakeSnapshot(), 1, 1, 80, 25, 176, 7);
}

TEST_F(AreasTest, FillAreaFillsOnlyItsRectangle) {
  const Snapshot before = TakeSnapshot();
  WinVRK::FillArea(3, 2, 6, 3, 15, 4, '#');
  ExpectRect(before, 3, 2, 6, 3, '#', 0x4F);
}

TEST_F(AreasTest, SingleCellRectangles) {
  const Snapshot before = TakeSnapshot();
  WinVRK::FillArea(80, 25, 80, 25, 0, 7, 'x');
  ExpectRect(before, 80, 25, 80, 25, 'x', 0x70);
}

TEST_F(AreasTest, ReversedRectanglesPaintNothing) {
  const Snapshot before = TakeSnapshot();
  // Either pair of corners the wrong way round makes the rectangle empty: here the columns, on the
  // next line the rows.
  WinVRK::ColorArea(10, 1, 5, 3, 14, 1);
  WinVRK::ColorArea(1, 10, 80, 9, 14, 1);
  WinVRK::FillArea(10, 1, 9, 3, 14, 1, '#');
  WinVRK::FillArea(1, 10, 80, 5, 14, 1, '#');
  EXPECT_EQ(Difference(TakeSnapshot(), before), "");
}

TEST_F(AreasTest, RectanglesPastTheScreenStopAtItsLastCell) {
  const Snapshot before = TakeSnapshot();
  // Columns 70 to 90 make runs of 21 cells. Row 24 takes 11 of them up to column 80, and the other
  // 10 land in columns 1 to 10 of row 25.
  WinVRK::FillArea(70, 24, 90, 40, 14, 1, '#');
  // A row's run past column 80 continues on the next row, as every run does.
  for (int x = 70; x <= 80; ++x) EXPECT_EQ(Platform::CellChar(x, 24), '#');
  for (int x = 1; x <= 10; ++x) EXPECT_EQ(Platform::CellAttr(x, 25), 0x1E);
  EXPECT_EQ(RowText(25, 70, 11), std::string(11, '#'));
  EXPECT_EQ(RowText(1), std::string(80, '.')) << "nothing wraps to the top";
  WinVRK::ColorArea(200, 200, 255, 255, 15, 7);
  // A run starting at the last cell has room for one cell, however large its count.
  WinVRK::WriteAttrRun(80, 25, 0x70, 100000);
  EXPECT_EQ(Platform::CellAttr(80, 25), 0x70);
  EXPECT_EQ(RowText(1), std::string(80, '.'));
}

TEST_F(AreasTest, WriteAttrRunContinuesOnTheNextRow) {
  WinVRK::WriteAttrRun(79, 1, 0x3F, 4);
  for (int x : {79, 80}) EXPECT_EQ(Platform::CellAttr(x, 1), 0x3F);
  for (int x : {1, 2}) EXPECT_EQ(Platform::CellAttr(x, 2), 0x3F);
  EXPECT_EQ(Platform::CellAttr(3, 2), 0x02);
  EXPECT_EQ(Platform::CellChar(1, 2), '.');
  // A count of zero or less paints nothing.
  WinVRK::WriteAttrRun(1, 3, 0x3F, 0);
  WinVRK::WriteAttrRun(1, 3, 0x3F, -5);
  EXPECT_EQ(Platform::CellAttr(1, 3), 0x02);
}

TEST_F(AreasTest, SaveAreaKeepsRowsOneAfterAnother) {
  FastVRK::FastWrite(10, 5, 0x11, "ab");
  FastVRK::FastWrite(10, 6, 0x22, "cd");
  std::vector<std::uint8_t> buffer(8);
  WinVRK::SaveArea(10, 5, 11, 6, buffer.data());
  // Two columns by two rows at two bytes a cell fill the 8 bytes, character before attribute, with
  // no gap between the rows.
  EXPECT_EQ(buffer, (std::vector<std::uint8_t>{'a', 0x11, 'b', 0x11, 'c', 0x22, 'd', 0x22}));
}

TEST_F(AreasTest, RestoreAreaPutsBackWhatSaveAreaTook) {
  PaintPattern();
  const Snapshot before = TakeSnapshot();
  std::vector<std::uint8_t> buffer(30 * 10 * 2);
  WinVRK::SaveArea(21, 8, 50, 17, buffer.data());
  WinVRK::FillArea(21, 8, 50, 17, 15, 1, '#');
  WinVRK::RestoreArea(21, 8, 50, 17, buffer.data());
  EXPECT_EQ(Difference(TakeSnapshot(), before), "");
}

TEST_F(AreasTest, AreaCopiesStayInsideBufferAndScreen) {
  PaintPattern();
  // 21 columns from 70: each row's run continues on the next; the last rows are off screen.
  std::vector<std::uint8_t> buffer(21 * 6 * 2, 0xEE);
  WinVRK::SaveArea(70, 20, 90, 25, buffer.data());
  EXPECT_EQ(buffer[0], 'A' + 19);
  EXPECT_EQ(buffer[1], 70);
  // A buffer row is 21 * 2 = 42 bytes, so row 25, the sixth, starts at 210. Byte 20 of it is the
  // eleventh cell, column 80, the last on the screen.
  EXPECT_EQ(buffer[5 * 42 + 20], 'A' + 24) << "row 25 from column 70";
  // The filler 0xEE is 238, above every character and attribute of the pattern, so it cannot be
  // mistaken for a copied cell.
  EXPECT_EQ(buffer[5 * 42 + 22], 0xEE) << "the cell after the last is not read";
  const Snapshot before = TakeSnapshot();
  WinVRK::RestoreArea(70, 20, 90, 25, buffer.data());
  EXPECT_EQ(Difference(TakeSnapshot(), before), "");
}

}  // namespace

namespace {

// Keeps the screen as the start-up leaves it, since the test below expects a blank after the cells
// it writes.
class PrimitivesTest : public VrkTest::WinTest {};

TEST_F(PrimitivesTest, CellsOffTheScreenAreSkipped) {
  const std::vector<std::uint8_t> cells = {'a', 1, 'b', 2, 'c', 3};
  // Offset -2 is one cell before the screen: 'a' is dropped, and 'b' and 'c' land in the first two
  // cells.
  WinVRK::MoveToScreen(cells.data(), -2, 3);
  EXPECT_EQ(VrkTest::RowText(1, 1, 3), "bc ");
  EXPECT_EQ(Platform::CellAttr(1, 1), 2);
  WinVRK::MoveToScreen(cells.data(), Platform::VideoBytes - 2, 3);
  EXPECT_EQ(Platform::CellChar(80, 25), 'a');
  std::vector<std::uint8_t> out(6, 0xEE);
  // Two of the three cells lie before the screen, so their four bytes in out stay as they were and
  // only the third is read.
  WinVRK::MoveFromScreen(-4, out.data(), 3);
  EXPECT_EQ(out, (std::vector<std::uint8_t>{0xEE, 0xEE, 0xEE, 0xEE, 'b', 2}));
  const auto before = VrkTest::TakeSnapshot();
  // No cell of these runs is on the screen: even -20 ends at byte -14. The two extremes also catch
  // an offset that overflows when a length is added.
  for (int offset : {INT_MIN, INT_MAX, Platform::VideoBytes, -20}) {
    WinVRK::MoveToScreen(cells.data(), offset, 3);
    WinVRK::MoveFromScreen(offset, out.data(), 3);
  }
  WinVRK::WriteAttrRun(1, 1, 0x70, INT_MIN);
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), before), "");
  EXPECT_EQ(out, (std::vector<std::uint8_t>{0xEE, 0xEE, 0xEE, 0xEE, 'b', 2}));
}

// Attribute runs without snow store eight cells a step; the snow-safe runs one cell at a
// time, so they show what each run must leave, on a screen whose every cell differs.
TEST_F(AreasTest, AttributeRunsWithoutSnowLeaveWhatCellByCellRunsLeave) {
  struct Place {
    int x, y;
  } places[] = {{1, 1}, {3, 7}, {80, 12}, {75, 25}, {1, 0}, {44, 0}, {9, 26}};
  std::vector<int> counts;
  // Lengths 0 to 24 cover every remainder of a step of eight, up to three full steps. The next
  // line adds lengths around a full row and a full screen, and a negative one.
  for (int n = 0; n <= 24; ++n) counts.push_back(n);
  for (int n : {79, 80, 81, 1999, 2000, 2001, 65535, -1}) counts.push_back(n);
  // Both runs start from the same pattern, so only the drawing path can make them differ.
  // SnowCheck is shared by the whole unit and is switched off again before the next painting.
  const auto screenAfter = [](bool snowSafe, int x, int y, int count) {
    PaintPattern();
    FastVRK::SnowCheck = snowSafe;
    WinVRK::WriteAttrRun(x, y, 0xC3, count);
    FastVRK::SnowCheck = false;
    return TakeSnapshot();
  };
  for (const Place& p : places)
    for (int n : counts)
      EXPECT_EQ(Difference(screenAfter(false, p.x, p.y, n), screenAfter(true, p.x, p.y, n)), "")
          << n << " cells at (" << p.x << ", " << p.y << ")";
}

// FillArea without snow fills whole cells in one pass; the snow-safe fill paints and then
// writes one cell at a time, so it shows what every fill must leave.
TEST_F(AreasTest, FillsWithoutSnowLeaveWhatCellByCellFillsLeave) {
  // Besides ordinary rectangles there are ones that start in column 0 or row 0, run past column 80
  // or row 25, or miss the screen altogether.
  struct Rect {
    int x1, y1, x2, y2;
  } rects[] = {{1, 1, 80, 25},   {3, 2, 9, 4},    {70, 5, 89, 7},   {0, 3, 4, 5},
               {78, 24, 85, 27}, {5, 0, 12, 1},   {1, 10, 81, 11},  {40, 12, 200, 12},
               {10, 8, 10, 8},   {1, 25, 80, 26}, {12, 30, 20, 40}, {1, 0, 80, 3},
               {1, 7, 80, 9},    {1, 20, 80, 255}};
  const auto screenAfter = [](bool snowSafe, const Rect& r) {
    PaintPattern();
    FastVRK::SnowCheck = snowSafe;
    WinVRK::FillArea(r.x1, r.y1, r.x2, r.y2, 14, 1, '\xB1');
    FastVRK::SnowCheck = false;
    return TakeSnapshot();
  };
  for (const Rect& r : rects)
    EXPECT_EQ(Difference(screenAfter(false, r), screenAfter(true, r)), "")
        << "FillArea(" << r.x1 << ", " << r.y1 << ", " << r.x2 << ", " << r.y2 << ")";
}

// Column 0 is not on the screen: what a rectangle or run has there is dropped, not put at the
// end of the row above.
TEST_F(AreasTest, CellsInColumnZeroAreDropped) {
  // Each call covers columns 0 to 3 of row 5, four cells of which three are on the screen, hence
  // the 3 in changed.
  struct Case {
    const char* what;
    std::function<void()> draw;
    int changed;
  } cases[] = {
      {"ColorArea", [] { WinVRK::ColorArea(0, 5, 3, 5, 14, 1); }, 3},
      {"FillArea", [] { WinVRK::FillArea(0, 5, 3, 5, 14, 1, '#'); }, 3},
      {"WriteAttrRun", [] { WinVRK::WriteAttrRun(0, 5, 0x1E, 4); }, 3},
      {"PartRestoreScreen", [] { WinVRK::PartRestoreScreen(1, 1, 1, 4, 1, 0, 5); }, 3},
  };
  for (const Case& c : cases) {
    PaintAll('.', 0x02);
    // The image is taken of the dots before the pattern goes up, so that PartRestoreScreen puts
    // back cells that differ from those shown.
    WinVRK::SaveScreen(1);
    PaintPattern();
    const Snapshot before = TakeSnapshot();
    c.draw();
    const Snapshot after = TakeSnapshot();
    // By plain arithmetic column 0 of row 5 has the offset of column 80 of row 4, (3 * 80 + 79) *
    // 2 = 638, so a cell not dropped would appear there.
    const int lastOfRow4 = Platform::CellOffset(80, 4);
    EXPECT_EQ(after.cells[lastOfRow4], before.cells[lastOfRow4]) << c.what;
    EXPECT_EQ(after.cells[lastOfRow4 + 1], before.cells[lastOfRow4 + 1]) << c.what;
    int changed = 0;
    // A cell counts once whether its character, its attribute or both changed.
    for (int cell = 0; cell < Platform::ScreenCells; ++cell)
      changed += after.cells[2 * cell] != before.cells[2 * cell] ||
                 after.cells[2 * cell + 1] != before.cells[2 * cell + 1];
    EXPECT_EQ(changed, c.changed) << c.what;
    WinVRK::DisposeScreen(1);
  }
}

}  // namespace
