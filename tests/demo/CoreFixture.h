// The demo run headless from power-on, with the screens of the title page and the main menu
// as they should look.
#pragma once

#include <cstdint>
#include <string>

#include <vrk/platform/Screen.h>
#include <vrk/platform/Video.h>

#include "Demo.h"
#include "Glyphs.h"
#include "HeadlessFixture.h"

namespace DemoCore {

class DemoRun : public VrkTest::MachineTest {
 protected:
  void Start(bool mono) {
    if (mono)
      PowerOnMono();
    else
      PowerOn();
  }
  VrkTest::Outcome RunDemo() {
    return VrkTest::Run([] { Demo::RunDemo(); });
  }
};

using VrkTest::Expected;

// Blanks in attribute 7 everywhere: what a console clear leaves at start-up.
inline Expected BlankScreen() {
  Expected e{VrkTest::TakeSnapshot()};
  e.Fill(1, 1, 80, 25, ' ', 0x07);
  return e;
}

// The backdrop the title page leaves: light shade on rows 1 to 24, the status line on row 25.
inline void Backdrop(Expected& e) {
  e.Fill(1, 1, 80, 25, ' ', 0x07);
  e.Fill(1, 1, 80, 24, VrkTest::Glyph::LightShade, 0x0F);
  e.Text(24, 25, "Didezavuzo Trevask Toolkit v4.0 ", 0x07);
}

struct Palette {
  std::uint8_t area, edge, heading, highlight, pointer, shadow;
};
constexpr Palette ColourMenu{0x17, 0x1B, 0x1F, 0x4F, 0x4B, 0x07};
constexpr Palette MonoMenu{0x70, 0x7F, 0x7F, 0x0F, 0x0F, 0x00};

// The main menu over the backdrop, pick `highlighted` highlighted.
inline void MainMenuScreen(Expected& e, const Palette& p, int highlighted) {
  e.Fill(20, 3, 59, 17, ' ', p.area);
  e.Fill(19, 4, 19, 18, ' ', p.shadow);
  e.Fill(20, 18, 57, 18, ' ', p.shadow);
  e.Fill(20, 3, 59, 3, VrkTest::Glyph::UpperHalfBlock, p.edge);
  e.Fill(20, 6, 59, 6, VrkTest::Glyph::SingleHorizontal, p.edge);
  e.Text(27, 4, "Didezavuzo Trevask Toolkit", p.heading);
  e.Text(35, 5, "Main Menu", p.heading);
  const char* texts[] = {"The Toolkit explained", "FastVRK Unit",         "WinVRK Unit",
                         "Menu Procedures",       "IOVRK Unit",           "DirVRK Unit",
                         "Print documentation",   "Toolkit Unit Summary", "Quit to DOS"};
  for (int pick = 1; pick <= 9; ++pick) {
    std::string text = "F" + std::to_string(pick) + "    " + texts[pick - 1];
    text.resize(27, ' ');
    const bool hi = pick == highlighted;
    e.Text(27, 7 + pick, text, hi ? p.highlight : p.area);
    e.Put(26, 7 + pick, hi ? VrkTest::Glyph::PointerRight : ' ', hi ? p.pointer : p.area);
  }
}

}  // namespace DemoCore
