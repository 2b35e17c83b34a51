// The glyph rasteriser: cells as the adapter draws them, in RGB pixels at its own resolution.
// The window back end and the PNG screenshots both draw through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CellFont.h"
#include "Display.h"
#include "Looks.h"

namespace Platform::Raster {

// The monochrome display's phosphor: normal and intense green.
constexpr std::uint32_t PhosphorNormal = 0x00AA00;
constexpr std::uint32_t PhosphorBright = 0x55FF55;

// Pixels as 0xRRGGBB, row after row.
struct Frame {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// An attribute's colours: the PC palette with blink in bit 7, or on a monochrome display
// its phosphor with the attribute's reverse, blank, intense and underline.
struct Ink {
  std::uint32_t fg, bg;
  bool underline;
};
Ink InkOf(const Display& display, std::uint8_t attr);

// Draws one cell into a frame of the display's size. A nine-pixel cell repeats the glyph's
// eighth column for the line-drawing codes 192 to 223, as the VGA and the MDA do, and shows
// the background there otherwise. The underline is the cell's last line; the cursor fills its
// lines in the character's colour.
void DrawCell(const Display& display, const CellFont& font, int cell, const CellLook& look,
              Frame& frame);
// Draws count cells of one row from cell first, looks[0] to looks[count - 1], as DrawCell
// draws each; none past the row's end.
void DrawCells(const Display& display, const CellFont& font, int first, int count,
               const CellLook* looks, Frame& frame);
// The same into pixels laid out as a frame's but pitch pixels from one line to the next, the
// screen's top left at origin.
void DrawCells(const Display& display, const CellFont& font, int first, int count,
               const CellLook* looks, std::uint32_t* origin, std::size_t pitch);
Frame DrawScreen(const Display& display, const CellFont& font, const Looks& looks);

}  // namespace Platform::Raster
