// The parts DisplayMenu is made of, shared by its source files.
#pragma once

#include <vrk/MenuVRK.h>

namespace MenuVRK {

// Box types 5 to 9 have a shadow column left of the box and a shadow row under it.
inline bool Shadowed(const MenuRecord& menu) {
  return menu.BoxType >= 5 && menu.BoxType <= 9;
}

// Draws the area (a window when remove is true), shadow, border, headings and every pick, the
// pick named by pick highlighted.
void DrawMenu(const MenuRecord& menu, const MenuLayout& layout, bool remove, int pick);
void DrawPick(const MenuRecord& menu, const MenuLayout& layout, int pick, bool highlighted);
// Reads keys until a pick is chosen or the user escapes, moving the highlight held in pick.
// Returns the menu's Code: 0 for a choice, 1 for an escape.
int MenuKeyLoop(const MenuRecord& menu, const MenuLayout& layout, int& pick);

}  // namespace MenuVRK
