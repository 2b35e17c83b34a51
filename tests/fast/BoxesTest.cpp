// Boxes, filled boxes, horizontal lines and cleared areas.
#include <string>

#include <vrk/FastVRK.h>

#include "HeadlessFixture.h"

namespace {

using VrkTest::RowText;
using VrkTest::TakeSnapshot;

// Draws boxes, lines and cleared areas over a screen of dots and reads the cells back, so that
// both what a call writes and what it leaves alone are checked. SetUp powers the machine on, runs
// FastVRK::Init and then lays the pattern, and drawing starts from there. Tests that loop over a
// table call SetUp again for each case, so no case sees cells left by the one before. Columns and
// rows count from 1, on a screen of 80 by 25.
class BoxesTest : public VrkTest::MachineTest {
 protected:
  void SetUp() override {
    PowerOn();
    FastVRK::Init();
    // A patterned screen, so that untouched cells can be told from cleared ones.
    for (int row = 1; row <= 25; ++row) FastVRK::FastWrite(1, row, 0x02, std::string(80, '.'));
  }
};

struct Frame {
  int type;
  unsigned char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

// The type is compared as a whole number before its low byte serves as the character: 256 expects
// code 0, not the blanks of type 0, and -1 expects 255. Type 177 likewise draws with its own code.
const Frame frames[] = {
    {0, 32, 32, 32, 32, 32, 32},       {1, 218, 191, 192, 217, 196, 179},
    {2, 201, 187, 200, 188, 205, 186}, {3, 214, 183, 211, 189, 196, 186},
    {4, 213, 184, 212, 190, 205, 179}, {177, 177, 177, 177, 177, 177, 177},
    {256, 0, 0, 0, 0, 0, 0},           {-1, 255, 255, 255, 255, 255, 255},
};

TEST_F(BoxesTest, EveryBoxTypeDrawsItsSixCharactersAndLeavesTheInside) {
  for (const Frame& fr : frames) {
    SCOPED_TRACE("BoxType " + std::to_string(fr.type));
    SetUp();
    FastVRK::Box(10, 5, 20, 9, 14, 1, fr.type);
    EXPECT_EQ(Platform::CellChar(10, 5), fr.topLeft);
    EXPECT_EQ(Platform::CellChar(20, 5), fr.topRight);
    EXPECT_EQ(Platform::CellChar(10, 9), fr.bottomLeft);
    EXPECT_EQ(Platform::CellChar(20, 9), fr.bottomRight);
    EXPECT_EQ(RowText(5, 11, 9), std::string(9, char(fr.horizontal)));
    EXPECT_EQ(RowText(9, 11, 9), std::string(9, char(fr.horizontal)));
    for (int row = 6; row <= 8; ++row) {
      EXPECT_EQ(Platform::CellChar(10, row), fr.vertical);
      EXPECT_EQ(Platform::CellChar(20, row), fr.vertical);
      // Box leaves the inside alone, so the dots and their attribute 0x02 must survive.
      EXPECT_EQ(RowText(row, 11, 9), std::string(9, '.'));
      EXPECT_EQ(Platform::CellAttr(11, row), 0x02);
    }
    // Background 1 times 16 plus foreground 14 is 0x1E.
    for (int x = 10; x <= 20; ++x) EXPECT_EQ(Platform::CellAttr(x, 5), 0x1E);
    EXPECT_EQ(Platform::CellChar(9, 5), '.');
    EXPECT_EQ(Platform::CellChar(21, 9), '.');
  }
}

TEST_F(BoxesTest, FullScreenDoubleBox) {
  FastVRK::Box(1, 1, 80, 25, 15, 1, 2);
  EXPECT_EQ(Platform::CellChar(1, 1), 201);
  EXPECT_EQ(Platform::CellChar(80, 1), 187);
  EXPECT_EQ(Platform::CellChar(1, 25), 200);
  EXPECT_EQ(Platform::CellChar(80, 25), 188);
  EXPECT_EQ(RowText(1, 2, 78), std::string(78, char(205)));
  EXPECT_EQ(RowText(25, 2, 78), std::string(78, char(205)));
  for (int row = 2; row <= 24; ++row) {
    EXPECT_EQ(Platform::CellChar(1, row), 186);
    EXPECT_EQ(Platform::CellChar(80, row), 186);
    EXPECT_EQ(RowText(row, 2, 78), std::string(78, '.'));
  }
  EXPECT_EQ(Platform::CellAttr(40, 25), 0x1F);
}

// Columns 5 and 6 are both corners, which leaves no cell for a horizontal; the dot in column 7
// shows that none spilled over.
TEST_F(BoxesTest, TwoColumnBoxHasOnlyCorners) {
  FastVRK::Box(5, 5, 6, 6, 7, 0, 1);
  EXPECT_EQ(RowText(5, 5, 3), "\xDA\xBF.");
  EXPECT_EQ(RowText(6, 5, 3), "\xC0\xD9.");
}

// Left and right edge share column 5, and the right corner, 0xBF, is the one that remains.
// substr(2) keeps only column 6, the cell beyond the box.
TEST_F(BoxesTest, OneColumnBoxStaysInItsColumn) {
  FastVRK::FBox(5, 5, 5, 8, 7, 0, 1);
  for (int row = 5; row <= 8; ++row) EXPECT_EQ(RowText(row, 4, 3).substr(2), ".") << row;
  EXPECT_EQ(RowText(5, 5, 1), "\xBF");
  EXPECT_EQ(RowText(6, 5, 1), "\xB3");
}

// The interior would run from column 6 back to column 5. Clearing such a reversed range blanks its
// first column, which here is the right edge, so the edge must still be there afterwards.
TEST_F(BoxesTest, TwoColumnFilledBoxKeepsItsRightEdge) {
  FastVRK::FBox(5, 5, 6, 8, 7, 0, 1);
  for (int row = 6; row <= 7; ++row) EXPECT_EQ(RowText(row, 5, 3), "\xB3\xB3.") << row;
}

TEST_F(BoxesTest, FBoxClearsItsInteriorInItsColours) {
  FastVRK::FBox(10, 5, 20, 9, 15, 4, 1);
  for (int row = 6; row <= 8; ++row) {
    EXPECT_EQ(RowText(row, 11, 9), std::string(9, ' '));
    for (int x = 11; x <= 19; ++x) EXPECT_EQ(Platform::CellAttr(x, row), 0x4F);
  }
  EXPECT_EQ(Platform::CellChar(10, 5), 218);
  EXPECT_EQ(Platform::CellChar(21, 7), '.');
}

// Columns 70 to 100 are cut to 70 to 80, 11 cells a row. A FastWrite run would go on to the next
// row instead, so row 5 is checked for untouched dots.
TEST_F(BoxesTest, ClearTextStopsAtColumnEighty) {
  FastVRK::ClearText(70, 3, 100, 4, 7, 1);
  EXPECT_EQ(RowText(3, 69, 12), "." + std::string(11, ' '));
  EXPECT_EQ(RowText(4, 70, 11), std::string(11, ' '));
  EXPECT_EQ(Platform::CellAttr(80, 4), 0x17);
  EXPECT_EQ(RowText(5, 1, 80), std::string(80, '.')) << "nothing runs onto the next row";
  EXPECT_EQ(RowText(4, 1, 69), std::string(69, '.'));
}

// Reversed columns still clear the first one given, column 10, while reversed rows clear nothing.
TEST_F(BoxesTest, ClearTextWithReversedColumnsClearsOneCellPerRow) {
  FastVRK::ClearText(10, 2, 9, 4, 0, 7);
  for (int row = 2; row <= 4; ++row) {
    EXPECT_EQ(RowText(row, 9, 3), ". .");
    EXPECT_EQ(Platform::CellAttr(10, row), 0x70);
  }
  EXPECT_EQ(RowText(5, 10, 1), ".");
  const auto before = TakeSnapshot();
  FastVRK::ClearText(1, 9, 80, 8, 0, 7);  // Y1 > Y2: no rows
  EXPECT_EQ(TakeSnapshot(), before);
}

TEST_F(BoxesTest, HorizLineRunsEitherWayWithItsLineType) {
  struct Case {
    int lineType;
    // Here only the low byte of the type counts: 258 acts as 2 and 260 as 4, both giving 205.
    unsigned char ch;
  } cases[] = {{0, 196}, {1, 196}, {2, 205}, {3, 196}, {4, 205}, {5, 196}, {258, 205}, {260, 205}};
  for (const Case& c : cases) {
    SCOPED_TRACE("LineType " + std::to_string(c.lineType));
    SetUp();
    FastVRK::HorizLine(77, 3, 12, 14, 0, c.lineType);
    const std::string line(75, char(c.ch));
    EXPECT_EQ(RowText(12, 3, 75), line);
    EXPECT_EQ(Platform::CellChar(2, 12), '.');
    EXPECT_EQ(Platform::CellChar(78, 12), '.');
    EXPECT_EQ(Platform::CellAttr(3, 12), 14);
    // The right-to-left line is kept for comparison with the same line drawn left to right on a
    // fresh screen.
    const auto reversed = TakeSnapshot();
    SetUp();
    FastVRK::HorizLine(3, 77, 12, 14, 0, c.lineType);
    EXPECT_EQ(VrkTest::Difference(TakeSnapshot(), reversed), "");
  }
}

// Equal ends count as one cell, not as an empty line.
TEST_F(BoxesTest, HorizLineOfOneCell) {
  FastVRK::HorizLine(40, 40, 1, 7, 0, 2);
  EXPECT_EQ(RowText(1, 39, 3), ".\xCD.");
}

}  // namespace
