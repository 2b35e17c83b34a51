// DisplayMenu: the drawing cell for cell, the key table, escaping, removal and redisplay.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <vrk/platform/Screen.h>
#include <vrk/platform/ScreenGeometry.h>
#include <vrk/platform/Video.h>

#include "MainMenuScreen.h"
#include "MenuFixture.h"

namespace {

using MenuTest::MainMenuRecord;
using MenuTest::MenuMachine;
using MenuTest::PlainMenu;
using MenuVRK::MenuRecord;
using VrkTest::Outcome;
namespace K = KeyVRK;

// The character code of the pointer mark, a right-pointing triangle in the PC character set.
constexpr std::uint8_t Pointer = 16;

// A screen position, counted from 1. Cells are ordered by row and then by column, the order in
// which PointerMarks collects them.
struct Cell {
  int x, y;
  bool operator==(const Cell&) const = default;
  bool operator<(const Cell& o) const { return std::pair(y, x) < std::pair(o.y, o.x); }
};

// Every cell holding the pointer mark.
std::vector<Cell> PointerMarks() {
  // The whole screen is searched, so a mark left behind at an old pick makes the list longer and
  // fails the comparison.
  std::vector<Cell> marks;
  for (int y = 1; y <= 25; ++y)
    for (int x = 1; x <= 80; ++x)
      if (Platform::CellChar(x, y) == Pointer) marks.push_back({x, y});
  return marks;
}

// Where PlainMenu puts the pointer mark of pick p.
Cell PlainPointer(int p, int perLine) {
  // Picks count from 1, are 6 columns apart and fill a line before the next begins. Pick 5 with
  // two per line is at column 12 + 6 * (4 % 2) = 12 and row 6 + 4 / 2 = 8.
  return {12 + 6 * ((p - 1) % perLine), 6 + (p - 1) / perLine};
}

using VrkTest::Expected;

// Every cell different: a character and attribute that change from cell to cell.
void PatternScreen() {
  auto video = Platform::VideoMemory();
  // Both values wrap at 256. As 13 and 7 are odd, the pattern repeats only after 256 cells, so a
  // cell put back one column or one row off shows up.
  for (int i = 0; i < Platform::ScreenCells; ++i) {
    video[2 * i] = static_cast<std::uint8_t>(i * 13 + 1);
    video[2 * i + 1] = static_cast<std::uint8_t>(i * 7 + 3);
  }
}

// Used to prove that DisplayMenu leaves the caller's record alone. Comparing field by field lets a
// failure name the field; one that is not listed here goes unchecked.
void ExpectSameRecord(const MenuRecord& a, const MenuRecord& b) {
  EXPECT_EQ(a.Heading1, b.Heading1);
  EXPECT_EQ(a.Heading2, b.Heading2);
  EXPECT_EQ(a.PickText, b.PickText);
  EXPECT_EQ(a.TotalPicks, b.TotalPicks);
  EXPECT_EQ(a.PicksPerLine, b.PicksPerLine);
  EXPECT_EQ(a.PrefixStyle, b.PrefixStyle);
  EXPECT_EQ(a.TopX, b.TopX);
  EXPECT_EQ(a.TopY, b.TopY);
  EXPECT_EQ(a.BoxType, b.BoxType);
  EXPECT_EQ(a.Gap, b.Gap);
  EXPECT_EQ(a.EscAllowed, b.EscAllowed);
}

using DisplayMenu = MenuMachine;

TEST_F(DisplayMenu, MainMenuDrawnCellForCell) {
  WinVRK::FillArea(1, 1, 80, 24, 15, 0, static_cast<char>(176));
  // The expected screen starts from the filled background, so the comparison also covers the cells
  // around the menu.
  Expected e{VrkTest::TakeSnapshot()};
  int pick = 1, code = -1;
  // With no key scripted the menu stops at its first wait, fully drawn, and the run ends as
  // InputExhausted.
  ASSERT_EQ(Show(MainMenuRecord(), false, pick, code).kind, Outcome::InputExhausted);

  VrkTest::MainMenuScreen(e, VrkTest::ColourMenu, 1);
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), e.snap), "");
}

// What a box type must look like: two opposite corners and whether a shadow falls beside the box.
struct BorderCase {
  int boxType;
  std::uint8_t topLeft, bottomRight;  // characters at (X, Y) and (X2, Y2)
  bool shadow;
};

