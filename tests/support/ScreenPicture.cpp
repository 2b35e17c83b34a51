/*
 * Turns UTF-8 pictures into code page 437 bytes, which are either checked against the live screen
 * or written into an expected one. Each glyph becomes one byte and so one cell, which keeps
 * columns aligned. The drawing methods of Expected all end in Put, and its snapshot must hold
 * cells before they are used.
 */
#include "ScreenPicture.h"

#include <gtest/gtest.h>

#include <vrk/platform/Cp437.h>
#include <vrk/platform/ScreenGeometry.h>

#include "ScreenChecks.h"

namespace VrkTest {

namespace {

// The bytes of the UTF-8 character that starts with this byte.
std::size_t Utf8Length(unsigned char lead) {
  // "╔" starts with 0xE2, which gives 3.
  return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

char32_t DecodeUtf8(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (bytes.size() == 1) return byte(0);
  // The shift leaves the payload bits of the lead byte. For "╔", bytes E2 95 94, the mask is 0x0F
  // and cp starts as 2; the next bytes add six bits each, giving 0x95 and then 0x2554.
  char32_t cp = byte(0) & (0x7F >> bytes.size());
  for (std::size_t i = 1; i < bytes.size(); ++i) cp = cp << 6 | (byte(i) & 0x3F);
  return cp;
}

}  // namespace

std::string Cp437(std::string_view glyphs) {
  std::string codes;
  for (std::size_t i = 0; i < glyphs.size();) {
    const std::string_view glyph = glyphs.substr(i, Utf8Length(glyphs[i]));
    const std::optional<std::uint8_t> code = Platform::UnicodeToCp437(DecodeUtf8(glyph));
    if (!code) ADD_FAILURE() << "no code page 437 code for \"" << glyph << "\" in " << glyphs;
    // The '?' holds the place of a glyph without a code, so the glyphs after it stay in their
    // columns.
    codes += static_cast<char>(code.value_or('?'));
    i += glyph.size();
  }
  return codes;
}

void ExpectPicture(int x, int y, std::initializer_list<std::string_view> rows, int attr) {
  for (std::string_view row : rows) ExpectText(x, y++, Cp437(row), attr);
}

void Expected::Put(int x, int y, std::uint8_t ch, std::uint8_t attr) {
  // A cell is its character byte followed by its attribute byte. The at calls throw when the
  // offset lies outside the snapshot.
  const std::size_t at = Platform::CellOffset(x, y);
  snap.cells.at(at) = ch;
  snap.cells.at(at + 1) = attr;
}

void Expected::Fill(int x1, int y1, int x2, int y2, std::uint8_t ch, std::uint8_t attr) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) Put(x, y, ch, attr);
}

void Expected::Text(int x, int y, const std::string& text, std::uint8_t attr) {
  for (std::size_t i = 0; i < text.size(); ++i)
    Put(x + static_cast<int>(i), y, static_cast<std::uint8_t>(text[i]), attr);
}

void Expected::Picture(int x, int y, std::initializer_list<std::string_view> rows,
                       std::uint8_t attr) {
  for (std::string_view row : rows) Text(x, y++, Cp437(row), attr);
}

void ExpectOwnLine(Expected& e, int x, int y, int width, std::uint8_t attr) {
  std::string line = RowText(y, x, width);
  // On a blank line the search gives npos, and npos + 1 is 0, so the whole line is erased and the
  // check below fails.
  line.erase(line.find_last_not_of(' ') + 1);
  EXPECT_FALSE(line.empty() || line[0] == ' ') << "a line starts at (" << x << ", " << y << ")";
  e.Text(x, y, line, attr);
}

}  // namespace VrkTest
