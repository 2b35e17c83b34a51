// Code page 437 characters that tests name where a single cell is checked: the lines of the
// box types, and the marks and blocks the units draw.
#pragma once

#include <cstdint>

namespace VrkTest::Glyph {

// Box type 1, single lines.
constexpr std::uint8_t SingleTopLeft = 218, SingleTopRight = 191, SingleBottomLeft = 192,
                       SingleBottomRight = 217, SingleHorizontal = 196, SingleVertical = 179;
// The top left corners of box type 2, double lines, and of type 3, single horizontal and double
// vertical lines.
constexpr std::uint8_t DoubleTopLeft = 201, SingleDoubleTopLeft = 214;

constexpr std::uint8_t Face = 1, Diamond = 4, PointerRight = 16;
constexpr std::uint8_t LightShade = 176, UpperHalfBlock = 223;

}  // namespace VrkTest::Glyph
