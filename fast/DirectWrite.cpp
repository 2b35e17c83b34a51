// Strings straight into video memory, one cell per character.
#include <algorithm>
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/platform/Video.h>
#include <vrk/platform/VideoWrites.h>

namespace FastVRK {

namespace {

constexpr int LastCellOffset = Platform::VideoBytes - 2;

int CellOffset(int x, int y) {
  return ((y & 0xFF) - 1) * 160 + ((x & 0xFF) - 1) * 2;
}

// Tells the machine of a write past the snow-safe stores: the cells of st from (x, y), as far
// as they lie on the screen.
void NoteDirect(int x, int y, const std::string& st) {
  int cells = static_cast<int>(std::min<std::size_t>(st.size(), Platform::ScreenCells));
  Platform::NoteDirectWrite(CellOffset(x, y), cells * Platform::CellBytes);
}

// Calls store(offset, index) for every character of st whose cell lies on the screen.
template <class Store>
void ForEachCell(int x, int y, const std::string& st, Store store) {
  int first = CellOffset(x, y);
  int count = static_cast<int>(st.size());
  int begin = first < 0 ? (-first + 1) / 2 : 0;
  int end = std::min(count, (LastCellOffset - first) / 2 + 1);
  for (int i = begin; i < end; ++i) store(first + i * 2, i);
}

}  // namespace

// A retrace already under way is let pass first, unless it is the vertical one.
void WaitForRetrace() {
  for (;;) {
    std::uint8_t status = Platform::InPort(Platform::DisplayStatusPort);
    if (status & 0x08) return;
    if (!(status & 0x01)) break;
  }
  while (!(Platform::InPort(Platform::DisplayStatusPort) & 0x01)) {
  }
}

std::uint8_t Attr(int f, int b) {
  return static_cast<std::uint8_t>((b << 4) | f);
}

void FastWrite(int x, int y, std::uint8_t a, const std::string& st) {
  if (SnowCheck) {
    ForEachCell(x, y, st, [&](int offset, int i) {
      auto cell = static_cast<std::uint16_t>(a << 8 | static_cast<std::uint8_t>(st[i]));
      Platform::DisableInterrupts();
      WaitForRetrace();
      Platform::VideoStoreWord(offset, cell);
      Platform::EnableInterrupts();
    });
    return;
  }
  std::uint8_t* video = Platform::VideoMemory().data();
  ForEachCell(x, y, st, [&](int offset, int i) {
    video[offset] = static_cast<std::uint8_t>(st[i]);
    video[offset + 1] = a;
  });
  NoteDirect(x, y, st);
}

void PlainWrite(int x, int y, const std::string& st) {
  if (SnowCheck) {
    ForEachCell(x, y, st, [&](int offset, int i) {
      Platform::DisableInterrupts();
      WaitForRetrace();
      Platform::VideoStoreByte(offset, static_cast<std::uint8_t>(st[i]));
      Platform::EnableInterrupts();
    });
    return;
  }
  std::uint8_t* video = Platform::VideoMemory().data();
  ForEachCell(x, y, st,
              [&](int offset, int i) { video[offset] = static_cast<std::uint8_t>(st[i]); });
  NoteDirect(x, y, st);
}

void WriteAT(int x, int y, int f, int b, const std::string& st) {
  FastWrite(x, y, Attr(f, b), st);
}

void WriteCenter(int y, int f, int b, const std::string& st) {
  if (st.empty()) return;
  WriteAT(40 - static_cast<int>(st.size()) / 2, y, f, b, st);
}

void WriteBetween(int x1, int x2, int y, int f, int b, const std::string& st) {
  x1 &= 0xFF, x2 &= 0xFF;  // columns count through their low byte, as everywhere
  int width = x2 - x1 + 1;
  int length = static_cast<int>(st.size());
  int start = length >= width ? x1 : x1 + (width - length) / 2;
  WriteAT(start, y, f, b, st);
}

}  // namespace FastVRK
