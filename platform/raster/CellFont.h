// The 256 glyphs of code page 437 as a display adapter's character generator holds them:
// 8 pixels wide, as many lines high as the cell.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "PsfFont.h"

namespace Platform::Raster {

class CellFont {
 public:
  // Each code's glyph comes from the first face that has its character, sampled to 8 columns
  // and height lines; a character no face has draws as the first face's '?'. faces is not
  // empty.
  CellFont(std::span<const PsfFont> faces, int height);

  int Height() const { return height_; }
  // The glyph's line as 8 bits, the leftmost pixel in bit 7.
  std::uint8_t Row(std::uint8_t code, int line) const { return rows_[code * height_ + line]; }
  // The glyph's Height() lines, as Row gives them.
  const std::uint8_t* Glyph(std::uint8_t code) const { return &rows_[code * height_]; }

 private:
  int height_;
  std::vector<std::uint8_t> rows_;
};

// The Debian console fonts (console-data, console-setup-linux) whose faces are the PC's own,
// best first, for a cell of this many lines: the VGA's 8x16 face, the EGA's 8x14 and the
// CGA's 8x8, then the 8x16 face for what the smaller ones lack.
std::vector<std::string> ConsoleFaces(int height);
// A cell font from the console faces there are. Throws std::runtime_error naming the
// packages when none can be read.
CellFont LoadConsoleFont(int height);
// A cell font from one font file, whatever its own size. Throws std::runtime_error.
CellFont LoadFontFile(const std::string& path, int height);

}  // namespace Platform::Raster
