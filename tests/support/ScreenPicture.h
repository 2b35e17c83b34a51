// Pictures of the screen: text written with the glyphs the PC shows ("╔══╗", "▀", "☺"), checked
// against the screen row by row, and expected screens built from a snapshot by what a test
// names, to be compared whole with the screen.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "Snapshot.h"

namespace VrkTest {

// Code page 437 text from the glyphs the PC shows for it, written as UTF-8. A glyph that has no
// code fails the test and stands as '?'.
std::string Cp437(std::string_view glyphs);

// Rows of glyphs on the screen from (x, y) down, every cell in attr.
void ExpectPicture(int x, int y, std::initializer_list<std::string_view> rows, int attr);

struct Expected {
  Snapshot snap;
  void Put(int x, int y, std::uint8_t ch, std::uint8_t attr);
  void Fill(int x1, int y1, int x2, int y2, std::uint8_t ch, std::uint8_t attr);
  void Text(int x, int y, const std::string& text, std::uint8_t attr);  // code page 437
  // Rows of glyphs from (x, y) down, every cell in attr.
  void Picture(int x, int y, std::initializer_list<std::string_view> rows, std::uint8_t attr);
};

// A line whose wording is the program's own, on row y: it starts at column x and ends within
// width cells. Checks that on the screen, then takes the line into the expected screen in attr,
// so that its cells and everything around them are still compared.
void ExpectOwnLine(Expected& e, int x, int y, int width, std::uint8_t attr);

}  // namespace VrkTest
