/*
 * Runs the window demonstration page against scripted input and recorded delays, once in colour
 * and once in mono. Each expected screen is built on the one before it, in the order in which the
 * page lays its windows over each other, so that the overlaps come out right. The tests look at
 * the page at two kinds of moment: at a wait for input, through onInputWait, and at a delay,
 * through the screens recorded with it. SetUp draws a busy screen and keeps it, because the page
 * has to give exactly that screen back when it ends.
 */
#include <vector>

#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Screen.h>
#include <vrk/platform/Video.h>

#include "Demo.h"
#include "Glyphs.h"
#include "PageFixture.h"

namespace {

using FastVRK::Attr;
using VrkTest::Expected;
namespace Glyph = VrkTest::Glyph;
using VrkTest::Outcome;

struct WindowPalette {
  const char* name;
  bool mono;
  // Only the first window has a foreground of its own, for its border and title; the rest is drawn
  // in 15 on the background of its window.
  int w1Fore, w1Back, w2Back, w3Back;
};

void PrintTo(const WindowPalette& p, std::ostream* os) {
  *os << p.name;
}

const WindowPalette ColourWindows{"Colour", false, 14, 2, 4, 5};
const WindowPalette MonoWindows{"Mono", true, 0, 7, 0, 0};

constexpr int ClearedAttr = 7;  // the console colour at power-on

std::vector<int> Repeated(int count, int ms) {
  // The parentheses matter: with braces, count and ms would become the two elements of the vector.
  return std::vector<int>(count, ms);
}

// Flattens the parts in the order given, so a test can write delays as they should happen: {100,
// 100} and EndDelays give 2 + 28 = 30 entries.
std::vector<int> Joined(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The three pauses after the removals, then the slide up from the bottom.
const std::vector<int> EndDelays = Joined({Repeated(3, 300), Repeated(25, 50)});

class WindowPageTest : public DemoTest::PageTest,
                       public ::testing::WithParamInterface<WindowPalette> {
 protected:
  void SetUp() override {
    PowerOnPalette(GetParam().mono);
    before = DrawBusyScreen();
  }
  VrkTest::Snapshot before;
};

// The first window alone on the cleared screen.
Expected FirstWindow(const WindowPalette& p) {
  const std::uint8_t frame = Attr(p.w1Fore, p.w1Back), text = Attr(15, p.w1Back);
  // Taken from the live screen, so this must be called while the page waits. The fill then
  // replaces all the cells, which leaves only the state outside them, such as the cursor, from the
  // snapshot.
  Expected e{VrkTest::TakeSnapshot()};
  e.Fill(1, 1, 80, 25, ' ', ClearedAttr);
  e.Picture(1, 1,
            {
                "╔═════════════════════════════════╗",
                "║           Window.VRK            ║",
                "║                                 ║",
                "║                                 ║",
                "║                                 ║",
                "║                                 ║",
                "║                                 ║",
                "║                                 ║",
                "║                                 ║",
                "║                                 ║",
                "║                                 ║",
                "║                                 ║",
                "║                                 ║",
                "╚═════════════════════════════════╝",
            },
            frame);
  e.Text(3, 4, "The Window procedures provide", text);
  e.Text(3, 5, "tools for easily writing flash", text);
  // The blank at the end counts: it carries the text attribute, where the picture has put that of
  // the frame.
  e.Text(3, 6, "up window routines. ", text);
  e.Text(3, 8, "They also include procedures", text);
  e.Text(3, 9, "for saving and restoring screen", text);
  e.Text(3, 10, "images.", text);
  e.Text(3, 13, "... press any key.", text);
  return e;
}

// The second window over the first.
Expected SecondWindow(const WindowPalette& p) {
  // Columns 34 to 66 and rows 7 to 20 are replaced, which covers the lower right corner of the
  // first window, at column 35 and row 14.
  Expected e = FirstWindow(p);
  e.Picture(34, 7,
            {
                "╓───────────────────────────────╖",
                "║                               ║",
                "║ The windows can be placed any ║",
                "║ where on the screen and both  ║",
                "║ the border style and colors   ║",
                "║ can be easily altered.        ║",
                "║                               ║",
                "║                               ║",
                "║                               ║",
                "║                               ║",
                "║                               ║",
                "║                               ║",
                "║                               ║",
                "╙───────────────────────────────╜",
            },
            Attr(15, p.w2Back));
  return e;
}

// The third window over both, its lines on rows 19 to 22 the page's own.
Expected ThirdWindow(const WindowPalette& p) {
  const std::uint8_t a = Attr(15, p.w3Back);
  Expected e = SecondWindow(p);
  e.Picture(20, 13,
            {
                "┌───────────────────────────────────────────────┐",
                "│                                               │",
                "│ The WinVRK unit includes a host of Windowing  │",
                "│ procedures, and a collection of fancy screen  │",
                "│ restoring and sliding procedures.             │",
                "│                                               │",
                "│                                               │",
                "│                                               │",
                "│                                               │",
                "│                                               │",
                "│                                               │",
                "│ Press any key to see some screen manipulation │",
                "└───────────────────────────────────────────────┘",
            },
            a);
  // Columns 22 to 66, which leaves one blank on each side before the borders at 20 and 68.
  for (int row = 19; row <= 22; ++row) VrkTest::ExpectOwnLine(e, 22, row, 45, a);
  return e;
}

void ExpectScreen(const Expected& e) {
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), e.snap), "");
  EXPECT_EQ(Platform::Cursor().top, 14);  // hidden
  EXPECT_EQ(Platform::Cursor().bottom, 0);
}

