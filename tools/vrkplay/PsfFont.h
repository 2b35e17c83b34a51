// A PC-style bitmap console font (PSF 1 or 2, gzip-compressed or not) with its Unicode map.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace VrkPlay {

class PsfFont {
 public:
  // Throws std::runtime_error when the file cannot be read as a PSF font.
  static PsfFont Load(const std::string& path);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Whether pixel (x, y) of the glyph for cp is set; a code point without a glyph draws '?'.
  bool Pixel(char32_t cp, int x, int y) const;

 private:
  int Glyph(char32_t cp) const;
  int width_ = 8, height_ = 16, rowBytes_ = 1, glyphBytes_ = 16, glyphs_ = 0;
  std::vector<std::uint8_t> bitmaps_;
  std::unordered_map<char32_t, int> map_;
};

// The fonts vrkplay tries when none is given, in order: the PC's VGA font of Debian's
// console-data, which has every code page 437 glyph, then the VGA console font of
// console-setup-linux, which lacks some of the PC's symbols, blocks and shades (drawn as "?").
constexpr const char* DefaultFonts[] = {"/usr/share/consolefonts/default8x16.psf.gz",
                                        "/usr/share/consolefonts/Uni2-VGA16.psf.gz"};
// The first of DefaultFonts that exists, else the first.
std::string DefaultFont();

}  // namespace VrkPlay
