/*
 * Builds a PSF 2 font as a byte string and stores such bytes in a temporary folder, so that tests
 * can hand a font loader a real path.
 */
#include "PsfFile.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include <vrk/platform/Cp437.h>

namespace VrkTest {

namespace {

void Le32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

}  // namespace

std::string Psf2Bytes(int height, const std::vector<PsfGlyph>& glyphs) {
  bool table = false;
  for (const PsfGlyph& g : glyphs) table = table || !g.chars.empty();
  std::string out;
  // Eight 32-bit fields make the 32 bytes given as the header's size. Bytes per glyph equal the
  // height because a row of 8 pixels is one byte.
  for (std::uint32_t v :
       {0x864AB572u, 0u, 32u, table ? 1u : 0u, static_cast<std::uint32_t>(glyphs.size()),
        static_cast<std::uint32_t>(height), static_cast<std::uint32_t>(height), 8u})
    Le32(out, v);
  for (const PsfGlyph& g : glyphs)
    for (int line = 0; line < height; ++line)
      out += static_cast<char>(line < static_cast<int>(g.rows.size()) ? g.rows[line] : 0);
  if (!table) return out;
  for (const PsfGlyph& g : glyphs) {
    for (char32_t c : g.chars) Platform::AppendUtf8(out, c);
    // A glyph without characters still gets its end mark, so entry n of the table stays with glyph
    // n.
    out += '\xFF';
  }
  return out;
}

std::vector<PsfGlyph> SameGlyph(std::vector<std::uint8_t> rows) {
  return std::vector<PsfGlyph>(256, PsfGlyph{std::move(rows), {}});
}

ScratchFile::ScratchFile(const std::string& bytes) {
  dir_ = (std::filesystem::temp_directory_path() / "vrkfontXXXXXX").string();
  // On failure nothing is written and Path() stays empty.
  if (!mkdtemp(dir_.data())) return;
  path_ = dir_ + "/font.psf";
  std::ofstream(path_, std::ios::binary) << bytes;
}

ScratchFile::~ScratchFile() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

}  // namespace VrkTest
