// What the server sends a tab of the screen: the adapter's display once (its cell, the font's
// glyphs and the attributes' inks, as the shared rasteriser draws them), then the whole screen,
// then only the runs of cells that changed and the cursor when it moved or changed shape.
//
// Messages, each one WebSocket frame, little-endian:
//   'D' cellWidth cellHeight lineRepeat frameHz, 256 x cellHeight glyph lines (16 bits, the
//       leftmost pixel highest of cellWidth), 256 inks (fg, bg, cursor as RGB; underline)
//   'S' the 4000 bytes of video memory, then the cursor
//   'R' runs, each: first cell (16 bits), cells (16 bits), their character and attribute bytes
//   'C' the cursor: column, row, its first and last font line (signed; -1: not shown)
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <vrk/platform/Backend.h>
#include <vrk/platform/Machine.h>
#include <vrk/platform/Video.h>

#include "platform/raster/CellFont.h"
#include "platform/raster/Display.h"

namespace Platform::Browser {

class ScreenFeed {
 public:
  // Unchanged cells fewer than this between two changed ones are sent with them: a run's head
  // costs four bytes, a cell two.
  static constexpr int JoinGap = 2;

  // Before the first frame, a blank screen on the adapter config names. Throws
  // std::runtime_error naming the packages when its console font cannot be read.
  explicit ScreenFeed(const MachineConfig& config);

  // The messages that show a tab connecting now the last frame: 'D' then 'S'.
  std::vector<std::string> Greeting();
  // Takes the frame as shown and returns what brings a tab from the frame before to it: 'D'
  // and 'S' after a change of display, else a run for each changed row span and the cursor
  // when it moved or changed shape; none when nothing changed.
  std::vector<std::string> Update(const Frame& frame);

 private:
  std::string DisplayMessage(const Raster::Display& display);
  std::string ScreenMessage() const;
  std::string CursorMessage() const;
  std::string RunsMessage(std::span<const RowSpan> changed,
                          const std::array<std::uint8_t, VideoBytes>& before) const;
  const Raster::CellFont& FontFor(int height);

  Adapter adapter_;
  Raster::Display display_{};
  std::array<std::uint8_t, VideoBytes> video_{};
  std::array<std::int8_t, 4> cursor_{0, 0, -1, -1};  // column, row, first and last line
  std::map<int, Raster::CellFont> fonts_;
};

// Appends a 16-bit or 32-bit number, little-endian.
void Put16(std::string& out, unsigned value);
void Put32(std::string& out, std::uint32_t value);

}  // namespace Platform::Browser
