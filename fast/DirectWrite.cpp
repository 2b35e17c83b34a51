// Strings straight into video memory, one cell per character.
#include <algorithm>
#include <limits>
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/platform/Video.h>
#include <vrk/platform/VideoCells.h>

namespace FastVRK {

namespace {

using Platform::RunOnScreen;
using Platform::ScreenRun;

int Length(const std::string& st) {
  return static_cast<int>(std::min<std::size_t>(st.size(), std::numeric_limits<int>::max()));
}

// Each cell of the run waits for its own retrace with interrupts off, then store(offset, i)
// makes the one access to it. Out of line, so that the writes without snow save no registers
// for it.
template <class Store>
[[gnu::noinline]] void SnowSafe(ScreenRun run, Store store) {
  for (int i = 0; i < run.count(); ++i) {
    Platform::DisableInterrupts();
    WaitForRetrace();
    store(run.offset() + Platform::CellBytes * i, run.skip() + i);
    Platform::EnableInterrupts();
  }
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
  const ScreenRun run = RunOnScreen(x, y, Length(st));
  const char* text = st.data();
  if (!SnowCheck) {
    Platform::VideoStoreCells(run, text, a);
    return;
  }
  SnowSafe(run, [a, text](int offset, int i) {
    Platform::VideoStoreWord(
        offset, static_cast<std::uint16_t>(a << 8 | static_cast<std::uint8_t>(text[i])));
  });
}

void PlainWrite(int x, int y, const std::string& st) {
  const ScreenRun run = RunOnScreen(x, y, Length(st));
  const char* text = st.data();
  if (!SnowCheck) {
    Platform::VideoStoreCharacters(run, text);
    return;
  }
  SnowSafe(run, [text](int offset, int i) {
    Platform::VideoStoreByte(offset, static_cast<std::uint8_t>(text[i]));
  });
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