class Borders : public MenuMachine, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(Borders, BorderHeadingAndFirstPick) {
  const BorderCase c = GetParam();
  // Character 176 in attribute 0x0F marks the cells that nothing was drawn on.
  WinVRK::FillArea(1, 1, 80, 25, 15, 0, static_cast<char>(176));
  MenuRecord m = PlainMenu(3, 1);
  m.Heading1 = "Head";
  m.BoxType = static_cast<std::uint8_t>(c.boxType);
  // ValidateMenu gets a copy of its own, so that the record passed to Show is the one set up here.
  MenuRecord copy = m;
  const MenuVRK::MenuLayout l = MenuVRK::ValidateMenu(copy);
  const int x = 10, y = 5;
  int pick = 1, code = -1;
  ASSERT_EQ(Show(m, false, pick, code).kind, Outcome::InputExhausted);

  // A box without a border has its corners in the text colours; a border has a brighter foreground
  // on the same background.
  const std::uint8_t boxAttr = c.boxType == 0 ? 0x17 : 0x1B;
  EXPECT_EQ(Platform::CellChar(x, y), c.topLeft);
  EXPECT_EQ(Platform::CellAttr(x, y), boxAttr);
  EXPECT_EQ(Platform::CellChar(l.X2, l.Y2), c.bottomRight);
  // The heading is centred between the edge columns, one row down inside a border.
  const int headRow = y + (c.boxType > 0 ? 1 : 0);
  // Half of the width left over by the four letters of "Head", rounded down. With X2 = 19 that is
  // (10 - 4) / 2 = 3, which gives column 13.
  const int headX = x + (l.X2 - x + 1 - 4) / 2;
  EXPECT_EQ(VrkTest::RowText(headRow, headX, 4), "Head");
  EXPECT_EQ(Platform::CellAttr(headX, headRow), 0x1F);
  // Pick 1 under the heading rows, its pointer mark in front.
  const int pickRow = y + 1 + l.HeadLines - (c.boxType == 0 ? 1 : 0);
  // The left edge of a border takes one column, so the pointer mark is one further right than
  // without it.
  const int pointerX = c.boxType > 0 ? 12 : 11;
  EXPECT_EQ(PointerMarks(), (std::vector<Cell>{Cell{pointerX, pickRow}}));
  EXPECT_EQ(VrkTest::RowText(pickRow, pointerX + 1, 5), "PickA");
  // The shadow: column X-1 from row Y+1 and row Y2+1 to column X2-2, blanks on black.
  const std::uint8_t shadowChar = c.shadow ? ' ' : 176;
  // Without a shadow these cells must still hold the fill.
  const std::uint8_t shadowAttr = c.shadow ? 0x07 : 0x0F;
  for (Cell s :
       {Cell{x - 1, y + 1}, Cell{x - 1, l.Y2 + 1}, Cell{x, l.Y2 + 1}, Cell{l.X2 - 2, l.Y2 + 1}}) {
    EXPECT_EQ(Platform::CellChar(s.x, s.y), shadowChar) << s.x << "," << s.y;
    EXPECT_EQ(Platform::CellAttr(s.x, s.y), shadowAttr) << s.x << "," << s.y;
  }
  // The cells just past the shadow: above its upper end, beyond its right end and to the right of
  // the box. They show that it falls to the left and downwards and how far it reaches.
  for (Cell s : {Cell{x - 1, y}, Cell{l.X2 - 1, l.Y2 + 1}, Cell{l.X2 + 1, y + 1}})
    EXPECT_EQ(Platform::CellChar(s.x, s.y), 176) << s.x << "," << s.y;
}

// Types 6 to 9 repeat the corners of types 1 to 4 and add the shadow. Type 5 has a shadow too, but
// a half-block top and no line at the bottom right.
INSTANTIATE_TEST_SUITE_P(
    Table, Borders,
    ::testing::Values(BorderCase{0, ' ', ' ', false}, BorderCase{1, 218, 217, false},
                      BorderCase{2, 201, 188, false}, BorderCase{3, 214, 189, false},
                      BorderCase{4, 213, 190, false}, BorderCase{5, 223, ' ', true},
                      BorderCase{6, 218, 217, true}, BorderCase{7, 201, 188, true},
                      BorderCase{8, 214, 189, true}, BorderCase{9, 213, 190, true}));

