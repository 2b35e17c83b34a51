// The renderer's output, fed to a real terminal emulator, reads back as video memory.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <sstream>
#include <vector>

#include <vrk/platform/Cp437.h>

#include "VtScreen.h"
#include "platform/terminal/Palette.h"
#include "platform/terminal/Renderer.h"
#include "platform/terminal/TermInfo.h"

namespace {

using Platform::CellOffset;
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
      int at = CellOffset(column, row);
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

// Follows the look set through the SGR sequences of the renderer's output and finds an erase
// (EL or ED) sent while one is set that an erase does not reproduce on every terminal: bold,
// underline, blink or reverse, or a background colour when the terminal lacks back-colour
// erase (it fills with the default background instead).
std::string WrongErase(const std::string& out, bool backColorErase) {
  bool background = false;
  std::array<bool, 8> on{};  // SGR 1 to 7 in force
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] != '\x1b') continue;
    std::size_t end = i + 2;
    while (end < out.size() && !(out[end] >= 0x40 && out[end] <= 0x7E)) ++end;
    if (end >= out.size()) break;
    if (out[end] == 'm') {
      std::vector<int> p;
      std::stringstream in(out.substr(i + 2, end - i - 2));
      for (std::string n; std::getline(in, n, ';');) p.push_back(n.empty() ? 0 : std::stoi(n));
      if (p.empty()) p.push_back(0);
      for (std::size_t k = 0; k < p.size(); ++k) {
        int v = p[k];
        if (v == 0) {
          background = false;
          on.fill(false);
        } else if (v >= 1 && v <= 7) {
          on[v] = true;
        } else if (v >= 22 && v <= 27) {
          on[v - 20] = false;
          if (v == 22) on[1] = false;
        } else if ((v >= 40 && v <= 47) || (v >= 100 && v <= 107)) {
          background = true;
        } else if (v == 49) {
          background = false;
        } else if (v == 38 || v == 48) {  // an extended colour: skip its arguments
          if (v == 48) background = true;
          k += k + 1 < p.size() && p[k + 1] == 2 ? 4 : 2;
        }
      }
    } else if (out[end] == 'K' || out[end] == 'J') {
      if (on[1] || on[4] || on[5] || on[7])
        return "erase at byte " + std::to_string(i) + " with bold, underline, blink or reverse";
      if (background && !backColorErase)
        return "erase at byte " + std::to_string(i) + " over a background colour without bce";
    }
    i = end;
  }
  return "";
}

class RendererTest : public testing::TestWithParam<ColorDepth> {
 protected:
  bool backColorErase = true;
  Renderer renderer{GetParam(), backColorErase};
  VtScreen vt;
  Video video{};

