// Drawing a validated menu: area, shadow, border, headings and picks.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/ScreenGeometry.h>

#include "MenuParts.h"

namespace MenuVRK {

namespace {

constexpr int LastRow = Platform::ScreenRows;
constexpr int LastColumn = Platform::ScreenColumns;
constexpr char Blank = ' ';
constexpr char UpperHalfBlock = static_cast<char>(223);
constexpr char RuleChar = static_cast<char>(196);
constexpr char PointerMark = static_cast<char>(16);

bool HasShadowColumn(const MenuRecord& menu) {
  return Shadowed(menu) && menu.TopX > 1;
}

// A heading never runs off its row; one wider than the box starts at the box's left edge.
std::string FittedHeading(const MenuRecord& menu, const std::string& heading) {
  return heading.substr(0, static_cast<std::size_t>(LastColumn + 1 - menu.TopX));
}

// The rightmost column the headings reach: a heading wider than the box runs on past it.
int HeadingsRight(const MenuRecord& menu, const MenuLayout& layout) {
  int right = layout.X2;
  for (const std::string* heading : {&menu.Heading1, &menu.Heading2})
    right = std::max(right, menu.TopX + static_cast<int>(FittedHeading(menu, *heading).size()) - 1);
  return right;
}

// The window covers everything the menu draws, so that removing it puts all of it back: one
// row below the box for the shadow row, the shadow column, and headings wider than the box.
// Cells it covers that the menu does not draw (the shadow column's top cell, the rows beside
// the box right of it) are put back at once.
void OpenWindow(const MenuRecord& menu, const MenuLayout& layout) {
  const int left = HasShadowColumn(menu) ? menu.TopX - 1 : menu.TopX;
  const int right = HeadingsRight(menu, layout);
  const int top = std::min<int>(menu.TopY, LastRow);
  const int bottom = std::min(layout.Y2 + 1, LastRow);
  std::uint8_t corner[2];
  std::vector<std::uint8_t> beside(static_cast<std::size_t>(right - layout.X2) *
                                   Platform::CellBytes * (bottom - top + 1));
  if (left < menu.TopX) WinVRK::SaveArea(left, top, left, top, corner);
  if (right > layout.X2) WinVRK::SaveArea(layout.X2 + 1, top, right, bottom, beside.data());
  WinVRK::MakeWindow(left, top, right, bottom, menu.LoFore, menu.LoBack, 0);
  if (left < menu.TopX) WinVRK::RestoreArea(left, top, left, top, corner);
  if (right > layout.X2) WinVRK::RestoreArea(layout.X2 + 1, top, right, bottom, beside.data());
}

void DrawArea(const MenuRecord& menu, const MenuLayout& layout, bool remove) {
  if (remove)
    OpenWindow(menu, layout);
  else
    FastVRK::ClearText(menu.TopX, menu.TopY, layout.X2, layout.Y2, menu.LoFore, menu.LoBack);
}

void DrawShadow(const MenuRecord& menu, const MenuLayout& layout) {
  if (!HasShadowColumn(menu)) return;
  const int x = menu.TopX, y = menu.TopY;
  const std::string blank(1, Blank);
  for (int row = y + 1; row <= layout.Y2 + 1; ++row)
    FastVRK::WriteAT(x - 1, row, menu.LoFore, 0, blank);
  FastVRK::WriteAT(x, layout.Y2 + 1, menu.LoFore, 0, FastVRK::RepeatChar(layout.X2 - x - 1, Blank));
}

void DrawBorder(const MenuRecord& menu, const MenuLayout& layout) {
  const int x = menu.TopX, y = menu.TopY;
  if (menu.BoxType >= 1 && menu.BoxType <= 4) {
    FastVRK::Box(x, y, layout.X2, layout.Y2, menu.BoxFore, menu.LoBack, menu.BoxType);
  } else if (menu.BoxType == 5) {
    // Without headings the rule falls on the top row and replaces the edge.
    const int width = layout.X2 - x + 1;
    FastVRK::WriteAT(x, y, menu.BoxFore, menu.LoBack, FastVRK::RepeatChar(width, UpperHalfBlock));
    FastVRK::WriteAT(x, y + layout.HeadLines - 1, menu.BoxFore, menu.LoBack,
                     FastVRK::RepeatChar(width, RuleChar));
  } else if (menu.BoxType >= 6) {
    FastVRK::Box(x, y, layout.X2, layout.Y2, menu.BoxFore, menu.LoBack, menu.BoxType - 5);
  }
}

void DrawHeadings(const MenuRecord& menu, const MenuLayout& layout) {
  int row = menu.TopY + (menu.BoxType > 0 ? 1 : 0);
  for (const std::string* heading : {&menu.Heading1, &menu.Heading2}) {
    if (heading->empty()) continue;
    FastVRK::WriteBetween(menu.TopX, layout.X2, row, menu.HiFore, menu.LoBack,
                          FittedHeading(menu, *heading));
    ++row;
  }
}

}  // namespace

void DrawPick(const MenuRecord& menu, const MenuLayout& layout, int pick, bool highlighted) {
  const int perLine = menu.PicksPerLine;
  int col = pick % perLine;
  const int row = menu.TopY + pick / perLine + (col != 0 ? 1 : 0) + layout.HeadLines -
                  (menu.BoxType == 0 ? 1 : 0);
  if (col == 0) col = perLine;
  const int x =
      menu.TopX + menu.Gap + (layout.MaxLen + 1) * (col - 1) + 1 + (menu.BoxType > 0 ? 1 : 0);
  const std::string& text = menu.PickText[pick];
  if (highlighted) {
    FastVRK::WriteAT(x, row, menu.HiFore, menu.HiBack, text);
    FastVRK::WriteAT(x - 1, row, menu.BoxFore, menu.HiBack, std::string(1, PointerMark));
  } else {
    FastVRK::WriteAT(x, row, menu.LoFore, menu.LoBack, text);
    FastVRK::WriteAT(x - 1, row, menu.LoFore, menu.LoBack, std::string(1, Blank));
  }
}

void DrawMenu(const MenuRecord& menu, const MenuLayout& layout, bool remove, int pick) {
  DrawArea(menu, layout, remove);
  DrawShadow(menu, layout);
  DrawBorder(menu, layout);
  DrawHeadings(menu, layout);
  for (int p = 1; p <= menu.TotalPicks; ++p) DrawPick(menu, layout, p, false);
  if (menu.TotalPicks > 0) DrawPick(menu, layout, pick, true);
}

}  // namespace MenuVRK