TEST_F(DisplayMenu, Type5WithoutHeadingsHasTheRuleOnTop) {
  MenuRecord m = PlainMenu(2, 1);
  m.BoxType = 5;
  int pick = 1, code = -1;
  ASSERT_EQ(Show(m, false, pick, code).kind, Outcome::InputExhausted);
  // Width 2 + 6 + 1 = 9: columns 10 to 19.
  EXPECT_EQ(VrkTest::RowText(5, 10, 10), std::string(10, static_cast<char>(196)));
  EXPECT_EQ(VrkTest::RowText(6, 10, 10), std::string(10, ' '));
  // The rule and the blank row take rows 5 and 6, so the first pick is in row 7 and not in row 6
  // as in the plain menu.
  EXPECT_EQ(PointerMarks(), (std::vector<Cell>{Cell{12, 7}}));
}

TEST_F(DisplayMenu, NoShadowAtColumnOne) {
  WinVRK::FillArea(1, 1, 80, 25, 15, 0, static_cast<char>(176));
  MenuRecord m = PlainMenu(2, 1);
  // The shadow would lie in column 0, which does not exist, so the row below the box must stay
  // free of it as well.
  m.TopX = 1;
  m.BoxType = 7;
  int pick = 1, code = -1;
  ASSERT_EQ(Show(m, false, pick, code).kind, Outcome::InputExhausted);
  // Rows 5 to 8 hold the box (Y2 = 8); the shadow row 9 is untouched too.
  EXPECT_EQ(VrkTest::RowText(9), std::string(80, static_cast<char>(176)));
}

// One key pressed on pick start of a menu with total picks, perLine to a line, and the pick it
// must lead to.
struct NavCase {
  int perLine, total, start;
  unsigned char key;
  int end;
};

// GoogleTest finds PrintTo by its argument type and uses it to describe a failing case; without it
// the case would be printed as bytes.
void PrintTo(const NavCase& c, std::ostream* os) {
  *os << "PL " << c.perLine << " T " << c.total << " from " << c.start << " key " << int(c.key)
      << " to " << c.end;
}

class Navigation : public MenuMachine, public ::testing::WithParamInterface<NavCase> {};

TEST_P(Navigation, KeyMovesTheHighlight) {
  const NavCase c = GetParam();
  int pick = c.start, code = -1;
  Press(c.key);
  ASSERT_EQ(Show(PlainMenu(c.total, c.perLine), false, pick, code).kind, Outcome::InputExhausted);
  // The menu has not returned, so this also shows that pick is kept up to date while keys are
  // handled and not only at the end.
  EXPECT_EQ(pick, c.end);
  EXPECT_EQ(PointerMarks(), std::vector<Cell>{PlainPointer(c.end, c.perLine)});
}

// Keys wrap round at the ends and mouse movements stop there: from pick 5 DownKey goes to 1, but
// MouseDown stays on 5. Keys without a meaning here, 'x' and PgDn, leave the highlight where it
// is.
INSTANTIATE_TEST_SUITE_P(
    OnePerLine, Navigation,
    ::testing::Values(NavCase{1, 5, 1, K::DownKey, 2}, NavCase{1, 5, 5, K::DownKey, 1},
                      NavCase{1, 5, 3, K::UpKey, 2}, NavCase{1, 5, 1, K::UpKey, 5},
                      NavCase{1, 5, 2, K::RightKey, 3}, NavCase{1, 5, 5, K::RightKey, 1},
                      NavCase{1, 5, 5, K::SpaceKey, 1}, NavCase{1, 5, 3, K::LeftKey, 2},
                      NavCase{1, 5, 1, K::LeftKey, 5}, NavCase{1, 5, 4, K::HomeKey, 1},
                      NavCase{1, 5, 2, K::EndKey, 5}, NavCase{1, 5, 2, K::MouseDown, 3},
                      NavCase{1, 5, 5, K::MouseDown, 5}, NavCase{1, 5, 3, K::MouseUp, 2},
                      NavCase{1, 5, 1, K::MouseUp, 1}, NavCase{1, 5, 2, K::MouseRight, 2},
                      NavCase{1, 5, 3, K::MouseLeft, 2}, NavCase{1, 5, 1, K::MouseLeft, 1},
                      NavCase{1, 5, 3, 'x', 3}, NavCase{1, 5, 3, K::PgDnKey, 3}));

