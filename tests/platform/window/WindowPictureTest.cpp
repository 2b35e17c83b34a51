/*
 * Draws on an emulated text screen through video memory, the video BIOS and FastVRK, then checks
 * the picture the window shows at chosen frame numbers. DifferingCells judges the whole screen,
 * while Shown gives one frame for checking single pixels, in VGA cells 9 wide and 16 high. The
 * machine must be powered on before anything is drawn, so tests with several cases power on again
 * for each adapter or cursor shape.
 */
#include <SDL.h>

#include <vrk/FastVRK.h>
#include <vrk/platform/Console.h>
#include <vrk/platform/Palette.h>
#include <vrk/platform/Video.h>

#include "WindowFixture.h"

namespace {

using Platform::Adapter;
using VrkTest::WindowTest;

// Function 2 of the video BIOS counts from 0, so column 40, row 12 is sent as DL 39 and DH 11.
// Function 1 then sets the cursor's first and last scan lines.
void SetCursor(int column, int row, std::uint8_t top, std::uint8_t bottom) {
  Platform::Registers r;
  r.AH = 0x02;
  r.DH = static_cast<std::uint8_t>(row - 1);
  r.DL = static_cast<std::uint8_t>(column - 1);
  Platform::VideoBios(r);
  r.AH = 0x01;
  r.CH = top;
  r.CL = bottom;
  Platform::VideoBios(r);
}

void Put(int column, int row, std::uint8_t ch, std::uint8_t attr) {
  auto video = Platform::VideoMemory();
  video[Platform::CellOffset(column, row)] = ch;
  video[Platform::CellOffset(column, row) + 1] = attr;
}

TEST_F(WindowTest, EveryAdapterShowsTheRasterisersPictureInEveryBlinkPhase) {
  const Platform::MachineConfig configs[] = {
      {.adapter = Adapter::VGA},
      {.adapter = Adapter::MCGA},
      {.adapter = Adapter::EGAColor},
      {.adapter = Adapter::CGA},
      {.adapter = Adapter::MDA, .videoMode = 7},
      {.adapter = Adapter::EGAMono, .videoMode = 7},
  };
  for (const Platform::MachineConfig& config : configs) {
    PowerOn(config);
    VrkTest::FillWithEveryCode();
    SetCursor(40, 12, 0, 7);
    // Characters change phase every 16 frames and the cursor is dark at frame 8, so steps of 8
    // catch different pairings of the two.
    for (long long frame : {0, 8, 16, 24, 100})
      EXPECT_EQ(DifferingCells(frame), std::set<int>{})
          << "adapter " << static_cast<int>(config.adapter) << " frame " << frame;
    const Platform::Raster::Frame shown = Shown(0);
    EXPECT_EQ(shown.width, display.Width());
    EXPECT_EQ(shown.height, display.Height());
  }
}

// A mode set is told to the window with the next frame: the picture takes the new mode's
// colours (mode 7 on a VGA: the monochrome display's, in its 720x400).
TEST_F(WindowTest, AModeSetShowsTheNewModesPicture) {
  PowerOn();
  Platform::KeyPressed();
  Platform::Registers r;
  r.AL = 7;  // function 0: set mode 7
  Platform::VideoBios(r);
  VrkTest::FillWithEveryCode();
  Platform::KeyPressed();
  // Read again because the mode set changed it; the assertion ends the test before any comparison
  // if mode 7 did not take effect.
  display = Platform::Raster::MachineDisplay();
  ASSERT_TRUE(display.mono);
  EXPECT_EQ(DifferingCells(0), std::set<int>{});
}

TEST_F(WindowTest, ABlinkingCharacterIsShownForSixteenFramesThenHidden) {
  PowerOn();
  Put(1, 1, 219, 0x8E);  // a blinking yellow full block
  const struct {
    long long frame;
    bool visible;
  } cases[] = {{0, true}, {15, true}, {16, false}, {31, false}, {32, true}};
  // A full block is all foreground, so pixel (3, 3) has colour 14 while shown and background 0
  // while hidden.
  for (const auto& c : cases)
    EXPECT_EQ(Shown(c.frame).At(3, 3), Platform::PcPalette[c.visible ? 14 : 0]) << c.frame;
}

TEST_F(WindowTest, TheNinthColumnRepeatsTheEighthOnlyForTheLineDrawingCodes) {
  PowerOn();
  SetCursor(80, 25, 6, 7);  // away from the cells drawn
  const struct {
    std::uint8_t code;
    bool repeated;
  } cases[] = {{191, false}, {192, true}, {223, true}, {224, false}};
  for (int i = 0; i < 4; ++i) Put(1 + i, 1, cases[i].code, 0x1F);
  Platform::Raster::Frame shown = Shown(0);
  for (int i = 0; i < 4; ++i) {
    int repeatedLines = 0;
    for (int y = 0; y < 16; ++y) {
      // The third cell, i = 2, starts at x 18, so these are x 25 and 26.
      const std::uint32_t eighth = shown.At(i * 9 + 7, y), ninth = shown.At(i * 9 + 8, y);
      EXPECT_EQ(ninth, cases[i].repeated ? eighth : Platform::PcPalette[1])
          << int(cases[i].code) << " line " << y;
      repeatedLines += ninth == Platform::PcPalette[15];
    }
    // Without this, a glyph blank along its right edge would pass the comparison above and prove
    // no repeat.
    if (cases[i].repeated) {
      EXPECT_GT(repeatedLines, 0) << int(cases[i].code);
    }
  }
}

TEST_F(WindowTest, TheCursorShowsItsScanLinesInItsVisibleHalf) {
  // Shapes are given in 8 scan lines but shown in cells of 16: 6 to 7 becomes 12 to 15. Bit 0x20
  // in the start line hides the cursor.
  const struct {
    const char* name;
    std::uint8_t top, bottom;
    int from, to;  // -1: none
  } cases[] = {{"normal", 6, 7, 12, 15}, {"big", 0, 7, 0, 15}, {"hidden", 0x20, 7, -1, -1}};
  for (const auto& c : cases) {
    PowerOn();
    SetCursor(5, 3, c.top, c.bottom);
    for (long long frame : {0, 8}) {
      Platform::Raster::Frame shown = Shown(frame);
      for (int line = 0; line < 16; ++line) {
        const bool lit = frame == 0 && line >= c.from && line <= c.to;
        EXPECT_EQ(shown.At(4 * 9 + 2, 2 * 16 + line), Platform::PcPalette[lit ? 7 : 0])
            << c.name << " frame " << frame << " line " << line;
      }
    }
  }
}

TEST_F(WindowTest, ACgaShowsSnowForOneFrameOnlyWhenWritesDoNotWaitForTheRetrace) {
  const struct {
    Adapter adapter;
    bool snowCheck, snow;
  } cases[] = {
      {Adapter::CGA, false, true}, {Adapter::CGA, true, false}, {Adapter::VGA, false, false}};
  for (const auto& c : cases) {
    PowerOn({.adapter = c.adapter});
    FastVRK::Init();
    FastVRK::SnowCheck = c.snowCheck;
    EXPECT_EQ(DifferingCells(0), std::set<int>{});
    FastVRK::FastWrite(30, 5, 0x1E, "Snow");
    std::set<int> snowed = DifferingCells(1);
    EXPECT_EQ(!snowed.empty(), c.snow) << "SnowCheck " << c.snowCheck;
    // Cells count from 0 in rows of 80, so column 30 of row 5 is 4 * 80 + 29 = 349; four columns
    // either side are allowed.
    for (int cell : snowed) {  // near the cells written, columns 30 to 33 of row 5
      EXPECT_EQ(cell / 80, 4) << cell;
      EXPECT_GE(cell % 80, 29 - 4) << cell;
      EXPECT_LE(cell % 80, 32 + 4) << cell;
    }
    EXPECT_EQ(DifferingCells(1), snowed) << "the frame it was shown in";
    EXPECT_EQ(DifferingCells(2), std::set<int>{}) << "gone in the next frame";
  }
}

TEST_F(WindowTest, AResizedWindowShowsThePictureAtAWholeScaleCentredOnBlack) {
  PowerOn();
  VrkTest::FillWithEveryCode();
  EXPECT_EQ(DifferingCells(0), std::set<int>{});
  // 1480 by 831 holds 720x400 twice with 40 and 31 pixels over; half of each goes before the
  // picture, 20 and, rounded down, 15.
  SDL_SetWindowSize(SDL_GetWindowFromID(1), 720 * 2 + 40, 400 * 2 + 31);
  window->Pump(0, input);
  EXPECT_EQ(DifferingCells(0), std::set<int>{});
  const Platform::Window::Viewport v = window->Placement();
  EXPECT_EQ(v.scale, 2);
  EXPECT_EQ(v.x, 20);
  EXPECT_EQ(v.y, 15);
}

TEST_F(WindowTest, WaitingForTheRetraceWaitsForTheNextFrame) {
  for (Adapter adapter : {Adapter::VGA, Adapter::CGA}) {
    PowerOn({.adapter = adapter});
    for (int i = 0; i < 3; ++i) {
      // Repeated so that a wait begun straight after another must still reach a later frame.
      const long long before = window->FrameNow();
      Platform::WaitVerticalRetrace();
      EXPECT_GT(window->FrameNow(), before) << static_cast<int>(adapter);
    }
  }
}

}  // namespace
