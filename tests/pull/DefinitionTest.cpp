// Definitions: the line format, its limits, the seven fatal errors and hot letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vrk/WinVRK.h>
#include <vrk/platform/Console.h>
#include <vrk/platform/Screen.h>

#include "PullFixture.h"

namespace PullTest {
namespace {

using PullVRK::PullDefinition;

// Definition lines are numbered from 1. Lines past the end of the vector keep their default value,
// which is how the cases get a definition whose rest is empty.
PullDefinition FromLines(const std::vector<std::string>& lines) {
  PullDefinition definition;
  for (std::size_t i = 0; i < lines.size(); ++i) definition[i + 1] = lines[i];
  return definition;
}

// Main picks "\A", "\B", ... each followed by the given number of sub picks.
std::vector<std::string> Mains(int count, int subsEach) {
  std::vector<std::string> lines;
  for (int m = 0; m < count; ++m) {
    // The line count is count * (1 + subsEach), so Mains(6, 9) gives 60 lines and Mains(5, 9)
    // gives 50. No end marker is added.
    lines.push_back(std::string("\\") + static_cast<char>('A' + m));
    for (int s = 1; s <= subsEach; ++s) lines.push_back("sub " + std::to_string(s));
  }
  return lines;
}

// Adds the end marker, a line of exactly two backslashes. The vector is taken by value, so the
// caller's own list stays unmarked.
std::vector<std::string> Ended(std::vector<std::string> lines) {
  lines.push_back("\\\\");
  return lines;
}

// Indexed by error number. Entry 0 is a filler that keeps the numbers starting at 1. The texts are
// compared character by character with the program's output.
const char* const Message[] = {
    "",
    "Menu definiton must start with a Main (\"\\\") description",
    "Main menu definition must be at least 1 character",
    "Too many main menu picks.",
    "Too many sub-menu picks.",
    "No end of menu indicator found",
    "Must be at least two sub-menus",
    "Main menu will not fit in 80 characters",
};

struct ErrorCase {
  const char* name;
  std::vector<std::string> lines;
  int number;
};

// A suite name of its own for the tests that need a running machine. The parser tests below use
// plain TEST, and GoogleTest does not allow both kinds in one suite.
class DefinitionErrorTest : public PullMenuTest {};

// Covers errors 1 to 6, which follow from the lines alone. Error 7 depends on the bar's position
// as well and has its own tests.
TEST_F(DefinitionErrorTest, EachBrokenRuleEndsTheProgramWithItsMessageAndStatusOne) {
  std::vector<std::string> noMarkerIn60 = Mains(6, 9);  // exactly 60 lines, none "\\"
  ASSERT_EQ(noMarkerIn60.size(), 60u);
  std::vector<std::string> elevenSubs = Mains(1, 11);
  // A second main pick leaves the eleventh sub pick as the one broken rule; with a single main
  // pick the definition would break the rule behind error 6 too.
  elevenSubs.push_back("\\B");
  const std::vector<ErrorCase> cases = {
      {"line 1 is a sub pick", {"Load", "\\A", "\\B", "\\\\"}, 1},
      {"line 1 is empty", {"", "\\A", "\\B", "\\\\"}, 1},
      {"a lone backslash on line 1", {"\\", "\\B", "\\\\"}, 2},
      {"a lone backslash later on", {"\\A", "x", "\\", "\\\\"}, 2},
      {"a ninth main pick", Ended(Mains(9, 0)), 3},
      {"an eleventh sub pick", Ended(elevenSubs), 4},
      {"no end marker, rest empty", {"\\A", "\\B"}, 5},
      {"no end marker in 60 full lines", noMarkerIn60, 5},
      {"the end marker as line 2", {"\\A", "\\\\"}, 6},
      {"one main pick with sub picks", {"\\A", "x", "y", "\\\\"}, 6},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before ended the program, so each one starts on a fresh machine with the cursor at
    // (1, 1).
    PowerOnWith({});
    const Result r = Pull(FromLines(c.lines), 1, 0);
    EXPECT_EQ(r.outcome, (VrkTest::Outcome{VrkTest::Outcome::ProgramEnd, 1}));
    // An empty line, then the message on its own line, at the console cursor (1, 1).
    EXPECT_EQ(Cells(1, 1, 80), std::string(80, ' '));
    // Compares just the length of the message, because the row goes on after it.
    EXPECT_EQ(Platform::TextRow(2).substr(0, std::string(Message[c.number]).size()),
              Message[c.number]);
    EXPECT_EQ(Platform::ExitLines(), std::vector<std::string>{Message[c.number]});
    EXPECT_FALSE(WinVRK::ScreenSaved(PullVRK::PullScreenNo)) << "nothing saved before parsing";
  }
}

TEST_F(DefinitionErrorTest, BarEndingOnColumn80FitsAndOneColumnMoreIsErrorSeven) {
  // BarWidth = 2 + 1 + (2 + 2) + (2 + 2) = 11.
  const PullDefinition two = Definition({"\\Aa", "\\Bb", "\\\\"});
  // The right edge is on column PullBarX + BarWidth: 69 + 11 = 80 still fits, 70 + 11 = 81 does
  // not.
  PullVRK::PullBarX = 69;
  // Keeps the bar on the screen after Pull returns, so that its corner can be read below.
  PullVRK::PullRestore = false;
  // Esc ends the first call. The second needs no key, since it fails before the menu waits for
  // input.
  io.Key(27);
  EXPECT_EQ(Pull(two, 1, 0).outcome.kind, VrkTest::Outcome::Returned);
  EXPECT_EQ(Platform::CellChar(80, 1), 191) << "the bar's top-right corner on column 80";

  PullVRK::PullBarX = 70;
  const Result r = Pull(two, 1, 0);
  EXPECT_EQ(r.outcome, (VrkTest::Outcome{VrkTest::Outcome::ProgramEnd, 1}));
  EXPECT_EQ(Platform::ExitLines().back(), Message[7]);
  // The width is checked after the screen was saved, unlike the parsing errors, which leave the
  // slot unused.
  EXPECT_TRUE(WinVRK::ScreenSaved(PullVRK::PullScreenNo)) << "the slot is not released";
}

// The blank counts as text: the width grows from 11 to 12, and 69 + 12 = 81 is past the last
// column.
TEST_F(DefinitionErrorTest, TrailingBlanksOfAMainPickWidenTheBar) {
  PullVRK::PullBarX = 69;
  const Result r = Pull(Definition({"\\Aa ", "\\Bb", "\\\\"}), 1, 0);
  EXPECT_EQ(r.outcome, (VrkTest::Outcome{VrkTest::Outcome::ProgramEnd, 1}));
  EXPECT_EQ(Platform::ExitLines().back(), Message[7]);
}

// Trailing blanks stay in the texts and count towards SubWidth, the length of the longest sub
// pick: "Get Info" with its 5 blanks gives 13. A main pick without sub picks has width 0.
TEST(ParseDefinitionTest, WorkedExampleGivesFiveEntries) {
  const PullVRK::ParsedDefinition p = PullVRK::ParseDefinition(EnvironmentMenu());
  ASSERT_EQ(p.MainCount, 5);
  const struct {
    const char* text;
    int subCount, subWidth;
  } want[] = {{"File", 8, 12},
              {"Edit ", 0, 0},
              {"Run ", 0, 0},
              {"Compile     ", 9, 13},
              {"Options", 6, 12}};
  for (int m = 1; m <= 5; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(p.Entries[m].Text, want[m - 1].text);
    EXPECT_EQ(p.Entries[m].SubCount, want[m - 1].subCount);
    EXPECT_EQ(p.Entries[m].SubWidth, want[m - 1].subWidth);
  }
  EXPECT_EQ(p.Entries[1].Sub[1], "Load        ");
  EXPECT_EQ(p.Entries[4].Sub[9], "Get Info     ");
}

TEST(ParseDefinitionTest, LimitsThatAreJustKept) {
  std::vector<std::string> marker60 = Mains(5, 9);  // 50 lines
  marker60.push_back("\\F");
  for (int s = 1; s <= 8; ++s) marker60.push_back("last " + std::to_string(s));
  ASSERT_EQ(marker60.size(), 59u);
  const PullVRK::ParsedDefinition onLine60 = PullVRK::ParseDefinition(FromLines(Ended(marker60)));
  EXPECT_EQ(onLine60.MainCount, 6);
  EXPECT_EQ(onLine60.Entries[6].SubCount, 8);

  const PullVRK::ParsedDefinition tenEach =
      PullVRK::ParseDefinition(FromLines(Ended(Mains(2, 10))));
  EXPECT_EQ(tenEach.MainCount, 2);
  EXPECT_EQ(tenEach.Entries[1].SubCount, 10);
  EXPECT_EQ(tenEach.Entries[2].SubCount, 10);
  EXPECT_EQ(tenEach.Entries[2].Sub[10], "sub 10");

  // Eight main picks are accepted; the ninth is error 3 above.
  EXPECT_EQ(PullVRK::ParseDefinition(FromLines(Ended(Mains(8, 0)))).MainCount, 8);
}

// Just a line of exactly two backslashes ends the definition. With more behind them, the first
// backslash marks a main pick and the second belongs to its text.
TEST(ParseDefinitionTest, TwoBackslashesAndMoreAreAMainPick) {
  const PullVRK::ParsedDefinition p =
      PullVRK::ParseDefinition(Definition({"\\A", "\\\\x", "\\\\"}));
  EXPECT_EQ(p.MainCount, 2);
  EXPECT_EQ(p.Entries[2].Text, "\\x");
}

// The lone backslash after the marker would be error 2 if it were parsed, and the last line would
// add a third main pick.
TEST(ParseDefinitionTest, LinesAfterTheEndMarkerAreNeverLookedAt) {
  const PullVRK::ParsedDefinition p =
      PullVRK::ParseDefinition(Definition({"\\A", "\\B", "\\\\", "\\", "stray", "\\C"}));
  EXPECT_EQ(p.MainCount, 2);
  EXPECT_EQ(p.Entries[3].Text, "");
}

TEST(ParseDefinitionTest, EmptyLinesBeforeTheEndMarkerAreSkipped) {
  const PullVRK::ParsedDefinition p =
      PullVRK::ParseDefinition(Definition({"\\A", "", "one", "", "three", "", "\\B", "", "\\\\"}));
  EXPECT_EQ(p.MainCount, 2);
  EXPECT_EQ(p.Entries[1].SubCount, 2);
  EXPECT_EQ(p.Entries[1].Sub[1], "one");
  EXPECT_EQ(p.Entries[1].Sub[2], "three");
  EXPECT_EQ(p.Entries[1].SubWidth, 5);
  EXPECT_EQ(p.Entries[2].SubCount, 0);

  // Empty lines are no sub picks: ten picks spread out by them are still within the limit.
  std::vector<std::string> spread = {"\\A"};
  for (int s = 1; s <= 10; ++s) spread.insert(spread.end(), {"", "pick"});
  spread.insert(spread.end(), {"\\B", "\\\\"});
  EXPECT_EQ(PullVRK::ParseDefinition(FromLines(spread)).Entries[1].SubCount, 10);
}

// The limit applies to the whole line, including the backslash. A main pick therefore keeps 29
// characters of text and a sub pick 30.
TEST(ParseDefinitionTest, ALineHoldsThirtyCharacters) {
  const PullVRK::ParsedDefinition p = PullVRK::ParseDefinition(
      Definition({"\\" + std::string(35, 'N'), std::string(40, 's'), "\\B", "\\\\"}));
  EXPECT_EQ(p.Entries[1].Text, std::string(29, 'N'));
  EXPECT_EQ(p.Entries[1].Sub[1], std::string(30, 's'));
  EXPECT_EQ(p.Entries[1].SubWidth, 30);
}

// Positions count from 1, so the R of "find/Replace" is at 6. Digits and lower-case letters are
// passed over; without a capital the result is a blank at position 0.
TEST(HotLetterTest, FirstCapitalAndItsPosition) {
  const struct {
    const char* text;
    char letter;
    int position;
  } cases[] = {
      {"Find Error", 'F', 1}, {"Find", 'F', 1}, {"find Next", 'N', 6}, {"find/Replace ", 'R', 6},
      {"1st Go", 'G', 5},     {"make", ' ', 0}, {"", ' ', 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PullVRK::HotLetterSpot hot = PullVRK::HotLetter(c.text);
    EXPECT_EQ(hot.Letter, c.letter);
    EXPECT_EQ(hot.Position, c.position);
  }
}

}  // namespace
}  // namespace PullTest
