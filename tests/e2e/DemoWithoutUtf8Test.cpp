// The whole demo in tmux under a locale without UTF-8 (LC_ALL=C), every screen against the one
// a UTF-8 terminal shows (video memory's glyphs, which the tour in UTF-8 checks cell by cell):
// the same colours and cursor, the same ASCII, and every line, block and shade drawn from the
// terminal's line-drawing set in the same shape, never as a letter of the normal set.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include <vrk/platform/Cp437.h>

#include "DemoInTerminal.h"
#include "DemoTour.h"
#include "Walk.h"

namespace VrkE2e {
namespace {

// The arms a line character reaches out with: up, down, left, right (double lines count as
// lines).
enum Arm { Up = 1, Down = 2, Left = 4, Right = 8 };

// The line characters of the PC, by their arms.
struct Line {
  char32_t glyph;
  int arms;
};
constexpr Line Lines[] = {
    {U'─', Left | Right},
    {U'═', Left | Right},
    {U'│', Up | Down},
    {U'║', Up | Down},
    {U'┌', Down | Right},
    {U'╔', Down | Right},
    {U'╒', Down | Right},
    {U'╓', Down | Right},
    {U'┐', Down | Left},
    {U'╗', Down | Left},
    {U'╕', Down | Left},
    {U'╖', Down | Left},
    {U'└', Up | Right},
    {U'╚', Up | Right},
    {U'╘', Up | Right},
    {U'╙', Up | Right},
    {U'┘', Up | Left},
    {U'╝', Up | Left},
    {U'╛', Up | Left},
    {U'╜', Up | Left},
    {U'├', Up | Down | Right},
    {U'╠', Up | Down | Right},
    {U'╞', Up | Down | Right},
    {U'╟', Up | Down | Right},
    {U'┤', Up | Down | Left},
    {U'╣', Up | Down | Left},
    {U'╡', Up | Down | Left},
    {U'╢', Up | Down | Left},
    {U'┬', Down | Left | Right},
    {U'╦', Down | Left | Right},
    {U'╤', Down | Left | Right},
    {U'╥', Down | Left | Right},
    {U'┴', Up | Left | Right},
    {U'╩', Up | Left | Right},
    {U'╧', Up | Left | Right},
    {U'╨', Up | Left | Right},
    {U'┼', Up | Down | Left | Right},
    {U'╬', Up | Down | Left | Right},
    {U'╪', Up | Down | Left | Right},
    {U'╫', Up | Down | Left | Right},
};

// The VT100 line-drawing set's lines, by the same arms.
int Vt100Arms(char32_t c) {
  constexpr std::string_view Names = "qxlkmjtuvwn";
  constexpr int Arms[] = {Left | Right,
                          Up | Down,
                          Down | Right,
                          Down | Left,
                          Up | Right,
                          Up | Left,
                          Up | Down | Right,
                          Up | Down | Left,
                          Up | Left | Right,
                          Down | Left | Right,
                          Up | Down | Left | Right};
  std::size_t i = c < 0x80 ? Names.find(static_cast<char>(c)) : std::string_view::npos;
  return i == std::string_view::npos ? 0 : Arms[i];
}

int LineArms(char32_t glyph) {
  for (const Line& line : Lines)
    if (line.glyph == glyph) return line.arms;
  return 0;
}

bool IsShade(char32_t glyph) {
  return glyph >= U'░' && glyph <= U'▓';
}
bool IsBlock(char32_t glyph) {
  return glyph >= U'▀' && glyph <= U'▟' && !IsShade(glyph);
}

// Whether a cell seen without UTF-8 shows the expected glyph as well as the terminal can.
bool ShownNarrow(char32_t expected, const Cell& seen) {
  bool ascii = seen.glyph >= 0x20 && seen.glyph < 0x7F;
  if (expected < 0x80) return !seen.lineSet && seen.glyph == expected;
  if (int arms = LineArms(expected)) return seen.lineSet && Vt100Arms(seen.glyph) == arms;
  if (IsShade(expected)) return seen.lineSet && seen.glyph == U'a';
  // The solid block where the terminal's set has it (xterm's has not), else the shade.
  if (IsBlock(expected)) return seen.lineSet && (seen.glyph == U'0' || seen.glyph == U'a');
  return ascii;  // any other character as the set's symbol or an ASCII look-alike
}

// The differences of the screen seen, its glyphs taken as the expected ones where they show
// them as well as the terminal can.
std::string NarrowDifferences(const Screen& expected, const Screen& seen) {
  Screen read = seen;
  for (int row = 1; row <= Rows; ++row) {
    for (int column = 1; column <= Columns; ++column) {
      Cell& cell = read.At(column, row);
      if (!ShownNarrow(expected.At(column, row).glyph, cell)) continue;
      cell.glyph = expected.At(column, row).glyph;
      cell.lineSet = false;
    }
  }
  return Differences(expected, read);
}

Cell Seen(char32_t glyph, bool lineSet = false) {
  Cell cell;
  cell.glyph = glyph;
  cell.lineSet = lineSet;
  return cell;
}

TEST(NarrowScreen, TellsLinesAndShadesFromLetters) {
  struct Case {
    char32_t expected;
    Cell seen;
    bool shown;
  };
  for (Case c :
       {Case{U'░', Seen(U'a', true), true},
        Case{U'░', Seen(U'a'), false},  // a letter in the normal set
        Case{U'█', Seen(U'a', true), true}, Case{U'▄', Seen(U'0', true), true},
        Case{U'▒', Seen(U'0', true), false},  // a shade as a block
        Case{U'╔', Seen(U'l', true), true},
        Case{U'╔', Seen(U'k', true), false},                                 // the wrong corner
        Case{U'═', Seen(U'q'), false}, Case{U'q', Seen(U'q', true), false},  // a letter as a line
        Case{U'q', Seen(U'q'), true}, Case{U'é', Seen(U'e'), true},
        Case{U'é', Seen(U'é'), false}}) {
    std::string glyph;
    Platform::AppendUtf8(glyph, c.expected);
    EXPECT_EQ(ShownNarrow(c.expected, c.seen), c.shown) << glyph << " seen as " << Describe(c.seen);
  }
}

// xterm designates the line-drawing set into G0; screen's description shifts to G1, which it
// designates first.
const TerminalType Types[] = {
    {"XtermC", "xterm-256color", nullptr, false, Depth::Colors256, KeyStyle::Xterm, "C"},
    {"ScreenC", "screen-256color", nullptr, false, Depth::Colors256, KeyStyle::Xterm, "C"},
};

class DemoWithoutUtf8 : public TmuxTest<::testing::TestWithParam<TerminalType>> {};

TEST_P(DemoWithoutUtf8, EveryScreenDrawsItsLinesAndShadesFromTheLineSet) {
  const TerminalType& type = GetParam();
  ScratchDirectory scratch;
  MakeTourDirectory(scratch.Path());
  const std::vector<Step> tour = DemoTour();
  HeadlessTour headless = RunHeadlessIn(scratch.Path(), tour, false);
  ASSERT_EQ(headless.outcome, (VrkTest::Outcome{VrkTest::Outcome::ProgramEnd, 0}))
      << "the headless run did not end by Quit";

  ProgramRun run(type, scratch.Path(), DemoPath());
  ASSERT_TRUE(WalkInTerminal(run.Tmux(), tour, headless, type.depth, type.keys, NarrowDifferences));
  EXPECT_EQ(run.AwaitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Terminals, DemoWithoutUtf8, ::testing::ValuesIn(Types), TerminalTypeName);

}  // namespace
}  // namespace VrkE2e
