// Strings straight into video memory, one cell per character.
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/platform/Video.h>
#include <vrk/platform/VideoCells.h>

namespace FastVRK {

namespace {

using Platform::RunOnScreen;
using Platform::ScreenRun;

// Each cell of the run of st from (x, y) waits for its own retrace with interrupts off, then
// store(offset, ch) makes the one access to it. Out of line and handed the call's own
// arguments, so that the writes without snow neither save registers for it nor keep a run in
// memory for it.
template <class Store>
[[gnu::noinline]] void SnowSafe(int x, int y, const std::string& st, Store store) {
  const ScreenRun run = RunOnScreen(x, y, std::ssize(st));
  for (int i = 0; i < run.count(); ++i) {
    Platform::DisableInterrupts();
    WaitForRetrace();
    store(run.offset() + Platform::CellBytes * i, st[run.skip() + i]);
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
  if (SnowCheck) [[unlikely]] {
    SnowSafe(x, y, st, [a](int offset, char ch) {
      Platform::VideoStoreWord(offset,
                               static_cast<std::uint16_t>(a << 8 | static_cast<std::uint8_t>(ch)));
    });
    return;
  }
  Platform::VideoStoreCells(RunOnScreen(x, y, std::ssize(st)), st.data(), a);
}

void PlainWrite(int x, int y, const std::string& st) {
  if (SnowCheck) [[unlikely]] {
    SnowSafe(x, y, st, [](int offset, char ch) {
      Platform::VideoStoreByte(offset, static_cast<std::uint8_t>(ch));
    });
    return;
  }
  Platform::VideoStoreCharacters(RunOnScreen(x, y, std::ssize(st)), st.data());
}

void WriteAT(int x, int y, int f, int b, const std::string& st) {
  FastWrite(x, y, Attr(f, b), st);
}

void WriteCenter(int y, int f, int b, const std::string& st) {
  if (st.empty()) return;
  WriteAT(40 - static_cast<int>(st.size()) / 2, y, f, b, st);
}

void WriteBetween(int x1, int x2, int y, int f, int b, const std::string& st) {
  x1 = Platform::LowByte(x1), x2 = Platform::LowByte(x2);
  int width = x2 - x1 + 1;
  int length = static_cast<int>(st.size());
  int start = length >= width ? x1 : x1 + (width - length) / 2;
  WriteAT(start, y, f, b, st);
}

}  // namespace FastVRK
