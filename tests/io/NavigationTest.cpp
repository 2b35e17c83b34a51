// Moving between fields: the keys and mouse events of each exit link, the messages, the
// feedback, the end of the form, the key hook and a second run of the editor.
#include <functional>
#include <string>
#include <vector>

#include <vrk/platform/Screen.h>
#include <vrk/platform/ScreenGeometry.h>
#include <vrk/platform/headless/Headless.h>

#include "FormFixture.h"

namespace {

using IOTest::FormTest;
using Platform::LogEntry;
using VrkTest::Outcome;
using namespace IOVRK;
namespace Scan = IOTest;

// Says only that the editor came back by itself instead of running out of scripted input. How the
// form was left is in exitCode: an exit link of 0 gives 0, an escape gives 1, and both compare
// equal to ended.
const Outcome ended{Outcome::Returned, 0};

// Field 1 in the middle, with a field behind each of its links: up 2, down 3, left 4, right 5.
class CrossTest : public FormTest {
 protected:
  // Indexed by field id, so element 0 stays unused. The editor writes typed text straight into
  // these strings, so they must live as long as the form.
  std::string value[6];
  void SetUp() override {
    FormTest::SetUp();
    IO_SetFields(5);
    IO_DefineStr(1, 2, 3, 4, 5, 30, 10, value[1], "#####");
    // All four links lead back to field 1, so one Up returns there from whichever field a test
    // reached. The opening bracket takes column 30, which puts the first input position at column
    // 31; field 1 has no bracket and starts at 30.
    for (int id = 2; id <= 5; ++id) IO_DefineStr(id, 1, 1, 1, 1, 30, 10 + id, value[id], "[###]");
    for (int id = 1; id <= 5; ++id)
      IO_DefineMsg(id, 5, 24, "message of field " + std::to_string(id));
  }
};

// The cases share one machine and one form, so each must hand field 1 and its message on to the
// next. Opposite links go to different fields, so a swapped direction shows up as the wrong field
// number.
TEST_F(CrossTest, EveryKeyAndMouseEventFollowsItsLink) {
  struct {
    const char* name;
    std::function<void(Platform::Headless&)> event;
    int field;
  } cases[] = {
      {"Tab", [](auto& io) { io.Key(9); }, 5},
      {"Enter", [](auto& io) { io.Key(13); }, 5},
      {"Ctrl-Right", [](auto& io) { io.Scan(Scan::CtrlRight); }, 5},
      {"mouse right", [](auto& io) { io.MouseBy(3, 0); }, 5},
      {"left button", [](auto& io) { io.Click(true); }, 5},
      {"Shift-Tab", [](auto& io) { io.Scan(Scan::ShiftTab); }, 4},
      {"Ctrl-Left", [](auto& io) { io.Scan(Scan::CtrlLeft); }, 4},
      {"mouse left", [](auto& io) { io.MouseBy(-1, 0); }, 4},
      {"Up", [](auto& io) { io.Scan(Scan::Up); }, 2},
      {"mouse up", [](auto& io) { io.MouseBy(0, -1); }, 2},
      {"Down", [](auto& io) { io.Scan(Scan::Down); }, 3},
      {"mouse down", [](auto& io) { io.MouseBy(0, 3); }, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CurrentField = 1;
    c.event(io);
    // End leaves the form without changing the field, so the checks see the field just reached
    // still active and its message still up.
    io.Scan(Scan::End);
    // Drops the delays logged by the previous case's return to field 1. The scripted keys are not
    // part of the log and stay queued.
    io.ClearLog();
    EXPECT_EQ(Edit(), ended);
    EXPECT_EQ(CurrentField, c.field);
    // For Tab this is field 5: row 10 + 5 = 15, with the cursor on column 31, just inside the
    // bracket.
    EXPECT_EQ(CursorRow(), 10 + c.field);
    EXPECT_EQ(CursorColumn(), 31);
    EXPECT_EQ(Platform::CellAttr(31, 10 + c.field), 0x1F);
    EXPECT_EQ(Platform::CellAttr(30, 10), 0x71) << "field 1 is drawn inactive";
    EXPECT_EQ(VrkTest::RowText(24, 5, 18), "message of field " + std::to_string(c.field));
    // Only the last delay is compared, because a mouse button can add a pause of its own before
    // the feedback.
    EXPECT_EQ(io.Delays().back(), 150) << "the field change gives the feedback";
    // Put field 1's message back up for the next case.
    io.Scan(Scan::Up).Scan(Scan::End);
    EXPECT_EQ(Edit(), ended);
    // An ASSERT, since the remaining cases would mean nothing if they did not start from field 1.
    ASSERT_EQ(CurrentField, 1);
  }
}

TEST_F(CrossTest, EachFieldKeepsItsCursorAndTheFormLeavesInsertMode) {
  // Types 12 in field 1, goes right to field 5 for the 7, turns insert mode on there and comes
  // back left before ending.
  io.Text("12").Key(9).Text("7").Scan(Scan::Ins).Scan(Scan::ShiftTab).Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(value[1], "12");
  EXPECT_EQ(value[5], "7");
  // Field 1 starts at column 30 and holds two characters: 30 + 2 = 32.
  EXPECT_EQ(CursorColumn(), 32) << "back after field 1's text";
  EXPECT_EQ(CursorRow(), 10);
  EXPECT_FALSE(InsertMode);
  EXPECT_EQ(Platform::Cursor().top, 6) << "the normal cursor again";
  io.Key(9).Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  // The same column as before for another reason: field 5's input starts at 31 and holds one
  // character, 31 + 1 = 32. The row tells the two fields apart.
  EXPECT_EQ(CursorColumn(), 32) << "field 5's cursor after its 7";
  EXPECT_EQ(CursorRow(), 15);
}

TEST_F(CrossTest, TheFeedbackSoundsOnlyWithTheBeepOnButAlwaysPauses) {
  io.Key(9).Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  ASSERT_EQ(io.Log().size(), 3u);
  EXPECT_EQ(io.Log()[0].kind, LogEntry::Tone);
  EXPECT_EQ(io.Log()[0].value, 750);
  // The delay starts at the moment the tone does, so the tone sounds for the whole 150 before
  // NoTone ends it.
  EXPECT_EQ(io.Log()[1], (LogEntry{LogEntry::Delay, io.Log()[0].at, 150}));
  EXPECT_EQ(io.Log()[2].kind, LogEntry::NoTone);
  EXPECT_EQ(io.Log()[2].at, io.Log()[0].at + 150);

  io.ClearLog();
  IO_SetBeep(false);
  // This run starts in field 5, where the first one ended. Its right link is field 1, so Tab is a
  // field change again and must give the feedback.
  io.Key(9).Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  ASSERT_EQ(io.Log().size(), 1u);
  EXPECT_EQ(io.Log()[0].kind, LogEntry::Delay);
  EXPECT_EQ(io.Log()[0].value, 150);
}

TEST_F(CrossTest, KeysWithoutAUseOnlyGiveTheFeedback) {
  io.Scan(IOTest::F1).Scan(71).Key(1).Scan(Scan::End);  // F1, Home, Ctrl-A
  EXPECT_EQ(Edit(), ended);
  // One pause for each of the three unused keys; the End that closes the form adds none.
  EXPECT_EQ(io.Delays(), (std::vector<int>{150, 150, 150}));
  EXPECT_EQ(CurrentField, 1);
  EXPECT_EQ(value[1], "");
}

TEST_F(FormTest, AnExitLinkOf0EndsTheFormAndTakesTheMessageDown) {
  std::string value;
  OneField(value, "###", 10, 5);
  IO_DefineMsg(1, 20, 8, "going");
  // Six characters under a five-letter message: columns 20 to 24 lie under the text, and column 25
  // shows whether the extra cell is given back too. Foreground 4 on background 2 makes attribute 2
  // * 16 + 4 = 0x24.
  FastVRK::WriteAT(20, 8, 4, 2, "abcdef");
  io.Text("1").Key(9);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(value, "1");
  EXPECT_EQ(VrkTest::RowText(8, 20, 6), "abcdef");
  EXPECT_EQ(Platform::CellAttr(25, 8), 0x24) << "the strip is one cell wider than the message";
  EXPECT_EQ(Platform::CellAttr(10, 5), 0x1F) << "drawn active again by the key's end";
  EXPECT_EQ(io.Delays(), std::vector<int>{}) << "leaving the form gives no feedback";
}

TEST_F(FormTest, EscapeEndsTheFormOnlyWhenAllowed) {
  std::string value;
  OneField(value, "###");
  // With escaping off, Esc and the second mouse button must both leave the form running, which the
  // 5 typed after them proves.
  io.Key(27).Click(false).Text("5").Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(value, "5");
  EXPECT_EQ(io.Delays(), (std::vector<int>{150, 150, 150})) << "Esc, the button's pause, feedback";

  for (bool key : {true, false}) {
    IO_AllowEsc(true);
    exitCode = -1;
    if (key)
      io.Key(27);
    else
      io.Click(false);
    EXPECT_EQ(Edit(), ended);
    EXPECT_EQ(exitCode, 1);
  }
  EXPECT_EQ(value, "5") << "escaping keeps the edits";
}

TEST_F(FormTest, ACentredMessageKeepsTheColumnItWasGiven) {
  std::string value;
  OneField(value, "###");
  const std::string forty(40, 'm');
  IO_DefineMsg(1, 0, 25, forty);
  io.Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  // Column 0 asks for centring: 80 - 40 leaves 40 columns, and half of that is 20. The result is
  // stored in the field's entry, which sits at index 0 for field 1.
  EXPECT_EQ(FieldTable[0].MsgX, 20);
  EXPECT_EQ(VrkTest::RowText(25, 20, 40), forty);
  EXPECT_EQ(Platform::CellAttr(20, 25), 0x4E);
  EXPECT_EQ(Platform::CellChar(19, 25), ' ');
}

TEST_F(FormTest, TheHookSeesEachKeyFirstAndItsTextIsCutToTheField) {
  std::string value;
  // The format has 4 + 3 + 2 = 9 input positions among 14 cells, so the hook's 11 characters lose
  // their last two.
  OneField(value, "(####-###)/ ##", 45, 17);
  std::vector<std::string> seen;
  IO_KeyHook = [&](unsigned char key, std::uint8_t id, std::string& newValue) {
    // Records value as it stands before the key acts: the entry for 4 shows it empty, the entry
    // for F1 shows the 4. Extended keys arrive as scan code plus 128, so F1 is 59 + 128 = 187 and
    // End is 79 + 128 = 207.
    seen.push_back(std::to_string(key) + " " + std::to_string(id) + " [" + newValue + "] " + value);
    if (key == 187) newValue = "12345678901";
  };
  io.Text("4").Scan(IOTest::F1).Text("x").Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(seen, (std::vector<std::string>{"52 1 [] ", "187 1 [] 4", "120 1 [] 123456789",
                                            "207 1 [] 123456789"}));
  EXPECT_EQ(value, "123456789");
  EXPECT_EQ(FieldTable[0].CursorPos, 9);
  // The field is full, so the cursor stays on its last cell, 45 + 13 = 58, instead of moving past
  // it.
  EXPECT_EQ(CursorColumn(), 58) << "on the last input position";
  EXPECT_EQ(VrkTest::RowText(17, 45, 14), "(1234-567)/ 89");
  EXPECT_EQ(io.Delays(), (std::vector<int>{150, 150})) << "F1 and the refused x";
}

TEST_F(FormTest, AShortHookTextLeavesTheCursorAfterItsEnd) {
  std::string value = "999";
  OneField(value, "#####");
  IO_KeyHook = [](unsigned char key, std::uint8_t, std::string& newValue) {
    if (key == 187) newValue = "12";
  };
  io.Scan(IOTest::F1).Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(value, "12");
  // Two characters from column 10 put the cursor on 12.
  EXPECT_EQ(CursorColumn(), 12);
}

TEST_F(FormTest, ASecondRunResumesWhereTheFirstEnded) {
  std::string first, second;
  IO_SetFields(2);
  IO_DefineStr(1, 0, 0, 0, 2, 10, 5, first, "#####");
  IO_DefineStr(2, 0, 0, 1, 0, 10, 6, second, "#####");
  IO_DefineMsg(2, 40, 6, "second");
  FastVRK::WriteAT(40, 6, 3, 0, "under the message");
  // Taken before the message first goes up, so it holds the attributes the message will cover.
  const VrkTest::Snapshot start = VrkTest::TakeSnapshot();
  io.Key(9).Text("12").Scan(Scan::Ins).Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  // A probe on field 1's first cell: if the next run redrew the whole form, the star would be
  // gone.
  FastVRK::WriteAT(10, 5, 2, 0, "*");  // the other field is not drawn again

  io.Text("3").Scan(Scan::Left).Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(second, "123") << "typed in insert mode after the 12";
  EXPECT_EQ(CursorColumn(), 12);
  EXPECT_EQ(VrkTest::RowText(5, 10, 1), "*");

  io.Scan(Scan::ShiftTab).Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(VrkTest::RowText(6, 40, 17), "under the message")
      << "the message is taken down from what it covered before the first run";
  // A cell is two bytes, the character and then its attribute, hence the + 1.
  EXPECT_EQ(Platform::CellAttr(40, 6), start.cells[Platform::CellOffset(40, 6) + 1]);
}

// Between runs the caller may write over the message or beside it: the next run takes the
// message down onto what the screen showed when that run began.
TEST_F(FormTest, ASecondRunTakesItsMessageDownOntoWhatTheCallerWroteBetweenRuns) {
  std::string first, second;
  IO_SetFields(2);
  IO_DefineStr(1, 0, 0, 0, 2, 10, 5, first, "#####");
  IO_DefineStr(2, 0, 0, 1, 0, 10, 6, second, "#####");
  IO_DefineMsg(1, 1, 20, "field one");
  FastVRK::WriteAT(1, 20, 2, 0, "background before the form");
  io.Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  ASSERT_EQ(VrkTest::RowText(20, 1, 9), "field one");

  // Thirteen characters cover the nine of the message and four cells beyond it; from column 14 on
  // the old background remains, which gives the joined text expected below.
  FastVRK::WriteAT(1, 20, 3, 0, "CALLER STATUS");
  io.Key(9).Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(VrkTest::RowText(20, 1, 26), "CALLER STATUSfore the form");
  EXPECT_EQ(Platform::CellAttr(1, 20), 0x03);

  // The message still up, only the cell after it written: that cell is kept.
  io.Scan(Scan::ShiftTab).Scan(Scan::End);  // back to field 1, its message up again
  EXPECT_EQ(Edit(), ended);
  ASSERT_EQ(VrkTest::RowText(20, 1, 9), "field one");
  FastVRK::WriteAT(10, 20, 4, 0, "!");
  io.Key(9).Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  // Columns 1 to 9 get back the CALLER ST that lay under the message, while column 10 keeps the
  // new mark instead of the A saved from there.
  EXPECT_EQ(VrkTest::RowText(20, 1, 13), "CALLER ST!TUS");
  EXPECT_EQ(Platform::CellAttr(10, 20), 0x04);
}

TEST_F(FormTest, TheCursorFollowsAVariableTheCallerShortenedBetweenRuns) {
  std::string value;
  OneField(value, "#####");
  io.Text("12345").Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  // The first run left the cursor behind five digits, now past the end of the text. The 9 must
  // land right after the 1, with the cursor at 10 + 2 = 12.
  value = "1";
  io.Text("9").Scan(Scan::End);
  EXPECT_EQ(Edit(), ended);
  EXPECT_EQ(value, "19");
  EXPECT_EQ(CursorColumn(), 12);
}

}  // namespace