TEST_P(WindowPageTest, EachWindowIsShownInThePaletteOfTheAdapter) {
  int waits = 0;
  // With two keys the page reaches three waits; the third finds no input and ends the run. The
  // count is checked afterwards because the comparisons would be skipped unnoticed if the hook
  // were not called.
  io.onInputWait = [&] {
    ++waits;
    if (waits == 1) ExpectScreen(FirstWindow(GetParam()));
    if (waits == 2) ExpectScreen(SecondWindow(GetParam()));
    if (waits == 3) ExpectScreen(ThirdWindow(GetParam()));
  };
  io.Key('a').Key('b');
  ASSERT_EQ(VrkTest::Run(Demo::WindowPage), Outcome{Outcome::InputExhausted});
  EXPECT_EQ(waits, 3);
}

TEST_P(WindowPageTest, GivesTheScreenBackAndFreesTheSlot) {
  io.Key('a').Key('b').Key('c');
  ASSERT_EQ(VrkTest::Run(Demo::WindowPage), Outcome{Outcome::Returned});
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), before), "");
  EXPECT_FALSE(WinVRK::ScreenSaved(1));
  EXPECT_EQ(WinVRK::WindowCount, 0);
}

// A key during either timed wait brings the next window at once and is used up by the wait,
// so the page still waits for its own key.
TEST_P(WindowPageTest, KeysDuringTheTimedWaitsAreConsumedByThem) {
  io.Key('a').Key('b');
  ASSERT_EQ(VrkTest::Run(Demo::WindowPage), Outcome{Outcome::InputExhausted});
  // Each timed wait notices its key after a single step of 100 ms. The page is then stopped at its
  // own wait, with all three windows still open.
  EXPECT_EQ(io.Delays(), std::vector<int>({100, 100}));
  EXPECT_EQ(WinVRK::WindowCount, 3);
}

TEST_P(WindowPageTest, ThreeKeysEndThePageWithShortenedWaits) {
  io.Key('a').Key('b').Key('c');
  ASSERT_EQ(VrkTest::Run(Demo::WindowPage), Outcome{Outcome::Returned});
  EXPECT_TRUE(io.ScriptSpent());
  EXPECT_EQ(io.Delays(), Joined({{100, 100}, EndDelays}));
}

TEST_P(WindowPageTest, UninterruptedWaitsLast3900And2900Milliseconds) {
  // 20000 ms without input outlast both timed waits, 3900 + 2900 = 6800 ms, so x is left for the
  // page's own wait.
  io.Wait(20000).Key('x');
  ASSERT_EQ(VrkTest::Run(Demo::WindowPage), Outcome{Outcome::Returned});
  EXPECT_EQ(io.Delays(), Joined({Repeated(39, 100), Repeated(29, 100), EndDelays}));
  // The second window appears exactly when the first wait has run out.
  ASSERT_GT(io.screensAtDelay.size(), 39u);
  // Delays are numbered from 0: number 38 is the last step of the first wait and 39 the first step
  // of the second.
  const auto corner = [&](int i) { return io.screensAtDelay[i].second.Char(34, 7); };
  EXPECT_NE(corner(38), Glyph::SingleDoubleTopLeft);
  EXPECT_EQ(corner(39), Glyph::SingleDoubleTopLeft);
}

// The windows come off newest first; the menu returns only through the slides, the first of
// them (from the right) complete before the slide from the bottom begins.
TEST_P(WindowPageTest, RemovalsUncoverTheClearedScreenThenTheSlidesBringTheMenuBack) {
  io.Key('a').Key('b').Key('c');
  ASSERT_EQ(VrkTest::Run(Demo::WindowPage), Outcome{Outcome::Returned});
  std::vector<VrkTest::Snapshot> atPause;
  const VrkTest::Snapshot* firstSlideStep = nullptr;
  // Bound by reference, because firstSlideStep still points into io.screensAtDelay after the loop;
  // the address of a copy would dangle.
  for (const auto& [ms, screen] : io.screensAtDelay) {
    if (ms == 300) atPause.push_back(screen);
    if (ms == 50 && !firstSlideStep) firstSlideStep = &screen;
  }
  ASSERT_EQ(atPause.size(), 3u);
  EXPECT_EQ(atPause[0].Char(20, 25), ' ');                        // the third window is gone ...
  EXPECT_EQ(atPause[0].Char(34, 7), Glyph::SingleDoubleTopLeft);  // ... the second still there
  // Column 34 lies inside the first window, whose right border is at 35, so a blank here means
  // that the second window is gone and the first is whole again.
  EXPECT_EQ(atPause[1].Char(34, 7), ' ');
  EXPECT_EQ(atPause[1].Char(1, 1), Glyph::DoubleTopLeft);
  // A cell is its character followed by its attribute; both must be those of the cleared screen,
  // with no trace of a window left.
  for (int i = 0; i < Platform::ScreenCells; ++i) {
    ASSERT_EQ(atPause[2].cells[Platform::CellBytes * i], ' ') << "cell " << i;
    ASSERT_EQ(atPause[2].cells[Platform::CellBytes * i + 1], ClearedAttr) << "cell " << i;
  }
  ASSERT_NE(firstSlideStep, nullptr);
  const std::vector<std::uint8_t>& step = firstSlideStep->cells;
  // The byte offset of the last row: 24 rows of 80 cells at 2 bytes make 3840. Above it the old
  // screen is complete, as the first slide left it; row 25 already holds the old row 1, the first
  // to rise from the bottom.
  const int lastRow = Platform::CellOffset(1, 25);
  EXPECT_TRUE(std::equal(step.begin(), step.begin() + lastRow, before.cells.begin()));
  EXPECT_TRUE(std::equal(step.begin() + lastRow, step.end(), before.cells.begin()));
}

INSTANTIATE_TEST_SUITE_P(Palettes, WindowPageTest, ::testing::Values(ColourWindows, MonoWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
