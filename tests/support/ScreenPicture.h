// Expected screens, built from a snapshot by what a test names: cells, rectangles and runs of
// text, to be compared whole with the screen.
#pragma once

#include <cstdint>
#include <string>

#include "Snapshot.h"

namespace VrkTest {

struct Expected {
  Snapshot snap;
  void Put(int x, int y, std::uint8_t ch, std::uint8_t attr);
  void Fill(int x1, int y1, int x2, int y2, std::uint8_t ch, std::uint8_t attr);
  void Text(int x, int y, const std::string& text, std::uint8_t attr);  // code page 437
};

}  // namespace VrkTest
