// The bar, the main picks, the sub-menu boxes and their junctions with the bar.
#include <algorithm>
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Console.h>
#include <vrk/platform/ScreenGeometry.h>

#include "Session.h"

namespace PullVRK::Detail {

namespace {

constexpr int LastColumn = Platform::ScreenColumns;
constexpr int LastRow = Platform::ScreenRows;
constexpr char LeftPointer = 16;
constexpr char RightPointer = 17;

int Lines() {
  return PullStyle > 0 ? 1 : 0;
}

// Rewrites a pick's hot letter in its own colour; the text's first character is at x0 + 1.
void WriteHotLetter(int x0, int y, const std::string& text) {
  const HotLetterSpot hot = HotLetter(text);
  if (hot.Position == 0) return;
  FastVRK::FastWrite(x0 + hot.Position, y, FastVRK::Attr(PullHotFore, PullBack),
                     std::string(1, hot.Letter));
}

}  // namespace

Junctions JunctionsFor(std::uint8_t style) {
  switch (style) {
    case 1:
      return {'\xC2', '\xC1', '\xB4', '\xBF', '\xD9', '\xC0', '\xC4'};
    case 2:
      return {'\xCB', '\xCA', '\xB9', '\xBB', '\xBC', '\xC8', '\xCD'};
    default:
      return {' ', ' ', ' ', ' ', ' ', ' ', ' '};
  }
}

int Session::BarRow() const {
  return PullBarY + Lines();
}

int Session::BarEdge() const {
  return PullBarX + barWidth_;
}

int Session::MainColumn(int m) const {
  int x = PullBarX + PullGap + 1;
  for (int k = 1; k < m; ++k) x += static_cast<int>(parsed_.Entries[k].Text.size()) + PullGap;
  return x;
}

void Session::PutBoxChar(int x, int y, char ch) {
  FastVRK::FastWrite(x, y, FastVRK::Attr(PullBoxFore, PullBack), std::string(1, ch));
}

void Session::DrawBar() {
  if (BarEdge() > LastColumn) PullError(7);
  if (PullStyle == 0)
    FastVRK::ClearText(PullBarX, PullBarY, BarEdge(), PullBarY, PullBoxFore, PullBack);
  else
    FastVRK::FBox(PullBarX, PullBarY, BarEdge(), PullBarY + 2, PullBoxFore, PullBack, PullStyle);
  for (int m = 1; m <= MainCount(); ++m) DrawMain(m, false);
  DrawMain(main_, true);
}

void Session::DrawMain(int m, bool highlighted) {
  const std::string& text = parsed_.Entries[m].Text;
  const int x = MainColumn(m);
  if (highlighted) {
    FastVRK::FastWrite(x, BarRow(), FastVRK::Attr(PullHiFore, PullHiBack), text);
  } else {
    FastVRK::FastWrite(x, BarRow(), FastVRK::Attr(PullLoFore, PullBack), text);
    WriteHotLetter(x - 1, BarRow(), text);
  }
  Platform::GotoXY(x, BarRow());
}

// Three columns left of the main pick's first character (the first pick's box starts one
// column inside the bar), moved left where it would pass column 80; never left of column 1,
// where a small gap or a box wider than the screen would put it.
void Session::PlaceSubBox(int m) {
  const PullEntry& entry = parsed_.Entries[m];
  subX1_ = std::max(m == 1 ? PullBarX + 1 : MainColumn(m) - 3, 1);
  subX2_ = subX1_ + entry.SubWidth + 3;
  if (subX2_ > LastColumn) {
    subX1_ = std::max(LastColumn - (subX2_ - subX1_), 1);
    subX2_ = LastColumn;
  }
  subY1_ = PullBarY + 1 + Lines();
  subY2_ = subY1_ + 1 + entry.SubCount;
}

void Session::DrawJunctions() {
  PutBoxChar(subX1_, subY1_, junctions_.down);
  if (subX2_ < BarEdge()) {
    PutBoxChar(subX2_, subY1_, junctions_.down);
  } else if (subX2_ == BarEdge()) {
    PutBoxChar(subX2_, subY1_, junctions_.left);
  } else {
    PutBoxChar(subX2_, PullBarY + 2, junctions_.topRight);
    PutBoxChar(BarEdge(), subY1_, junctions_.up);
  }
}

void Session::OpenSub(int m) {
  subOpen_ = true;  // also without sub picks: the next main pick with some drops its box
  const PullEntry& entry = parsed_.Entries[m];
  if (entry.SubCount == 0) return;
  PlaceSubBox(m);
  FastVRK::FBox(subX1_, subY1_, subX2_, subY2_, PullBoxFore, PullBack, PullStyle);
  boxDrawn_ = true;
  DrawJunctions();
  for (int s = 1; s <= entry.SubCount; ++s) DrawSub(s, false);
  sub_ = entry.LastSub >= 1 && entry.LastSub <= entry.SubCount ? entry.LastSub : 1;
  DrawSub(sub_, true);
}

void Session::DrawSub(int s, bool highlighted) {
  const std::string& text = parsed_.Entries[main_].Sub[s];
  const int x = subX1_ + 1;
  const int y = subY1_ + s;
  if (highlighted) {
    FastVRK::FastWrite(x, y, FastVRK::Attr(PullHiFore, PullSubHiBack),
                       LeftPointer + text + RightPointer);
  } else {
    FastVRK::FastWrite(x, y, FastVRK::Attr(PullLoFore, PullBack), " " + text + " ");
    WriteHotLetter(x, y, text);
  }
  Platform::GotoXY(x, y);
}

void Session::CloseSub() {
  if (boxDrawn_) {  // the junctions on the bar's bottom edge become plain line again
    PutBoxChar(subX1_, PullBarY + 2, junctions_.horizontal);
    PutBoxChar(subX2_, PullBarY + 2, junctions_.horizontal);
  }
  const int below = PullBarY + 1 + 2 * Lines();
  WinVRK::PartRestoreScreen(PullScreenNo, PullBarX, below, LastColumn, LastRow, PullBarX, below);
  // A box moved left past the bar's left column leaves that part behind otherwise.
  if (boxDrawn_ && subX1_ < PullBarX) {
    WinVRK::PartRestoreScreen(PullScreenNo, subX1_, subY1_, PullBarX - 1, std::min(subY2_, LastRow),
                              subX1_, subY1_);
  }
  if (PullStyle > 0 && boxDrawn_ && subX2_ >= BarEdge()) {
    const int c = BarEdge() + 1;
    if (c <= LastColumn)
      WinVRK::PartRestoreScreen(PullScreenNo, c, PullBarY + 2, LastColumn, PullBarY + 2, c,
                                PullBarY + 2);
    PutBoxChar(BarEdge(), PullBarY + 2, junctions_.bottomRight);
  }
  // A box starting on the bar's column, or moved left of it, covered the bar's corner.
  if (PullStyle > 0 && boxDrawn_ && subX1_ <= PullBarX)
    PutBoxChar(PullBarX, PullBarY + 2, junctions_.bottomLeft);
  parsed_.Entries[main_].LastSub = sub_;
}

}  // namespace PullVRK::Detail
