// The renderer's output, fed to a real terminal emulator, reads back as video memory.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <sstream>

#include "Cp437.h"
#include "VtScreen.h"
#include "terminal/Palette.h"
#include "terminal/Renderer.h"
#include "terminal/TermInfo.h"

namespace {

using Platform::CursorState;
using Platform::VideoBytes;
using Platform::TerminalOutput::ColorDepth;
using Platform::TerminalOutput::Renderer;
using TerminalTest::VtCell;
using TerminalTest::VtScreen;
using Video = std::array<std::uint8_t, VideoBytes>;

constexpr CursorState NormalCursor{1, 1, 6, 7};
constexpr CursorState BigCursor{1, 1, 0, 7};
constexpr CursorState NoCursor{1, 1, 0x20, 7};

// The PC's colour numbers in ANSI order, as a 16-colour terminal numbers them.
int Ansi(int pc) {
  static constexpr int Order[] = {0, 4, 2, 6, 1, 5, 3, 7};
  return (pc & 8) + Order[pc & 7];
}

bool ColorIs(const VTermColor& c, ColorDepth depth, int pc) {
  std::uint32_t rgb = Platform::TerminalOutput::PcRgb(pc);
  switch (depth) {
    case ColorDepth::TrueColor:
      return VTERM_COLOR_IS_RGB(&c) && c.rgb.red == (rgb >> 16 & 0xFF) &&
             c.rgb.green == (rgb >> 8 & 0xFF) && c.rgb.blue == (rgb & 0xFF);
    case ColorDepth::Colors256: {
      static const auto nearest = [] {
        std::array<int, 16> n{};
        for (int i = 0; i < 16; ++i)
          n[i] = Platform::TerminalOutput::Nearest256(Platform::TerminalOutput::PcRgb(i));
        return n;
      }();
      return VTERM_COLOR_IS_INDEXED(&c) && c.indexed.idx == nearest[pc];
    }
    default:
      return VTERM_COLOR_IS_INDEXED(&c) && c.indexed.idx == Ansi(pc);
  }
}

// What the cell must look like: its glyph and colours with blink; on the monochrome adapter
// bright is bold, a light grey background reverse, 01h underline, and 00h, 08h, 80h, 88h
// show nothing.
std::string Mismatch(const VtCell& cell, ColorDepth depth, std::uint8_t ch, std::uint8_t attr) {
  bool mono = depth == ColorDepth::Monochrome;
  bool hidden = mono && (attr & 0x77) == 0;
  char32_t glyph = hidden ? U' ' : Platform::Cp437ToUnicode(ch);
  if (cell.ch != glyph) return "glyph";
  if (cell.blink != (!hidden && (attr & 0x80) != 0)) return "blink";
  if (!mono) {
    if (!ColorIs(cell.fg, depth, attr & 15)) return "foreground";
    if (!ColorIs(cell.bg, depth, attr >> 4 & 7)) return "background";
    if (cell.bold || cell.reverse || cell.underline) return "a monochrome attribute in colour";
    return "";
  }
  if (!VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) || !VTERM_COLOR_IS_DEFAULT_BG(&cell.bg))
    return "a colour in monochrome";
  if (cell.bold != (!hidden && (attr & 0x08) != 0)) return "bold";
  if (cell.reverse != ((attr & 0x70) == 0x70)) return "reverse";
  if (cell.underline != ((attr & 0x77) == 0x01)) return "underline";
  return "";
}

testing::AssertionResult ShowsVideo(const VtScreen& vt, ColorDepth depth, const Video& video) {
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      int at = (row - 1) * 160 + (column - 1) * 2;
      std::string wrong = Mismatch(vt.Cell(column, row), depth, video[at], video[at + 1]);
      if (!wrong.empty())
        return testing::AssertionFailure()
               << wrong << " differs at (" << column << ", " << row << "): code " << int(video[at])
               << ", attribute " << int(video[at + 1]) << ", terminal shows U+" << std::hex
               << unsigned(vt.Cell(column, row).ch);
    }
  }
  return testing::AssertionSuccess();
}

