// ValidateMenu: the correction rules and the layout arithmetic, on the main menu and on tables.
#include <gtest/gtest.h>

#include <string>

#include <vrk/MenuVRK.h>

#include "MenuFixture.h"

namespace {

using MenuTest::MainMenuRecord;
using MenuVRK::MenuLayout;
using MenuVRK::MenuRecord;
using MenuVRK::ValidateMenu;

// count picks whose texts are all length characters long ("xxx...").
MenuRecord Picks(int count, int length, int perLine = 1, std::uint8_t style = MenuVRK::NoPrefix) {
  // TotalPicks takes count as given even above MaxPicks, while the loop stops filling texts at
  // MaxPicks, so ValidateMenu can be handed a total larger than the table. BoxType 0 and Gap 0
  // take no columns or rows, which leaves the whole screen to the picks unless a test changes
  // them.
  MenuRecord m;
  for (int i = 1; i <= count && i <= MenuVRK::MaxPicks; ++i)
    m.PickText[i] = std::string(length, 'x');
  m.TotalPicks = count;
  m.PicksPerLine = static_cast<std::uint8_t>(perLine);
  m.PrefixStyle = style;
  m.BoxType = 0;
  m.Gap = 0;
  return m;
}

TEST(ValidateMenu, MainMenuLayout) {
  // ValidateMenu works in two directions: it corrects the record in place and returns the derived
  // layout, so both m and l are checked. m is a copy, and Demo::MainMenu keeps its uncorrected
  // texts.
  MenuRecord m = MainMenuRecord();
  const MenuLayout l = ValidateMenu(m);
  // MaxLen includes the prefix: "F1    " is 6 characters and "The Toolkit explained" 21, together
  // 27.
  EXPECT_EQ(l.MaxLen, 27);
  EXPECT_EQ(l.AvailWidth, 68);
  EXPECT_EQ(l.Width, 39);
  // X2 is TopX + Width, 20 + 39, when the box has not been shifted left.
  EXPECT_EQ(l.X2, 59);
  EXPECT_EQ(l.HeadLines, 4);
  EXPECT_EQ(l.Height, 16);
  // Y2 is TopY + Height - 2 here, 3 + 16 - 2, one row less than Height suggests. Framed boxes of
  // type 1 and boxes of type 0 end at TopY + Height - 1 instead.
  EXPECT_EQ(l.Y2, 17);
  EXPECT_EQ(m.TopX, 20);
  EXPECT_EQ(m.TopY, 3);
  EXPECT_EQ(m.PrefixStyle, MenuVRK::FKeyPrefix);
  EXPECT_EQ(m.TotalPicks, 9);
  EXPECT_EQ(m.PicksPerLine, 1);
  EXPECT_EQ(m.PickText[1], "F1    The Toolkit explained");
  EXPECT_EQ(m.PickText[2], "F2    FastVRK Unit         ");
  EXPECT_EQ(m.PickText[9], "F9    Quit to DOS          ");
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(m.PickText[i].size(), 27u) << "pick " << i;
}

struct PrefixCase {
  int total;
  std::uint8_t styleIn, styleOut;
  const char* first;  // the prefix of pick 1
  const char* last;   // the prefix of the last pick
};

class PrefixStyles : public ::testing::TestWithParam<PrefixCase> {};

// The style is chosen, and the prefixes are written, by the number of picks before the menu is cut
// to the screen height. With 26 picks in one column just 25 rows fit, yet pick 26 must still read
// "Z xx"; with 27 the style must become 0, although the 25 picks left would have had letters.
TEST_P(PrefixStyles, CorrectStyleAndPrefixEveryPick) {
  const PrefixCase c = GetParam();
  MenuRecord m = Picks(c.total, 2, 1, c.styleIn);
  m.Gap = 1;
  ValidateMenu(m);
  EXPECT_EQ(m.PrefixStyle, c.styleOut);
  // Texts exist up to MaxPicks, so a larger total must not be used as an index.
  const int count = std::min(c.total, MenuVRK::MaxPicks);
  const std::string first = c.first, last = c.last;
  // Comparing the prefix plus two characters ignores padding at the end. With an empty prefix it
  // demands that the text starts at once with "xx".
  EXPECT_EQ(m.PickText[1].substr(0, first.size() + 2), first + "xx");
  EXPECT_EQ(m.PickText[count].substr(0, last.size() + 2), last + "xx");
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrefixStyles,
    ::testing::Values(PrefixCase{9, 1, 1, "1 ", "9 "},       // numbers kept for nine picks
                      PrefixCase{9, 3, 3, "F1 ", "F9 "},     // function keys
                      PrefixCase{10, 1, 3, "F1  ", "F10 "},  // ten: F-keys, all four wide
                      PrefixCase{10, 3, 3, "F1  ", "F10 "},
                      PrefixCase{11, 1, 2, "A ", "K "},  // more than ten: letters
                      PrefixCase{11, 3, 2, "A ", "K "}, PrefixCase{26, 2, 2, "A ", "Z "},
                      PrefixCase{27, 2, 0, "", ""},  // more than 26: none
                      PrefixCase{27, 1, 0, "", ""},
                      PrefixCase{9, 4, 0, "", ""},  // style 4 or more: none
                      PrefixCase{5, 200, 0, "", ""}, PrefixCase{5, 0, 0, "", ""}));

// The prefix width follows the widest one, "F10 ", so F9 gets a second blank and the texts line
// up. The number style passed in is replaced by function keys because ten picks do not fit one
// digit.
TEST(ValidateMenu, TenFKeyPrefixesAreAllFourWide) {
  MenuRecord m = Picks(10, 3, 1, MenuVRK::NumberPrefix);
  ValidateMenu(m);
  EXPECT_EQ(m.PickText[9], "F9  xxx");
  EXPECT_EQ(m.PickText[10], "F10 xxx");
}

// Height 4 for four picks confirms that the corrected value, one per line, is the one used to
// count rows.
TEST(ValidateMenu, PicksPerLineZeroIsOne) {
  MenuRecord m = Picks(4, 5, 0);
  const MenuLayout l = ValidateMenu(m);
  EXPECT_EQ(m.PicksPerLine, 1);
  EXPECT_EQ(l.Height, 4);
}

TEST(ValidateMenu, TextsArePaddedAtTheEndToTheLongest) {
  MenuRecord m = Picks(3, 2);
  m.PickText[2] = "longest";
  // An empty text is still a pick and is padded like the others, so a row has the same width
  // whatever its text.
  m.PickText[3] = "";
  const MenuLayout l = ValidateMenu(m);
  EXPECT_EQ(l.MaxLen, 7);
  EXPECT_EQ(m.PickText[1], "xx     ");
  EXPECT_EQ(m.PickText[2], "longest");
  EXPECT_EQ(m.PickText[3], "       ");
}

struct FitCase {
  const char* what;
  int perLine, length, gap, boxType;
  int availWidth, perLineOut, maxLenOut;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case's description in
// place of its raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.what;
}

class Fitting : public ::testing::TestWithParam<FitCase> {};

// A pick takes MaxLen + 1 columns. If a row is too wide, texts may lose up to three characters;
// beyond that the picks per line are reduced. Two picks of 41 need 84 of 79 columns and are cut to
// 38 each, but two of 42 would lose four, so they go one per line uncut. A single pick is cut as
// far as needed, 100 to 78.
TEST_P(Fitting, RowFitsTheAvailableWidth) {
  const FitCase c = GetParam();
  MenuRecord m = Picks(6, c.length, c.perLine);
  m.Gap = static_cast<std::uint8_t>(c.gap);
  m.BoxType = static_cast<std::uint8_t>(c.boxType);
  const MenuLayout l = ValidateMenu(m);
  EXPECT_EQ(l.AvailWidth, c.availWidth);
  EXPECT_EQ(m.PicksPerLine, c.perLineOut);
  EXPECT_EQ(l.MaxLen, c.maxLenOut);
  EXPECT_EQ(m.PickText[1].size(), static_cast<std::size_t>(c.maxLenOut));
  // The rule behind the whole table, checked on the corrected values: the row with its separating
  // columns never exceeds AvailWidth.
  EXPECT_LE(m.PicksPerLine * (l.MaxLen + 1), l.AvailWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Fitting,
    ::testing::Values(
        // AvailWidth = 80 - 2 Gap - 1 - border columns.
        FitCase{"fits exactly", 2, 38, 0, 0, 79, 2, 38},
        FitCase{"one too wide: cut by one", 2, 39, 0, 0, 79, 2, 38},
        FitCase{"three too wide: cut by three", 2, 41, 0, 0, 79, 2, 38},
        FitCase{"four too wide: one pick per line", 2, 42, 0, 0, 79, 1, 42},
        FitCase{"three per line drop to two", 3, 30, 0, 0, 79, 2, 30},
        FitCase{"single pick too wide, type 0", 1, 100, 0, 0, 79, 1, 78},
        FitCase{"single pick too wide, framed", 1, 100, 1, 1, 75, 1, 74},
        FitCase{"single pick too wide, type 5", 1, 100, 5, 5, 68, 1, 67},
        FitCase{"single pick too wide, shadowed", 1, 100, 2, 7, 72, 1, 71},
        // A gap that leaves nothing is limited so that one column remains.
        FitCase{"huge gap, type 0", 1, 5, 200, 0, 1, 1, 0},
        FitCase{"huge gap, framed", 1, 5, 39, 3, 1, 1, 0},
        FitCase{"huge gap, type 5", 1, 5, 255, 5, 2, 1, 1},
        FitCase{"huge gap, shadowed", 1, 5, 38, 9, 2, 1, 1},
        // More picks per line than columns: cutting would leave a negative width.
        FitCase{"short texts, too many per line", 100, 1, 0, 0, 79, 39, 1}));

TEST(ValidateMenu, LimitedGapIsKeptForDrawing) {
  MenuRecord m = Picks(1, 5);
  m.Gap = 200;
  m.BoxType = 1;
  ValidateMenu(m);
  // 38 is the largest gap that leaves a column: 80 - 2 * 38 - 1 - 2 = 1, where 39 would give -1.
  // The limit must be stored in the record, since drawing with 200 would not match the layout.
  EXPECT_EQ(m.Gap, 38);
}

struct PlaceCase {
  const char* what;
  int topX, topY, boxType, length;
  int width, height, topXOut, x2, topYOut, y2;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.what;
}

class Placing : public ::testing::TestWithParam<PlaceCase> {};

// A zero coordinate asks for centring: width 39 gives (80 - 39) / 2 = 20, height 16 gives (25 -
// 16) / 2 + 1 = 5. A box whose TopX + Width reaches 80 is moved so that X2 is 80 and TopX is 80 -
// Width + 1, hence 41 becomes 42 at width 39. Too low a box moves up until TopY + Height - 1 is
// 25.
TEST_P(Placing, BoxStaysOnTheScreen) {
  const PlaceCase c = GetParam();
  MenuRecord m = Picks(9, c.length);
  m.Heading1 = "Title";
  m.Heading2 = "Sub";
  m.Gap = 5;
  m.TopX = static_cast<std::uint8_t>(c.topX);
  m.TopY = static_cast<std::uint8_t>(c.topY);
  m.BoxType = static_cast<std::uint8_t>(c.boxType);
  const MenuLayout l = ValidateMenu(m);
  EXPECT_EQ(l.Width, c.width);
  EXPECT_EQ(l.Height, c.height);
  EXPECT_EQ(m.TopX, c.topXOut);
  EXPECT_EQ(l.X2, c.x2);
  EXPECT_EQ(m.TopY, c.topYOut);
  EXPECT_EQ(l.Y2, c.y2);
}

// Width = 10 + (length + 1) + border columns; Height = border rows + 9 + HeadLines + 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Placing,
    ::testing::Values(
        PlaceCase{"centred across", 0, 3, 5, 27, 39, 16, 20, 59, 3, 17},
        PlaceCase{"centred down", 0, 0, 5, 27, 39, 16, 20, 59, 5, 19},
        PlaceCase{"centred down, framed", 0, 0, 1, 27, 40, 15, 20, 60, 6, 20},
        PlaceCase{"given place", 30, 2, 1, 27, 40, 15, 30, 70, 2, 16},
        PlaceCase{"just inside", 39, 2, 1, 27, 40, 15, 39, 79, 2, 16},
        PlaceCase{"reaches column 80: shifted", 50, 2, 5, 27, 39, 16, 42, 80, 2, 16},
        PlaceCase{"exactly 80: shifted", 41, 2, 5, 27, 39, 16, 42, 80, 2, 16},
        PlaceCase{"below row 25, framed: moved up", 0, 20, 1, 27, 40, 15, 20, 60, 11, 25},
        PlaceCase{"below row 25, shadowed: moved up", 0, 20, 7, 27, 41, 16, 19, 60, 10, 24},
        PlaceCase{"last row is row 25", 0, 10, 5, 27, 39, 16, 20, 59, 10, 24},
        PlaceCase{"type 0", 0, 1, 0, 27, 38, 13, 21, 59, 1, 13}));

TEST(ValidateMenu, CentredBoxNeverStartsAtColumnZero) {
  // Width 79 would centre on column 0; from column 1 it reaches column 80 and is shifted.
  MenuRecord m = Picks(1, 78);
  // Width is 78 + 1, with no gap or border, and (80 - 79) / 2 is 0.
  const MenuLayout l = ValidateMenu(m);
  ASSERT_EQ(l.Width, 79);
  EXPECT_EQ(m.TopX, 2);
  EXPECT_EQ(l.X2, 80);
}

struct HeadCase {
  const char *heading1, *heading2;
  int boxType, headLines;
};

class Headings : public ::testing::TestWithParam<HeadCase> {};

TEST_P(Headings, HeadLinesCountHeadingsBlankRowAndRule) {
  const HeadCase c = GetParam();
  MenuRecord m = Picks(3, 4);
  m.Heading1 = c.heading1;
  m.Heading2 = c.heading2;
  m.BoxType = static_cast<std::uint8_t>(c.boxType);
  const MenuLayout l = ValidateMenu(m);
  EXPECT_EQ(l.HeadLines, c.headLines);
  // Type 5 takes two border rows but a single border column, so rows and columns cannot share one
  // border count. Types 6 to 9 take a third row.
  const int borderRows = c.boxType == 0 ? 0 : c.boxType <= 5 ? 2 : 3;
  // The extra blank row depends on HeadLines, not on the headings: type 5 without headings has
  // HeadLines 1 for its rule and still gets it, 2 + 3 + 1 + 1 = 7.
  EXPECT_EQ(l.Height, borderRows + 3 + c.headLines + (c.headLines > 0 ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Table, Headings,
                         ::testing::Values(HeadCase{"", "", 0, 0}, HeadCase{"A", "", 0, 2},
                                           HeadCase{"", "B", 1, 2}, HeadCase{"A", "B", 1, 3},
                                           HeadCase{"", "", 5, 1}, HeadCase{"A", "B", 5, 4},
                                           HeadCase{"A", "", 7, 2}, HeadCase{"", "", 9, 0}));

struct CutCase {
  const char* what;
  int total, perLine, boxType;
  bool headings;
  int totalOut, height;
};

void PrintTo(const CutCase& c, std::ostream* os) {
  *os << c.what;
}

class TooManyPicks : public ::testing::TestWithParam<CutCase> {};

// Two limits apply in turn: the total is first held to 30, then to the rows left on the screen.
// Framed with two headings, 25 - 2 - 3 - 1 leaves 19 rows; at two per line the 30 picks need just
// 15 and none is lost.
TEST_P(TooManyPicks, CutToWhatFits) {
  const CutCase c = GetParam();
  MenuRecord m = Picks(c.total, 3, c.perLine);
  m.BoxType = static_cast<std::uint8_t>(c.boxType);
  if (c.headings) m.Heading1 = "One", m.Heading2 = "Two";
  const MenuLayout l = ValidateMenu(m);
  EXPECT_EQ(m.TotalPicks, c.totalOut);
  EXPECT_EQ(l.Height, c.height);
  EXPECT_GE(m.TopY, 1);
  // Tested with Height rather than Y2, because Y2 can be a row short of the last row the box
  // occupies.
  EXPECT_LE(m.TopY + l.Height - 1, 25);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TooManyPicks,
    ::testing::Values(CutCase{"30 framed with headings", 30, 1, 1, true, 19, 25},
                      CutCase{"30 without border or headings", 30, 1, 0, false, 25, 25},
                      CutCase{"30 shadowed, no headings", 30, 1, 7, false, 22, 25},
                      CutCase{"30 type 5 with headings", 30, 1, 5, true, 18, 25},
                      CutCase{"two per line fit", 30, 2, 1, true, 30, 21},
                      CutCase{"above 30 limited to 30", 31, 2, 1, true, 30, 21},
                      CutCase{"far above 30", 1000, 3, 0, false, 30, 10},
                      CutCase{"exactly 25 rows", 25, 1, 0, false, 25, 25}));

TEST(ValidateMenu, BoxTypeAbove9IsType0) {
  for (int type : {10, 11, 200, 255}) {
    MenuRecord m = Picks(3, 4);
    m.BoxType = static_cast<std::uint8_t>(type);
    m.Gap = 2;
    const MenuLayout l = ValidateMenu(m);
    EXPECT_EQ(m.BoxType, 0) << type;
    // 80 - 2 * 2 - 1 with no border columns; treated like type 9 it would be 72.
    EXPECT_EQ(l.AvailWidth, 75) << type;
    EXPECT_EQ(l.Height, 3) << type;
  }
}

TEST(ValidateMenu, NoPicksIsAnEmptyMenu) {
  for (int total : {0, -1, -500}) {
    MenuRecord m = Picks(0, 0);
    // Set after Picks so that negative totals reach ValidateMenu, which must turn them into 0
    // before they enter the row count.
    m.TotalPicks = total;
    m.BoxType = 1;
    m.Heading1 = "Empty";
    const MenuLayout l = ValidateMenu(m);
    EXPECT_EQ(m.TotalPicks, 0) << total;
    // Headings do not count towards MaxLen, so it stays 0 despite the five letters of "Empty".
    EXPECT_EQ(l.MaxLen, 0) << total;
    EXPECT_EQ(l.Height, 2 + 2 + 1) << total;  // border, heading and blank row, blank row
  }
}

}  // namespace
