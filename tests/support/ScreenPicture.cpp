#include "ScreenPicture.h"

#include <vrk/platform/ScreenGeometry.h>

namespace VrkTest {

void Expected::Put(int x, int y, std::uint8_t ch, std::uint8_t attr) {
  const std::size_t at = Platform::CellOffset(x, y);
  snap.cells.at(at) = ch;
  snap.cells.at(at + 1) = attr;
}

void Expected::Fill(int x1, int y1, int x2, int y2, std::uint8_t ch, std::uint8_t attr) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) Put(x, y, ch, attr);
}

void Expected::Text(int x, int y, const std::string& text, std::uint8_t attr) {
  for (std::size_t i = 0; i < text.size(); ++i)
    Put(x + static_cast<int>(i), y, static_cast<std::uint8_t>(text[i]), attr);
}

}  // namespace VrkTest