// The columns are 1 3 5 7 9 and 2 4 6 8. Down from the foot of a column goes to the head of the
// next, so 9 leads to 2 and 8 to 1; Up goes the other way. Mouse movements stay within their row
// and column.
INSTANTIATE_TEST_SUITE_P(
    NinePicksTwoPerLine, Navigation,
    ::testing::Values(NavCase{2, 9, 9, K::DownKey, 2}, NavCase{2, 9, 8, K::DownKey, 1},
                      NavCase{2, 9, 3, K::DownKey, 5}, NavCase{2, 9, 1, K::UpKey, 8},
                      NavCase{2, 9, 2, K::UpKey, 9}, NavCase{2, 9, 5, K::UpKey, 3},
                      NavCase{2, 9, 9, K::RightKey, 1}, NavCase{2, 9, 1, K::LeftKey, 9},
                      NavCase{2, 9, 4, K::LeftKey, 3}, NavCase{2, 9, 1, K::MouseRight, 2},
                      NavCase{2, 9, 2, K::MouseRight, 2}, NavCase{2, 9, 9, K::MouseRight, 9},
                      NavCase{2, 9, 2, K::MouseLeft, 1}, NavCase{2, 9, 3, K::MouseLeft, 3},
                      NavCase{2, 9, 7, K::MouseDown, 9}, NavCase{2, 9, 8, K::MouseDown, 8},
                      NavCase{2, 9, 9, K::MouseUp, 7}, NavCase{2, 9, 2, K::MouseUp, 2}));

// Eight picks, three per line, leave the third column one pick short: 3 and 6, with 7 and 8 in the
// last row under 1 and 2. Up from 1 therefore goes to 6, the foot of the last column, and Up from
// 3 to 8.
INSTANTIATE_TEST_SUITE_P(
    PartialRows, Navigation,
    ::testing::Values(NavCase{3, 8, 1, K::UpKey, 6}, NavCase{3, 8, 2, K::UpKey, 7},
                      NavCase{3, 8, 3, K::UpKey, 8}, NavCase{3, 8, 8, K::DownKey, 3},
                      NavCase{3, 8, 6, K::DownKey, 1}, NavCase{3, 8, 7, K::DownKey, 2},
                      // More picks per line than picks: the highlight stays on the picks.
                      NavCase{5, 3, 3, K::DownKey, 1}, NavCase{5, 3, 1, K::DownKey, 2},
                      NavCase{5, 3, 1, K::UpKey, 3}, NavCase{5, 3, 2, K::UpKey, 1},
                      NavCase{5, 3, 1, K::MouseDown, 1}, NavCase{5, 3, 3, K::MouseUp, 3},
                      NavCase{5, 3, 3, K::MouseRight, 3}, NavCase{5, 3, 2, K::MouseRight, 3}));

// The pick highlighted at each wait for a key, read from the caller's variable.
std::vector<int> Visits(Platform::Headless& io, const MenuRecord& m, int start, unsigned char key,
                        int presses) {
  std::vector<int> seen;
  int pick = start, code = -1;
  // The hook reads pick through a reference, which works because DisplayMenu writes the variable
  // before each wait. It also refers to locals of Visits, so it must be replaced before io waits
  // again after the return.
  io.onInputWait = [&] { seen.push_back(pick); };
  // Taking 128 off the key code gives back the scan code, so key must be one of the extended keys.
  for (int i = 0; i < presses; ++i) io.Scan(static_cast<std::uint8_t>(key - 128));
  VrkTest::Run([&] { MenuVRK::DisplayMenu(m, false, pick, code); });
  return seen;
}

TEST_F(DisplayMenu, DownAndUpVisitEveryPickOfTwoColumns) {
  // Nine presses give ten entries, the first being the pick before any key. The list comes back to
  // 1 after every pick has been visited once.
  EXPECT_EQ(Visits(io, PlainMenu(9, 2), 1, K::DownKey, 9),
            (std::vector<int>{1, 3, 5, 7, 9, 2, 4, 6, 8, 1}));
}

// Apart from the 1 at both ends this is the order of the Down test reversed, so each key undoes
// the other, at the column ends too.
TEST_F(DisplayMenu, UpVisitsTwoColumnsBackwards) {
  EXPECT_EQ(Visits(io, PlainMenu(9, 2), 1, K::UpKey, 9),
            (std::vector<int>{1, 8, 6, 4, 2, 9, 7, 5, 3, 1}));
}

// A key pressed on pick start of a one-column menu with the given prefix style, and the pick that
// is returned.
struct ChooseCase {
  std::uint8_t style;
  int total, start;
  unsigned char key;
  int end;
  bool chosen;  // the key ends the menu at once; otherwise the Enter after it does
};

void PrintTo(const ChooseCase& c, std::ostream* os) {
  *os << "style " << int(c.style) << " T " << c.total << " key " << int(c.key);
}

class Choosing : public MenuMachine, public ::testing::WithParamInterface<ChooseCase> {};