  // Renders the frame and feeds it to the emulator; returns the bytes sent.
  std::string Frame(const CursorState& cursor = NormalCursor) {
    std::string out;
    renderer.Render(video, cursor, out);
    EXPECT_EQ(WrongErase(out, backColorErase), "");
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
        for (int c = column; c < column + 20; ++c) video[CellOffset(c + 1, row + 1) + 1] = attr;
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
            video[CellOffset(c + 1, r + 1)] = static_cast<std::uint8_t>('A' + pick(26));
            video[CellOffset(c + 1, r + 1) + 1] = attr;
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
  video[CellOffset(40, 12)] = 'X';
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

// Blanks of one attribute from (column, row) to (last, row), each row of the range.
void Blank(Video& video, int column, int row, int last, int lastRow, std::uint8_t attr,
           std::uint8_t ch = ' ') {
  for (int r = row; r <= lastRow; ++r)
    for (int c = column; c <= last; ++c) {
      video[CellOffset(c, r)] = ch;
      video[CellOffset(c, r) + 1] = attr;
    }
}

// Attributes whose blanks an erase leaves differently or not at all: plain, coloured, the
// monochrome reverse field, underline, blink, bright and the monochrome hidden ones.
constexpr std::uint8_t BlankAttributes[] = {0x07, 0x17, 0x4E, 0x70, 0x01, 0x87, 0x0F, 0x00, 0x1F};

// A screen of text in several colours, with blanks between the words.
void Text(Video& video) {
  for (int i = 0; i < 2000; ++i) {
    video[i * 2] = i % 7 == 6 ? ' ' : static_cast<std::uint8_t>('a' + i % 26);
    video[i * 2 + 1] = static_cast<std::uint8_t>(0x1E + i / 80 % 5 * 0x10);
  }
}

TEST_P(RendererTest, RowsClearedInSeveralColoursReadBack) {
  Text(video);
  Frame();
  int row = 1;
  for (std::uint8_t attr : BlankAttributes) {
    Blank(video, 1, row, 80, row, attr);
    Blank(video, 30, row + 1, 80, row + 1, attr, row % 2 ? ' ' : 0);  // the end of a row
    row += 2;
  }
  Frame();
  EXPECT_TRUE(ShowsVideo(vt, GetParam(), video));
  // And back to text over the erased rows.
  Text(video);
  Frame();
  EXPECT_TRUE(ShowsVideo(vt, GetParam(), video));
}

TEST_P(RendererTest, ARowEndingInBlanksOfAnotherAttributeReadsBack) {
  struct Case {
    std::uint8_t rest, end;
  };
  // The ends differ from the row's blanks in background, in foreground, in blink only, or are
  // the monochrome reverse field or underline after plain blanks, or the other way round.
  constexpr Case Cases[] = {{0x17, 0x47}, {0x17, 0x1E}, {0x17, 0x97}, {0x07, 0x70},
                            {0x07, 0x01}, {0x70, 0x07}, {0x00, 0x07}, {0x07, 0x0F}};
  for (const Case& c : Cases) {
    Text(video);
    Frame();
    for (int row = 1; row <= 25; ++row) {
      Blank(video, 20, row, 74 - row, row, c.rest);
      Blank(video, 75 - row, row, 80, row, c.end);
    }
    Frame();
    ASSERT_TRUE(ShowsVideo(vt, GetParam(), video)) << int(c.rest) << " then " << int(c.end);
  }
}

TEST_P(RendererTest, FullClearsReadBackWithFieldsOnThem) {
  for (std::uint8_t attr : BlankAttributes) {
    Text(video);
    Frame();
    Blank(video, 1, 1, 80, 25, attr);
    Blank(video, 10, 5, 40, 7, 0x70);  // a reverse field
    Blank(video, 10, 9, 40, 9, 0x01);  // an underlined one
    Frame();
    ASSERT_TRUE(ShowsVideo(vt, GetParam(), video)) << "cleared to " << int(attr);
    renderer.Invalidate();
    vt.Feed("\x1b[0;1;7;41m\x1b[2Jgarbage");
    Frame();
    ASSERT_TRUE(ShowsVideo(vt, GetParam(), video)) << "repainted in " << int(attr);
  }
}

// Rows top to bottom take the rows by further down (up when negative); those from off the
// screen get new text.
void MoveRows(Video& video, int top, int bottom, int by) {
  Video old = video;
  for (int row = top; row <= bottom; ++row) {
    int from = row + by;
    for (int i = 0; i < Platform::RowBytes; ++i)
      video[CellOffset(1, row) + i] = from >= 1 && from <= 25 ? old[CellOffset(1, from) + i]
                                      : i % 2                 ? 0x2F
                                                              : 'A' + (row + i) % 26;
  }
}

TEST_P(RendererTest, RowsThatMoveReadBackAndCostLittle) {
  struct Case {
    int top, bottom, by;
  };
  constexpr Case Cases[] = {{3, 22, 1},  {3, 22, -1}, {1, 25, 3},  {1, 25, -3}, {5, 25, 2},
                            {1, 20, -2}, {10, 12, 5}, {2, 24, -7}, {1, 1, 24},  {25, 25, -24},
                            {4, 20, 5},  {6, 21, -5}, {1, 24, 1}};
  for (const Case& c : Cases) {
    Text(video);
    for (int row = 1; row <= 25; ++row)
      video[CellOffset(1, row)] = static_cast<std::uint8_t>('0' + row);
    Frame();
    MoveRows(video, c.top, c.bottom, c.by);
    std::string out = Frame();
    ASSERT_TRUE(ShowsVideo(vt, GetParam(), video)) << c.top << ".." << c.bottom << " by " << c.by;
    // Each line inserted or deleted costs a row drawn at most, about 100 bytes.
    if (c.bottom - c.top >= 10) {
      EXPECT_LT(out.size(), 100u * 2 * std::abs(c.by) + 100)
          << c.top << ".." << c.bottom << " by " << c.by;
    }
  }
}

// Where erasing reproduces the blanks, a cleared screen goes out as one erase and a cleared row
// end as one; monochrome erases its plain blanks, colour those of any background.
TEST_P(RendererTest, ClearsGoOutAsErases) {
  bool mono = GetParam() == ColorDepth::Monochrome;
  std::uint8_t attr = mono ? 0x07 : 0x17;
  Text(video);
  Frame();
  Blank(video, 1, 1, 80, 25, attr);
  std::string screen = Frame();
  EXPECT_LT(screen.size(), 60u) << testing::PrintToString(screen);
  Text(video);
  Frame();
  Blank(video, 11, 12, 80, 12, attr);  // 70 blanks
  std::string row = Frame({12, 14, 6, 7});
  EXPECT_LT(row.size(), 60u) << testing::PrintToString(row);
  EXPECT_TRUE(ShowsVideo(vt, GetParam(), video));
  // The erase left the cursor where it started, a column before where it is wanted now.
  EXPECT_EQ(vt.CursorPos().row, 13);
  EXPECT_EQ(vt.CursorPos().col, 11);
}

TEST_P(RendererTest, RandomFramesMixingClearsAndTextReadBack) {
  std::mt19937 random(11);
  auto pick = [&random](int n) { return static_cast<int>(random() % n); };
  auto attr = [&] {
    return pick(3) == 0 ? static_cast<std::uint8_t>(pick(256)) : BlankAttributes[pick(9)];
  };
  Text(video);
  Frame();
  for (int round = 0; round < 120; ++round) {
    switch (pick(6)) {
      case 5: {  // a band of rows scrolled
        int top = 1 + pick(25), bottom = top + pick(26 - top);
        MoveRows(video, top, bottom, pick(2) ? 1 + pick(4) : -1 - pick(4));
        break;
      }
      case 0:  // all of the screen, or its end from some cell
        if (pick(2) == 0) {
          Blank(video, 1, 1, 80, 25, attr());
        } else {
          int row = 1 + pick(25), column = 1 + pick(80);
          std::uint8_t a = attr();
          Blank(video, column, row, 80, row, a);
          if (row < 25) Blank(video, 1, row + 1, 80, 25, a);
        }
        break;
      case 1: {  // the ends of some rows
        int row = 1 + pick(25), rows = 1 + pick(6);
        Blank(video, 1 + pick(80), row, 80, std::min(25, row + rows), attr(),
              pick(3) == 0 ? 0 : ' ');
        break;
      }
      case 2: {  // a box of blanks
        int row = 1 + pick(20), column = 1 + pick(60);
        Blank(video, column, row, column + pick(20), row + pick(5), attr());
        break;
      }
      case 3: {  // words of one colour
        int start = pick(2000), length = 1 + pick(300);
        std::uint8_t a = attr();
        for (int i = start; i < std::min(2000, start + length); ++i) {
          video[i * 2] = pick(5) == 0 ? ' ' : static_cast<std::uint8_t>('A' + pick(26));
          video[i * 2 + 1] = a;
        }
        break;
      }
      default:  // scattered cells
        for (int n = 0; n < 20; ++n) {
          int at = pick(2000) * 2;
          video[at] = static_cast<std::uint8_t>(pick(256));
          video[at + 1] = attr();
        }
        break;
    }
    CursorState cursor{1 + pick(80), 1 + pick(25), 6, 7};
    Frame(cursor);
    ASSERT_TRUE(ShowsVideo(vt, GetParam(), video)) << "after round " << round;
    ASSERT_EQ(vt.CursorPos().row, cursor.row - 1);
    ASSERT_EQ(vt.CursorPos().col, cursor.column - 1);
  }
}

TEST_P(RendererTest, WithoutBackColourEraseErasesOnlyOnTheDefaultBackground) {
  backColorErase = false;
  renderer = Renderer(GetParam(), backColorErase);
  std::mt19937 random(5);
  auto pick = [&random](int n) { return static_cast<int>(random() % n); };
  Text(video);
  Frame();
  for (int round = 0; round < 40; ++round) {
    std::uint8_t attr = BlankAttributes[pick(9)];
    if (round % 3 == 0)
      Blank(video, 1, 1, 80, 25, attr);
    else
      Blank(video, 1 + pick(80), 1 + pick(25), 80, 25, attr);
    if (round % 2) Text(video);
    if (round % 5 == 0) renderer.Invalidate();
    Frame();
    ASSERT_TRUE(ShowsVideo(vt, GetParam(), video)) << "round " << round;
  }
  // Monochrome blanks have the default background, so they are still erased.
  if (GetParam() == ColorDepth::Monochrome) {
    Text(video);
    Frame();
    Blank(video, 1, 1, 80, 25, 0x07);
    EXPECT_LT(Frame().size(), 30u);
  }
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

TEST(TermInfoRead, TellsWhetherErasesFillWithTheBackgroundColour) {
  const char* saved = std::getenv("TERM");
  std::string term = saved != nullptr ? saved : "";
  struct Case {
    const char* term;
    bool backColorErase;
  };
  for (Case c :
       {Case{"xterm", true}, Case{"linux", true}, Case{"screen", false}, Case{"vt100", false}}) {
    setenv("TERM", c.term, 1);
    Platform::TerminalSetup::TermInfo info = Platform::TerminalSetup::ReadTermInfo(1);
    EXPECT_TRUE(info.colors.has_value()) << c.term;
    EXPECT_EQ(info.backColorErase, c.backColorErase) << c.term;
  }
  setenv("TERM", "no-such-terminal-here", 1);
  EXPECT_FALSE(Platform::TerminalSetup::ReadTermInfo(1).backColorErase);
  if (saved != nullptr)
    setenv("TERM", term.c_str(), 1);
  else
    unsetenv("TERM");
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
