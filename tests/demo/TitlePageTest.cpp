// The title page: its screen cell for cell, and the backdrop after any key or mouse event.
#include <gtest/gtest.h>

#include <vrk/KeyVRK.h>
#include <vrk/platform/Console.h>

#include "CoreFixture.h"
#include "Glyphs.h"

namespace {

using DemoCore::DemoRun;
using DemoCore::Expected;
using VrkTest::Outcome;
namespace Glyph = VrkTest::Glyph;

class TitleScreen : public DemoRun, public ::testing::WithParamInterface<bool> {};

// Rows of the introduction and the column each starts in.
struct IntroRow {
  int row, column;
};
constexpr IntroRow IntroRows[] = {{8, 5},   {9, 5},   {11, 5},  {12, 5},  {13, 5},
                                  {14, 5},  {19, 5},  {16, 10}, {17, 10}, {21, 30},
                                  {22, 30}, {23, 30}, {24, 30}};

// No input is scripted, so the page stops at its first wait for a key, and Run hands back
// InputExhausted with the finished page still on the screen.
TEST_P(TitleScreen, CellForCell) {
  Start(GetParam());
  // Leave something on the screen for the console clear to wipe.
  Platform::Write("C:\\>vrkdemo");
  // The expectation starts from a blank screen and not from what is there now, so any letter of
  // the text above that survives the page shows up as a difference.
  const VrkTest::Snapshot blank = DemoCore::BlankScreen().snap;
  Expected e{blank};
  ASSERT_EQ(VrkTest::Run([] {
              Demo::InitUnits();
              Demo::TitlePage();
            }).kind,
            Outcome::InputExhausted);
  const VrkTest::Snapshot shown = VrkTest::TakeSnapshot();

  // The introduction is the page's own prose: take its characters from the screen, after
  // checking that each line starts at its column, is white on black and ends before column 81.
  for (const IntroRow& intro : IntroRows) {
    const std::string row = VrkTest::RowText(intro.row);
    const std::size_t last = row.find_last_not_of(' ');
    ASSERT_NE(last, std::string::npos) << "row " << intro.row;
    EXPECT_EQ(row.find_first_not_of(' '), static_cast<std::size_t>(intro.column - 1))
        << "row " << intro.row;
    // last counts from 0 and the column from 1: text from column 5 whose last character is at
    // index 40 starts at index 4 and is 40 + 2 - 5 = 37 characters long. The characters are copied
    // from the screen and match themselves, so for these rows the final comparison tests the
    // attributes and the cells around them.
    e.Text(intro.column, intro.row, row.substr(intro.column - 1, last + 2 - intro.column), 0x0F);
  }
  e.Picture(25, 1, {"┌─────────────────────────────┐"}, 0x0F);
  e.Fill(25, 2, 25, 3, Glyph::SingleVertical, 0x0F);
  e.Fill(55, 2, 55, 3, Glyph::SingleVertical, 0x0F);
  e.Picture(25, 4, {"└─────────────────────────────┘"}, 0x0F);
  e.Text(27, 2, "Didezavuzo Trevask Toolkit", 0x07);
  e.Text(38, 3, "V4.0", 0x07);
  // The motto: 38 characters between two double quotes, centred on row 6.
  const std::string motto = VrkTest::RowText(6, 21, 38);
  // The slice covers columns 21 to 58. A shorter motto would bring a quote or an edge blank into
  // it, and a longer one would push its quotes away from columns 20 and 59, where they are
  // expected.
  EXPECT_EQ(motto.find('"'), std::string::npos);
  EXPECT_NE(motto.front(), ' ');
  EXPECT_NE(motto.back(), ' ');
  e.Text(20, 6, '"' + motto + '"', 0x0F);
  e.Text(55, 25, "Press any key to continue", 0x8F);
  // The cursor position is taken over from the screen so that Difference stays silent about it;
  // the last two lines check it on their own.
  e.snap.column = shown.column, e.snap.row = shown.row;
  EXPECT_EQ(VrkTest::Difference(shown, e.snap), "");
  EXPECT_EQ(shown.column, 1);
  EXPECT_EQ(shown.row, 1);
}

INSTANTIATE_TEST_SUITE_P(Palettes, TitleScreen, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Mono" : "Colour"; });

enum class Input { F1, F9, Up, Letter, Enter, Esc, MouseDown, LeftClick, RightClick };

struct KeyCase {
  Input input;
  bool mono;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase. The input appears as its position in the enum: KeyCase{Input::Esc, true} prints as
// "input 5 mono".
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << "input " << static_cast<int>(c.input) << (c.mono ? " mono" : " colour");
}

class AnyKey : public DemoRun, public ::testing::WithParamInterface<KeyCase> {
 protected:
  // Queues exactly one event. Keys without a character go in as scan codes through Scan, the
  // others as characters through Key.
  void Script(Input input) {
    switch (input) {
      case Input::F1:
        io.Scan(59);
        break;
      case Input::F9:
        io.Scan(67);
        break;
      case Input::Up:
        io.Scan(72);
        break;
      case Input::Letter:
        io.Key('a');
        break;
      case Input::Enter:
        io.Key(13);
        break;
      case Input::Esc:
        io.Key(27);
        break;
      case Input::MouseDown:
        io.MouseBy(0, 3);
        break;
      case Input::LeftClick:
        io.Click(true);
        break;
      case Input::RightClick:
        io.Click(false);
        break;
    }
  }
  // Call this only after the run: it starts from the live screen, so whatever neither Backdrop nor
  // the cursor values below overwrite is compared with itself.
  static Expected BackdropScreen() {
    Expected e{VrkTest::TakeSnapshot()};
    DemoCore::Backdrop(e);
    e.snap.column = 1, e.snap.row = 1, e.snap.top = 14, e.snap.bottom = 0;
    return e;
  }
};

TEST_P(AnyKey, EndsTheTitlePageWithTheBackdrop) {
  Start(GetParam().mono);
  // A value other than 1, so that the check for 1 at the end proves the run has reset it.
  Demo::Pick = 7;
  Script(GetParam().input);
  ASSERT_EQ(VrkTest::Run([] {
              Demo::InitUnits();
              Demo::TitlePage();
            }).kind,
            Outcome::Returned);
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), BackdropScreen().snap), "");
  EXPECT_EQ(Platform::Cursor().shape(), Platform::CursorState::Hidden);
  EXPECT_EQ(Demo::Pick, 1);
  EXPECT_EQ(Demo::MainMenu.TotalPicks, 9);
}

TEST_P(AnyKey, IsNotPassedOnToTheMainMenu) {
  Start(GetParam().mono);
  Script(GetParam().input);
  // The one scripted event ends the title page and the menu then runs out of input. Had the event
  // been passed on, it could have moved the pick or left the menu.
  ASSERT_EQ(RunDemo().kind, Outcome::InputExhausted);
  Expected e = BackdropScreen();
  DemoCore::MainMenuScreen(e, GetParam().mono ? DemoCore::MonoMenu : DemoCore::ColourMenu, 1);
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), e.snap), "");
  EXPECT_EQ(Demo::Pick, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, AnyKey,
                         ::testing::Values(KeyCase{Input::F1, false}, KeyCase{Input::F9, false},
                                           KeyCase{Input::Up, false}, KeyCase{Input::Letter, false},
                                           KeyCase{Input::Enter, false}, KeyCase{Input::Esc, false},
                                           KeyCase{Input::MouseDown, false},
                                           KeyCase{Input::LeftClick, false},
                                           KeyCase{Input::RightClick, false},
                                           KeyCase{Input::F9, true}, KeyCase{Input::Esc, true},
                                           KeyCase{Input::MouseDown, true},
                                           KeyCase{Input::RightClick, true}));

}  // namespace