TEST_P(Choosing, SelectionKeys) {
  const ChooseCase c = GetParam();
  MenuRecord m = PlainMenu(c.total, 1);
  m.PrefixStyle = c.style;
  int pick = c.start, code = -1;
  // The Enter makes every case return. If the first key chooses, Enter stays in the script; if it
  // is ignored, Enter chooses the pick that is still highlighted. ScriptSpent tells the two apart.
  Press({c.key, K::EnterKey});
  ASSERT_EQ(Show(m, false, pick, code).kind, Outcome::Returned);
  EXPECT_EQ(pick, c.end);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(io.ScriptSpent(), !c.chosen);  // a choosing key leaves the Enter unread
  // With one pick per line, pick 1 is in row 6, so pick end is in row 5 + end.
  EXPECT_EQ(PointerMarks(), (std::vector<Cell>{Cell{12, 5 + c.end}}));
}

// Each style answers to its own keys, and F-key menus to digits as well. A key for a pick beyond
// the last is ignored: F5 with four picks, '7' or 'F' with five. 'C' is the third letter and gives
// pick 3.
INSTANTIATE_TEST_SUITE_P(
    Table, Choosing,
    ::testing::Values(
        ChooseCase{MenuVRK::FKeyPrefix, 4, 1, K::F1Key + 1, 2, true},   // F2
        ChooseCase{MenuVRK::FKeyPrefix, 4, 3, K::F1Key, 1, true},       // F1
        ChooseCase{MenuVRK::FKeyPrefix, 4, 1, K::F1Key + 4, 1, false},  // F5: no pick 5
        ChooseCase{MenuVRK::FKeyPrefix, 10, 1, K::F10Key, 10, true},
        ChooseCase{MenuVRK::FKeyPrefix, 9, 1, '4', 4, true},  // digits work with F-keys too
        ChooseCase{MenuVRK::NumberPrefix, 9, 1, '3', 3, true},
        ChooseCase{MenuVRK::NumberPrefix, 9, 1, '9', 9, true},
        ChooseCase{MenuVRK::NumberPrefix, 9, 2, '0', 2, false},
        ChooseCase{MenuVRK::NumberPrefix, 5, 2, '7', 2, false},
        ChooseCase{MenuVRK::NumberPrefix, 5, 2, K::F1Key + 2, 2, false},  // F3 needs style 3
        ChooseCase{MenuVRK::NumberPrefix, 5, 2, 'C', 2, false},
        ChooseCase{MenuVRK::LetterPrefix, 5, 1, 'C', 3, true},
        ChooseCase{MenuVRK::LetterPrefix, 5, 4, 'A', 1, true},
        ChooseCase{MenuVRK::LetterPrefix, 5, 1, 'c', 1, false},  // lower case ignored
        ChooseCase{MenuVRK::LetterPrefix, 5, 1, 'F', 1, false},  // beyond the last pick
        ChooseCase{MenuVRK::LetterPrefix, 5, 1, '1', 1, false},
        ChooseCase{MenuVRK::LetterPrefix, 5, 1, K::F1Key, 1, false},
        ChooseCase{MenuVRK::NoPrefix, 5, 2, '3', 2, false},
        ChooseCase{MenuVRK::NoPrefix, 5, 2, 'C', 2, false},
        ChooseCase{MenuVRK::NoPrefix, 5, 2, K::F1Key + 2, 2, false},
        ChooseCase{MenuVRK::NoPrefix, 5, 3, K::EnterKey, 3, true},
        ChooseCase{MenuVRK::NoPrefix, 5, 4, K::LeftButton, 4, true}));

// A key that asks to leave, and whether the menu lets it.
struct EscCase {
  unsigned char key;
  bool escAllowed;
};

class Escaping : public MenuMachine, public ::testing::WithParamInterface<EscCase> {};