class RendererTest : public testing::TestWithParam<ColorDepth> {
 protected:
  Renderer renderer{GetParam(), true};
  VtScreen vt;
  Video video{};

  // Renders the frame and feeds it to the emulator; returns the bytes sent.
  std::string Frame(const CursorState& cursor = NormalCursor) {
    std::string out;
    renderer.Render(video, cursor, out);
    vt.Feed(out);
    return out;
  }
  void Fill(std::uint8_t ch, std::uint8_t attr) {
    for (int i = 0; i < VideoBytes; i += 2) {
      video[i] = ch;
      video[i + 1] = attr;
    }
  }
};

INSTANTIATE_TEST_SUITE_P(Depths, RendererTest,
                         testing::Values(ColorDepth::TrueColor, ColorDepth::Colors256,
                                         ColorDepth::Colors16, ColorDepth::Monochrome));

TEST_P(RendererTest, EveryCodeWithEveryAttributeReadsBack) {
  // Each of the 256 codes appears about eight times, and every attribute with it somewhere.
  for (int i = 0; i < 2000; ++i) {
    video[i * 2] = static_cast<std::uint8_t>(i);
    video[i * 2 + 1] = static_cast<std::uint8_t>(i * 37 + i / 256);
  }
  Frame();
  EXPECT_TRUE(ShowsVideo(vt, GetParam(), video));
}

TEST_P(RendererTest, RandomEditsKeepTheTerminalEqualToVideoMemory) {
  std::mt19937 random(7);
  auto pick = [&random](int n) { return static_cast<int>(random() % n); };
  Fill(' ', 0x07);
  Frame();
  for (int round = 0; round < 80; ++round) {
    switch (pick(4)) {
      case 0: {  // a run of random cells, possibly across rows
        int start = pick(2000), length = 1 + pick(200);
        for (int i = start; i < std::min(2000, start + length); ++i) {
          video[i * 2] = static_cast<std::uint8_t>(pick(256));
          video[i * 2 + 1] = static_cast<std::uint8_t>(pick(256));
        }
        break;
      }
      case 1: {  // a highlight bar: one attribute over part of a row
        int row = pick(25), column = pick(60), attr = pick(256);
        for (int c = column; c < column + 20; ++c) video[row * 160 + c * 2 + 1] = attr;
        break;
      }
      case 2: {  // scattered single cells
        for (int n = 0; n < 12; ++n) video[pick(2000) * 2 + pick(2)] = pick(256);
        break;
      }
      default: {  // text of one colour in a box
        int top = pick(20), left = pick(60), attr = pick(256);
        for (int r = top; r < top + 5; ++r)
          for (int c = left; c < left + 20; ++c) {
            video[r * 160 + c * 2] = static_cast<std::uint8_t>('A' + pick(26));
            video[r * 160 + c * 2 + 1] = attr;
          }
        break;
      }
    }
    CursorState cursor{1 + pick(80), 1 + pick(25), 6, 7};
    Frame(cursor);
    ASSERT_TRUE(ShowsVideo(vt, GetParam(), video)) << "after round " << round;
    ASSERT_EQ(vt.CursorPos().row, cursor.row - 1);
    ASSERT_EQ(vt.CursorPos().col, cursor.column - 1);
  }
}

TEST_P(RendererTest, OnlyWhatChangedGoesOut) {
  Fill(0xB0, 0x17);
  Frame();
  EXPECT_EQ(Frame(), "");
  video[(12 - 1) * 160 + (40 - 1) * 2] = 'X';
  std::string one = Frame();
  EXPECT_LT(one.size(), 24u) << testing::PrintToString(one);
  EXPECT_TRUE(ShowsVideo(vt, GetParam(), video));
}

