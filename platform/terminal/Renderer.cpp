#include "Renderer.h"

#include <algorithm>

#include "../Cp437.h"

namespace Platform::TerminalOutput {

namespace {

constexpr std::string_view Csi = "\x1b[";

std::string Move(int count, char final) {
  std::string s(Csi);
  if (count != 1) s += std::to_string(count);
  s += final;
  return s;
}

std::string Absolute(int row, int column) {
  std::string s(Csi);
  if (row != 1 || column != 1) s += std::to_string(row);
  if (column != 1) s.append(";").append(std::to_string(column));
  return s + "H";
}

int Offset(int row, int column) {
  return (row - 1) * 160 + (column - 1) * 2;
}

}  // namespace

Renderer::Renderer(ColorDepth depth) : palette_(depth) {
  for (int code = 0; code < 256; ++code)
    AppendUtf8(glyphs_[code], Cp437ToUnicode(static_cast<std::uint8_t>(code)));
}

void Renderer::Invalidate() {
  valid_ = false;
}

const std::string& Renderer::Glyph(std::uint8_t ch, std::uint8_t attr) const {
  return palette_.Of(attr).hidden ? glyphs_[' '] : glyphs_[ch];
}

void Renderer::Render(std::span<const std::uint8_t, VideoBytes> video, const CursorState& cursor,
                      std::string& out) {
  bool full = !valid_;
  if (full) {
    out += "\x1b[0m\x1b[H\x1b[2J";
    row_ = column_ = 1;
    attr_ = -1;
    shape_ = -1;
  }
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      int at = Offset(row, column);
      if (!full && video[at] == last_[at] && video[at + 1] == last_[at + 1]) continue;
      MoveTo(row, column, video, out);
      Draw(video[at], video[at + 1], out);
    }
  }
  std::copy(video.begin(), video.end(), last_.begin());
  valid_ = true;
  PlaceCursor(cursor, video, out);
}

void Renderer::Draw(std::uint8_t ch, std::uint8_t attr, std::string& out) {
  out += palette_.Change(attr_, attr);
  attr_ = attr;
  out += Glyph(ch, attr);
  ++column_;
}

// Moves the terminal's cursor by the cheapest of the absolute and relative moves, or by writing
// the unchanged cells in between again when they cost less and need no colour change.
void Renderer::MoveTo(int row, int column, std::span<const std::uint8_t, VideoBytes> video,
                      std::string& out) {
  if (row_ == row && column_ == column) return;
  std::string best = Absolute(row, column);
  auto consider = [&best](std::string move) {
    if (move.size() < best.size()) best = std::move(move);
  };
  bool known = row_ > 0 && column_ > 0;
  bool wrapping = column_ > ScreenColumns;  // only absolute moves and CR are safe here
  if (known && row_ == row) {
    consider(Move(column, 'G'));
    if (!wrapping && column > column_) consider(Move(column - column_, 'C'));
    if (!wrapping && column < column_) consider(Move(column_ - column, 'D'));
    if (column == 1) consider("\r");
  } else if (known && column == 1 && row > row_ && row - row_ <= 2) {
    consider(std::string("\r").append(row - row_, '\n'));
  } else if (known && !wrapping && column_ == column) {
    consider(row > row_ ? Move(row - row_, 'B') : Move(row_ - row, 'A'));
  }
  if (known && !wrapping && row_ == row && column > column_ &&
      Rewrite(row, column, video, best.size(), out))
    return;
  out += best;
  row_ = row;
  column_ = column;
}

// Writes the cells from the cursor up to column again if that takes at most budget bytes.
bool Renderer::Rewrite(int row, int column, std::span<const std::uint8_t, VideoBytes> video,
                       std::size_t budget, std::string& out) {
  std::size_t cost = 0;
  for (int c = column_; c < column; ++c) {
    int at = Offset(row, c);
    if (attr_ < 0 || !(palette_.Of(video[at + 1]) == palette_.Of(static_cast<std::uint8_t>(attr_))))
      return false;
    cost += Glyph(video[at], video[at + 1]).size();
    if (cost > budget) return false;
  }
  for (int c = column_; c < column; ++c)
    out += Glyph(video[Offset(row, c)], video[Offset(row, c) + 1]);
  column_ = column;
  return true;
}

void Renderer::PlaceCursor(const CursorState& cursor,
                           std::span<const std::uint8_t, VideoBytes> video, std::string& out) {
  CursorState::Shape shape = cursor.shape();
  if (shape != CursorState::Hidden) {
    MoveTo(std::clamp(cursor.row, 1, ScreenRows), std::clamp(cursor.column, 1, ScreenColumns),
           video, out);
  }
  if (shape == shape_) return;
  shape_ = shape;
  if (shape == CursorState::Hidden) {
    out += "\x1b[?25l";
  } else {
    // Steady underline for the normal cursor, steady block for the big one.
    out += shape == CursorState::Big ? "\x1b[2 q\x1b[?25h" : "\x1b[4 q\x1b[?25h";
  }
}

}  // namespace Platform::TerminalOutput