TEST_P(Escaping, EndsOnlyWhenAllowedElseMovesToTheLastPick) {
  const EscCase c = GetParam();
  MenuRecord m = PlainMenu(5, 1);
  m.EscAllowed = c.escAllowed;
  // Pick 2 is neither the first nor the last of five, so staying on it and moving to pick 5 can be
  // told apart.
  int pick = 2, code = -1;
  Press(c.key);
  const Outcome out = Show(m, false, pick, code);
  if (c.escAllowed) {
    EXPECT_EQ(out.kind, Outcome::Returned);
    // Code 1 stands for leaving without a choice; pick then keeps the highlighted pick and the
    // mark stays on it.
    EXPECT_EQ(code, 1);
    EXPECT_EQ(pick, 2);
    EXPECT_EQ(PointerMarks(), std::vector<Cell>{PlainPointer(2, 1)});
  } else {
    EXPECT_EQ(out.kind, Outcome::InputExhausted);
    EXPECT_EQ(pick, 5);
    EXPECT_EQ(PointerMarks(), std::vector<Cell>{PlainPointer(5, 1)});
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Escaping,
                         ::testing::Values(EscCase{K::EscKey, true}, EscCase{K::EscKey, false},
                                           EscCase{K::RightButton, true},
                                           EscCase{K::RightButton, false}));

// Where Esc is not allowed it only moves the highlight to pick 5, and the Enter after it is an
// ordinary choice with code 0.
TEST_F(DisplayMenu, EscThenEnterChoosesTheLastPick) {
  int pick = 1, code = -1;
  Press({K::EscKey, K::EnterKey});
  ASSERT_EQ(Show(PlainMenu(5, 1), false, pick, code).kind, Outcome::Returned);
  EXPECT_EQ(pick, 5);
  EXPECT_EQ(code, 0);
}

class EntryPick : public MenuMachine, public ::testing::WithParamInterface<int> {};

TEST_P(EntryPick, OutsideThePicksStartsOnPickOne) {
  int pick = GetParam(), code = -1;
  std::vector<std::vector<Cell>> screens;
  // One list of marks is stored at each wait: the first before the Down key and the second after
  // it, when the script has run out.
  io.onInputWait = [&] { screens.push_back(PointerMarks()); };
  Press(K::DownKey);
  ASSERT_EQ(Show(PlainMenu(5, 1), false, pick, code).kind, Outcome::InputExhausted);
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens[0], std::vector<Cell>{PlainPointer(1, 1)});
  EXPECT_EQ(screens[1], std::vector<Cell>{PlainPointer(2, 1)});
  EXPECT_EQ(pick, 2);
}

// Zero and a negative number lie below the picks; 6 is the first value above five picks.
INSTANTIATE_TEST_SUITE_P(Table, EntryPick, ::testing::Values(0, -3, 6, 100));

TEST_F(DisplayMenu, SensitivityIsTwo) {
  // Both cases would go the other way if the earlier setting stayed in force: at 1 three cells are
  // already a MouseRight, and at 3 four cells are too few. At sensitivity 2 it takes four.
  struct {
    int before, dx, end;
  } cases[] = {{1, 3, 1}, {3, 4, 2}};
  for (auto c : cases) {
    K::HorizSensitivity = c.before;
    int pick = 1, code = -1;
    io.MouseBy(c.dx, 0);
    ASSERT_EQ(Show(PlainMenu(4, 2), false, pick, code).kind, Outcome::InputExhausted);
    EXPECT_EQ(pick, c.end) << c.before;
    EXPECT_EQ(K::HorizSensitivity, 2);
  }
}

// A key pressed in a menu without picks, and whether it ends the menu.
struct EmptyCase {
  unsigned char key;
  bool ends;
};

