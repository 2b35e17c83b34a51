// Small PSF font files written by the tests: glyphs of chosen rows, a chosen Unicode table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VrkTest {

struct PsfGlyph {
  std::vector<std::uint8_t> rows;  // one byte a line (fonts 8 pixels wide)
  std::vector<char32_t> chars;     // the characters it draws, for the Unicode table
};

// A PSF 2 font of 8-pixel glyphs, with a Unicode table when any glyph names characters.
std::string Psf2Bytes(int height, const std::vector<PsfGlyph>& glyphs);
// The same glyph for every code of a table-less 256-glyph font.
std::vector<PsfGlyph> SameGlyph(std::vector<std::uint8_t> rows);

// A file in a folder of its own, removed with it.
class ScratchFile {
 public:
  explicit ScratchFile(const std::string& bytes);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string dir_, path_;
};

}  // namespace VrkTest
