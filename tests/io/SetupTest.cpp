// Setting a form up: the field table, its heap charge, the settings and the fatal errors.
#include <functional>
#include <string>
#include <vector>

#include <vrk/platform/Console.h>
#include <vrk/platform/Heap.h>
#include <vrk/platform/Keyboard.h>
#include <vrk/platform/Screen.h>
#include <vrk/platform/ScreenGeometry.h>

#include "FormFixture.h"

namespace {

using IOTest::FormTest;
using VrkTest::Outcome;
using namespace IOVRK;

// At namespace scope the lambdas of the table can use them without a capture, and they outlive the
// forms that keep a pointer to them.
std::string a, b;

// calls runs up to its last statement, which has to be the fatal one; text is the whole line
// expected on the screen, compared to the letter, spacing included.
struct FatalCase {
  const char* name;
  std::function<void()> calls;
  std::string text;
};

const std::vector<FatalCase>& FatalCases() {
  static const std::vector<FatalCase> cases = {
      {"41 fields", [] { IO_SetFields(41); },
       "Fatal Error 1: Invalid value of 41 in IO_SetFields with a MaxInputFields of 40"},
      {"no fields", [] { IO_SetFields(0); },
       "Fatal Error 1: Invalid value of 0 in IO_SetFields with a MaxInputFields of 40"},
      {"second form, checked before the count",
       [] {
         IO_SetFields(3);
         // With no form active, 41 would give error 1. Error 11 shows that the active form is
         // tested before the count.
         IO_SetFields(41);
       },
       "Fatal Error 11 : IO_Setfields already operative, reset with IO_Resetfields"},
      {"field before the form, other arguments wrong too",
       [] { IO_DefineStr(9, 50, 50, 50, 50, 0, 0, a, "###"); },
       "Fatal Error 3 : Define IO_Setfields before IO_DefineStr"},
      {"field id above the count",
       [] {
         IO_SetFields(3);
         IO_DefineStr(4, 0, 0, 0, 0, 1, 1, a, "###");
       },
       "Fatal Error 4 : IO_DefineStr ID: 4 out of range"},
      {"field id 0",
       [] {
         IO_SetFields(3);
         IO_DefineStr(0, 0, 0, 0, 0, 1, 1, a, "###");
       },
       "Fatal Error 4 : IO_DefineStr ID: 0 out of range"},
      {"exit link above the count names the field",
       [] {
         IO_SetFields(3);
         // The links 1, 3 and 1 lie within the three fields and 4 does not. The message gives the
         // id of the field, 2, and not the link.
         IO_DefineStr(2, 1, 3, 4, 1, 1, 1, a, "###");
       },
       "Fatal Error 5 : Invalid exit field defined in IO_DefinStr ID: 2"},
      {"field column 0",
       [] {
         IO_SetFields(3);
         // Column 0 is refused for a field, whereas a message accepts it and is then centred.
         IO_DefineStr(3, 0, 0, 0, 0, 0, 1, a, "###");
       },
       "Fatal Error 6 : Invalid X or Y value defined in IO_DefineStr ID: 3"},
      {"field column 81",
       [] {
         IO_SetFields(3);
         IO_DefineStr(3, 0, 0, 0, 0, 81, 1, a, "###");
       },
       "Fatal Error 6 : Invalid X or Y value defined in IO_DefineStr ID: 3"},
      {"field row 26",
       [] {
         IO_SetFields(3);
         IO_DefineStr(1, 0, 0, 0, 0, 1, 26, a, "###");
       },
       "Fatal Error 6 : Invalid X or Y value defined in IO_DefineStr ID: 1"},
      {"message before the form", [] { IO_DefineMsg(1, 1, 1, "m"); },
       "Fatal Error 7 : Define IO_Setfields before IO_DefineMsg"},
      {"message id above the count",
       [] {
         IO_SetFields(3);
         IO_DefineMsg(4, 1, 1, "m");
       },
       "Fatal Error 8 : IO_DefineMsg ID: 4 out of range"},
      {"message column 81",
       [] {
         IO_SetFields(3);
         IO_DefineMsg(2, 81, 1, "m");
       },
       "Fatal Error 9 : Invalid X or Y value defined in IO_DefineMsg ID: 2"},
      {"message row 0",
       [] {
         IO_SetFields(3);
         IO_DefineMsg(2, 1, 0, "m");
       },
       "Fatal Error 9 : Invalid X or Y value defined in IO_DefineMsg ID: 2"},
      {"reset without a form", [] { IO_ResetFields(); },
       "Fatal Error 10 : Only use IO_ResetFields after IO_Setfields"},
      {"reset twice",
       [] {
         IO_SetFields(3);
         IO_ResetFields();
         // The first reset ends the form, so the second meets the same state as a reset without
         // any form.
         IO_ResetFields();
       },
       "Fatal Error 10 : Only use IO_ResetFields after IO_Setfields"},
  };
  return cases;
}

TEST_F(FormTest, EveryFatalErrorShowsItsTextOnRow12WaitsForAKeyAndEndsWithStatus1) {
  for (const FatalCase& c : FatalCases()) {
    SCOPED_TRACE(c.name);
    // A case can leave a form active, which would turn the next case's IO_SetFields into error 11.
    Start();
    // The screen starts in attribute 0x02, so the 0x70 checked below can only come from the
    // message.
    FastVRK::ClearText(1, 1, 80, 25, 2, 0);
    const VrkTest::Snapshot before = VrkTest::TakeSnapshot();
    // Without this key the fatal error would go on waiting and the run would end as
    // InputExhausted, as the next test shows.
    io.Key('k');
    EXPECT_EQ(VrkTest::Run(c.calls), (Outcome{Outcome::ProgramEnd, 1}));
    EXPECT_EQ(VrkTest::RowText(12, 1, int(c.text.size())), c.text);
    for (int x = 1; x <= int(c.text.size()); ++x) ASSERT_EQ(Platform::CellAttr(x, 12), 0x70);
    // Only the message's cells changed.
    VrkTest::Snapshot expected = before;
    // Twice the length, because a cell has a character byte and an attribute byte. The message's
    // cells are taken from the present screen, so a difference can only come from elsewhere.
    for (int i = 0; i < int(c.text.size()) * 2; ++i)
      expected.cells[Platform::CellOffset(1, 12) + i] =
          VrkTest::TakeSnapshot().cells[Platform::CellOffset(1, 12) + i];
    EXPECT_EQ(VrkTest::Difference(expected, VrkTest::TakeSnapshot()), "");
    EXPECT_TRUE(Platform::KeyWaiting()) << "the key that ended the wait is left unread";
    const std::vector<std::string> lines = Platform::ExitLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.text) << "kept for the user's screen";
  }
}

