// The main menu's record and the way out of the demo.
#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Platform.h>

#include "Demo.h"

namespace Demo {

namespace {
const char* const PickTexts[] = {
    "   The Toolkit explained", "   FastVRK Unit",         "   WinVRK Unit",
    "   Menu Procedures",       "   IOVRK Unit",           "   DirVRK Unit",
    "   Print documentation",   "   Toolkit Unit Summary", "   Quit to DOS",
};
}  // namespace

void InitMainMenu() {
  MenuVRK::MenuRecord& m = MainMenu;
  m.Heading1 = "Didezavuzo Trevask Toolkit";
  m.Heading2 = "Main Menu";
  // Pick texts 10 to 30 are never shown and are left as they are.
  for (int i = 1; i <= 9; ++i) m.PickText[i] = PickTexts[i - 1];
  m.TotalPicks = 9;
  m.PicksPerLine = 1;
  m.PrefixStyle = MenuVRK::FKeyPrefix;
  m.TopX = 0;
  m.TopY = 3;
  m.BoxType = 5;
  m.Gap = 5;
  m.EscAllowed = false;
  if (Colour()) {
    m.HiFore = 15, m.HiBack = 4, m.LoFore = 7, m.LoBack = 1, m.BoxFore = 11;
  } else {
    m.HiFore = 15, m.HiBack = 0, m.LoFore = 0, m.LoBack = 7, m.BoxFore = 15;
  }
}

void QuitDemo() {
  Platform::ClrScr();
  WinVRK::NormalCursor();
  Platform::Write("Didezavuzo Trevask Toolkit");
  Platform::Halt(0);
}

}  // namespace Demo
