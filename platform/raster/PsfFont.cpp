/*
 * Loads a PSF 1 or PSF 2 font into one block of bitmaps and a map from code points to glyph
 * numbers, then answers pixel queries from them. Load checks the header's sizes against the file's
 * length before it copies the bitmaps, then reads the Unicode table behind them. Pixel relies on
 * Glyph to settle on a glyph for any code point.
 */
#include "PsfFont.h"

#include <stdexcept>
#include <string_view>

#include <vrk/platform/Cp437.h>

#include "Gzip.h"

namespace Platform::Raster {

namespace {

// Sizes beyond any console font's are taken as a damaged file.
constexpr int MaxGlyphSide = 64;
constexpr std::size_t MaxFontBytes = 16 << 20;

// Needs four bytes from at on. The top byte is widened first, as shifting it as an int could reach
// the sign bit.
std::uint32_t Le32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

}  // namespace

PsfFont PsfFont::Load(const std::string& path) {
  std::vector<std::uint8_t> d = ReadGzip(path, MaxFontBytes);
  PsfFont font;
  std::size_t table = 0, header = 0;
  bool hasTable = false, psf2 = false;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    font.glyphs_ = (d[2] & 1) ? 512 : 256;
    // PSF 1 glyphs keep the default width of 8, one byte a line, so the height is also the glyph's
    // size in bytes.
    font.glyphBytes_ = font.height_ = d[3];
    hasTable = (d[2] & 6) != 0;
    header = 4;
  } else if (d.size() >= 32 && Le32(d, 0) == 0x864AB572) {
    psf2 = true;
    header = Le32(d, 8);
    hasTable = Le32(d, 12) & 1;
    std::uint32_t glyphs = Le32(d, 16), glyphBytes = Le32(d, 20);
    std::uint32_t height = Le32(d, 24), width = Le32(d, 28);
    if (glyphs > 65536 || glyphBytes > MaxFontBytes || height > MaxGlyphSide ||
        width > MaxGlyphSide)
      throw std::runtime_error(path + " has a damaged header");
    font.glyphs_ = static_cast<int>(glyphs);
    font.glyphBytes_ = static_cast<int>(glyphBytes);
    font.height_ = static_cast<int>(height);
    font.width_ = static_cast<int>(width);
    // Lines are padded to whole bytes: a width of 9 takes 2.
    font.rowBytes_ = (font.width_ + 7) / 8;
  } else {
    throw std::runtime_error(path + " is not a PSF font");
  }
  if (font.glyphs_ < 1 || font.width_ < 1 || font.height_ < 1 ||
      font.glyphBytes_ < font.rowBytes_ * font.height_)
    throw std::runtime_error(path + " has a damaged header");
  // The bitmaps end where the Unicode table begins: 256 glyphs of 16 bytes after a 4-byte header
  // put it at 4100.
  table = header + static_cast<std::size_t>(font.glyphs_) * font.glyphBytes_;
  if (header > d.size() || table > d.size()) throw std::runtime_error(path + " is cut short");
  font.bitmaps_.assign(d.begin() + static_cast<std::ptrdiff_t>(header),
                       d.begin() + static_cast<std::ptrdiff_t>(table));
  // Each pass reads one glyph's entries up to their terminator. A table that ends early keeps the
  // mappings read so far, and emplace leaves a repeated code point with its first glyph.
  for (int g = 0; hasTable && g < font.glyphs_ && table < d.size(); ++g) {
    bool sequence = false;  // combining sequences after the separator are not single glyphs
    while (table < d.size()) {
      if (psf2) {
        if (d[table] == 0xFF) {
          ++table;
          break;
        }
        if (d[table] == 0xFE) {
          sequence = true;
          ++table;
          continue;
        }
        std::string_view text(reinterpret_cast<const char*>(d.data()), d.size());
        const Utf8Char c = NextUtf8(text.substr(table));
        table += c.length;
        if (!sequence && c.state == Utf8Char::Whole) font.map_.emplace(c.character, g);
      } else {
        if (table + 1 >= d.size()) break;
        char32_t cp = d[table] | d[table + 1] << 8;
        table += 2;
        if (cp == 0xFFFF) break;
        if (cp == 0xFFFE)
          sequence = true;
        else if (!sequence)
          font.map_.emplace(cp, g);
      }
    }
  }
  return font;
}

bool PsfFont::Has(char32_t cp) const {
  // Without a map, code points number the glyphs directly.
  if (map_.empty()) return cp < static_cast<char32_t>(glyphs_);
  return map_.count(cp) != 0;
}

int PsfFont::Glyph(char32_t cp) const {
  if (map_.empty()) {
    if (cp < static_cast<char32_t>(glyphs_)) return static_cast<int>(cp);
    return '?' < glyphs_ ? '?' : 0;
  }
  auto it = map_.find(cp);
  if (it != map_.end()) return it->second;
  it = map_.find(U'?');
  // Glyph 0 is the last resort; it exists because Load rejects a font without glyphs.
  return it != map_.end() ? it->second : 0;
}

bool PsfFont::Pixel(char32_t cp, int x, int y) const {
  // x and y are not checked and must lie within the glyph. At width 9, pixel (8, 2) is in byte 2 *
  // 2 + 1 = 5 of the glyph, bit 7.
  std::size_t at = static_cast<std::size_t>(Glyph(cp)) * glyphBytes_ + y * rowBytes_ + x / 8;
  return (bitmaps_[at] >> (7 - x % 8)) & 1;
}

}  // namespace Platform::Raster
