// Code page 437 characters that tests name where a single cell is checked: the lines of the
// box types, and the marks and blocks the units draw.
#pragma once

#include <cstdint>

namespace VrkTest::Glyph {

// Box type 1, single lines.
constexpr std::uint8_t SingleTopLeft = 218, SingleTopRight = 191, SingleBottomLeft = 192,
                       SingleBottomRight = 217, SingleHorizontal = 196, SingleVertical = 179;
// Box type 2, double lines.
constexpr std::uint8_t DoubleTopLeft = 201, DoubleTopRight = 187, DoubleBottomLeft = 200,
                       DoubleBottomRight = 188, DoubleHorizontal = 205, DoubleVertical = 186;
// Box type 3: single horizontal lines, double vertical ones.
constexpr std::uint8_t SingleDoubleTopLeft = 214, SingleDoubleTopRight = 183,
                       SingleDoubleBottomLeft = 211, SingleDoubleBottomRight = 189;
// Box type 4: double horizontal lines, single vertical ones.
constexpr std::uint8_t DoubleSingleTopLeft = 213, DoubleSingleTopRight = 184,
                       DoubleSingleBottomLeft = 212, DoubleSingleBottomRight = 190;

constexpr std::uint8_t Face = 1, Diamond = 4, PointerRight = 16;
constexpr std::uint8_t LightShade = 176, UpperHalfBlock = 223;

}  // namespace VrkTest::Glyph
