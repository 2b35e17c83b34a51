/*
 * Draws text screens into frames in memory and checks single pixels, without a window. DisplayOf
 * turns an adapter and mode into cell sizes, a font written to a scratch file is loaded at that
 * cell height, and DrawScreen paints an array of cell looks with it. Most tests fill the looks by
 * hand; the cursor test lets LooksOf derive them from video memory. Font and display must agree on
 * the cell height, so both come from the same Display wherever the adapter varies.
 */
#include <gtest/gtest.h>

#include <vrk/platform/Palette.h>

#include "PsfFile.h"
#include "platform/raster/Raster.h"

namespace {

using namespace Platform::Raster;
using Platform::Adapter;
using Platform::CursorState;

// Every glyph has its first and eighth columns set on every line.
CellFont Edges(int height) {
  // The file is written once and kept until the program ends, while each call loads it afresh at
  // the height asked for. 0x81 sets bits 7 and 0, the outer columns; as all 16 rows are alike,
  // sampling them down to 14 or 8 lines changes nothing.
  static VrkTest::ScratchFile file(
      VrkTest::Psf2Bytes(16, VrkTest::SameGlyph(std::vector<std::uint8_t>(16, 0x81))));
  return LoadFontFile(file.Path(), height);
}

// Puts the look in the top left cell, so pixel coordinates within the cell are also those of the
// frame. The other cells keep the default look, and their glyphs show edges too.
Frame OneCell(const Display& display, const CellLook& look) {
  Looks looks{};
  looks[0] = look;
  return DrawScreen(display, Edges(display.cellHeight), looks);
}

TEST(RasterTest, EachAdapterHasItsOwnResolution) {
  struct Case {
    Adapter adapter;
    std::uint8_t mode;
    int width, height, frameHz;
    bool mono;
  };
  // The sizes are 80 columns by 25 rows of cells: 720 is 80 x 9 and 640 is 80 x 8, while 400 is 25
  // x 16 and 350 is 25 x 14. The CGA reaches 400 with 8 font lines, each shown twice.
  const Case cases[] = {
      {Adapter::VGA, 3, 720, 400, 70, false},      {Adapter::MCGA, 3, 640, 400, 70, false},
      {Adapter::EGAColor, 3, 640, 350, 70, false}, {Adapter::CGA, 3, 640, 400, 60, false},
      {Adapter::MDA, 7, 720, 350, 70, true},       {Adapter::EGAMono, 7, 720, 350, 70, true},
      {Adapter::VGA, 7, 720, 400, 70, true},
  };
  for (const Case& c : cases) {
    Display d = DisplayOf(c.adapter, c.mode);
    Frame f = DrawScreen(d, Edges(d.cellHeight), Looks{});
    EXPECT_EQ(f.width, c.width) << static_cast<int>(c.adapter);
    EXPECT_EQ(f.height, c.height) << static_cast<int>(c.adapter);
    EXPECT_EQ(d.frameHz, c.frameHz);
    EXPECT_EQ(d.mono, c.mono);
  }
}

TEST(RasterTest, TheNinthColumnRepeatsTheEighthOnlyForLineDrawingCodes) {
  const Display vga = DisplayOf(Adapter::VGA, 3);
  const struct {
    std::uint8_t code;
    bool repeated;
  } cases[] = {{191, false}, {192, true}, {223, true}, {224, false}};
  // The codes lie on both sides of each end of the range 192 to 223. Attribute 0x1E is colour 14
  // on colour 1, so column 8 shows 14 where the set eighth column is repeated and 1 where it is
  // not.
  for (const auto& c : cases) {
    Frame f = OneCell(vga, {c.code, 0x1E});
    EXPECT_EQ(f.At(7, 5), Platform::PcPalette[14]) << int(c.code);
    EXPECT_EQ(f.At(8, 5), Platform::PcPalette[c.repeated ? 14 : 1]) << int(c.code);
    EXPECT_EQ(f.At(6, 5), Platform::PcPalette[1]) << int(c.code);
  }
  Frame ega = OneCell(DisplayOf(Adapter::EGAColor, 3), {192, 0x1E});
  EXPECT_EQ(ega.At(7, 5), Platform::PcPalette[14]);
  // Colour 7 is the ink of the neighbour's default look, whose own first column is set.
  EXPECT_EQ(ega.At(8, 5), Platform::PcPalette[7]) << "the next cell: eight-pixel cells end there";
}

TEST(RasterTest, ColoursAreThePcPaletteWithBrownAndBlinkIsNotBright) {
  const Display vga = DisplayOf(Adapter::VGA, 3);
  Frame f = OneCell(vga, {'x', 0xE6});  // brown on yellow-bg-with-blink
  // A literal value, since the other checks compare with PcPalette itself and would follow a
  // change in it.
  EXPECT_EQ(f.At(0, 0), 0xAA5500u);
  EXPECT_EQ(f.At(1, 0), Platform::PcPalette[6]);  // background 6 without bit 7
}

TEST(RasterTest, BlinkingCharactersVanishInTheOffHalf) {
  const Display vga = DisplayOf(Adapter::VGA, 3);
  // 0x9F is colour 15 on colour 1 with the blink bit; the third field marks the off half, in which
  // the whole cell, ninth column included, must be paper.
  Frame on = OneCell(vga, {'x', 0x9F, false});
  Frame off = OneCell(vga, {'x', 0x9F, true});
  EXPECT_EQ(on.At(0, 3), Platform::PcPalette[15]);
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 16; ++y) ASSERT_EQ(off.At(x, y), Platform::PcPalette[1]) << x << "," << y;
}

