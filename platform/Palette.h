// The PC text palette as 24-bit RGB, and the monochrome display's reading of attributes.
#pragma once

#include <array>
#include <cstdint>

namespace Platform {

constexpr std::array<std::uint32_t, 16> PcPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// How the monochrome screen shows an attribute, with bold, underline, reverse and blink only:
// foreground 0 (or 8) on black is blank; a light grey background is reverse video, so that a
// field of background 7 reads as one grey field whatever its text colour; foreground 1 on
// black is underlined; bit 3 is bright and bit 7 blinks.
struct MonoLook {
  bool reverse, blank, bright, underline, blink;
};

constexpr MonoLook MonoLookOf(std::uint8_t attr) {
  std::uint8_t fg = attr & 0x07, bg = (attr >> 4) & 0x07;
  return {bg == 7, bg == 0 && fg == 0, (attr & 0x08) != 0, bg == 0 && fg == 1, (attr & 0x80) != 0};
}

}  // namespace Platform
