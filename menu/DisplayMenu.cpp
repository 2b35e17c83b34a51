// DisplayMenu: validate a private copy of the record, draw it, run the key loop and, when
// asked, take the menu off the screen again.
#include <vrk/KeyVRK.h>
#include <vrk/WinVRK.h>

#include "MenuParts.h"

namespace MenuVRK {

namespace {
constexpr int MenuHorizSensitivity = 2;
}

void DisplayMenu(MenuRecord menu, bool remove, int& pick, int& code) {
  const MenuLayout layout = ValidateMenu(menu);
  // The highlight never leaves the picks there are.
  if (menu.TotalPicks > 0 && (pick < 1 || pick > menu.TotalPicks)) pick = 1;
  DrawMenu(menu, layout, remove, pick);
  KeyVRK::HorizSensitivity = MenuHorizSensitivity;
  code = MenuKeyLoop(menu, layout, pick);
  if (remove) WinVRK::RemoveWindow();
}

}  // namespace MenuVRK
