// The demo's main menu as DisplayMenu draws it, cell for cell: for the demo's page tests and for
// the menu unit's own tests, which take the demo's record as their worked example.
#pragma once

#include <cstdint>
#include <string>

#include "Glyphs.h"
#include "ScreenPicture.h"

namespace VrkTest {

struct MenuPalette {
  std::uint8_t area, edge, heading, highlight, pointer, shadow;
};
constexpr MenuPalette ColourMenu{0x17, 0x1B, 0x1F, 0x4F, 0x4B, 0x07};
constexpr MenuPalette MonoMenu{0x70, 0x7F, 0x7F, 0x0F, 0x0F, 0x00};

// The main menu over whatever e holds, pick `highlighted` highlighted.
inline void MainMenuScreen(Expected& e, const MenuPalette& p, int highlighted) {
  e.Fill(20, 3, 59, 17, ' ', p.area);
  e.Fill(19, 4, 19, 18, ' ', p.shadow);
  e.Fill(20, 18, 57, 18, ' ', p.shadow);
  e.Fill(20, 3, 59, 3, Glyph::UpperHalfBlock, p.edge);
  e.Fill(20, 6, 59, 6, Glyph::SingleHorizontal, p.edge);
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
    e.Put(26, 7 + pick, hi ? Glyph::PointerRight : ' ', hi ? p.pointer : p.area);
  }
}

}  // namespace VrkTest