TEST_F(FormTest, AFatalErrorWaitsUntilAKeyIsPressed) {
  // No key is scripted, so the wait runs out of input. The text is on the screen by then, which
  // shows that it is written before the wait.
  EXPECT_EQ(VrkTest::Run([] { IO_SetFields(41); }).kind, Outcome::InputExhausted);
  EXPECT_EQ(VrkTest::RowText(12, 1, 13), "Fatal Error 1");
}

TEST_F(FormTest, TheLimitsThemselvesAreAccepted) {
  const Outcome done{Outcome::Returned, 0};
  EXPECT_EQ(VrkTest::Run([] {
              IO_SetFields(40);
              // The id and all four links are at the highest field, 40, and the position is the
              // last cell of the screen.
              IO_DefineStr(40, 40, 40, 40, 40, 80, 25, a, "#");
              IO_DefineMsg(40, 0, 25, "centred");  // column 0 is accepted
              IO_DefineMsg(1, 80, 1, "m");         // before the field's own IO_DefineStr
              IO_DefineStr(1, 0, 0, 0, 0, 1, 1, b, "#");
            }),
            done);
  EXPECT_EQ(FieldCount, 40);
  EXPECT_TRUE(FormActive);
  // The IO_DefineStr that followed the message did not wipe it out, so the two calls may come in
  // either order.
  EXPECT_EQ(FieldTable[0].MsgX, 80);
  EXPECT_EQ(FieldTable[0].Msg, "m");
  // Column 0 is stored as given. The column of a centred message is worked out during the edit,
  // after which MsgX holds the real one.
  EXPECT_EQ(FieldTable[39].MsgX, 0);
}

// InputLen counts the input positions of the format and HomeCol is the column of the first.
// "(####-###)/ ##" at column 45 has 4 + 3 + 2 = 9 of them, and the bracket in front moves the
// first to column 46.
TEST_F(FormTest, InputLenAndHomeColFollowTheFormat) {
  struct {
    std::string format;
    int x, inputLen, homeCol;
  } cases[] = {
      {"(####-###)/ ##", 45, 9, 46}, {"#####", 23, 5, 23},    {"!!!!!!!!!!!!!", 60, 13, 60},
      {"@@ / @", 23, 3, 23},         {"Part: **", 10, 2, 16},
  };
  IO_SetFields(5);
  int id = 1;
  for (const auto& c : cases) {
    IO_DefineStr(id, 0, 0, 0, 0, c.x, 3, a, c.format);
    // Field ids count from 1 and the table from 0.
    const FieldRec& f = FieldTable[id - 1];
    EXPECT_EQ(f.InputLen, c.inputLen) << c.format;
    EXPECT_EQ(f.HomeCol, c.homeCol) << c.format;
    EXPECT_EQ(f.CursorCol, c.homeCol) << c.format;
    EXPECT_EQ(f.CursorPos, 1) << c.format;
    EXPECT_EQ(f.Value, &a) << "bound to the caller's own variable";
    ++id;
  }
}

