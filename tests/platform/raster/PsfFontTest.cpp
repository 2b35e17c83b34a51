#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PsfFile.h"
#include "platform/raster/CellFont.h"
#include "platform/raster/PsfFont.h"

namespace {

using Platform::Raster::CellFont;
using Platform::Raster::PsfFont;
using VrkTest::Psf2Bytes;
using VrkTest::PsfGlyph;
using VrkTest::ScratchFile;

// Glyph 0 is '?', glyph 1 the full block, glyph 2 'A' and the Greek capital alpha.
std::vector<PsfGlyph> Tabled() {
  return {{{0x3C, 0x42}, {U'?'}}, {{0xFF, 0xFF}, {U'█'}}, {{0x18, 0x24}, {U'A', U'Α'}}};
}

TEST(PsfFontTest, GlyphsAreFoundThroughTheUnicodeTable) {
  ScratchFile file(Psf2Bytes(2, Tabled()));
  PsfFont font = PsfFont::Load(file.Path());
  EXPECT_EQ(font.Width(), 8);
  EXPECT_EQ(font.Height(), 2);
  EXPECT_TRUE(font.Has(U'Α'));
  EXPECT_FALSE(font.Has(U'B'));
  EXPECT_TRUE(font.Pixel(U'A', 3, 0));  // 0x18
  EXPECT_FALSE(font.Pixel(U'A', 2, 0));
  EXPECT_TRUE(font.Pixel(U'Α', 2, 1));  // 0x24, the same glyph
  EXPECT_TRUE(font.Pixel(U'B', 1, 1));  // no glyph: '?', 0x42
  EXPECT_FALSE(font.Pixel(U'B', 0, 1));
}

TEST(PsfFontTest, DamagedFilesAreNamedAndRefused) {
  std::string good = Psf2Bytes(2, Tabled());
  std::string hugeGlyphs = good;
  hugeGlyphs[16 + 3] = '\x7F';  // glyph count near 2^31
  std::string tallGlyphs = good;
  tallGlyphs[24] = '\xFF';  // 255 lines, more than a glyph of 2 bytes holds
  const std::string cases[] = {
      "",
      "not a font at all, just some text",
      good.substr(0, 20),      // the header cut short
      good.substr(0, 32 + 3),  // the glyphs cut short
      hugeGlyphs,
      tallGlyphs,
      std::string("\x36\x04\x00\x10", 4) + std::string(100, '\0'),  // PSF 1 cut short
  };
  for (const std::string& bytes : cases) {
    ScratchFile file(bytes);
    try {
      PsfFont::Load(file.Path());
      ADD_FAILURE() << "loaded " << bytes.size() << " bytes";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(file.Path()), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(PsfFont::Load("/nonexistent/font.psf"), std::runtime_error);
}

TEST(CellFontTest, CodesTakeTheirGlyphsThroughCodePage437) {
  ScratchFile file(Psf2Bytes(2, Tabled()));
  CellFont font = Platform::Raster::LoadFontFile(file.Path(), 2);
  EXPECT_EQ(font.Row(219, 0), 0xFF);  // 219 is the full block
  EXPECT_EQ(font.Row('A', 0), 0x18);
  EXPECT_EQ(font.Row('B', 1), 0x42);  // a character the font lacks draws '?'
}

TEST(CellFontTest, FacesAreSampledToTheCellsHeight) {
  // Four lines, each a different pattern, in a table-less font.
  ScratchFile file(Psf2Bytes(4, VrkTest::SameGlyph({0x01, 0x02, 0x04, 0x08})));
  CellFont tall = Platform::Raster::LoadFontFile(file.Path(), 8);
  const std::uint8_t doubled[] = {0x01, 0x01, 0x02, 0x02, 0x04, 0x04, 0x08, 0x08};
  for (int line = 0; line < 8; ++line) EXPECT_EQ(tall.Row('x', line), doubled[line]) << line;
  CellFont small = Platform::Raster::LoadFontFile(file.Path(), 2);
  EXPECT_EQ(small.Row('x', 0), 0x01);
  EXPECT_EQ(small.Row('x', 1), 0x04);
}

TEST(CellFontTest, TheConsoleFontsGiveEveryCellHeight) {
  for (int height : {8, 14, 16}) {
    CellFont font = Platform::Raster::LoadConsoleFont(height);
    EXPECT_EQ(font.Height(), height);
    int lit = 0;
    for (int line = 0; line < height; ++line) lit += font.Row(219, line) == 0xFF;
    EXPECT_EQ(lit, height) << "full block at height " << height;
    EXPECT_EQ(font.Row(' ', height / 2), 0) << height;
  }
}

}  // namespace
