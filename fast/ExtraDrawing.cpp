// Vertical lines and text, whole-row clears and the exploding filled box.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/platform/Console.h>
#include <vrk/platform/ScreenGeometry.h>

namespace FastVRK {

using Platform::LowByte;

namespace {
constexpr int GrowStepMs = 10;
}

void VertLine(int x, int y1, int y2, int f, int b, int lineType) {
  int type = LowByte(lineType);
  std::string ch(1, type == 2 || type == 4 ? '\xBA' : '\xB3');
  y1 = LowByte(y1), y2 = LowByte(y2);
  std::uint8_t a = Attr(f, b);
  for (int row = std::min(y1, y2); row <= std::max(y1, y2); ++row) FastWrite(x, row, a, ch);
}

void WriteVert(int x, int y, int f, int b, const std::string& st) {
  std::uint8_t a = Attr(f, b);
  y = LowByte(y);
  for (std::size_t i = 0; i < st.size(); ++i)
    if (y + static_cast<int>(i) <= Platform::ScreenRows)
      FastWrite(x, y + static_cast<int>(i), a, st.substr(i, 1));
}

void ClearLine(int y, int f, int b) {
  ClearText(1, y, Platform::ScreenColumns, y, f, b);
}

// The box opens from its centre in as many steps as half its larger side, 10 ms apart.
void GrowFBox(int x1, int y1, int x2, int y2, int f, int b, int boxType) {
  x1 = LowByte(x1), y1 = LowByte(y1), x2 = LowByte(x2), y2 = LowByte(y2);
  int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1)) / 2;
  for (int i = 1; i < steps; ++i) {
    FBox(cx - (cx - x1) * i / steps, cy - (cy - y1) * i / steps, cx + (x2 - cx) * i / steps,
         cy + (y2 - cy) * i / steps, f, b, boxType);
    Platform::Delay(GrowStepMs);
  }
  FBox(x1, y1, x2, y2, f, b, boxType);
}

}  // namespace FastVRK
