// Set-ups the unit does not refuse: a format without input positions, a field never defined,
// fields and messages that would run past column 80, and editing without a form.
#include <string>

#include <vrk/platform/Screen.h>
#include <vrk/platform/ScreenGeometry.h>

#include "FormFixture.h"

namespace {

using IOTest::FormTest;
using VrkTest::Outcome;
using namespace IOVRK;
namespace Scan = IOTest;

// A normal return with status 0. Comparing Edit() with it also proves that the script held a key
// that ended the edit, since running dry gives another kind of outcome.
const Outcome ended{Outcome::Returned, 0};

// The screen as it was, with only the cells from (x, y) on of text changed to it.
VrkTest::Snapshot With(VrkTest::Snapshot s, int x, int y, const std::string& text) {
  // The present screen is read here, so With must be called after the action under test. s is a
  // copy, which leaves the caller's snapshot as it was.
  const VrkTest::Snapshot now = VrkTest::TakeSnapshot();
  // Only the length of text counts: "___" copies 6 bytes, a character and an attribute for each of
  // three cells. What those cells hold needs a check of its own.
  for (int i = 0; i < int(text.size()) * 2; ++i) {
    const int at = Platform::CellOffset(x, y) + i;
    s.cells[at] = now.cells[at];
  }
  // The cursor position is taken over too, so a comparison with the result says nothing about
  // where the cursor ended.
  s.column = now.column;
  s.row = now.row;
  return s;
}

TEST_F(FormTest, AFormatWithoutInputPositionsShowsItselfAndTakesNothing) {
  std::string label = "xy", other;
  IO_SetFields(2);
  IO_DefineStr(1, 0, 0, 0, 2, 10, 5, label, "Total:");
  IO_DefineStr(2, 0, 0, 1, 0, 10, 6, other, "##");
  EXPECT_EQ(FieldTable[0].InputLen, 0);
  EXPECT_EQ(FieldTable[0].HomeCol, 10);
  // Typing, Del, Backspace (8) and both arrows are tried before Tab (9) follows the link to field
  // 2, where the 4 is accepted.
  io.Text("1a").Scan(Scan::Del).Key(8).Scan(Scan::Right).Scan(Scan::Left).Key(9).Text("4");
  io.Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(label, "xy") << "nothing typed reaches the variable";
  EXPECT_EQ(other, "4");
  EXPECT_EQ(VrkTest::RowText(5, 10, 7), "Total: ");
  EXPECT_EQ(io.Delays(), (std::vector<int>{150, 150, 150})) << "two refusals and the Tab";
}

// IO_SetFields(3) makes a record for field 1 as well, but its links are 0 and its Value is null,
// so Tab finds no field to go to and ends the edit.
TEST_F(FormTest, AFieldNeverDefinedShowsNothingAndAnyMoveLeavesTheForm) {
  std::string second = "5";
  IO_SetFields(3);
  IO_DefineStr(2, 0, 0, 1, 3, 10, 6, second, "###");
  IO_DefineMsg(3, 30, 20, "third");
  const VrkTest::Snapshot before = VrkTest::TakeSnapshot();
  WinVRK::PlaceCursor(70, 2);

  io.Text("12").Scan(Scan::Del).Scan(Scan::AltD).Scan(Scan::AltE).Key(9);
  // Starting from -1 shows that the 0 below was set by the edit.
  exitCode = -1;
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(second, "") << "Alt-E empties the fields that exist";
  EXPECT_EQ(CursorColumn(), 70) << "the cursor stays where it was";
  EXPECT_EQ(CursorRow(), 2);
  EXPECT_EQ(VrkTest::Difference(With(before, 10, 6, "___"), VrkTest::TakeSnapshot()), "");

  // Into field 3 along field 2's link: its message shows, and Tab leaves again.
  CurrentField = 2;
  // The first Tab goes from field 2 to field 3. Field 3 has a message but no links, so the second
  // Tab ends the edit and CurrentField stays 3.
  io.Key(9).Key(9);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(CurrentField, 3);
  EXPECT_EQ(VrkTest::RowText(20, 30, 5), "     ") << "its message is taken down on leaving";
}

TEST_F(FormTest, AFieldIsCutAtColumn80) {
  std::string value;
  OneField(value, std::string(20, '#'), 70, 5);
  // Columns 70 to 80 hold 80 - 70 + 1 = 11 of the 20 positions.
  EXPECT_EQ(FieldTable[0].InputLen, 11);
  const VrkTest::Snapshot before = VrkTest::TakeSnapshot();
  // The first ten digits fill ten positions; the last five, 1 to 5, then replace each other in
  // column 80, which leaves the 5.
  io.Text("123456789012345").Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(value, "12345678905") << "the last position is overwritten";
  EXPECT_EQ(CursorColumn(), 80);
  EXPECT_EQ(VrkTest::Difference(With(before, 70, 5, value), VrkTest::TakeSnapshot()), "")
      << "row 6 is untouched";
}

TEST_F(FormTest, AMessageIsCutAtColumn80AndItsStripPutBack) {
  struct {
    int x, y, length;
    int shownAt;
    int shown;
  } cases[] = {
      {60, 24, 30, 60, 21},  // would run on into row 25
      {80, 25, 10, 80, 1},   // the very last cell
      {0, 25, 85, 1, 80},    // too long to centre
      {0, 25, 79, 1, 79},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    // The form of the previous round is still active and a second IO_SetFields would be fatal, so
    // each round starts the machine afresh.
    Start();
    std::string value;
    IO_SetFields(2);
    IO_DefineStr(1, 0, 0, 0, 2, 10, 5, value, "##");
    IO_DefineStr(2, 0, 0, 1, 0, 10, 6, value, "##");
    IO_DefineMsg(1, c.x, c.y, std::string(c.length, 'm'));
    // Foreground 3 on background 2 gives attribute 0x23, which is looked for at the end to prove
    // that the colours under the message came back.
    FastVRK::ClearText(1, 1, 80, 25, 3, 2);
    io.Scan(Scan::End);
    const VrkTest::Snapshot before = VrkTest::TakeSnapshot();
    EXPECT_EQ(Edit(), ended);
    EXPECT_EQ(FieldTable[0].MsgX, c.shownAt);
    EXPECT_EQ(VrkTest::RowText(c.y, c.shownAt, c.shown), std::string(c.shown, 'm'));
    VrkTest::Snapshot expected = With(before, c.shownAt, c.y, std::string(c.shown, 'm'));
    expected = With(expected, 10, 5, "__");
    expected = With(expected, 10, 6, "__");
    EXPECT_EQ(VrkTest::Difference(expected, VrkTest::TakeSnapshot()), "");

    // The second edit begins on field 1 again; Tab leaves it, and that has to restore the cells
    // under its message.
    io.Key(9).Scan(Scan::End);
    EXPECT_EQ(Edit(), ended);
    EXPECT_EQ(VrkTest::RowText(c.y, c.shownAt, c.shown), std::string(c.shown, ' '));
    EXPECT_EQ(Platform::CellAttr(c.shownAt, c.y), 0x23);
  }
}

TEST_F(FormTest, EditingWithoutAFormReturnsAtOnce) {
  const VrkTest::Snapshot before = VrkTest::TakeSnapshot();
  io.Key('1');
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(VrkTest::Difference(before, VrkTest::TakeSnapshot()), "");
  EXPECT_FALSE(io.ScriptSpent()) << "no key was read";
}

}  // namespace
