// The main menu's record, choosing from it, and the way out through Quit.
#include <gtest/gtest.h>

#include <vrk/FastVRK.h>
#include <vrk/platform/Console.h>

#include "CoreFixture.h"

namespace {

using DemoCore::DemoRun;
using DemoCore::Expected;
using VrkTest::Outcome;

class Palettes : public DemoRun, public ::testing::WithParamInterface<bool> {
 protected:
  bool Mono() const { return GetParam(); }
  // Past the title page: its key, then the main menu's keys.
  void AfterTitle() { io.Key(' '); }
};

TEST_P(Palettes, InitMainMenuFillsEveryField) {
  Start(Mono());
  FastVRK::Init();
  Demo::MainMenu = {};
  Demo::InitMainMenu();
  const MenuVRK::MenuRecord& m = Demo::MainMenu;
  EXPECT_EQ(m.Heading1, "Didezavuzo Trevask Toolkit");
  EXPECT_EQ(m.Heading2, "Main Menu");
  const char* texts[] = {"   The Toolkit explained", "   FastVRK Unit",         "   WinVRK Unit",
                         "   Menu Procedures",       "   IOVRK Unit",           "   DirVRK Unit",
                         "   Print documentation",   "   Toolkit Unit Summary", "   Quit to DOS"};
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(m.PickText[i], texts[i - 1]) << i;
  EXPECT_EQ(m.TotalPicks, 9);
  EXPECT_EQ(m.PicksPerLine, 1);
  EXPECT_EQ(m.PrefixStyle, MenuVRK::FKeyPrefix);
  EXPECT_EQ(m.TopX, 0);
  EXPECT_EQ(m.TopY, 3);
  EXPECT_EQ(m.BoxType, 5);
  EXPECT_EQ(m.Gap, 5);
  EXPECT_FALSE(m.EscAllowed);
  EXPECT_EQ(m.HiFore, 15);
  EXPECT_EQ(m.HiBack, Mono() ? 0 : 4);
  EXPECT_EQ(m.LoFore, Mono() ? 0 : 7);
  EXPECT_EQ(m.LoBack, Mono() ? 7 : 1);
  EXPECT_EQ(m.BoxFore, Mono() ? 15 : 11);
}

TEST_P(Palettes, EscMovesToQuitAndEnterEnds) {
  Start(Mono());
  AfterTitle();
  io.Key(27).Key(13);
  std::vector<VrkTest::Snapshot> waits;
  io.onInputWait = [&] { waits.push_back(VrkTest::TakeSnapshot()); };
  const Outcome out = RunDemo();
  EXPECT_EQ(out, (Outcome{Outcome::ProgramEnd, 0}));

  // Title page, main menu on pick 1, then on "   Quit to DOS" after Esc.
  ASSERT_EQ(waits.size(), 3u);
  Expected menu{waits[2]};
  DemoCore::Backdrop(menu);
  DemoCore::MainMenuScreen(menu, Mono() ? DemoCore::MonoMenu : DemoCore::ColourMenu, 9);
  EXPECT_EQ(VrkTest::Difference(waits[2], menu.snap), "");

  // Blank but for the title at the top left, the cursor just after it with the normal shape.
  Expected quit = DemoCore::BlankScreen();
  quit.Text(1, 1, "Didezavuzo Trevask Toolkit", 0x07);
  quit.snap.column = 27, quit.snap.row = 1;
  quit.snap.top = Mono() ? 13 : 6, quit.snap.bottom = Mono() ? 14 : 7;
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), quit.snap), "");
}

TEST_P(Palettes, F9Ends) {
  Start(Mono());
  AfterTitle();
  io.Scan(67);
  EXPECT_EQ(RunDemo(), (Outcome{Outcome::ProgramEnd, 0}));
  EXPECT_EQ(VrkTest::RowText(1, 1, 27), "Didezavuzo Trevask Toolkit ");
}

INSTANTIATE_TEST_SUITE_P(Both, Palettes, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Mono" : "Colour"; });

using MainMenu = DemoRun;

TEST_F(MainMenu, F3ChoosesTheWindowPageAtOnce) {
  PowerOn();
  io.Key(' ').Scan(61);
  VrkTest::Snapshot last;
  io.onInputWait = [&] { last = VrkTest::TakeSnapshot(); };
  RunDemo();  // the page itself may wait for keys of its own
  EXPECT_EQ(Demo::Pick, 3);
  // Had F3 only moved the highlight, the menu would be waiting on pick 3 with no page shown.
  Expected menu{last};
  DemoCore::Backdrop(menu);
  DemoCore::MainMenuScreen(menu, DemoCore::ColourMenu, 3);
  EXPECT_NE(VrkTest::Difference(last, menu.snap), "");
}

TEST_F(MainMenu, QuitWritesInTheConsoleColourLeftYellow) {
  PowerOn();
  io.Key(' ');
  ASSERT_EQ(RunDemo().kind, Outcome::InputExhausted);
  Platform::TextColor(14);  // as the input-form page leaves it
  EXPECT_EQ(VrkTest::Run([] { Demo::QuitDemo(); }), (Outcome{Outcome::ProgramEnd, 0}));
  EXPECT_EQ(VrkTest::RowText(1, 1, 27), "Didezavuzo Trevask Toolkit ");
  for (int x = 1; x <= 26; ++x) EXPECT_EQ(Platform::CellAttr(x, 1), 0x0E) << x;
}

}  // namespace
