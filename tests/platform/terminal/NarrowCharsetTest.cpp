// Without UTF-8 the renderer sends only ASCII: the line characters through the terminal's
// alternate character set where terminfo gives one, everything else as its nearest ASCII.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include <vrk/platform/Cp437.h>
#include <vrk/platform/ScreenGeometry.h>

#include "VtScreen.h"
#include "platform/terminal/Renderer.h"
#include "platform/terminal/TermInfo.h"

namespace {

using Platform::CellOffset;
using Platform::CursorState;
using Platform::TerminalOutput::Charset;
using Platform::TerminalOutput::ColorDepth;
using Platform::TerminalOutput::Renderer;
using Video = std::array<std::uint8_t, Platform::VideoBytes>;

constexpr CursorState NoCursor{1, 1, 0x20, 7};

// xterm designates the line set into G0; vt100, screen and tmux shift to G1 (enacs sets it).
const Charset XtermLines{false, "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", "\x1b(0",
                         "\x1b(B", ""};
const Charset ShiftedLines{false, "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", "\x0e",
                           "\x0f", "\x1b(B\x1b)0"};
const Charset NoLines{false, "", "", "", ""};

// Rows of code page 437 text, written as UTF-8, from row 1; each character one cell.
void Write(Video& video, const std::vector<std::string>& rows, std::uint8_t attr = 0x17) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::string_view text = rows[r];
    for (int column = 1; !text.empty(); ++column) {
      Platform::Utf8Char c = Platform::NextUtf8(text);
      int at = CellOffset(column, static_cast<int>(r) + 1);
      video[at] = Platform::UnicodeToCp437(c.character).value_or('?');
      video[at + 1] = attr;
      text.remove_prefix(c.length);
    }
  }
}

std::string Shown(const TerminalTest::VtScreen& vt, int row, int columns) {
  std::string text;
  for (char32_t c : vt.Row(row, columns)) Platform::AppendUtf8(text, c);
  return text;
}

const std::vector<std::string> Picture = {"╔══╤═╗ ┌─┬┐", "║é░│▓║ │Æ││", "╟──┼─╢ ├─┼┤",
                                          "╚══╧═╝ └─┴┘", "█▄±≥°πß ►↑¿"};

struct CharsetCase {
  const char* terminal;
  Charset charset;
  std::vector<std::string> shown;
};

void PrintTo(const CharsetCase& c, std::ostream* os) {
  *os << c.terminal;
}

// libvterm draws the line set's "z" as U+2A7E, its own look of "greater than or equal".
class NarrowCharset : public testing::TestWithParam<CharsetCase> {};

