// The snow-safe primitives: every attribute run and every copy between the screen and memory
// goes through these. On a CGA each cell waits for its own retrace with interrupts off.
#include <algorithm>
#include <cstring>

#include "FastVRK.h"
#include "Video.h"
#include "WinVRK.h"

namespace WinVRK {

namespace {

// Waits for the vertical retrace or the start of the next horizontal retrace. A retrace
// already under way is let pass first, unless it is the vertical one.
void AwaitRetrace() {
  for (;;) {
    const std::uint8_t status = Platform::InPort(Platform::DisplayStatusPort);
    if ((status & 8) != 0) return;
    if ((status & 1) == 0) break;
  }
  while ((Platform::InPort(Platform::DisplayStatusPort) & 1) == 0) {
  }
}

// The cells i in [first, last) of a run from offset that lie on the screen.
void ClipRun(int offset, int count, int& first, int& last) {
  first = offset >= 0 ? 0 : (-offset + 1) / 2;
  last = std::min(count, (Platform::VideoBytes - offset) / 2);
  if (last < first) last = first;
}

}  // namespace

void WriteAttrRun(int x, int y, std::uint8_t a, int count) {
  const int offset = ((y & 0xFF) - 1) * 160 + ((x & 0xFF) - 1) * 2;
  int first, last;
  ClipRun(offset, count, first, last);
  for (int i = first; i < last; ++i) {
    const int attribute = offset + i * 2 + 1;
    if (FastVRK::SnowCheck) {
      Platform::DisableInterrupts();
      AwaitRetrace();
      Platform::VideoStoreByte(attribute, a);
      Platform::EnableInterrupts();
    } else {
      Platform::VideoMemory()[attribute] = a;
    }
  }
}

void MoveFromScreen(int videoOffset, std::uint8_t* dest, int count) {
  int first, last;
  ClipRun(videoOffset, count, first, last);
  if (!FastVRK::SnowCheck) {
    if (last > first)
      std::memcpy(dest + first * 2, Platform::VideoMemory().data() + videoOffset + first * 2,
                  static_cast<std::size_t>(last - first) * 2);
    return;
  }
  for (int i = first; i < last; ++i) {
    Platform::DisableInterrupts();
    AwaitRetrace();
    const std::uint16_t cell = Platform::VideoLoadWord(videoOffset + i * 2);
    Platform::EnableInterrupts();
    dest[i * 2] = static_cast<std::uint8_t>(cell);
    dest[i * 2 + 1] = static_cast<std::uint8_t>(cell >> 8);
  }
}

void MoveToScreen(const std::uint8_t* source, int videoOffset, int count) {
  int first, last;
  ClipRun(videoOffset, count, first, last);
  if (!FastVRK::SnowCheck) {
    if (last > first)
      std::memcpy(Platform::VideoMemory().data() + videoOffset + first * 2, source + first * 2,
                  static_cast<std::size_t>(last - first) * 2);
    return;
  }
  for (int i = first; i < last; ++i) {
    const auto cell = static_cast<std::uint16_t>(source[i * 2] | source[i * 2 + 1] << 8);
    Platform::DisableInterrupts();
    AwaitRetrace();
    Platform::VideoStoreWord(videoOffset + i * 2, cell);
    Platform::EnableInterrupts();
  }
}

}  // namespace WinVRK