TEST_P(RendererTest, NoControlByteReachesTheTerminal) {
  for (int i = 0; i < 2000; ++i) {
    video[i * 2] = static_cast<std::uint8_t>(i);
    video[i * 2 + 1] = static_cast<std::uint8_t>(i >> 3);
  }
  std::string out = Frame();
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto byte = static_cast<std::uint8_t>(out[i]);
    if (byte == 0x1B) {  // a control sequence: ESC [ parameters intermediates final
      ASSERT_EQ(out[i + 1], '[');
      for (i += 2; i < out.size() && !(out[i] >= 0x40 && out[i] <= 0x7E); ++i) {
      }
      continue;
    }
    ASSERT_TRUE((byte >= 0x20 && byte != 0x7F) || byte == '\r' || byte == '\n')
        << "byte " << int(byte) << " at " << i;
  }
}

TEST_P(RendererTest, CursorFollowsTheBiosCursor) {
  Fill(' ', 0x07);
  CursorState cursor = NormalCursor;
  cursor.column = 10;
  cursor.row = 5;
  Frame(cursor);
  EXPECT_EQ(vt.CursorPos().row, 4);
  EXPECT_EQ(vt.CursorPos().col, 9);
  EXPECT_TRUE(vt.cursorVisible);
  EXPECT_EQ(vt.cursorShape, VTERM_PROP_CURSORSHAPE_UNDERLINE);

  cursor = BigCursor;
  cursor.column = 80;
  cursor.row = 25;
  Frame(cursor);
  EXPECT_EQ(vt.CursorPos().row, 24);
  EXPECT_EQ(vt.CursorPos().col, 79);
  EXPECT_EQ(vt.cursorShape, VTERM_PROP_CURSORSHAPE_BLOCK);
  EXPECT_TRUE(vt.cursorVisible);

  Frame(NoCursor);
  EXPECT_FALSE(vt.cursorVisible);
  Frame(cursor);
  EXPECT_TRUE(vt.cursorVisible);
}

TEST_P(RendererTest, InvalidateRepaintsWhateverTheTerminalShows) {
  for (int i = 0; i < VideoBytes; ++i) video[i] = static_cast<std::uint8_t>(i * 13);
  Frame();
  vt.Feed("\x1b[0;1;7;41m\x1b[2Jgarbage\x1b[10;10Hmore");
  renderer.Invalidate();
  Frame();
  EXPECT_TRUE(ShowsVideo(vt, GetParam(), video));
}

TEST(ColorDepthChoice, FollowsNoColorColortermAndTerminfo) {
  using Platform::TerminalSetup::ChooseDepth;
  EXPECT_EQ(ChooseDepth("1", "truecolor", 256), ColorDepth::Monochrome);
  EXPECT_EQ(ChooseDepth("", "truecolor", 256), ColorDepth::TrueColor);
  EXPECT_EQ(ChooseDepth(nullptr, "24bit", 8), ColorDepth::TrueColor);
  EXPECT_EQ(ChooseDepth(nullptr, nullptr, 256), ColorDepth::Colors256);
  EXPECT_EQ(ChooseDepth(nullptr, nullptr, 8), ColorDepth::Colors16);
  EXPECT_EQ(ChooseDepth(nullptr, "truecolor", -1), ColorDepth::Monochrome);
  EXPECT_EQ(ChooseDepth(nullptr, nullptr, std::nullopt), ColorDepth::Colors16);
}

TEST(Palette256, PcColoursGoToTheirNearestXtermColours) {
  using Platform::TerminalOutput::Nearest256;
  EXPECT_EQ(Nearest256(0x000000), 16);   // black: the cube's corner
  EXPECT_EQ(Nearest256(0xFFFFFF), 231);  // white
  EXPECT_EQ(Nearest256(0xAAAAAA), 248);  // light grey: the grey ramp's 168
  EXPECT_EQ(Nearest256(0x555555), 240);  // dark grey: the ramp's 88
  EXPECT_EQ(Nearest256(0x0000AA), 19);   // blue: 0, 0, 175
  EXPECT_EQ(Nearest256(0xAA5500), 130);  // brown: 175, 95, 0
}

}  // namespace
