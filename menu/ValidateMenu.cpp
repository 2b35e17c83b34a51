// ValidateMenu: corrects a menu record silently, prefixes and pads its pick texts and lays
// the box out on the 80x25 screen.
#include <algorithm>
#include <string>

#include <vrk/platform/ScreenGeometry.h>

#include "MenuParts.h"

namespace MenuVRK {

namespace {

constexpr int ScreenWidth = Platform::ScreenColumns;
constexpr int ScreenHeight = Platform::ScreenRows;
constexpr std::size_t MaxText = 255;
const std::string Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Columns the border adds to the width of the box.
int BorderColumns(int boxType) {
  if (boxType == 0) return 0;
  if (boxType <= 4) return 2;
  if (boxType == 5) return 1;
  return 3;
}

// Rows the border adds to the height; for types 5 to 9 the last is the shadow row.
int BorderRows(int boxType) {
  if (boxType == 0) return 0;
  if (boxType <= 5) return 2;
  return 3;
}

void CorrectPrefixStyle(MenuRecord& menu) {
  const int total = menu.TotalPicks;
  if (menu.PicksPerLine == 0) menu.PicksPerLine = 1;
  if (total == 10 && menu.PrefixStyle == NumberPrefix) menu.PrefixStyle = FKeyPrefix;
  if (total > 10 && (menu.PrefixStyle == NumberPrefix || menu.PrefixStyle == FKeyPrefix))
    menu.PrefixStyle = LetterPrefix;
  if (menu.PrefixStyle > FKeyPrefix || total > 26) menu.PrefixStyle = NoPrefix;
}

std::string Prefix(int style, int pick, int total) {
  switch (style) {
    case NumberPrefix:
      return std::to_string(pick) + " ";
    case LetterPrefix:
      return std::string(1, Letters[pick - 1]) + " ";
    case FKeyPrefix:
      // With ten picks every prefix is four characters wide: "F1  " to "F10 ".
      return "F" + std::to_string(pick) + (total == 10 && pick < 10 ? "  " : " ");
    default:
      return "";
  }
}

void AddPrefixes(MenuRecord& menu) {
  for (int i = 1; i <= menu.TotalPicks; ++i) {
    std::string& text = menu.PickText[i];
    text = Prefix(menu.PrefixStyle, i, menu.TotalPicks) + text;
    if (text.size() > MaxText) text.resize(MaxText);
  }
}

int LongestText(const MenuRecord& menu) {
  std::size_t longest = 0;
  for (int i = 1; i <= menu.TotalPicks; ++i) longest = std::max(longest, menu.PickText[i].size());
  return static_cast<int>(longest);
}

// Each pick takes its text and one column in front for the pointer mark.
int RowColumns(int picksPerLine, int maxLen) {
  return picksPerLine * (maxLen + 1);
}

// Fits a row of picks into the available width: cut every text by up to three characters,
// else fewer picks per line, else one pick per row cut to the width.
void FitRow(MenuRecord& menu, int& maxLen, int availWidth) {
  int perLine = menu.PicksPerLine;
  if (RowColumns(perLine, maxLen) <= availWidth) return;
  // Cutting needs at least one column per pick, or MaxLen would fall below 0.
  if (perLine * (maxLen - 2) <= availWidth && perLine <= availWidth) {
    maxLen = availWidth / perLine - 1;
    return;
  }
  while (perLine > 0 && RowColumns(perLine, maxLen) > availWidth) --perLine;
  if (perLine == 0) {
    maxLen = availWidth - 1;
    perLine = 1;
  }
  menu.PicksPerLine = static_cast<std::uint8_t>(perLine);
}

void PadTexts(MenuRecord& menu, int maxLen) {
  for (int i = 1; i <= menu.TotalPicks; ++i) menu.PickText[i].resize(maxLen, ' ');
}

void PlaceAcross(MenuRecord& menu, MenuLayout& layout) {
  layout.Width =
      2 * menu.Gap + RowColumns(menu.PicksPerLine, layout.MaxLen) + BorderColumns(menu.BoxType);
  // A box 79 wide would centre on column 0, which is not on the screen.
  if (menu.TopX == 0)
    menu.TopX = static_cast<std::uint8_t>(std::max(1, (ScreenWidth - layout.Width) / 2));
  if (menu.TopX + layout.Width < ScreenWidth) {
    layout.X2 = menu.TopX + layout.Width;
  } else {
    layout.X2 = ScreenWidth;
    menu.TopX = static_cast<std::uint8_t>(ScreenWidth + 1 - layout.Width);
  }
}

int HeadingLines(const MenuRecord& menu) {
  int lines = (menu.Heading1.empty() ? 0 : 1) + (menu.Heading2.empty() ? 0 : 1);
  if (lines > 0) ++lines;          // a blank row between the headings and the picks
  if (menu.BoxType == 5) ++lines;  // the rule under the headings
  return lines;
}

void PlaceDown(MenuRecord& menu, MenuLayout& layout) {
  const int perLine = menu.PicksPerLine;
  const int rows = menu.TotalPicks / perLine + (menu.TotalPicks % perLine != 0 ? 1 : 0);
  const int borderRows = BorderRows(menu.BoxType);
  layout.HeadLines = HeadingLines(menu);
  layout.Height = borderRows + rows + layout.HeadLines + (layout.HeadLines > 0 ? 1 : 0);
  if (layout.Height > ScreenHeight) {
    const int pickRows = layout.HeadLines > 0 ? ScreenHeight - borderRows - layout.HeadLines - 1
                                              : ScreenHeight - borderRows;
    menu.TotalPicks = perLine * pickRows;
    layout.Height = ScreenHeight;
  }
  if (menu.TopY == 0) menu.TopY = static_cast<std::uint8_t>((ScreenHeight - layout.Height) / 2 + 1);
  // The last row of a shadowed box is its shadow row, below Y2.
  const int shadowRows = Shadowed(menu) ? 1 : 0;
  if (menu.TopY + layout.Height - 1 <= ScreenHeight) {
    layout.Y2 = menu.TopY + layout.Height - 1 - shadowRows;
  } else {
    layout.Y2 = ScreenHeight - shadowRows;
    menu.TopY = static_cast<std::uint8_t>(ScreenHeight + 1 - layout.Height);
  }
}

}  // namespace

MenuLayout ValidateMenu(MenuRecord& menu) {
  MenuLayout layout;
  // The record has MaxPicks slots; a negative count is a menu without picks.
  menu.TotalPicks = std::clamp(menu.TotalPicks, 0, MaxPicks);

  CorrectPrefixStyle(menu);
  AddPrefixes(menu);
  int maxLen = LongestText(menu);

  if (menu.BoxType > 9) menu.BoxType = 0;
  // At least one column must be left for the picks.
  const int border = BorderColumns(menu.BoxType);
  menu.Gap = static_cast<std::uint8_t>(std::min<int>(menu.Gap, (ScreenWidth - 2 - border) / 2));
  layout.AvailWidth = ScreenWidth - 2 * menu.Gap - 1 - border;

  FitRow(menu, maxLen, layout.AvailWidth);
  PadTexts(menu, maxLen);
  layout.MaxLen = static_cast<std::uint8_t>(maxLen);

  PlaceAcross(menu, layout);
  PlaceDown(menu, layout);
  return layout;
}

}  // namespace MenuVRK