class NoPicks : public MenuMachine, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(NoPicks, BoxAndHeadingsThenLeftWithCodeOne) {
  const EmptyCase c = GetParam();
  // With no picks there is nothing to choose, so Enter and the left button end the menu with code
  // 1 just as Esc does. Keys that would move or select are ignored.
  MenuRecord m = PlainMenu(0, 1);
  m.Heading1 = "Nothing";
  int pick = 4, code = -1;
  Press(c.key);
  const Outcome out = Show(m, false, pick, code);
  EXPECT_EQ(out.kind, c.ends ? Outcome::Returned : Outcome::InputExhausted);
  if (c.ends) {
    EXPECT_EQ(code, 1);
  }
  // The caller's pick is left as it was and is not set to 1, as it is when there are picks.
  EXPECT_EQ(pick, 4);
  EXPECT_EQ(Platform::CellChar(10, 5), 218);
  EXPECT_NE(VrkTest::RowText(6).find("Nothing"), std::string::npos);
  EXPECT_TRUE(PointerMarks().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, NoPicks,
                         ::testing::Values(EmptyCase{K::EnterKey, true}, EmptyCase{K::EscKey, true},
                                           EmptyCase{K::LeftButton, true},
                                           EmptyCase{K::RightButton, true},
                                           EmptyCase{K::DownKey, false}, EmptyCase{'A', false},
                                           EmptyCase{K::F1Key, false}));

struct RemoveCase {
  const char* what;
  int boxType, topX, topY;
};

void PrintTo(const RemoveCase& c, std::ostream* os) {
  *os << c.what;
}

// Every case runs through two tests: one compares the screen after removal with the one before,
// the other compares the menu shown in a window with the same menu drawn directly.
class Removing : public MenuMachine, public ::testing::WithParamInterface<RemoveCase> {
 protected:
  MenuRecord Menu() const {
    MenuRecord m = PlainMenu(4, 2);
    m.Heading1 = "Remove";
    m.BoxType = static_cast<std::uint8_t>(GetParam().boxType);
    m.TopX = static_cast<std::uint8_t>(GetParam().topX);
    m.TopY = static_cast<std::uint8_t>(GetParam().topY);
    return m;
  }
  // The menu as shown while it waits for a key.
  VrkTest::Snapshot Shown(bool remove) {
    // The same pattern is drawn on every call, so the results of two calls can be compared cell
    // for cell.
    PatternScreen();
    VrkTest::Snapshot shown;
    int pick = 2, code = -1;
    // The snapshot has to be taken during the wait, since a removed menu is gone once Show
    // returns.
    io.onInputWait = [&] { shown = VrkTest::TakeSnapshot(); };
    io.Key(K::EnterKey);
    EXPECT_EQ(Show(Menu(), remove, pick, code).kind, Outcome::Returned);
    // The hook refers to the local snapshot and must not outlive it.
    io.onInputWait = nullptr;
    return shown;
  }
};

TEST_P(Removing, ScreenPutBackExactly) {
  PatternScreen();
  // The cursor is put at a known place outside the menu's own doing, as the snapshot records its
  // position too.
  WinVRK::PlaceCursor(7, 9);
  const VrkTest::Snapshot before = VrkTest::TakeSnapshot();
  int pick = 3, code = -1;
  Press({K::DownKey, K::EnterKey});
  ASSERT_EQ(Show(Menu(), true, pick, code).kind, Outcome::Returned);
  // With four picks, two per line, pick 3 is the foot of the first column, so Down goes to pick 2
  // at the head of the second.
  EXPECT_EQ(pick, 2);
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), before), "");
  // A window left open would keep its place on the window stack even though the screen looks
  // right.
  EXPECT_EQ(WinVRK::WindowCount, 0);
}

TEST_P(Removing, WindowLooksLikeTheMenuDrawnStraight) {
  const RemoveCase c = GetParam();
  MenuRecord copy = Menu();
  const MenuVRK::MenuLayout l = MenuVRK::ValidateMenu(copy);
  const VrkTest::Snapshot straight = Shown(false);
  const VrkTest::Snapshot windowed = Shown(true);
  // The window reaches one row below the box: the part of that row no shadow covers shows as
  // blanks in the menu's colours.
  const bool shadowed = c.boxType >= 5 && copy.TopX > 1;
  const int rowBelow = l.Y2 + 1;
  // The shadow covers the row below the box up to column X2 - 2, so the blanks begin at X2 - 1.
  // Without a shadow they run the full width from the left edge.
  const int from = shadowed ? l.X2 - 1 : copy.TopX;
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) {
      // The character is at this offset and its attribute in the byte after it.
      const int at = Platform::CellOffset(x, y);
      const bool below = y == rowBelow && x >= from && x <= l.X2;
      if (below) {
        EXPECT_EQ(windowed.cells[at], ' ') << x << "," << y;
        EXPECT_EQ(windowed.cells[at + 1], 0x17) << x << "," << y;
      } else {
        EXPECT_EQ(windowed.cells[at], straight.cells[at]) << x << "," << y;
        EXPECT_EQ(windowed.cells[at + 1], straight.cells[at + 1]) << x << "," << y;
      }
    }
  }
}

// The cases cover both sides of the shadow test, boxes with and without a frame, and the two edges
// of the screen: at column 1 the shadow is dropped, and at column 79 the box has to move left.
INSTANTIATE_TEST_SUITE_P(Table, Removing,
                         ::testing::Values(RemoveCase{"shadowed", 7, 10, 5},
                                           RemoveCase{"type 5", 5, 20, 3},
                                           RemoveCase{"framed", 1, 10, 5},
                                           RemoveCase{"no border", 0, 30, 8},
                                           RemoveCase{"shadowed at column 1", 8, 1, 5},
                                           RemoveCase{"shadowed at the right edge", 9, 79, 20}));

TEST_F(DisplayMenu, FramedBoxOnTheLastRowPutBackExactly) {
  PatternScreen();
  const VrkTest::Snapshot before = VrkTest::TakeSnapshot();
  MenuRecord m = PlainMenu(4, 1);
  m.BoxType = 2;
  m.TopY = 25;  // moved up so that its bottom edge is row 25
  int pick = 1, code = -1;
  // 200 is the bottom left corner of a double frame, so the box really reaches row 25. A window
  // one row taller would need a row 26, which the screen does not have.
  io.onInputWait = [&] { EXPECT_EQ(Platform::CellChar(10, 25), 200); };
  io.Key(K::EnterKey);
  ASSERT_EQ(Show(m, true, pick, code).kind, Outcome::Returned);
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), before), "");
}

