// Editing one field: overwrite and insert, the cursor keys, Backspace, Del, Alt-D and Alt-E.
#include <string>

#include <vrk/platform/Screen.h>

#include "FormFixture.h"

namespace {

using IOTest::FormTest;
using VrkTest::Outcome;
using namespace IOVRK;
namespace Scan = IOTest;

// An editor run that came back by itself with 0. Each test here scripts End last, since the editor
// otherwise keeps asking for keys.
const Outcome ended{Outcome::Returned, 0};

// The 9 typed on position 1 overwrites the 1 and steps to position 2, which is column 47: the
// parenthesis takes column 45 and the first digit 46.
TEST_F(FormTest, TheFieldEditsTheCallersVariableInPlace) {
  std::string value = "12";
  OneField(value, "(####-###)/ ##", 45, 17);
  io.Text("9").Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(value, "92");
  EXPECT_EQ(VrkTest::RowText(17, 45, 14), "(92__-___)/ __");
  EXPECT_EQ(Platform::CellAttr(45, 17), 0x1F) << "the current field stays active after End";
  EXPECT_EQ(CursorColumn(), 47);
  EXPECT_EQ(CursorRow(), 17);
}

// The cursor has no place after the text of a full field, so the third Right leaves it on position
// 3. There 9 gives "129" and 8 gives "128".
TEST_F(FormTest, OverwriteOnTheLastPositionOfAFullFieldReplacesItAndTheCursorStays) {
  std::string value = "123";
  OneField(value, "###");
  io.Scan(Scan::Right).Scan(Scan::Right).Scan(Scan::Right).Text("9").Text("8").Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(value, "128");
  // FieldTable counts from 0, field ids from 1; CursorPos counts input positions from 1.
  EXPECT_EQ(FieldTable[0].CursorPos, 3);
  EXPECT_EQ(CursorColumn(), 12);
  EXPECT_TRUE(io.Delays().empty());
}

// Right puts the cursor on the 3. Inserting 2 gives "123", inserting 4 gives "1243", and the 5 is
// refused with one 150 pause.
TEST_F(FormTest, InsertModeMakesRoomUntilTheFieldIsFull) {
  std::string value = "13";
  OneField(value, "####");
  io.Scan(Scan::Right).Scan(Scan::Ins);
  io.Text("2").Text("4").Text("5").Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(value, "1243") << "the fifth character finds the field full";
  EXPECT_EQ(io.Delays(), std::vector<int>{150});
  EXPECT_TRUE(InsertMode) << "the end of the form keeps the mode";
  EXPECT_EQ(Platform::Cursor().shape(), Platform::CursorState::Big);
}

TEST_F(FormTest, InsTogglesTheCursorBetweenBigAndNormal) {
  std::string value;
  OneField(value, "####");
  // Sets a known shape to start from. InsertMode outlives a run, so the Ins of the second run
  // turns it off again.
  WinVRK::NormalCursor();
  io.Scan(Scan::Ins).Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(Platform::Cursor().top, 5);
  EXPECT_EQ(Platform::Cursor().bottom, 7);
  io.Scan(Scan::Ins).Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_FALSE(InsertMode);
  EXPECT_EQ(Platform::Cursor().top, 6);
  EXPECT_EQ(Platform::Cursor().bottom, 7);
}

// With two characters, Right goes from position 1 to 3 and stops. Position 3 is column 13, as the
// parenthesis takes column 10.
TEST_F(FormTest, TheCursorStopsAtTheFieldsEnds) {
  std::string value = "12";
  OneField(value, "(#####)");
  io.Scan(Scan::Left).Scan(Scan::Left);
  io.Scan(Scan::Right).Scan(Scan::Right).Scan(Scan::Right).Scan(Scan::Right).Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(FieldTable[0].CursorPos, 3) << "just after the last character, no further";
  EXPECT_EQ(CursorColumn(), 13);
  EXPECT_TRUE(io.Delays().empty()) << "the ends give no feedback";
}

TEST_F(FormTest, AValueLongerThanTheFieldShowsOnlyWhatFits) {
  std::string value = "1234567";
  OneField(value, "#####");
  for (int i = 0; i < 8; ++i) io.Scan(Scan::Right);
  io.Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  // Seven cells are read from a field of five: the two blanks show that the 6 and 7 were not drawn
  // beyond it.
  EXPECT_EQ(VrkTest::RowText(5, 10, 7), "12345  ");
  EXPECT_EQ(FieldTable[0].CursorPos, 5);
  EXPECT_EQ(CursorColumn(), 14);
}

struct DeleteCase {
  const char* name;
  const char* format;
  const char* value;
  // The cursor starts on position 1, so n presses put it on position n + 1 while the text is at
  // least n long.
  int rights;         // Right presses before the key
  // Backspace arrives as character 8 and has no scan code here, which leaves 0 free to mark it.
  std::uint8_t scan;  // 0: Backspace
  const char* after;
  int cursorPos;
};

// Literals in the format change what Del does but not Backspace: in "##/##" Backspace still closes
// the gap, while Del puts a blank in it so that later characters keep their places.
TEST_F(FormTest, BackspaceAndDelRemoveACharacter) {
  const DeleteCase cases[] = {
      {"Backspace after the text", "#####", "123", 3, 0, "12", 3},
      {"Backspace inside the text moves the rest left", "##/##", "1234", 2, 0, "134", 2},
      {"Backspace at the first position", "#####", "123", 0, 0, "123", 1},
      {"Del without literals moves the rest left", "#####", "12345", 1, Scan::Del, "1345", 2},
      {"Del with literals keeps the rest in place", "##/##", "1234", 0, Scan::Del, " 234", 1},
      {"Del after the text with literals appends a blank", "##/##", "12", 2, Scan::Del, "12 ", 3},
      {"Del after the text without literals", "#####", "12", 2, Scan::Del, "12", 3},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh machine and an empty log for each case, so that the check for no delays counts this
    // case alone.
    Start();
    std::string value = c.value;
    OneField(value, c.format);
    for (int i = 0; i < c.rights; ++i) io.Scan(Scan::Right);
    if (c.scan)
      io.Scan(c.scan);
    else
      io.Key(8);
    io.Scan(Scan::End);
    EXPECT_EQ(Edit(), ended);
    EXPECT_EQ(value, c.after);
    EXPECT_EQ(FieldTable[0].CursorPos, c.cursorPos);
    EXPECT_TRUE(io.Delays().empty());
  }
}

TEST_F(FormTest, AltDEmptiesTheCurrentFieldOnly) {
  std::string first = "123", second = "456";
  IO_SetFields(2);
  // The four numbers after the id are the exit links for up, down, left and right; 0 leads to no
  // field.
  IO_DefineStr(1, 0, 0, 0, 2, 10, 5, first, "#####");
  IO_DefineStr(2, 0, 0, 1, 0, 10, 6, second, "#####");
  io.Scan(Scan::Right).Scan(Scan::AltD).Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(first, "");
  EXPECT_EQ(second, "456");
  EXPECT_EQ(VrkTest::RowText(5, 10, 5), "_____");
  EXPECT_EQ(CursorColumn(), 10);
}

TEST_F(FormTest, AltEEmptiesEveryFieldAndStartsAgainAtField1WithItsMessage) {
  std::string first = "123", second = "456";
  IO_SetFields(2);
  IO_DefineStr(1, 0, 0, 0, 2, 10, 5, first, "#####");
  IO_DefineStr(2, 0, 0, 1, 0, 10, 6, second, "##/##");
  IO_DefineMsg(1, 30, 20, "first");
  IO_DefineMsg(2, 30, 21, "second");
  // Leaves something for Alt-E to reset: field 2 current, its cursor on position 2 and its message
  // up. Insert mode is switched on to see that it survives.
  io.Key(9).Scan(Scan::Right).Scan(Scan::Ins);
  io.Scan(Scan::AltE).Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(first, "");
  EXPECT_EQ(second, "");
  EXPECT_EQ(CurrentField, 1);
  EXPECT_EQ(VrkTest::RowText(5, 10, 5), "_____");
  EXPECT_EQ(Platform::CellAttr(10, 5), 0x1F);
  EXPECT_EQ(VrkTest::RowText(6, 10, 5), "__/__");
  EXPECT_EQ(Platform::CellAttr(10, 6), 0x71);
  EXPECT_EQ(VrkTest::RowText(20, 30, 5), "first");
  EXPECT_EQ(VrkTest::RowText(21, 30, 6), "      ") << "field 2's message is taken down";
  EXPECT_EQ(FieldTable[1].CursorPos, 1);
  EXPECT_EQ(CursorColumn(), 10);
  EXPECT_EQ(CursorRow(), 5);
  EXPECT_TRUE(InsertMode) << "Alt-E keeps the mode";
  EXPECT_EQ(io.Delays(), std::vector<int>{150}) << "only the Tab's feedback";
}

}  // namespace
