// Main-menu pick 5: the explanation, the inventory form, its help window and the way back.
#include <string>
#include <utility>
#include <vector>

#include <vrk/IOVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Console.h>
#include <vrk/platform/Screen.h>
#include <vrk/platform/Video.h>

#include "Demo.h"
#include "Glyphs.h"
#include "PageFixture.h"

namespace {

using DemoTest::ExpectCell;
using DemoTest::ExpectText;
using VrkTest::Cp437;
using VrkTest::ExpectPicture;
namespace Glyph = VrkTest::Glyph;
using VrkTest::Outcome;

// Drives the inventory form page with scripted keys on a headless console and checks cells,
// cursor, pauses and the state left behind. SetUp powers on a colour machine and records a
// snapshot at each wait for a key; a test then queues its keys, runs the page directly or through
// the menu, and inspects the result. A script without End runs dry inside the page, so
// InputExhausted is the expected outcome there and the form is still on the screen.
constexpr std::uint8_t F1 = 59, End = 79, Tab = 9;

class InputFormPageTest : public DemoTest::PageTest {
 protected:
  std::vector<VrkTest::Snapshot> waits;  // the screen at each wait for a key
  void SetUp() override {
    PowerOn();
    io.onInputWait = [this] { waits.push_back(VrkTest::TakeSnapshot()); };
  }
  // Runs the page until it ends or the script is spent.
  Outcome RunPage() {
    return VrkTest::Run([] { Demo::InputFormPage(); });
  }
  // The form opens in field 1 and each Tab moves on one field, so Tabs(2) at the start lands in
  // field 3.
  void Tabs(int n) {
    for (int i = 0; i < n; ++i) io.Key(Tab);
  }
};

TEST_F(InputFormPageTest, TheFormOpensInField1WithField6Showing0001) {
  // No key is queued, so the page stops at its first wait and the screen is the form as opened.
  EXPECT_EQ(RunPage().kind, Outcome::InputExhausted);
  ExpectText(33, 2, "The IOVRK Unit", 14);
  EXPECT_EQ(Platform::CellAttr(3, 4), 10) << "explanation text";
  ExpectPicture(
      1, 1, {"╓──────────────────────────────────────────────────────────────────────────────╖"},
      14);
  ExpectPicture(
      3, 15, {"├──────────────────────────────────────────────────────────────────────────┤"}, 15);
  // Three diamonds stand on each side of the 28-character title, which fills columns 26 to 53 and
  // leaves three columns free at both ends.
  for (int x : {20, 22, 57, 59}) ExpectCell(x, 14, Glyph::Diamond, 12);
  for (int x : {21, 58}) ExpectCell(x, 14, Glyph::Diamond, 14);
  ExpectText(26, 14, "Didezavuzo Inventory Control", 7);
  ExpectText(66, 16, "F1 for HELP", 15);
  // 0x1F marks the field being edited and 0x71 the others. The bracket at column 45 is fixed text,
  // so the cursor waits at 46.
  ExpectText(45, 17, "(____-___)/ __", 0x1F);
  ExpectText(23, 19, std::string(50, '_'), 0x71);
  ExpectText(60, 23, "0001", 0x71);
  ExpectText(13, 25, "Enter the VRK catalogue number (letters not accepted)", 0x4E);
  EXPECT_EQ(Platform::WhereX(), 46);
  EXPECT_EQ(Platform::WhereY(), 17);
  EXPECT_EQ(Platform::Cursor().shape(), Platform::CursorState::Normal);
  EXPECT_EQ(Platform::TextAttr() & 0x0F, 14) << "the console is left at yellow";
}

TEST_F(InputFormPageTest, TheFieldsTakeOnlyWhatTheirFormatsAllow) {
  // Field 1 takes digits and the letter E in either case: a and z are refused, which leaves 1eE.
  io.Text("a1eEz");  // field 1
  Tabs(2);
  io.Text("x5E");            // field 3
  // Field 4 turns letters into capitals as they are typed.
  io.Key(Tab).Text("abc");   // field 4
  // The digit is refused, and the comma lands behind the fixed slash without a key to step over
  // it.
  io.Key(Tab).Text("a1b,");  // field 5
  EXPECT_EQ(RunPage().kind, Outcome::InputExhausted);
  ExpectText(45, 17, "(1eE_-___)/ __", 0x71);
  ExpectText(23, 21, "5E___", 0x71);
  ExpectText(60, 21, "ABC__________", 0x71);
  ExpectText(23, 23, "ab / ,", 0x1F);
  ExpectText(20, 25, "Only letters and punctuation chars allowed", 0x4E);
  // Four refusals and 2 + 1 + 1 Tabs make the eight pauses.
  EXPECT_EQ(io.Delays(), (std::vector<int>{150, 150, 150, 150, 150, 150, 150, 150}))
      << "a, z, x and 1 refused, four field changes: pauses only, the beep is off";
  for (const auto& e : io.Log()) EXPECT_NE(e.kind, Platform::LogEntry::Tone);
}

TEST_F(InputFormPageTest, Field3HasNoMessage) {
  Tabs(2);
  EXPECT_EQ(RunPage().kind, Outcome::InputExhausted);
  // Messages are written over the bottom line of the form's box, so a field without one must show
  // that line unbroken.
  EXPECT_EQ(VrkTest::RowText(25, 3, 76),
            Cp437("└──────────────────────────────────────────────────────────────────────────┘"));
}

TEST_F(InputFormPageTest, F1ShowsTheHelpAndAnyKeyPutsTheFormBack) {
  io.Key(Tab).Text("ab").Scan(F1).Key('q');
  EXPECT_EQ(RunPage().kind, Outcome::InputExhausted);
  // The last three waits are the one F1 answered, the one inside the help window and the one that
  // found the script empty. Fewer would make the unsigned subtractions below wrap.
  ASSERT_GE(waits.size(), 3u);
  const VrkTest::Snapshot beforeHelp = waits[waits.size() - 3];
  const VrkTest::Snapshot help = waits[waits.size() - 2];
  const VrkTest::Snapshot after = waits.back();
  EXPECT_EQ(VrkTest::Difference(after, beforeHelp), "") << "field, cursor and message as before";
  // Field 2 starts at column 23, and two typed letters put the cursor at 25.
  EXPECT_EQ(after.column, 25);
  EXPECT_EQ(after.row, 19);

  // The help is already gone from the live screen, so its text and colours are read from the
  // snapshot.
  auto text = [&help](int x, int y, int count) {
    std::string t;
    for (int i = 0; i < count; ++i) t += char(help.Char(x + i, y));
    return t;
  };
  auto attr = [&help](int x, int y) { return int(help.Attr(x, y)); };
  EXPECT_EQ(help.Char(40, 1), Glyph::DoubleTopLeft);
  EXPECT_EQ(attr(40, 1), 0x1B);
  EXPECT_EQ(text(53, 2, 15), "IO Editing Keys");
  EXPECT_EQ(attr(53, 2), 0x1B);
  for (const auto& [row, line] :
       std::vector<std::pair<int, std::string>>{{7, Cp437("Move Up      ↑")},
                                                {9, Cp437("Move Right   Ctrl -►, Tab or Enter")},
                                                {10, Cp437("Move Left    Ctrl ◄- or ShiftTab")},
                                                {19, "Abort        [Esc]"},
                                                {21, "Note the abort key can be disabled,"},
                                                {22, "as it is in this example. Just press"},
                                                {23, "[End] to finish the example."}}) {
    // The line's size serves as its number of cells, which holds because Cp437 makes each arrow a
    // single byte.
    EXPECT_EQ(text(42, row, int(line.size())), line);
    EXPECT_EQ(attr(42, row), 0x1F);
  }
  // The note's wording is left open; its three rows just have to hold some text.
  for (int row = 3; row <= 5; ++row)
    EXPECT_NE(text(42, row, 38).find_first_not_of(' '), std::string::npos) << "note row " << row;
  EXPECT_EQ(VrkTest::RowText(19, 23, 3), "ab_") << "the key that closed the help is not typed";
}

TEST_F(InputFormPageTest, EscDoesNotEndTheExample) {
  io.Key(27).Text("1");
  EXPECT_EQ(RunPage().kind, Outcome::InputExhausted);
  ExpectText(45, 17, "(1___-___)/ __", 0x1F);
  // The accepted digit causes no pause, so the single one belongs to the refused Esc.
  EXPECT_EQ(io.Delays(), std::vector<int>{150});
}

TEST_F(InputFormPageTest, EndReturnsAtOnceWithTheFormReset) {
  io.Text("12").Scan(End);
  EXPECT_EQ(RunPage(), (Outcome{Outcome::Returned, 0}));
  EXPECT_TRUE(io.Delays().empty());
  // The form, its key hook and the screen slot are shared with the rest of the program, so the
  // page must release them all.
  EXPECT_FALSE(IOVRK::FormActive);
  EXPECT_FALSE(IOVRK::IO_KeyHook);
  EXPECT_FALSE(WinVRK::ScreenSaved(1));
}

TEST_F(InputFormPageTest, TheMenuComesBackExactlyAsItWasInEitherPalette) {
  for (bool mono : {false, true}) {
    SCOPED_TRACE(mono ? "monochrome" : "colour");
    if (mono)
      PowerOnMono();
    else
      PowerOn();
    io.Key(' ').Scan(63);  // leave the title page, then F5
    // Typing in two fields and opening the help first means the page has changed plenty of the
    // screen before the comparison with the menu.
    io.Text("123").Key(Tab).Scan(F1).Key('x').Text("Bolt").Scan(End);
    VrkTest::Snapshot menu;
    ASSERT_EQ(RunFromMenu(menu), Outcome{Outcome::Returned});
    EXPECT_EQ(Demo::Pick, 5);
    EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), menu), "");
    EXPECT_EQ(Platform::TextAttr() & 0x0F, 14);
    EXPECT_EQ(WinVRK::WindowCount, 0);
  }
}

