// Direct writing: attributes, placement, wrapping and dropping of cells off the screen.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <vrk/FastVRK.h>
#include <vrk/platform/ScreenGeometry.h>
#include <vrk/platform/Video.h>
#include <vrk/platform/VideoCells.h>

#include "HeadlessFixture.h"

namespace {

using VrkTest::RowText;
using VrkTest::TakeSnapshot;

class WriteTest : public VrkTest::MachineTest {
 protected:
  void SetUp() override {
    PowerOn();
    FastVRK::Init();
  }
  // How many cells differ from a snapshot taken before.
  static int ChangedCells(const VrkTest::Snapshot& before) {
    auto after = TakeSnapshot();
    int changed = 0;
    for (std::size_t i = 0; i < after.cells.size(); i += 2)
      if (after.cells[i] != before.cells[i] || after.cells[i + 1] != before.cells[i + 1]) ++changed;
    return changed;
  }
};

TEST(AttrTest, BuildsForegroundBackgroundAndBlink) {
  struct Case {
    int f, b, expected;
  } cases[] = {
      {14, 1, 30}, {15, 9, 159}, {0, 7, 112}, {143, 0, 143}, {7, 0, 7}, {15, 15, 255}, {3, 16, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FastVRK::Attr(c.f, c.b), c.expected) << "Attr(" << c.f << ", " << c.b << ")";
}

TEST_F(WriteTest, FastWriteStoresCharacterAndAttribute) {
  FastVRK::FastWrite(5, 2, 0x1E, "Hi!");
  EXPECT_EQ(RowText(2, 5, 3), "Hi!");
  for (int x = 5; x <= 7; ++x) EXPECT_EQ(Platform::CellAttr(x, 2), 0x1E);
  EXPECT_EQ(Platform::CellAttr(8, 2), 7);
  EXPECT_EQ(Platform::CellChar(4, 2), ' ');
}

TEST_F(WriteTest, WriteAtUsesAttrOfItsColours) {
  FastVRK::WriteAT(1, 1, 15, 4, "x");
  EXPECT_EQ(Platform::CellAttr(1, 1), 0x4F);
}

TEST_F(WriteTest, FastWriteNeverMovesTheCursor) {
  const auto before = Platform::Cursor();
  FastVRK::FastWrite(40, 12, 7, "text");
  EXPECT_EQ(Platform::Cursor().column, before.column);
  EXPECT_EQ(Platform::Cursor().row, before.row);
}

TEST_F(WriteTest, WriteCenterStartsAtColumnFortyLessHalfTheLength) {
  FastVRK::WriteCenter(5, 7, 0, "ABC");
  EXPECT_EQ(RowText(5, 39, 3), "ABC");
  FastVRK::WriteCenter(6, 7, 0, "AB");
  EXPECT_EQ(RowText(6, 39, 2), "AB");
  EXPECT_EQ(Platform::CellChar(41, 6), ' ');
  const auto before = TakeSnapshot();
  FastVRK::WriteCenter(7, 14, 1, "");
  EXPECT_EQ(TakeSnapshot(), before);
}

TEST_F(WriteTest, WriteBetweenCentresInTheGivenColumns) {
  FastVRK::WriteBetween(1, 10, 3, 7, 0, "ABCD");
  EXPECT_EQ(RowText(3, 1, 10), "   ABCD   ");
  FastVRK::WriteBetween(1, 10, 4, 7, 0, "ABCDEFGHIJKL");
  EXPECT_EQ(RowText(4, 1, 12), "ABCDEFGHIJKL");
  FastVRK::WriteBetween(20, 29, 5, 14, 1, "AB");
  EXPECT_EQ(RowText(5, 24, 2), "AB");
  EXPECT_EQ(Platform::CellAttr(24, 5), 0x1E);
}

TEST_F(WriteTest, WriteBetweenTakesItsColumnsThroughTheirLowByte) {
  FastVRK::WriteBetween(0, 68, 1, 7, 0, "abc");
  const VrkTest::Snapshot expected = TakeSnapshot();
  PowerOn();
  FastVRK::Init();
  FastVRK::WriteBetween(INT_MIN, 68 + 256, 1, 7, 0, "abc");  // INT_MIN has a low byte of 0
  EXPECT_EQ(VrkTest::Difference(TakeSnapshot(), expected), "");
}

TEST_F(WriteTest, RunPastColumnEightyContinuesOnTheNextRow) {
  FastVRK::FastWrite(75, 3, 0x70, "0123456789");
  EXPECT_EQ(RowText(3, 75, 6), "012345");
  EXPECT_EQ(RowText(4, 1, 4), "6789");
  EXPECT_EQ(Platform::CellAttr(4, 4), 0x70);
  EXPECT_EQ(Platform::CellAttr(5, 4), 7);
}

TEST_F(WriteTest, CellsPastTheLastAreDropped) {
  const auto before = TakeSnapshot();
  FastVRK::FastWrite(78, 25, 0x70, "ABCDEFG");
  EXPECT_EQ(RowText(25, 78, 3), "ABC");
  EXPECT_EQ(ChangedCells(before), 3) << "nothing wraps back to the top";
  FastVRK::PlainWrite(80, 25, "XYZ");
  EXPECT_EQ(Platform::CellChar(80, 25), 'X');
  EXPECT_EQ(ChangedCells(before), 3);
}

TEST_F(WriteTest, CellsBeforeTheFirstAreDropped) {
  const auto before = TakeSnapshot();
  FastVRK::FastWrite(0, 1, 0x70, "XYZ");  // column 0 of row 1 lies before the screen
  EXPECT_EQ(RowText(1, 1, 2), "YZ");
  FastVRK::FastWrite(1, 0, 0x70, std::string(85, '#'));  // row 0: only the last 5 land
  EXPECT_EQ(RowText(1, 1, 6), "##### ");
  EXPECT_EQ(ChangedCells(before), 5);
}

// Column 0 lies before column 1 of its row, not at the end of the row above: its cell is
// dropped, while a run that goes on past column 80 still continues on the next row.
TEST_F(WriteTest, CellsInColumnZeroAreDropped) {
  struct Case {
    const char* what;
    std::function<void()> draw;
    std::string row5;  // columns 1 to 4 afterwards
    int changed;
  } cases[] = {
      {"FastWrite", [] { FastVRK::FastWrite(0, 5, 0x70, "XY"); }, "Y...", 1},
      {"PlainWrite", [] { FastVRK::PlainWrite(0, 5, "XYZ"); }, "YZ..", 2},
      {"WriteCenter of 80 characters",
       [] { FastVRK::WriteCenter(5, 7, 1, "X" + std::string(79, 'c')); }, "cccc", 79},
      {"ClearText", [] { FastVRK::ClearText(0, 5, 3, 6, 7, 1); }, "   .", 6},
      {"HorizLine", [] { FastVRK::HorizLine(0, 3, 5, 7, 1, 1); }, "\xC4\xC4\xC4.", 3},
      {"a run on to the next row",
       [] { FastVRK::FastWrite(0, 5, 0x70, "X" + std::string(80, 'r') + "N"); }, "rrrr", 81},
  };
  for (const Case& c : cases) {
    PowerOn();
    FastVRK::Init();
    for (int row = 1; row <= 25; ++row) FastVRK::FastWrite(1, row, 7, std::string(80, '.'));
    const auto before = TakeSnapshot();
    c.draw();
    EXPECT_EQ(RowText(4, 80, 1), ".") << c.what;
    EXPECT_EQ(Platform::CellAttr(80, 4), 7) << c.what;
    EXPECT_EQ(RowText(5, 1, 4), c.row5) << c.what;
    EXPECT_EQ(ChangedCells(before), c.changed) << c.what;
  }
  EXPECT_EQ(RowText(6, 1, 2), "N.");
}

TEST_F(WriteTest, PlainWriteKeepsEveryAttribute) {
  FastVRK::FastWrite(1, 10, 0x1E, "aaaa");
  FastVRK::FastWrite(5, 10, 0x4F, "bbbb");
  FastVRK::PlainWrite(3, 10, "PLAIN");
  EXPECT_EQ(RowText(10, 1, 8), "aaPLAINb");
  const int expected[] = {0x1E, 0x1E, 0x1E, 0x1E, 0x4F, 0x4F, 0x4F, 0x4F, 7};
  for (int x = 1; x <= 9; ++x) EXPECT_EQ(Platform::CellAttr(x, 10), expected[x - 1]) << x;
}

// The writes without snow store whole runs at once; the snow-safe writes store one cell at a
// time, so they show what every run must leave: the same cells, on a screen whose every cell
// differs from its neighbours, for runs of every length around the steps of the fast stores
// and at the places where a run is cut.
TEST_F(WriteTest, WritesWithoutSnowLeaveWhatCellByCellWritesLeave) {
  struct Place {
    int x, y;
  } places[] = {{1, 1}, {7, 3}, {80, 12}, {70, 25}, {80, 25}, {1, 0}, {60, 0}, {5, 26}};
  std::vector<int> lengths;
  for (int n = 0; n <= 40; ++n) lengths.push_back(n);
  for (int n : {47, 48, 49, 79, 80, 81, 160, 1999, 2000, 2001, 2100}) lengths.push_back(n);
  std::string text;
  for (int i = 0; i < 2100; ++i) text += static_cast<char>(i * 7 + 1);
  // The screen one write leaves, started from a screen of distinct cells.
  const auto screenAfter = [&](bool snowSafe, auto write) {
    for (int cell = 0; cell < Platform::ScreenCells; ++cell) {
      Platform::VideoMemory()[2 * cell] = static_cast<std::uint8_t>(cell % 251);
      Platform::VideoMemory()[2 * cell + 1] = static_cast<std::uint8_t>(cell * 37);
    }
    FastVRK::SnowCheck = snowSafe;
    write();
    FastVRK::SnowCheck = false;
    return TakeSnapshot();
  };
  for (const Place& p : places)
    for (int n : lengths) {
      const std::string run = text.substr(0, n);
      const auto fastWrite = [&] { FastVRK::FastWrite(p.x, p.y, 0x4A, run); };
      const auto plainWrite = [&] { FastVRK::PlainWrite(p.x, p.y, run); };
      EXPECT_EQ(VrkTest::Difference(screenAfter(false, fastWrite), screenAfter(true, fastWrite)),
                "")
          << "FastWrite of " << n << " cells at (" << p.x << ", " << p.y << ")";
      EXPECT_EQ(VrkTest::Difference(screenAfter(false, plainWrite), screenAfter(true, plainWrite)),
                "")
          << "PlainWrite of " << n << " cells at (" << p.x << ", " << p.y << ")";
    }
}

// A run's count is taken as it is, a string's size included: any count past the cells left
// ends the run at the last cell, and none overflows on the way (it is checked at compile
// time too, where an overflow would not compile).
TEST(RunOnScreenTest, AnyCountEndsAtTheLastCell) {
  constexpr std::ptrdiff_t huge = PTRDIFF_MAX;
  static_assert(Platform::RunOnScreen(255, 255, huge).count() == 0);
  static_assert(Platform::RunOnScreen(0, 0, huge).count() == Platform::ScreenCells);
  struct Case {
    int x, y;
    std::ptrdiff_t count;
    int skip, shown, offset;
  } cases[] = {
      {1, 1, huge, 0, Platform::ScreenCells, 0},
      {1, 25, huge, 0, 80, Platform::CellOffset(1, 25)},
      {80, 25, std::ptrdiff_t(INT_MAX) + 1, 0, 1, Platform::CellOffset(80, 25)},
      {0, 0, huge, 81, Platform::ScreenCells, 0},  // row 0 and column 0 are skipped
      {0, 1, 1, 0, 0, 0},                          // only column 0: nothing shown
      {1, 26, huge, 0, 0, 0},
      {1, 1, -1, 0, 0, 0},
      {1, 1, PTRDIFF_MIN, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const Platform::ScreenRun run = Platform::RunOnScreen(c.x, c.y, c.count);
    const std::string at = "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") count " +
                           std::to_string(c.count);
    EXPECT_EQ(run.count(), c.shown) << at;
    if (c.shown == 0) continue;
    EXPECT_EQ(run.skip(), c.skip) << at;
    EXPECT_EQ(run.offset(), c.offset) << at;
  }
}

TEST(RepeatCharTest, CountOutsideOneToEightyGivesOneCopy) {
  EXPECT_EQ(FastVRK::RepeatChar(0, 'x'), "x");
  EXPECT_EQ(FastVRK::RepeatChar(81, 'x'), "x");
  EXPECT_EQ(FastVRK::RepeatChar(255, 'x'), "x");
  EXPECT_EQ(FastVRK::RepeatChar(1, 'x'), "x");
  EXPECT_EQ(FastVRK::RepeatChar(80, 'x'), std::string(80, 'x'));
  EXPECT_EQ(FastVRK::RepeatChar(5, '\xB0'), std::string(5, '\xB0'));
}

}  // namespace
