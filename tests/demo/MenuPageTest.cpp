// Main-menu pick 4: the explanation, three variations of the main menu, the closing window,
// the pull-down menu with its report, and the way back to the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vrk/KeyVRK.h>
#include <vrk/MenuVRK.h>
#include <vrk/PullVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Keyboard.h>
#include <vrk/platform/Screen.h>
#include <vrk/platform/Video.h>

#include "Demo.h"
#include "Glyphs.h"
#include "MenuPage.h"
#include "PageFixture.h"

namespace {

using namespace KeyVRK;
using VrkTest::Cp437;
using VrkTest::ExpectPicture;
using VrkTest::RowText;
using VrkTest::ShowScreen;
using VrkTest::Snapshot;
namespace Glyph = VrkTest::Glyph;

// Both palettes run each test, the parameter choosing mono or colour. Pages are fed a script of
// keys and the hook stores the screen at every wait, so an index into waits follows from the
// script: after UpToThePullDownMenu, 0 is the explanation, 1 to 3 the three menus, 4 the closing
// window and 5 the pull-down menu, where the keys run out.
class MenuPageTest : public DemoTest::PageTest, public ::testing::WithParamInterface<bool> {
 protected:
  std::vector<Snapshot> waits;  // the screen at every key wait, in order
  Snapshot before;

