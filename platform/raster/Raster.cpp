/*
 * Draws cells into an RGB frame. DrawScreen sizes the frame and calls DrawCell for each cell,
 * which takes its colours from InkOf and each line's pixels from GlyphBits, then applies
 * underline, blink and cursor.
 */
#include "Raster.h"

#include <vrk/platform/Palette.h>

namespace Platform::Raster {

namespace {

bool LineDrawing(std::uint8_t code) {
  return code >= 192 && code <= 223;
}

// A cell's line as cellWidth bits, the leftmost pixel highest.
unsigned GlyphBits(const Display& display, const CellFont& font, const CellLook& look, int line) {
  if (look.snow != 0) {
    // The noise depends only on the snow bits and the line, so redrawing the same look gives the
    // same pixels.
    unsigned noise = (look.snow ^ static_cast<unsigned>(line) * 0x9E3779B9u) * 0x85EBCA6Bu;
    return (noise >> 13) & ((1u << display.cellWidth) - 1);
  }
  unsigned bits = font.Row(look.ch, line);
  // A row of 0xFF becomes 0x1FF for a line-drawing code and 0x1FE for others.
  if (display.cellWidth == 9) bits = bits << 1 | (LineDrawing(look.ch) ? bits & 1 : 0);
  return bits;
}

// The cursor shows in the character's colour; on the monochrome display, where a reverse or
// blank cell's character is black, in the phosphor's green.
std::uint32_t CursorColour(const Display& display, const Ink& ink) {
  return display.mono && ink.fg == 0 ? PhosphorNormal : ink.fg;
}

}  // namespace

Ink InkOf(const Display& display, std::uint8_t attr) {
  // Bit 7 is left out of the background; blinking arrives through inkOff instead.
  if (!display.mono) return {PcPalette[attr & 0x0F], PcPalette[(attr >> 4) & 0x07], false};
  MonoLook look = MonoLookOf(attr);
  if (look.reverse) return {0x000000, PhosphorNormal, false};
  if (look.blank) return {0x000000, 0x000000, false};
  return {look.bright ? PhosphorBright : PhosphorNormal, 0x000000, look.underline};
}

void DrawCell(const Display& display, const CellFont& font, int cell, const CellLook& look,
              Frame& frame) {
  Ink ink = InkOf(display, look.attr);
  const int w = display.cellWidth;
  const unsigned all = (1u << w) - 1;
  int x0 = (cell % ScreenColumns) * w;
  int y0 = (cell / ScreenColumns) * display.CellPixelHeight();
  for (int line = 0; line < display.cellHeight; ++line) {
    unsigned bits = GlyphBits(display, font, look, line);
    if (ink.underline && line == display.cellHeight - 1) bits = all;
    // Comes after the underline, which blinks with the character, and before the cursor, which
    // stays visible over it.
    if (look.inkOff) bits = 0;
    std::uint32_t fg = ink.fg;
    // The default range of -1 to -1 matches no line, as lines start at 0.
    if (line >= look.cursorFrom && line <= look.cursorTo) {
      bits = all;
      fg = CursorColour(display, ink);
    }
    for (int repeat = 0; repeat < display.lineRepeat; ++repeat) {
      int y = y0 + line * display.lineRepeat + repeat;
      std::uint32_t* out = &frame.pixels[static_cast<std::size_t>(y) * frame.width + x0];
      for (int x = 0; x < w; ++x) out[x] = (bits >> (w - 1 - x)) & 1 ? fg : ink.bg;
    }
  }
}

Frame DrawScreen(const Display& display, const CellFont& font, const Looks& looks) {
  Frame frame{display.Width(), display.Height(), {}};
  frame.pixels.resize(static_cast<std::size_t>(frame.width) * frame.height);
  for (int cell = 0; cell < ScreenCells; ++cell) DrawCell(display, font, cell, looks[cell], frame);
  return frame;
}

}  // namespace Platform::Raster