TEST(RasterTest, TheMonochromeAttributesInGreen) {
  const Display mda = DisplayOf(Adapter::MDA, 7);
  struct Case {
    std::uint8_t attr;
    std::uint32_t ink, paper;
    bool underline;
  } cases[] = {
      {0x07, PhosphorNormal, 0, false},
      {0x0F, PhosphorBright, 0, false},
      {0x01, PhosphorNormal, 0, true},
      {0x70, 0, PhosphorNormal, false},
      {0x00, 0, 0, false},
      {0x74, 0, PhosphorNormal, false},
  };
  for (const Case& c : cases) {
    Frame f = OneCell(mda, {'x', c.attr});
    EXPECT_EQ(f.At(0, 0), c.ink) << std::hex << int(c.attr);
    EXPECT_EQ(f.At(3, 0), c.paper) << std::hex << int(c.attr);
    EXPECT_EQ(f.At(3, 13), c.underline ? c.ink : c.paper) << std::hex << int(c.attr);
    EXPECT_EQ(f.At(3, 12), c.paper) << std::hex << int(c.attr);
  }
}

TEST(RasterTest, TheCursorCoversItsScanLinesScaledToTheCell) {
  struct Case {
    Adapter adapter;
    std::uint8_t mode, top, bottom;
    int from, to;  // -1: hidden
  } cases[] = {
      {Adapter::VGA, 3, 6, 7, 12, 15},      {Adapter::VGA, 3, 0, 7, 0, 15},
      {Adapter::EGAColor, 3, 6, 7, 10, 13}, {Adapter::CGA, 3, 6, 7, 6, 7},
      {Adapter::MDA, 7, 11, 12, 11, 12},    {Adapter::MDA, 7, 0, 12, 0, 12},
      {Adapter::VGA, 3, 0x20, 7, -1, -1},   {Adapter::VGA, 3, 9, 10, -1, -1},
      {Adapter::VGA, 3, 7, 6, -1, -1},
  };
  for (const Case& c : cases) {
    CursorState cursor;
    cursor.top = c.top;
    cursor.bottom = c.bottom;
    Display d = DisplayOf(c.adapter, c.mode);
    auto lines = CursorLinesOf(d, cursor);
    ASSERT_EQ(lines.has_value(), c.from >= 0) << int(c.top) << "-" << int(c.bottom);
    if (!lines) continue;
    EXPECT_EQ(lines->from, c.from) << int(c.top) << "-" << int(c.bottom);
    EXPECT_EQ(lines->to, c.to) << int(c.top) << "-" << int(c.bottom);
  }
}

TEST(RasterTest, TheCursorIsDrawnOnlyInItsVisibleHalf) {
  const Display vga = DisplayOf(Adapter::VGA, 3);
  std::vector<std::uint8_t> video(Platform::VideoBytes, 0);
  CursorState cursor;  // 6-7 at the top left
  Looks shown, hidden;
  // The span has a fixed extent, so the vector must hold exactly VideoBytes bytes.
  LooksOf(vga, std::span<const std::uint8_t, Platform::VideoBytes>(video.data(), video.size()),
          cursor, {true, true}, shown);
  LooksOf(vga, std::span<const std::uint8_t, Platform::VideoBytes>(video.data(), video.size()),
          cursor, {true, false}, hidden);
  EXPECT_EQ(shown[0].cursorFrom, 12);
  EXPECT_EQ(hidden[0].cursorFrom, -1);
  Frame f = DrawScreen(vga, Edges(16), shown);
  EXPECT_EQ(f.At(4, 11), 0u);  // black character 0 on black above it
  EXPECT_EQ(f.At(4, 12), 0u) << "in the character's colour, here black";
  cursor.column = 81;  // off the screen: drawn nowhere
  LooksOf(vga, std::span<const std::uint8_t, Platform::VideoBytes>(video.data(), video.size()),
          cursor, {true, true}, shown);
  // The array still held a cursor in cell 0 from the first call, so this also shows that LooksOf
  // clears old cursor lines.
  for (const CellLook& look : shown) EXPECT_EQ(look.cursorFrom, -1);
}