  bool Mono() const { return GetParam(); }
  void SetUp() override {
    if (Mono())
      PowerOnMono();
    else
      PowerOn();
    // RunPage enters the page directly, with no title page or main menu before it, so the record
    // the page varies has to be filled here.
    Demo::InitMainMenu();
    DrawBusyScreen();
    WinVRK::HideCursor();  // as the main menu leaves it
    // Taken after the cursor is hidden and before any key is scripted, so it is the state the page
    // must give back.
    before = VrkTest::TakeSnapshot();
    io.onInputWait = [this] { waits.push_back(VrkTest::TakeSnapshot()); };
  }
  // The explanation, the three menus (each chosen with Enter) and the closing window.
  void UpToThePullDownMenu() { io.Key(' ').Key(EnterKey).Key(EnterKey).Key(EnterKey).Key(' '); }
  VrkTest::Outcome RunPage() { return VrkTest::Run(Demo::MenuPage); }
  // The screen at the wait whose note row starts with the given text.
  const Snapshot* WaitWithNote(const std::string& note) {
    // The matching screen stays shown on return, so the caller's RowText and CellAttr checks read
    // that wait. The pointer goes into waits and holds only until the vector changes.
    for (const Snapshot& s : waits) {
      ShowScreen(s);
      if (RowText(23, 9, static_cast<int>(note.size())) == note) return &s;
    }
    return nullptr;
  }
};

TEST_P(MenuPageTest, ExplanationPage) {
  io.Key(' ');
  // One key gets past the explanation only; the run then ends for want of input at the next wait,
  // which is the outcome wanted here.
  ASSERT_EQ(RunPage().kind, VrkTest::Outcome::InputExhausted);
  ASSERT_GE(waits.size(), 1u);
  ShowScreen(waits[0]);
  const int accent = Mono() ? 0x07 : 0x0C;
  ExpectPicture(
      1, 1, {"┌──────────────────────────────────────────────────────────────────────────────┐"},
      accent);
  DemoTest::ExpectText(32, 3, "The MenuVRK Unit", accent);
  for (int row : {5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21}) {
    SCOPED_TRACE(row);
    EXPECT_NE(RowText(row, 3, 1), " ") << "a line starts at column 3";
    EXPECT_EQ(RowText(row, 2, 1), " ");
    // Text from column 3 may fill up to column 79, 77 characters; a longer line would overwrite
    // the frame in column 80.
    EXPECT_EQ(Platform::CellChar(80, row), Glyph::SingleVertical) << "at most 77 characters";
    EXPECT_EQ(Platform::CellAttr(3, row), 0x0F);
  }
  for (int row : {4, 9, 13, 18, 22}) EXPECT_EQ(RowText(row, 2, 78), std::string(78, ' ')) << row;
  DemoTest::ExpectText(
      3, 23, "To illustrate how easy it is to modify and change menus, lets display the ", accent);
  DemoTest::ExpectText(
      3, 24, "main menu a few different ways by simply changing the menu record.        ", accent);
  ExpectPicture(
      1, 25, {"└────────────────────────────────────────────────────────── press any key .... ┘"},
      accent);
}

TEST_P(MenuPageTest, ThreeVariationsOfTheMainMenu) {
  UpToThePullDownMenu();
  ASSERT_EQ(RunPage().kind, VrkTest::Outcome::InputExhausted);
  // x1 to x2 on row y is the top edge of each menu's box, so the first one spans columns 1 to 68
  // on row 3.
  const struct {
    const char* note1;
    const char* note2;
    int x1, x2, y;
  } variations[] = {
      {"This is a mock up of the Main menu but changed to two picks per line,",
       "and moved to the left. Play with the cursor and select an option.", 1, 68, 3},
      {"Now the menu has been changed back to one pick per line and the",
       "prefix has changed to a letter. Press a letter or move & Enter.", 43, 80, 6},
      {"Last one I promise! Now the prefix is a number and we've changed",
       "the colors. Select an option and press Enter.", 15, 53, 5},
  };
  for (const auto& v : variations) {
    SCOPED_TRACE(v.note1);
    ASSERT_NE(WaitWithNote(v.note1), nullptr);
    // Padding the note to 69 characters also checks that the rest of the row, up to column 77, is
    // blank, so nothing of a longer earlier note is left behind.
    EXPECT_EQ(RowText(23, 9, 69), (v.note1 + std::string(69, ' ')).substr(0, 69));
    EXPECT_EQ(RowText(24, 9, 69), (v.note2 + std::string(69, ' ')).substr(0, 69));
    EXPECT_EQ(Platform::CellAttr(9, 24), 0x0F);
    EXPECT_EQ(RowText(v.y, v.x1, v.x2 - v.x1 + 1),
              std::string(v.x2 - v.x1 + 1, char(Glyph::UpperHalfBlock)));
    // The cells just outside the edge must not continue it, which pins the width exactly. A box
    // touching the screen's side has no such cell: the first menu starts in column 1 and the
    // second ends in column 80.
    if (v.x1 > 1) {
      EXPECT_NE(Platform::CellChar(v.x1 - 1, v.y), Glyph::UpperHalfBlock);
    }
    if (v.x2 < 80) {
      EXPECT_NE(Platform::CellChar(v.x2 + 1, v.y), Glyph::UpperHalfBlock);
    }
  }
  // The notes' frame; the third menu in its own colours on colour only.
  EXPECT_EQ(Platform::CellChar(1, 22), Glyph::SingleTopLeft);
  // The loop left the third menu's screen shown, and these checks depend on that.
  EXPECT_EQ(Platform::CellAttr(15, 5), Mono() ? 0x7F : 0x4F);
  EXPECT_EQ(RowText(10, 22, 2), "1 ") << "number prefixes";
}

TEST_P(MenuPageTest, ClosingWindowAndTheMenuRecordPutBack) {
  UpToThePullDownMenu();
  ASSERT_EQ(RunPage().kind, VrkTest::Outcome::InputExhausted);
  // The run stopped while the page was still waiting at the pull-down menu, so the live record
  // must already be back to its InitMainMenu values by then, not merely when the page returns.
  const MenuVRK::MenuRecord& m = Demo::MainMenu;
  EXPECT_EQ(m.PicksPerLine, 1);
  EXPECT_EQ(m.PrefixStyle, MenuVRK::FKeyPrefix);
  EXPECT_EQ(m.TopX, 0);
  EXPECT_EQ(m.TopY, 3);
  EXPECT_EQ(m.HiFore, 15);
  EXPECT_EQ(m.HiBack, Mono() ? 0 : 4);
  EXPECT_EQ(m.LoFore, Mono() ? 0 : 7);
  EXPECT_EQ(m.LoBack, Mono() ? 7 : 1);
  EXPECT_EQ(m.BoxFore, Mono() ? 15 : 11);

  ASSERT_GE(waits.size(), 5u);
  ShowScreen(waits[4]);
  const int window = Mono() ? 0x7F : 0x4F;
  ExpectPicture(5, 10,
                {
                    "╔════════════════════════════════════════════════════════════════╗",
                    "║                                                                ║",
                    "║         All these modifications were effected by making        ║",
                    "║         simple changes to the menu record.                     ║",
                    "║                                                                ║",
                    "║         Now lets check out the pull menu option.               ║",
                    "║                                                                ║",
                    "╚════════════════════════════════════════════ press any key .... ╝",
                },
                window);
}

TEST_P(MenuPageTest, PullDownMenuOverTheFaces) {
  UpToThePullDownMenu();
  ASSERT_EQ(RunPage().kind, VrkTest::Outcome::InputExhausted);
  // Five keys are answered and the sixth wait finds none left, so the last screen is the pull-down
  // menu before any key has reached it.
  ASSERT_EQ(waits.size(), 6u);
  ShowScreen(waits[5]);
  EXPECT_EQ(RowText(1), std::string(80, char(Glyph::Face)));
  EXPECT_EQ(Platform::CellAttr(1, 1), 0x0F);
  EXPECT_EQ(RowText(7, 18, 44), " Use the cursor keys... recognize the menu? ");
  EXPECT_EQ(RowText(23), std::string(80, char(Glyph::Face)));
  EXPECT_EQ(RowText(24), std::string(80, ' '));
  // The bar without lines on row 2 with File pulled down and "Load" highlighted.
  const std::string gap(5, ' ');
  // The texts and gaps add up to 64 columns, and the face in column 65 shows that the bar ends
  // there and the background goes on.
  EXPECT_EQ(RowText(2, 1, 65), std::string(6, ' ') + "File" + gap + "Edit " + gap + "Run " + gap +
                                   "Compile     " + gap + "Options" + std::string(6, ' ') +
                                   Cp437("☺"));
  EXPECT_EQ(RowText(4, 3, 14), Cp437("►Load        ◄"));
  // Columns 2 to 17 are blank and column 18 is a face again, so this row fixes the right side of
  // what is pulled down.
  EXPECT_EQ(RowText(12, 2, 17), std::string(16, ' ') + Cp437("☺"));
  // These two read the live slots, not the snapshot: the page was cut off in mid-run and still
  // holds both.
  EXPECT_TRUE(WinVRK::ScreenSaved(1)) << "the page's own slot";
  EXPECT_TRUE(WinVRK::ScreenSaved(3)) << "the pull-down menu's slot";
}

TEST_P(MenuPageTest, TheChoiceIsReportedUnderTheMenu) {
  // The bar starts on File, topic 1, so three moves to the right reach Compile, topic 4, where
  // Enter takes the first entry. Edit and Run report sub-topic 0.
  const struct {
    const char* name;
    std::vector<unsigned char> keys;
    std::string line;
  } cases[] = {
      {"Compile, Make",
       {RightKey, RightKey, RightKey, EnterKey},
       "You selected main menu 4 and sub-topic 1 "},
      {"Edit", {RightKey, EnterKey}, "You selected main menu 2 and sub-topic 0 "},
      {"Run", {RightKey, RightKey, EnterKey}, "You selected main menu 3 and sub-topic 0 "},
      {"two Esc", {EscKey, EscKey}, "You escaped "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh machine, since the run before it ended inside the page. SetUp does
    // not empty waits, so that is done separately.
    SetUp();
    waits.clear();
    UpToThePullDownMenu();
    for (unsigned char k : c.keys) VrkTest::PressCode(io, k);
    ASSERT_EQ(RunPage().kind, VrkTest::Outcome::InputExhausted);
    // The script holds nothing for the closing prompt, so the last wait is the one that shows the
    // report.
    const Snapshot& last = waits.back();
    ShowScreen(last);
    EXPECT_EQ(RowText(20, 1, static_cast<int>(c.line.size())), c.line);
    EXPECT_EQ(RowText(21, 1, 61), "The menu can also be displayed with single or double borders!");
    EXPECT_EQ(RowText(23, 1, 43), "Press any key to return to main menu.......");
    EXPECT_EQ(last.column, 1);
    EXPECT_EQ(last.row, 24);
  }
}

TEST_P(MenuPageTest, TheScreenComesBackAsItWas) {
  UpToThePullDownMenu();
  // The two Esc leave the pull-down menu and the blank answers the closing prompt, so this run
  // returns instead of running out of input.
  io.Key(EscKey).Key(EscKey).Key(' ');
  ASSERT_EQ(RunPage().kind, VrkTest::Outcome::Returned);
  EXPECT_EQ(VrkTest::Difference(before, VrkTest::TakeSnapshot()), "");
  // A slot or window still held would stay taken after the page has gone, even with the picture
  // restored.
  for (int slot = 1; slot <= WinVRK::Max_Screens; ++slot) EXPECT_FALSE(WinVRK::ScreenSaved(slot));
  EXPECT_EQ(WinVRK::WindowCount, 0);
}

TEST_P(MenuPageTest, TheFinalKeyIsReadWholeAndTheMouseDoesNotEndTheWait) {
  // Scan codes that, if left behind, the main menu would act on: Up, Alt-D (32 is Space).
  for (std::uint8_t scan : {72, 32}) {
    SCOPED_TRACE(scan);
    SetUp();
    Demo::Pick = 4;
    io.Key(EnterKey);  // the main menu on pick 4
    UpToThePullDownMenu();
    // The mouse moves and its button goes down and up before the key arrives. Were that to end the
    // wait, the extended key would fall through to the main menu.
    io.Key(EscKey).Key(EscKey).MouseBy(0, 5).Click().Click(false).Scan(scan);
    io.Key(EnterKey);  // the main menu again
    const VrkTest::Outcome out = VrkTest::Run([] {
      Demo::MainLoopPass();
      MenuVRK::DisplayMenu(Demo::MainMenu, false, Demo::Pick, Demo::MenuCode);
    });
    ASSERT_EQ(out.kind, VrkTest::Outcome::Returned);
    // With every key used and none waiting, the last Enter went to the main menu itself; a stray
    // Up before it would have moved the pick off 4.
    EXPECT_TRUE(io.ScriptSpent());
    EXPECT_FALSE(Platform::KeyWaiting());
    EXPECT_EQ(Demo::Pick, 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Palettes, MenuPageTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Mono" : "Colour"; });

}  // namespace
