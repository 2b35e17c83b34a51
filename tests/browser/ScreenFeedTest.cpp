// The screen's messages, from the presenter's frames through the back end: a tab that draws
// from them alone, as the page does, shows what the rasteriser draws of the machine, and after
// the first screen gets only what changed.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <vrk/platform/Video.h>

#include "RecordingChannel.h"
#include "platform/Presenter.h"
#include "platform/browser/BrowserBackend.h"
#include "platform/browser/ScreenFeed.h"
#include "platform/raster/Display.h"
#include "platform/raster/Looks.h"
#include "platform/raster/Raster.h"

namespace {

using namespace Platform;
using Browser::ScreenFeed;
using VrkBrowserTest::RecordingChannel;

// Plays a browser tab in C++ and compares its picture with the rasteriser's. Tests change video
// memory or call the video BIOS, Present lets the back end send what changed into the recording
// channel, and Tab decodes those messages into its own copy of the screen. Draw then turns that
// copy into pixels without looking at the machine, so information lacking in a message shows up as
// differing pixels. A tab must take a display message before it draws, as the glyphs, colours and
// cell size come from there.
unsigned At16(const std::string& m, std::size_t at) {
  return static_cast<std::uint8_t>(m[at]) | static_cast<std::uint8_t>(m[at + 1]) << 8;
}
// Colours come high byte first, unlike the 16-bit values: bytes 12 34 56 (hex) give 0x123456.
std::uint32_t At24(const std::string& m, std::size_t at) {
  return static_cast<std::uint8_t>(m[at]) << 16 | static_cast<std::uint8_t>(m[at + 1]) << 8 |
         static_cast<std::uint8_t>(m[at + 2]);
}

// A tab: keeps what the messages say and draws it as the page draws, in a given blink phase.
struct Tab {
  int w = 0, h = 0, repeat = 0, hz = 0;
  std::vector<unsigned> glyphs;
  struct Ink {
    std::uint32_t fg, bg, cursor;
    bool underline;
  };
  std::vector<Ink> inks;
  std::array<std::uint8_t, VideoBytes> video{};
  int column = 0, row = 0, from = -1, to = -1;