// Code c's glyph has every bit pattern on some line, and each code its own patterns: every
// pixel of the first 256 cells shows whether its bit of the glyph's line is set.
TEST(RasterTest, EveryPixelShowsItsGlyphBit) {
  const Adapter adapters[] = {Adapter::VGA, Adapter::EGAColor, Adapter::CGA, Adapter::MDA};
  for (const Adapter adapter : adapters) {
    const Display d = DisplayOf(adapter, adapter == Adapter::MDA ? 7 : 3);
    std::vector<VrkTest::PsfGlyph> glyphs(256);
    for (int code = 0; code < 256; ++code)
      for (int line = 0; line < d.cellHeight; ++line)
        glyphs[code].rows.push_back(static_cast<std::uint8_t>(code + line * 67));
    VrkTest::ScratchFile file(VrkTest::Psf2Bytes(d.cellHeight, glyphs));
    const CellFont font = LoadFontFile(file.Path(), d.cellHeight);
    Looks looks{};
    // Neighbours alternate between two attributes, so a pixel spilling into the next cell tends to
    // show.
    for (int cell = 0; cell < 256; ++cell)
      looks[cell] = {static_cast<std::uint8_t>(cell),
                     static_cast<std::uint8_t>(cell % 2 ? 0x1E : 0x0F)};
    const Frame f = DrawScreen(d, font, looks);
    for (int cell = 0; cell < 256; ++cell) {
      const Ink ink = InkOf(d, looks[cell].attr);
      const bool lineDrawing = cell >= 192 && cell <= 223;
      for (int y = 0; y < d.CellPixelHeight(); ++y) {
        const unsigned row = font.Row(static_cast<std::uint8_t>(cell), y / d.lineRepeat);
        for (int x = 0; x < d.cellWidth; ++x) {
          // Bit 7 is the leftmost pixel. Column 8 exists only in nine-pixel cells and copies bit 0
          // for the line-drawing codes; for the rest it is paper.
          const bool set = x < 8 ? (row >> (7 - x)) & 1 : lineDrawing && (row & 1);
          ASSERT_EQ(f.At((cell % 80) * d.cellWidth + x, (cell / 80) * d.CellPixelHeight() + y),
                    set ? ink.fg : ink.bg)
              << "adapter " << int(adapter) << ", code " << cell << ", pixel " << x << "," << y;
        }
      }
    }
  }
}

// The window draws each run of changed cells in one pass: a run must leave what its cells
// drawn one by one leave, whatever each shows (cursor, snow, blink, underline).
TEST(RasterTest, ARunOfCellsDrawsAsItsCellsOneByOne) {
  for (const Display& d :
       {DisplayOf(Adapter::VGA, 3), DisplayOf(Adapter::CGA, 3), DisplayOf(Adapter::MDA, 7)}) {
    const CellFont font = Edges(d.cellHeight);
    const CellLook run[] = {
        {'A', 0x1E},
        {0xC4, 0x07},                           // line drawing: the ninth column repeats
        {'x', 0x8F, true},                      // blinking, in the off half
        {'u', 0x01},                            // underlined on the monochrome display
        {'c', 0x70, false, 3, 5},               // the cursor over three lines
        {'s', 0x4E, false, -1, -1, 0x2468ACE},  // snow
        {0xDB, 0x0F, false, 0, 0},
    };
    // Cell 310 is row 3, column 70, so the seven cells end at column 76 and the run stays within
    // one row.
    const int count = static_cast<int>(std::size(run)), first = 3 * 80 + 70;
    Frame together{d.Width(), d.Height(),
                   std::vector<std::uint32_t>(std::size_t(d.Width()) * d.Height())};
    Frame alone = together;
    DrawCells(d, font, first, count, run, together);
    for (int i = 0; i < count; ++i) DrawCell(d, font, first + i, run[i], alone);
    // Whole frames are compared, so a run that paints outside its own cells fails as well.
    EXPECT_TRUE(together.pixels == alone.pixels) << d.Width() << "x" << d.Height();
    EXPECT_NE(together.At(70 * d.cellWidth, 3 * d.CellPixelHeight()), 0u) << "the run was drawn";
  }
}

TEST(RasterTest, TheCgaShowsEachLineTwice) {
  const Display cga = DisplayOf(Adapter::CGA, 3);
  Looks looks{};
  looks[0] = {'x', 0x1E};
  VrkTest::ScratchFile file(
      VrkTest::Psf2Bytes(8, VrkTest::SameGlyph({0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0})));
  Frame f = DrawScreen(cga, LoadFontFile(file.Path(), 8), looks);
  for (int y = 0; y < 16; ++y)
    EXPECT_EQ(f.At(2, y), Platform::PcPalette[(y / 2) % 2 ? 1 : 14]) << y;
}

}  // namespace
