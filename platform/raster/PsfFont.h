// A bitmap console font (PSF 1 or 2, gzip-compressed or not) with its Unicode map.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform::Raster {

class PsfFont {
 public:
  // Throws std::runtime_error naming the file when it cannot be read as a PSF font.
  static PsfFont Load(const std::string& path);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Whether the font has a glyph of its own for cp.
  bool Has(char32_t cp) const;
  // Whether pixel (x, y) of the glyph for cp is set; a code point without a glyph draws '?'.
  bool Pixel(char32_t cp, int x, int y) const;

 private:
  int Glyph(char32_t cp) const;
  int width_ = 8, height_ = 16, rowBytes_ = 1, glyphBytes_ = 16, glyphs_ = 0;
  std::vector<std::uint8_t> bitmaps_;
  std::unordered_map<char32_t, int> map_;
};

}  // namespace Platform::Raster
