// The PC text palette as 24-bit RGB, and the monochrome display's reading of attributes.
#pragma once

#include <array>
#include <cstdint>

namespace Platform {

constexpr std::array<std::uint32_t, 16> PcPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// How a monochrome display shows an attribute: background 7 with foreground 0 is reverse
// video, foreground 0 on black is blank, bit 3 is bright, foreground 1 is underlined.
struct MonoLook {
  bool reverse, blank, bright, underline, blink;
};

constexpr MonoLook MonoLookOf(std::uint8_t attr) {
  std::uint8_t fg = attr & 0x07, bg = (attr >> 4) & 0x07;
  bool reverse = bg == 7 && fg == 0;
  return {reverse, !reverse && fg == 0, (attr & 0x08) != 0, !reverse && fg == 1,
          (attr & 0x80) != 0};
}

}  // namespace Platform