TEST_F(FormTest, NewRecordsStartEmptyWithoutAMessage) {
  IO_SetFields(2);
  ASSERT_EQ(FieldTable.size(), 2u);
  for (const FieldRec& f : FieldTable) {
    // Messages accept columns 0 to 80, so 81 can stand for a field without one.
    EXPECT_EQ(f.MsgX, 81);
    EXPECT_EQ(f.CursorPos, 1);
    EXPECT_EQ(f.Value, nullptr);
    EXPECT_TRUE(f.Format.empty());
    EXPECT_EQ(f.RightField, 0);
  }
}

TEST_F(FormTest, RecordsAreChargedToTheHeapAndRefundedByTheReset) {
  const std::size_t free = Platform::MemAvail();
  IO_SetFields(6);
  // Each record is charged as 528 bytes, so six fields take 3168.
  EXPECT_EQ(Platform::MemAvail(), free - 6 * 528);
  IO_ResetFields();
  EXPECT_EQ(Platform::MemAvail(), free);
}

TEST_F(FormTest, RunningOutOfHeapReportsTheLargestBlockLeft) {
  // The default size less what is free is what is in use already. Adding 3 * 528 + 100 leaves room
  // for three records, so the fourth finds 100 bytes.
  Platform::SetHeapSize(Platform::DefaultHeapBytes - Platform::MemAvail() + 3 * 528 + 100);
  // The key ends the wait of the fatal error.
  io.Key(' ');
  EXPECT_EQ(VrkTest::Run([] { IO_SetFields(5); }), (Outcome{Outcome::ProgramEnd, 1}));
  const std::string text =
      "Fatal Error 2 : Insufficient Memory on Heap. Available 100. Required 528";
  EXPECT_EQ(VrkTest::RowText(12, 1, int(text.size())), text);
}

TEST_F(FormTest, TheResetKeepsTheColoursAndRestoresTheOtherSettings) {
  IO_AllowEsc(true);
  IO_SetBeep(false);
  // An empty hook is enough, as the test asks only whether one is set.
  IO_KeyHook = [](unsigned char, std::uint8_t, std::string&) {};
  IO_SetFields(2);  // settings made before the form survive it
  EXPECT_TRUE(EscapeAllowed);
  EXPECT_FALSE(BeepOn);
  EXPECT_TRUE(IO_KeyHook);
  // Six values given on purpose, so that the comparison after the reset shows them kept in their
  // order.
  IO_SetColors(2, 3, 4, 5, 6, 0);
  IO_ResetFields();
  EXPECT_FALSE(FormActive);
  EXPECT_EQ(FieldCount, 0);
  EXPECT_FALSE(EscapeAllowed);
  EXPECT_TRUE(BeepOn);
  EXPECT_FALSE(IO_KeyHook);
  EXPECT_EQ(CurrentField, 1);
  EXPECT_EQ(
      (std::vector<int>{ActiveFore, ActiveBack, InactiveFore, InactiveBack, MsgFore, MsgBack}),
      (std::vector<int>{2, 3, 4, 5, 6, 0}));
  IO_SetFields(1);  // a new form may start
  EXPECT_TRUE(FormActive);
}

TEST_F(FormTest, FieldsTakeTheColoursOfTheDisplay) {
  // The same form is drawn on both displays without a call to IO_SetColors, so the attributes come
  // from the adapter in use.
  for (bool mono : {false, true}) {
    SCOPED_TRACE(mono ? "monochrome" : "colour");
    if (mono)
      Start({.adapter = Platform::Adapter::MDA, .videoMode = 7});
    else
      Start();
    a = "12";
    b = "";
    IO_SetFields(2);
    IO_DefineStr(1, 0, 2, 0, 2, 10, 5, a, "###");
    IO_DefineStr(2, 1, 0, 1, 0, 10, 6, b, "###");
    IO_DefineMsg(1, 10, 7, "msg");
    // With no key scripted the edit stops at its first wait, with field 1 current and its message
    // still up. Leaving field 1 would take the message down.
    EXPECT_EQ(Edit().kind, Outcome::InputExhausted);
    EXPECT_EQ(Platform::CellAttr(10, 5), mono ? 0x70 : 0x1F) << "current field";
    EXPECT_EQ(Platform::CellAttr(10, 6), mono ? 0x07 : 0x71) << "other field";
    EXPECT_EQ(Platform::CellAttr(10, 7), mono ? 0x0F : 0x4E) << "message";
    EXPECT_FALSE(IO_KeyHook);
  }
}

}  // namespace