  void Take(const std::string& m) {
    switch (m[0]) {
      case 'D': {
        w = m[1], h = m[2], repeat = m[3], hz = m[4];
        std::size_t at = 5;
        glyphs.clear();
        // Each glyph line takes two bytes, low byte first, and each code has h lines. With h = 16
        // that is 4096 lines, or 8192 bytes.
        for (int i = 0; i < 256 * h; ++i, at += 2) glyphs.push_back(At16(m, at));
        inks.clear();
        // Each attribute takes ten bytes: three colours of three bytes and the underline flag.
        for (int a = 0; a < 256; ++a, at += 10)
          inks.push_back({At24(m, at), At24(m, at + 3), At24(m, at + 6), m[at + 9] != 0});
        ASSERT_EQ(at, m.size());
        break;
      }
      case 'S':
        ASSERT_EQ(m.size(), 1u + VideoBytes + 4);
        std::copy(m.begin() + 1, m.begin() + 1 + VideoBytes, video.begin());
        Cursor(m, 1 + VideoBytes);
        break;
      case 'R':
        // Each run is a first cell, a count and then that many character and attribute pairs, so
        // one cell costs 4 + 2 = 6 bytes. Runs follow one another until the message ends.
        for (std::size_t at = 1; at < m.size();) {
          const unsigned first = At16(m, at), count = At16(m, at + 2);
          at += 4;
          ASSERT_LE(first + count, static_cast<unsigned>(ScreenCells));
          std::copy(m.begin() + at, m.begin() + at + count * 2, video.begin() + first * 2);
          at += count * 2;
        }
        break;
      case 'C':
        Cursor(m, 1);
        break;
      default:
        FAIL() << "a message of no known kind: " << m[0];
    }
  }
  void Cursor(const std::string& m, std::size_t at) {
    // The signed casts make the byte 0xFF read as -1 whether or not plain char is signed; Draw
    // shows no cursor when from is negative.
    column = m[at], row = m[at + 1], from = static_cast<std::int8_t>(m[at + 2]),
    to = static_cast<std::int8_t>(m[at + 3]);
  }
  Raster::Frame Draw(Raster::Phase phase) const {
    Raster::Frame f{w * ScreenColumns, h * repeat * ScreenRows, {}};
    f.pixels.resize(static_cast<std::size_t>(f.width) * f.height);
    for (int cell = 0; cell < ScreenCells; ++cell) {
      const std::uint8_t ch = video[cell * 2], attr = video[cell * 2 + 1];
      const Ink& ink = inks[attr];
      // Column and row count from 1 but cells from 0: column 17 of row 5 is cell 4 * 80 + 16 =
      // 336.
      const bool cursorHere = phase.cursor && from >= 0 && cell == (row - 1) * 80 + column - 1;
      for (int line = 0; line < h; ++line) {
        unsigned bits = glyphs[ch * h + line];
        if (ink.underline && line == h - 1) bits = (1u << w) - 1;
        // Blanking comes after the underline, so a blinking character's underline goes out with
        // it, and before the cursor, which has a phase of its own.
        if ((attr & 0x80) && !phase.characters) bits = 0;
        std::uint32_t fg = ink.fg;
        // The cursor's lines are glyph lines, compared before repeat stretches them. The mask
        // fills the cell's width: w = 8 gives 0xFF.
        if (cursorHere && line >= from && line <= to) bits = (1u << w) - 1, fg = ink.cursor;
        // The leftmost pixel is bit w - 1, and each glyph line is drawn repeat times to reach the
        // full cell height.
        for (int r = 0; r < repeat; ++r)
          for (int x = 0; x < w; ++x)
            f.pixels[static_cast<std::size_t>((cell / 80) * h * repeat + line * repeat + r) *
                         f.width +
                     (cell % 80) * w + x] = (bits >> (w - 1 - x)) & 1 ? fg : ink.bg;
      }
    }
    return f;
  }
};

// Every code in a spread of attributes, blinking and underlined ones among them.
void FillEveryCode() {
  auto video = VideoMemory();
  for (int cell = 0; cell < ScreenCells; ++cell) {
    video[cell * 2] = static_cast<std::uint8_t>(cell);
    // Adding cell / 256 shifts the pairing on each pass through the codes: code 0 gets attribute 0
    // at cell 0, but 1 at cell 256.
    video[cell * 2 + 1] = static_cast<std::uint8_t>(cell * 7 + cell / 256);
  }
}

void PlaceCursor(int column, int row, int top, int bottom) {
  Registers r;
  r.AH = 0x02;
  r.SetBX(0);
  // The BIOS counts from 0, with the row in the high byte: column 17, row 5 becomes 0x0410.
  r.SetDX(static_cast<std::uint16_t>((row - 1) << 8 | (column - 1)));
  VideoBios(r);
  r.AH = 0x01;
  r.SetCX(static_cast<std::uint16_t>(top << 8 | bottom));
  VideoBios(r);
}

class ScreenFeedTest : public ::testing::Test {
 protected:
  RecordingChannel channel;
  std::unique_ptr<Browser::BrowserBackend> backend;
  void PowerOn(const MachineConfig& config = {}) {
    // Without this, make_unique would build the new back end while the old one still held the
    // channel.
    backend.reset();  // the one before lets go of the channel first
    backend = std::make_unique<Browser::BrowserBackend>(channel, config);
    Platform::PowerOn(config, *backend);
    channel.Take();
  }
  // The program waits: what the presenter's frame made the back end send.
  std::vector<std::string> Present() {
    ThePresenter().Present();
    return channel.Take();
  }
  void Take(Tab& tab, const std::vector<std::string>& messages) {
    for (const std::string& m : messages) tab.Take(m);
  }
  void ExpectTabDrawsTheMachine(const Tab& tab) {
    const Raster::Display display = Raster::MachineDisplay();
    const Raster::CellFont font = Raster::LoadConsoleFont(display.cellHeight);
    for (int p = 0; p < 4; ++p) {
      // The two low bits of p give all four combinations of the phase's two flags.
      const Raster::Phase phase{(p & 1) != 0, (p & 2) != 0};
      Raster::Looks looks;
      Raster::MachineLooks(display, phase, looks);
      const Raster::Frame expected = Raster::DrawScreen(display, font, looks);
      const Raster::Frame shown = tab.Draw(phase);
      ASSERT_EQ(shown.width, expected.width);
      ASSERT_EQ(shown.height, expected.height);
      // Differences are counted so that a bad picture gives one failure per phase, not one per
      // pixel.
      int differ = 0;
      for (std::size_t i = 0; i < expected.pixels.size(); ++i)
        differ += shown.pixels[i] != expected.pixels[i];
      EXPECT_EQ(differ, 0) << "phase " << p;
    }
  }
};

TEST_F(ScreenFeedTest, ATabDrawsWhatTheRasteriserDrawsOnEveryAdapter) {
  struct Case {
    Adapter adapter;
    std::uint8_t mode;
  };
  for (const Case c : {Case{Adapter::VGA, 3}, Case{Adapter::MDA, 7}, Case{Adapter::CGA, 3},
                       Case{Adapter::EGAColor, 3}, Case{Adapter::MCGA, 3}}) {
    SCOPED_TRACE(static_cast<int>(c.adapter));
    PowerOn({.adapter = c.adapter, .videoMode = c.mode});
    FillEveryCode();
    PlaceCursor(17, 5, 0, 7);
    Tab tab;
    Present();
    Take(tab, channel.Connect());
    ExpectTabDrawsTheMachine(tab);
  }
}

TEST_F(ScreenFeedTest, AfterTheFirstScreenOnlyChangedCellsAndTheCursorGo) {
  PowerOn();
  Tab tab;
  Take(tab, channel.Connect());
  Take(tab, Present());
  EXPECT_TRUE(Present().empty()) << "nothing changed";

  VideoMemory()[CellOffset(10, 3)] = 'x';
  std::vector<std::string> changes = Present();
  ASSERT_EQ(changes.size(), 1u);
  // The kind byte, the run's four-byte header and one character with its attribute: 7 bytes.
  EXPECT_EQ(changes[0].size(), 1u + 4 + 2) << "one run of one cell";
  tab.Take(changes[0]);

  FillEveryCode();
  PlaceCursor(80, 25, 6, 7);
  for (const std::string& m : Present()) {
    EXPECT_TRUE(m[0] == 'R' || m[0] == 'C') << m[0];
    tab.Take(m);
  }
  ExpectTabDrawsTheMachine(tab);

  // A tab connecting now is greeted with the screen as it is, not as it began.
  Tab late;
  Take(late, channel.Connect());
  EXPECT_EQ(late.video, tab.video);
  ExpectTabDrawsTheMachine(late);
}

TEST_F(ScreenFeedTest, RunsJoinNearCellsAndLeaveFarOnesApart) {
  PowerOn();
  Present();
  auto video = VideoMemory();
  video[CellOffset(1, 1)] = 'a';
  // JoinGap unchanged cells lie between the two letters, so the joined run covers JoinGap + 2
  // cells, both ends included.
  video[CellOffset(1 + ScreenFeed::JoinGap + 1, 1)] = 'b';  // a gap of JoinGap: one run
  video[CellOffset(40, 1)] = 'c';                           // far on the same row: its own
  video[CellOffset(7, 9)] = 'd';                            // another row
  const std::vector<std::string> changes = Present();
  ASSERT_EQ(changes.size(), 1u);
  const std::string& runs = changes[0];
  ASSERT_EQ(runs.size(), 1u + (4 + (ScreenFeed::JoinGap + 2) * 2) + (4 + 2) + (4 + 2));
  EXPECT_EQ(At16(runs, 1), 0u);
  EXPECT_EQ(At16(runs, 3), static_cast<unsigned>(ScreenFeed::JoinGap + 2));
  // Skips the kind byte, the joined run and the one-cell run for 'c' to reach the run for 'd',
  // whose cell is 8 * 80 + 6 = 646.
  const std::size_t third = 1 + (4 + (ScreenFeed::JoinGap + 2) * 2) + (4 + 2);
  EXPECT_EQ(At16(runs, third), static_cast<unsigned>(8 * 80 + 6));
}

TEST_F(ScreenFeedTest, AModeSetSendsTheDisplayAndTheWholeScreenAgain) {
  PowerOn();
  Present();
  Registers r;
  r.AH = 0x00;
  r.AL = 7;
  VideoBios(r);
  const std::vector<std::string> changes = Present();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0][0], 'D');
  EXPECT_EQ(changes[1][0], 'S');
  Tab tab;
  // The display message has to be taken first, since it brings the glyphs and colours for the new
  // mode; this tab never had a greeting.
  for (const std::string& m : changes) tab.Take(m);
  ExpectTabDrawsTheMachine(tab);
}

}  // namespace