TEST_P(NarrowCharset, ShowsEveryCharacterInItsNearestLookWithAsciiBytesOnly) {
  Renderer renderer(ColorDepth::Colors16, true, GetParam().charset);
  Video video{};
  for (int at = 0; at < Platform::VideoBytes; at += 2) video[at + 1] = 0x07;
  Write(video, Picture);
  // Line characters in changing colours: the set is chosen again after each look.
  for (int column = 1; column <= 20; ++column) {
    video[CellOffset(column, 7)] = 0xC4;
    video[CellOffset(column, 7) + 1] = static_cast<std::uint8_t>(0x10 + column % 3);
  }
  std::string out;
  renderer.Render(video, NoCursor, out);
  for (char c : out) ASSERT_LT(static_cast<std::uint8_t>(c), 0x80) << testing::PrintToString(out);

  TerminalTest::VtScreen vt;
  vt.Feed(out);
  for (std::size_t row = 0; row < GetParam().shown.size(); ++row)
    EXPECT_EQ(Shown(vt, static_cast<int>(row) + 1, 11), GetParam().shown[row]) << row + 1;
  EXPECT_EQ(Shown(vt, 7, 20),
            GetParam().shown[1][0] == '|' ? std::string(20, '-') : "────────────────────");
  // The frame leaves the terminal in its normal set: what comes after is plain text.
  vt.Feed("\x1b[10;1Hqx");
  EXPECT_EQ(Shown(vt, 10, 2), "qx");

  // A change of one cell after another frame goes out in the right set too.
  video[CellOffset(2, 2)] = 0xB3;
  video[CellOffset(3, 2)] = 'q';
  out.clear();
  renderer.Render(video, NoCursor, out);
  vt.Feed(out);
  EXPECT_EQ(Shown(vt, 2, 4), GetParam().shown[1][0] == '|' ? "||q|" : "││q│");
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, NarrowCharset,
    testing::Values(
        CharsetCase{"xterm",
                    XtermLines,
                    {"┌──┬─┐ ┌─┬┐", "│e▒│▒│ │A││", "├──┼─┤ ├─┼┤", "└──┴─┘ └─┴┘", "▒▒±⩾°πs >^?"}},
        CharsetCase{"vt100",
                    ShiftedLines,
                    {"┌──┬─┐ ┌─┬┐", "│e▒│▒│ │A││", "├──┼─┤ ├─┼┤", "└──┴─┘ └─┴┘", "▒▒±⩾°πs >^?"}},
        CharsetCase{"no acsc",
                    NoLines,
                    {"+==+=+ +-++", "|e:|#| |A||", "+--+-+ +-++", "+==+=+ +-++", "##+>ons >^?"}}),
    [](const testing::TestParamInfo<CharsetCase>& info) {
      std::string name = info.param.terminal;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

// Frame after frame of random edits, lines and letters mixed in changing colours, the
// terminal shows what a repaint from nothing shows: the set in use is never lost. Besides edits
// of spans, bands of rows move up or down (drawn as lines deleted and inserted), the screen's
// end turns to blanks and the whole screen is cleared (drawn as erases), each trying the
// renderer's other ways to the frame.
TEST_P(NarrowCharset, EditsReadBackAsARepaintDoes) {
  std::mt19937 random(11);
  auto pick = [&random](int n) { return static_cast<int>(random() % n); };
  static constexpr std::uint8_t Codes[] = {0xC4, 0xB3, 0xDA, 0xCD, 0xB1, 0xDB, 'q', 'x', ' ', 0x82};
  auto attr = [&pick] { return static_cast<std::uint8_t>(0x10 + pick(4)); };
  Video video{};
  auto edit = [&](int start, int length) {
    for (int cell = start; cell < std::min(Platform::ScreenCells, start + length); ++cell) {
      video[cell * 2] = Codes[pick(std::size(Codes))];
      video[cell * 2 + 1] = attr();
    }
  };
  auto blank = [&](int start, std::uint8_t look) {
    for (int cell = start; cell < Platform::ScreenCells; ++cell) {
      video[cell * 2] = ' ';
      video[cell * 2 + 1] = look;
    }
  };
  // Rows top to bottom take the rows by further down (up when negative); the rows left over
  // get new text.
  auto shift = [&](int top, int bottom, int by) {
    constexpr int Row = Platform::RowBytes;
    Video before = video;
    for (int row = top; row <= bottom; ++row) {
      int from = row + by;
      if (from >= 1 && from <= Platform::ScreenRows)
        std::copy_n(&before[(from - 1) * Row], Row, &video[(row - 1) * Row]);
      else
        edit((row - 1) * Platform::ScreenColumns, Platform::ScreenColumns);
    }
  };
  Renderer renderer(ColorDepth::Colors16, true, GetParam().charset);
  TerminalTest::VtScreen vt;
  for (int round = 0; round < 400; ++round) {
    switch (pick(8)) {
      case 0: {
        int top = 1 + pick(Platform::ScreenRows),
            bottom = top + pick(Platform::ScreenRows - top + 1);
        int by = (1 + pick(4)) * (pick(2) ? 1 : -1);
        shift(top, bottom, by);
        edit(pick(Platform::ScreenCells), 1 + pick(40));
        break;
      }
      case 1:
        blank(pick(Platform::ScreenCells), attr());
        edit(pick(Platform::ScreenCells), 1 + pick(200));
        break;
      case 2:
        blank(0, attr());
        edit(pick(Platform::ScreenCells), 1 + pick(400));
        break;
      default:
        edit(pick(Platform::ScreenCells), 1 + pick(120));
    }
    std::string out;
    renderer.Render(video, NoCursor, out);
    vt.Feed(out);
    Renderer fresh(ColorDepth::Colors16, true, GetParam().charset);
    TerminalTest::VtScreen repainted;
    std::string whole;
    fresh.Render(video, NoCursor, whole);
    repainted.Feed(whole);
    for (int row = 1; row <= Platform::ScreenRows; ++row)
      ASSERT_EQ(vt.Row(row), repainted.Row(row)) << "round " << round << ", row " << row;
  }
}

// Under UTF-8 the characters go out as themselves, and no set is switched.
TEST(NarrowCharset, Utf8SendsTheCharactersThemselves) {
  Charset utf8 = XtermLines;
  utf8.utf8 = true;
  Renderer renderer(ColorDepth::Colors16, true, utf8);
  Video video{};
  for (int at = 0; at < Platform::VideoBytes; at += 2) video[at + 1] = 0x07;
  Write(video, Picture);
  std::string out;
  renderer.Render(video, NoCursor, out);
  EXPECT_EQ(out.find("\x1b(0"), std::string::npos);
  TerminalTest::VtScreen vt;
  vt.Feed(out);
  for (std::size_t row = 0; row < Picture.size(); ++row)
    EXPECT_EQ(Shown(vt, static_cast<int>(row) + 1, 11), Picture[row]);
}

TEST(LocaleCharset, TheFirstLocaleVariableSetNamesIt) {
  using Platform::TerminalSetup::Utf8Locale;
  struct Case {
    const char *all, *ctype, *lang;
    bool utf8;
  };
  for (Case c :
       {Case{"C", "de_DE.UTF-8", "en_US.UTF-8", false}, Case{"", "de_DE.UTF-8", "C", true},
        Case{nullptr, nullptr, "en_US.utf8", true}, Case{nullptr, nullptr, "C.UTF-8", true},
        Case{nullptr, "POSIX", "en_US.UTF-8", false},
        Case{nullptr, nullptr, "en_US.ISO-8859-1", false},
        Case{nullptr, nullptr, nullptr, false}}) {
    EXPECT_EQ(Utf8Locale(c.all, c.ctype, c.lang), c.utf8)
        << (c.all ? c.all : "-") << " " << (c.ctype ? c.ctype : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

TEST(LocaleCharset, TermInfoGivesTheLineSetAndTheLocaleChoosesIt) {
  const char* savedTerm = std::getenv("TERM");
  const char* savedAll = std::getenv("LC_ALL");
  std::string term = savedTerm ? savedTerm : "", all = savedAll ? savedAll : "";
  setenv("TERM", "vt100", 1);
  setenv("LC_ALL", "C", 1);
  Charset vt100 = Platform::TerminalSetup::ReadTermInfo(1).charset;
  EXPECT_FALSE(vt100.utf8);
  EXPECT_NE(vt100.acsc.find("qq"), std::string::npos);
  EXPECT_EQ(vt100.enterAlternate, "\x0e");
  EXPECT_EQ(vt100.exitAlternate, "\x0f");
  EXPECT_EQ(vt100.enableAlternate, "\x1b(B\x1b)0");
  setenv("LC_ALL", "C.UTF-8", 1);
  EXPECT_TRUE(Platform::TerminalSetup::ReadTermInfo(1).charset.utf8);
  savedTerm ? setenv("TERM", term.c_str(), 1) : unsetenv("TERM");
  savedAll ? setenv("LC_ALL", all.c_str(), 1) : unsetenv("LC_ALL");
}

}  // namespace