TEST_F(InputFormPageTest, TheMonochromePaletteKeepsTheFormReadable) {
  PowerOnMono();
  // No key closes the help, so it is still on the live screen when the script runs out.
  io.Scan(F1);
  EXPECT_EQ(RunPage().kind, Outcome::InputExhausted);
  // The help window starts at column 40, so seven characters from column 33 are all that stays
  // visible.
  ExpectText(33, 2, "The IOV", 7);  // the rest under the help window
  EXPECT_EQ(Platform::CellAttr(3, 4), 15);
  ExpectText(53, 2, "IO Editing Keys", 0x7F);
  ExpectText(42, 18, "Update       [End]", 0x70);
  EXPECT_EQ(Platform::CellAttr(23, 19), 0x07) << "fields and messages in the unit's mono colours";
  EXPECT_EQ(Platform::CellAttr(13, 25), 0x0F);
}

TEST_F(InputFormPageTest, AQuitAfterThePageWritesItsTitleInYellow) {
  io.Scan(End);
  EXPECT_EQ(RunPage(), (Outcome{Outcome::Returned, 0}));
  // QuitDemo ends the program instead of returning, hence ProgramEnd; the title's 14 is the yellow
  // the page leaves as console colour.
  EXPECT_EQ(VrkTest::Run([] { Demo::QuitDemo(); }), (Outcome{Outcome::ProgramEnd, 0}));
  ExpectText(1, 1, "Didezavuzo Trevask Toolkit", 14);
}

}  // namespace
