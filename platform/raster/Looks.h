// What each cell of the text screen shows at one moment: its character and attribute, whether
// a blinking character is in the off half of its blink, the cursor's lines and CGA snow.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include <vrk/platform/Backend.h>
#include <vrk/platform/ScreenGeometry.h>
#include <vrk/platform/Video.h>

#include "Display.h"

namespace Platform::Raster {

struct CellLook {
  std::uint8_t ch = ' ', attr = 7;
  bool inkOff = false;                         // a blinking character in the off half of its blink
  std::int8_t cursorFrom = -1, cursorTo = -1;  // the font lines the cursor covers; -1: none
  // Not 0: CGA snow, a garbled glyph made from these bits, in the attribute being written.
  std::uint32_t snow = 0;
  bool operator==(const CellLook&) const = default;
};

using Looks = std::array<CellLook, ScreenCells>;

// Which halves of the two blinks are showing: the blinking characters' and the cursor's.
struct Phase {
  bool characters = true, cursor = true;
  bool operator==(const Phase&) const = default;
};
// The adapter's blink (Backend.h): both start in their visible halves at frame 0.
using Platform::CharacterBlinkFrames;
using Platform::CursorBlinkFrames;
constexpr Phase PhaseAt(long long frame) {
  return {(frame / CharacterBlinkFrames) % 2 == 0, (frame / CursorBlinkFrames) % 2 == 0};
}

struct CursorLines {
  int from, to;  // font lines of the cell, both included
};
// The font lines the BIOS cursor covers, its scan lines scaled to the cell; none when the
// shape hides it (bit 5 of the start line, or a start line after the end line) or its start
// line lies below the cell.
std::optional<CursorLines> CursorLinesOf(const Display& display, const CursorState& cursor);

void LooksOf(const Display& display, std::span<const std::uint8_t, VideoBytes> video,
             const CursorState& cursor, Phase phase, Looks& looks);
// The running machine's video memory and cursor.
void MachineLooks(const Display& display, Phase phase, Looks& looks);

}  // namespace Platform::Raster
