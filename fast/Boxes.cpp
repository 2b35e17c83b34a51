// Framed and filled boxes, horizontal lines and cleared rectangles.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/platform/ScreenGeometry.h>

namespace FastVRK {

using Platform::LowByte;

namespace {

struct BoxChars {
  char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

BoxChars CharsOf(int boxType) {
  switch (boxType) {
    case 0:
      return {' ', ' ', ' ', ' ', ' ', ' '};
    case 1:
      return {'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'};
    case 2:
      return {'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'};
    case 3:
      return {'\xD6', '\xB7', '\xD3', '\xBD', '\xC4', '\xBA'};
    case 4:
      return {'\xD5', '\xB8', '\xD4', '\xBE', '\xCD', '\xB3'};
    default: {
      char c = static_cast<char>(LowByte(boxType));
      return {c, c, c, c, c, c};
    }
  }
}

}  // namespace

std::string RepeatChar(int count, char ch) {
  int n = LowByte(count);
  return std::string(n >= 1 && n <= Platform::ScreenColumns ? n : 1, ch);
}

void ClearText(int x1, int y1, int x2, int y2, int f, int b) {
  x1 = LowByte(x1), y1 = LowByte(y1), x2 = LowByte(x2), y2 = LowByte(y2);
  x2 = std::min(x2, Platform::ScreenColumns);
  std::uint8_t a = Attr(f, b);
  std::string blanks = RepeatChar(x2 - x1 + 1, ' ');
  for (int row = y1; row <= y2; ++row) FastWrite(x1, row, a, blanks);
}

void Box(int x1, int y1, int x2, int y2, int f, int b, int boxType) {
  x1 = LowByte(x1), y1 = LowByte(y1), x2 = LowByte(x2), y2 = LowByte(y2);
  std::uint8_t a = Attr(f, b);
  BoxChars c = CharsOf(boxType);
  // A box one column wide (or with its columns reversed) has no edge between its corners:
  // a run there would spill one cell right of the box.
  bool edges = x2 - x1 >= 2;
  std::string edge = RepeatChar(x2 - x1 - 1, c.horizontal);
  FastWrite(x1, y1, a, std::string(1, c.topLeft));
  if (edges) FastWrite(x1 + 1, y1, a, edge);
  FastWrite(x2, y1, a, std::string(1, c.topRight));
  std::string side(1, c.vertical);
  for (int row = y1 + 1; row <= y2 - 1; ++row) {
    FastWrite(x1, row, a, side);
    FastWrite(x2, row, a, side);
  }
  FastWrite(x1, y2, a, std::string(1, c.bottomLeft));
  if (edges) FastWrite(x1 + 1, y2, a, edge);
  FastWrite(x2, y2, a, std::string(1, c.bottomRight));
}

// Only an inside of at least one cell is cleared: ClearText's one-cell rule would otherwise
// blank the right edge of a box two columns wide.
void FBox(int x1, int y1, int x2, int y2, int f, int b, int boxType) {
  Box(x1, y1, x2, y2, f, b, boxType);
  x1 = LowByte(x1), y1 = LowByte(y1), x2 = LowByte(x2), y2 = LowByte(y2);
  if (x2 - x1 >= 2 && y2 - y1 >= 2) ClearText(x1 + 1, y1 + 1, x2 - 1, y2 - 1, f, b);
}

void HorizLine(int x1, int x2, int y, int f, int b, int lineType) {
  int type = LowByte(lineType);
  char ch = type == 2 || type == 4 ? '\xCD' : '\xC4';
  x1 = LowByte(x1), x2 = LowByte(x2);
  FastWrite(std::min(x1, x2), y, Attr(f, b), RepeatChar(std::abs(x2 - x1) + 1, ch));
}

}  // namespace FastVRK
