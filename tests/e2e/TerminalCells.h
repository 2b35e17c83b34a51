// Screens as a terminal shows them: a glyph and its look in every cell, read from tmux's
// capture with attributes, or worked out from video memory for comparison.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace VrkE2e {

constexpr int Columns = 80;
constexpr int Rows = 25;

struct Colour {
  enum Kind { Default, Indexed, Rgb } kind = Default;
  std::uint32_t value = 0;  // the palette index or 0xRRGGBB
  bool operator==(const Colour&) const = default;
};

struct Cell {
  char32_t glyph = U' ';
  Colour fg, bg;
  bool bold = false, underline = false, blink = false, reverse = false;
  bool lineSet = false;  // drawn from the terminal's line-drawing set (between SO and SI)
  bool operator==(const Cell&) const = default;
};

struct Cursor {
  int column = 1, row = 1;  // 1-based
  bool visible = true;
  bool operator==(const Cursor&) const = default;
};

struct Screen {
  std::array<std::array<Cell, Columns>, Rows> cells{};
  Cursor cursor;
  Cell& At(int column, int row) { return cells[row - 1][column - 1]; }
  const Cell& At(int column, int row) const { return cells[row - 1][column - 1]; }
};

// Reads "x y visible" and then the rows of `capture-pane -p -e`: UTF-8 text with SGR
// sequences, and SO and SI around the characters drawn from the line-drawing set. Cells tmux leaves
// out at the ends of lines are blanks in the default look.
Screen ParseCapture(const std::string& capture);

// The glyphs of each row of `capture-pane -p -e`, whatever the pane's size, without the SGR.
std::vector<std::u32string> CaptureRows(const std::string& capture);

// "'A' (U+0041) fg #AA0000 bg 256:17 bold blink", for failure messages.
std::string Describe(const Cell& cell);
// Up to `limit` differing cells ("cell (12, 3): expected ... seen ..."), then the cursor;
// empty when the screens agree.
std::string Differences(const Screen& expected, const Screen& seen, int limit = 8);
// The screen's characters, one line per row, for failure messages.
std::string Text(const Screen& screen);

}  // namespace VrkE2e
