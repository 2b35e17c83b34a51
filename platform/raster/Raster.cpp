#include "Raster.h"

#include <algorithm>
#include <new>

#include <vrk/platform/Palette.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform::Raster {

namespace {

bool LineDrawing(std::uint8_t code) {
  return code >= 192 && code <= 223;
}

// Pixels in two colours, fg where a line's bit is set and bg elsewhere: four at a time, each
// lane's bit tested by a compare, so that no pixel costs a branch.
class Pen {
 public:
  Pen(std::uint32_t fg, std::uint32_t bg) : fg_(fg), bg_(bg) {
#if defined(__SSE2__)
    paper_ = _mm_set1_epi32(static_cast<int>(bg));
    ink_ = _mm_set1_epi32(static_cast<int>(fg ^ bg));
#endif
  }
  // W pixels from W bits, the leftmost pixel highest.
  template <int W>
  void Line(unsigned bits, std::uint32_t* out) const {
#if defined(__SSE2__)
    const __m128i line = _mm_set1_epi32(static_cast<int>(bits));
    Four(line, _mm_setr_epi32(1 << (W - 1), 1 << (W - 2), 1 << (W - 3), 1 << (W - 4)), out);
    Four(line, _mm_setr_epi32(1 << (W - 5), 1 << (W - 6), 1 << (W - 7), 1 << (W - 8)), out + 4);
    if constexpr (W == 9) out[8] = bits & 1 ? fg_ : bg_;
#else
    for (int x = 0; x < W; ++x) out[x] = (bits >> (W - 1 - x)) & 1 ? fg_ : bg_;
#endif
  }

 private:
#if defined(__SSE2__)
  void Four(__m128i line, __m128i bits, std::uint32_t* out) const {
    const __m128i set = _mm_cmpeq_epi32(_mm_and_si128(line, bits), bits);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_xor_si128(paper_, _mm_and_si128(set, ink_)));
  }
  __m128i paper_, ink_;
#endif
  std::uint32_t fg_, bg_;
};

// A glyph's line as W bits: a nine-pixel cell's ninth is the eighth again for line drawing.
template <int W>
unsigned GlyphBits(std::uint8_t row, bool lineDrawing) {
  if constexpr (W == 9) return unsigned(row) << 1 | (lineDrawing ? row & 1u : 0u);
  return row;
}

// CGA snow's garbled line.
template <int W>
unsigned SnowBits(std::uint32_t snow, int line) {
  const unsigned noise = (snow ^ static_cast<unsigned>(line) * 0x9E3779B9u) * 0x85EBCA6Bu;
  return (noise >> 13) & ((1u << W) - 1);
}

// The cursor shows in the character's colour; on the monochrome display, where a reverse or
// blank cell's character is black, in the phosphor's green.
std::uint32_t CursorColour(const Display& display, const Ink& ink) {
  return display.mono && ink.fg == 0 ? PhosphorNormal : ink.fg;
}

// What drawing a cell's lines needs, worked out once for all its lines.
template <int W>
struct CellPens {
  CellPens(const Display& display, const CellFont& font, const CellLook& look)
      : ink(InkOf(display, look.attr)),
        pen(ink.fg, ink.bg),
        cursor(CursorColour(display, ink), ink.bg),
        glyph(font.Glyph(look.ch)),
        look(look),
        lineDrawing(LineDrawing(look.ch)) {}
  // The line's pixels; the underline is the last of height lines.
  void Line(int line, int height, std::uint32_t* out) const {
    constexpr unsigned all = (1u << W) - 1;
    if (line >= look.cursorFrom && line <= look.cursorTo) return cursor.Line<W>(all, out);
    unsigned bits =
        look.snow != 0 ? SnowBits<W>(look.snow, line) : GlyphBits<W>(glyph[line], lineDrawing);
    if (ink.underline && line == height - 1) bits = all;
    if (look.inkOff) bits = 0;
    pen.Line<W>(bits, out);
  }
  Ink ink;
  Pen pen, cursor;
  const std::uint8_t* glyph;
  const CellLook& look;
  bool lineDrawing;
};

// DrawCells for cells W pixels wide, known when compiled. The pixels go out line by line
// across the run, in the order they lie in memory; what the loop reads is held in locals, as
// the pixels it stores could otherwise be taken to change it.
template <int W>
void DrawCellsOf(const Display& display, const CellFont& font, int first, int count,
                 const CellLook* looks, std::uint32_t* origin, std::size_t width) {
  count = std::clamp(count, 0, ScreenColumns - first % ScreenColumns);  // the row's end at most
  // Room for a row's cells, as many made as the run has (they need no destruction).
  alignas(CellPens<W>) unsigned char room[ScreenColumns * sizeof(CellPens<W>)];
  auto* pens = reinterpret_cast<CellPens<W>*>(room);
  for (int i = 0; i < count; ++i) new (&pens[i]) CellPens<W>(display, font, looks[i]);
  const int height = display.cellHeight, repeats = display.lineRepeat;
  std::uint32_t* out = origin +
                       static_cast<std::size_t>(first / ScreenColumns) *
                           static_cast<std::size_t>(height * repeats) * width +
                       static_cast<std::size_t>(first % ScreenColumns) * W;
  for (int line = 0; line < height; ++line)
    for (int repeat = 0; repeat < repeats; ++repeat, out += width)
      for (int i = 0; i < count; ++i) pens[i].Line(line, height, out + i * W);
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

void DrawCells(const Display& display, const CellFont& font, int first, int count,
               const CellLook* looks, std::uint32_t* origin, std::size_t pitch) {
  if (display.cellWidth == 9)
    DrawCellsOf<9>(display, font, first, count, looks, origin, pitch);
  else
    DrawCellsOf<8>(display, font, first, count, looks, origin, pitch);
}

void DrawCells(const Display& display, const CellFont& font, int first, int count,
               const CellLook* looks, Frame& frame) {
  DrawCells(display, font, first, count, looks, frame.pixels.data(),
            static_cast<std::size_t>(frame.width));
}

void DrawCell(const Display& display, const CellFont& font, int cell, const CellLook& look,
              Frame& frame) {
  DrawCells(display, font, cell, 1, &look, frame);
}

Frame DrawScreen(const Display& display, const CellFont& font, const Looks& looks) {
  Frame frame{display.Width(), display.Height(), {}};
  frame.pixels.resize(static_cast<std::size_t>(frame.width) * frame.height);
  for (int row = 0; row < ScreenRows; ++row)
    DrawCells(display, font, row * ScreenColumns, ScreenColumns, &looks[row * ScreenColumns],
              frame);
  return frame;
}

}  // namespace Platform::Raster