// A menu without picks ends by a path of its own, which has to take its window down as well.
TEST_F(DisplayMenu, EmptyMenuWindowRemoved) {
  PatternScreen();
  const VrkTest::Snapshot before = VrkTest::TakeSnapshot();
  MenuRecord m = PlainMenu(0, 1);
  m.BoxType = 6;
  int pick = 1, code = -1;
  io.Key(K::EscKey);
  ASSERT_EQ(Show(m, true, pick, code).kind, Outcome::Returned);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), before), "");
}

// A heading wider than its box runs on past the box's right edge, as drawn directly; the
// window of a removed menu covers it too, and the rest of the screen beside the box stays.
TEST_F(DisplayMenu, HeadingWiderThanTheBoxIsShownAndPutBack) {
  PatternScreen();
  const VrkTest::Snapshot before = VrkTest::TakeSnapshot();
  MenuRecord m = PlainMenu(2, 1);
  m.BoxType = 6;
  m.Heading1 = "A heading much wider than the picks";
  int pick = 1, code = -1;
  io.onInputWait = [&] {
    // The heading has 35 characters and starts in column 10, the left edge of the box, so it ends
    // in column 44.
    EXPECT_EQ(VrkTest::RowText(6, 10, 35), m.Heading1);
    // Column 50 of row 8, at two bytes a cell. It lies beyond the heading in a row of the box, so
    // a window as wide as the heading must not blank it.
    EXPECT_EQ(Platform::CellChar(50, 8), before.cells[(7 * 80 + 49) * 2]) << "beside the box";
  };
  io.Key(K::EnterKey);
  ASSERT_EQ(Show(m, true, pick, code).kind, Outcome::Returned);
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), before), "");
}

TEST_F(DisplayMenu, HeadingNeverRunsOntoTheNextRow) {
  PatternScreen();
  MenuRecord m = PlainMenu(1, 1);
  m.TopX = 70;
  // From column 71 only 10 of the 30 letters fit. The rest must be cut and not carried on at the
  // start of row 7.
  m.Heading1 = std::string(30, 'H');
  int pick = 1, code = -1;
  io.Key(K::EnterKey);
  ASSERT_EQ(Show(m, false, pick, code).kind, Outcome::Returned);
  EXPECT_EQ(VrkTest::RowText(6, 71, 10), std::string(10, 'H'));  // the box moved to column 71
  EXPECT_NE(Platform::CellChar(1, 7), 'H');
}

TEST_F(DisplayMenu, RedisplayDrawsTheSameMenuOnTheLastPick) {
  // A position away from the top and a hidden cursor, so that the checks of place and shape after
  // the menu mean something.
  WinVRK::PlaceCursor(3, 20);
  WinVRK::HideCursor();
  const MenuRecord menu = MainMenuRecord();
  const MenuRecord original = menu;
  const VrkTest::Snapshot start = VrkTest::TakeSnapshot();
  int pick = 1, code = -1;
  Press({K::DownKey, K::DownKey, K::EnterKey});
  ASSERT_EQ(Show(menu, false, pick, code).kind, Outcome::Returned);
  ASSERT_EQ(pick, 3);
  const VrkTest::Snapshot first = VrkTest::TakeSnapshot();
  EXPECT_EQ(first.column, start.column);
  EXPECT_EQ(first.row, start.row);
  EXPECT_EQ(first.top, start.top);
  EXPECT_EQ(first.bottom, start.bottom);
  ExpectSameRecord(menu, original);
  // 0 asks for a computed position. It is still there after the call, so the column worked out for
  // drawing was not written back and the next display works it out anew.
  EXPECT_EQ(menu.TopX, 0);

  // pick still holds 3 from the first call, so the menu opens on it. No key is given, and the
  // screen must equal the one left after the choice.
  ASSERT_EQ(Show(menu, false, pick, code).kind, Outcome::InputExhausted);
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), first), "");
  EXPECT_EQ(VrkTest::RowText(8, 27, 27), "F1    The Toolkit explained");
  // Pick 1 is in row 8, so pick 3 with one pick per line is in row 10.
  EXPECT_EQ(PointerMarks(), (std::vector<Cell>{Cell{26, 10}}));
}

}  // namespace
