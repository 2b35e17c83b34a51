/*
 * Turns frames of a text screen into the messages a tab draws from, keeping the last frame's
 * cells, cursor and display as the state to compare with. Update stores the new frame first, then
 * answers with the full Greeting when the display changed, or with the differing runs and the
 * cursor. Greeting reads the same stored state, so a tab that connects between two frames starts
 * where the next Update's runs carry on. Glyphs and inks are sampled from cells the rasteriser
 * draws, so that the page shows the same shapes and colours.
 */
#include "ScreenFeed.h"

#include <algorithm>

#include <vrk/platform/ScreenGeometry.h>

#include "platform/raster/Looks.h"
#include "platform/raster/Raster.h"

namespace Platform::Browser {

namespace {

// A change of mode that leaves these fields alike needs no new 'D': its cells go out as runs.
bool SameDisplay(const Raster::Display& a, const Raster::Display& b) {
  return a.cellWidth == b.cellWidth && a.cellHeight == b.cellHeight &&
         a.lineRepeat == b.lineRepeat && a.frameHz == b.frameHz && a.mono == b.mono;
}

// Highest byte first, unlike Put16 and Put32: 0xAA5500 goes out as AA, 55, 00.
void Put24(std::string& out, std::uint32_t rgb) {
  out += static_cast<char>(rgb >> 16 & 0xFF);
  out += static_cast<char>(rgb >> 8 & 0xFF);
  out += static_cast<char>(rgb & 0xFF);
}

// One cell drawn by the rasteriser alone, at the top left of a frame of the display's size.
Raster::Frame OneCell(const Raster::Display& display, const Raster::CellFont& font,
                      const Raster::CellLook& look) {
  Raster::Frame frame{display.Width(), display.CellPixelHeight(), {}};
  frame.pixels.assign(static_cast<std::size_t>(frame.width) * frame.height, 0);
  Raster::DrawCell(display, font, 0, look, frame);
  return frame;
}

// Each code's lines as the rasteriser draws them, the ninth column's rule included: drawn in
// white on black on a colour display of the same cell, each lit pixel a set bit.
void PutGlyphs(std::string& out, Raster::Display display, const Raster::CellFont& font) {
  // The display is a copy, so the caller's keeps its mono. The test for a lit pixel below relies
  // on a background of 0.
  display.mono = false;
  for (int code = 0; code < 256; ++code) {
    const Raster::Frame cell = OneCell(display, font, {static_cast<std::uint8_t>(code), 0x0F});
    for (int line = 0; line < display.cellHeight; ++line) {
      // In a cell 9 pixels wide the leftmost pixel ends as bit 8 and the last column as bit 0.
      // Each font line is read from the first of its lineRepeat pixel rows.
      unsigned bits = 0;
      for (int x = 0; x < display.cellWidth; ++x)
        bits = bits << 1 | (cell.At(x, line * display.lineRepeat) != 0 ? 1u : 0u);
      Put16(out, bits);
    }
  }
}

// Each attribute's colours, and the cursor's colour as the rasteriser draws it over a blank.
void PutInks(std::string& out, const Raster::Display& display, const Raster::CellFont& font) {
  for (int attr = 0; attr < 256; ++attr) {
    const Raster::Ink ink = Raster::InkOf(display, static_cast<std::uint8_t>(attr));
    Raster::CellLook look{' ', static_cast<std::uint8_t>(attr)};
    // The cursor is put on the top font line, so that the pixel read at (0, 0) is the cursor's and
    // not the blank's background.
    look.cursorFrom = look.cursorTo = 0;
    Put24(out, ink.fg);
    Put24(out, ink.bg);
    Put24(out, OneCell(display, font, look).At(0, 0));
    out += static_cast<char>(ink.underline ? 1 : 0);
  }
}

}  // namespace

void Put16(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

ScreenFeed::ScreenFeed(const MachineConfig& config)
    : adapter_(config.adapter), display_(Raster::DisplayOf(config.adapter, config.videoMode)) {
  FontFor(display_.cellHeight);  // a missing font is said before the program starts
}

// Each height is loaded once. A map's entries stay in place as others are added, so the reference
// holds for the life of the feed. When loading throws, nothing is stored and the next call tries
// again.
const Raster::CellFont& ScreenFeed::FontFor(int height) {
  auto it = fonts_.find(height);
  if (it == fonts_.end()) it = fonts_.emplace(height, Raster::LoadConsoleFont(height)).first;
  return it->second;
}

std::vector<std::string> ScreenFeed::Greeting() {
  return {DisplayMessage(display_), ScreenMessage()};
}

namespace {

// The cursor as the page draws it: its cell and its font lines, or none off the screen.
std::array<std::int8_t, 4> CursorBytes(const Raster::Display& display, const CursorState& cursor) {
  const std::optional<Raster::CursorLines> lines = Raster::CursorLinesOf(display, cursor);
  // Columns and rows count from 1, which leaves 0 for a cursor off the screen. Such cursors all
  // give the same four bytes, so a move from one to another sends nothing.
  const bool onScreen = cursor.column >= 1 && cursor.column <= ScreenColumns && cursor.row >= 1 &&
                        cursor.row <= ScreenRows;
  return {static_cast<std::int8_t>(onScreen ? cursor.column : 0),
          static_cast<std::int8_t>(onScreen ? cursor.row : 0),
          static_cast<std::int8_t>(lines && onScreen ? lines->from : -1),
          static_cast<std::int8_t>(lines && onScreen ? lines->to : -1)};
}

}  // namespace

std::vector<std::string> ScreenFeed::Update(const Frame& frame) {
  const Raster::Display display = Raster::DisplayOf(adapter_, frame.mode);
  const std::array<std::int8_t, 4> cursor = CursorBytes(display, frame.cursor);
  // The old cells are copied before video_ is overwritten, because RunsMessage compares the two.
  const std::array<std::uint8_t, VideoBytes> before = video_;
  std::copy(frame.video.begin(), frame.video.end(), video_.begin());
  const bool cursorChanged = cursor != cursor_;
  cursor_ = cursor;
  if (!SameDisplay(display, display_)) {
    // Greeting builds both messages from the stored state, so the display must be in place before
    // the call.
    display_ = display;
    return Greeting();
  }
  std::vector<std::string> out;
  if (!frame.changed.empty()) out.push_back(RunsMessage(frame.changed, before));
  if (cursorChanged) out.push_back(CursorMessage());
  return out;
}

std::string ScreenFeed::DisplayMessage(const Raster::Display& display) {
  const Raster::CellFont& font = FontFor(display.cellHeight);
  std::string out = "D";
  // Each value travels as a single byte and so has to stay below 256.
  for (int value : {display.cellWidth, display.cellHeight, display.lineRepeat, display.frameHz})
    out += static_cast<char>(value);
  PutGlyphs(out, display, font);
  PutInks(out, display, font);
  return out;
}

std::string ScreenFeed::ScreenMessage() const {
  std::string out = "S";
  out.append(reinterpret_cast<const char*>(video_.data()), video_.size());
  for (std::int8_t value : cursor_) out += static_cast<char>(value);
  return out;
}

std::string ScreenFeed::CursorMessage() const {
  std::string out = "C";
  for (std::int8_t value : cursor_) out += static_cast<char>(value);
  return out;
}

// Within each changed span, the cells that differ from the frame before, runs of them joined
// across short gaps.
std::string ScreenFeed::RunsMessage(std::span<const RowSpan> changed,
                                    const std::array<std::uint8_t, VideoBytes>& before) const {
  auto differs = [&](int cell) {
    return before[cell * CellBytes] != video_[cell * CellBytes] ||
           before[cell * CellBytes + 1] != video_[cell * CellBytes + 1];
  };
  std::string out = "R";
  for (const RowSpan& span : changed) {
    // CellOffset counts bytes; divided by CellBytes it gives the cell's index in the whole screen,
    // as the run's head carries it. The span's last column is included.
    const int end = CellOffset(span.last, span.row) / CellBytes;
    for (int cell = CellOffset(span.first, span.row) / CellBytes; cell <= end; ++cell) {
      if (!differs(cell)) continue;
      int last = cell;
      // The limit moves on with last. With a JoinGap of 2, changes in cells 10 and 13 make one run
      // of four cells, while changes in 10 and 14 make two runs.
      for (int next = cell + 1; next <= end && next <= last + JoinGap + 1; ++next)
        if (differs(next)) last = next;
      Put16(out, static_cast<unsigned>(cell));
      Put16(out, static_cast<unsigned>(last - cell + 1));
      out.append(reinterpret_cast<const char*>(&video_[cell * CellBytes]),
                 static_cast<std::size_t>(last - cell + 1) * CellBytes);
      cell = last;
    }
  }
  return out;
}

}  // namespace Platform::Browser
