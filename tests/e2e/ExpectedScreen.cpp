/*
 * Turns a snapshot of video memory into the Screen a terminal should show, cell by cell. Each pair
 * of character and attribute bytes becomes a glyph with a look, and the depth decides whether the
 * attribute is expressed in colours or in monochrome looks. The cursor is carried over, with its
 * visibility taken from its shape.
 */
#include "ExpectedScreen.h"

#include <array>

#include <vrk/platform/Cp437.h>
#include <vrk/platform/Palette.h>
#include <vrk/platform/ScreenGeometry.h>
#include <vrk/platform/Video.h>

namespace VrkE2e {

namespace {

// Takes 16 to 255 only: a lower index would make i negative and read before Levels. Index 196
// gives i = 180, so levels 5, 0, 0 and FF0000; 232 is grey 8 and 255 grey 238.
std::uint32_t Xterm256Rgb(int index) {
  static constexpr std::uint32_t Levels[] = {0, 95, 135, 175, 215, 255};
  if (index >= 232) {
    std::uint32_t grey = 8 + 10 * (index - 232);
    return grey << 16 | grey << 8 | grey;
  }
  int i = index - 16;
  return Levels[i / 36] << 16 | Levels[i / 6 % 6] << 8 | Levels[i % 6];
}

int SquaredDistance(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (int shift : {16, 8, 0}) {
    int d = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
    sum += d * d;
  }
  return sum;
}

// The xterm 256-colour entry (16 to 255) nearest to a 24-bit colour.
int Nearest256(std::uint32_t rgb) {
  int best = 16;
  // A tie keeps the lower index, as only a strictly smaller distance replaces best.
  for (int i = 17; i < 256; ++i)
    if (SquaredDistance(Xterm256Rgb(i), rgb) < SquaredDistance(Xterm256Rgb(best), rgb)) best = i;
  return best;
}

// ANSI numbers its colours red-green-blue, the PC blue-green-red; bit 3 is the bright half.
std::uint32_t AnsiIndex(int pcColour) {
  // PC blue, 1, becomes 4; its bright half, 9, becomes 4 + 8 = 12.
  static constexpr int Ansi[] = {0, 4, 2, 6, 1, 5, 3, 7};
  return static_cast<std::uint32_t>(Ansi[pcColour & 7] + (pcColour & 8));
}

Colour PcColour(int pcColour, Depth depth) {
  std::uint32_t rgb = Platform::PcPalette[pcColour];
  switch (depth) {
    case Depth::TrueColor:
      return {Colour::Rgb, rgb};
    case Depth::Colors256: {
      // Built once, on first use, since each entry takes a search through 240 colours.
      static const std::array<int, 16> nearest = [] {
        std::array<int, 16> table{};
        for (int c = 0; c < 16; ++c) table[c] = Nearest256(Platform::PcPalette[c]);
        return table;
      }();
      return {Colour::Indexed, static_cast<std::uint32_t>(nearest[pcColour])};
    }
    case Depth::Colors16:
      return {Colour::Indexed, AnsiIndex(pcColour)};
    case Depth::Monochrome:
      break;
  }
  return {};
}

// Attribute 9E hex gives foreground 14, background 1 and blink. In monochrome both colours stay
// default, and a blank look hides the character whatever it is.
Cell ExpectedCell(std::uint8_t ch, std::uint8_t attr, Depth depth) {
  Cell cell;
  cell.glyph = Platform::Cp437ToUnicode(ch);
  if (cell.glyph == 0) cell.glyph = U' ';
  if (depth == Depth::Monochrome) {
    Platform::MonoLook look = Platform::MonoLookOf(attr);
    if (look.blank) {
      cell.glyph = U' ';
      return cell;
    }
    cell.bold = look.bright;
    cell.underline = look.underline;
    cell.blink = look.blink;
    cell.reverse = look.reverse;
    return cell;
  }
  cell.fg = PcColour(attr & 0x0F, depth);
  cell.bg = PcColour(attr >> 4 & 0x07, depth);
  cell.blink = (attr & 0x80) != 0;
  return cell;
}

}  // namespace

Screen ExpectedScreen(const VrkTest::Snapshot& video, Depth depth) {
  Screen screen;
  for (int row = 1; row <= Rows; ++row)
    for (int column = 1; column <= Columns; ++column) {
      std::size_t offset = static_cast<std::size_t>(Platform::CellOffset(column, row));
      screen.At(column, row) = ExpectedCell(video.cells[offset], video.cells[offset + 1], depth);
    }
  Platform::CursorState cursor{video.column, video.row, video.top, video.bottom};
  screen.cursor = {video.column, video.row, cursor.shape() != Platform::CursorState::Hidden};
  return screen;
}

}  // namespace VrkE2e
