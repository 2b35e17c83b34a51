// The snow-safe primitives: every attribute run and every copy between the screen and memory
// goes through these. On a CGA each cell waits for its own retrace with interrupts off.
#include <algorithm>
#include <cstring>

#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Video.h>
#include <vrk/platform/VideoWrites.h>

#include "WinInternal.h"

namespace WinVRK {

namespace {

// The cells i in [first, last) of a run from offset that lie on the screen; wide arithmetic,
// so that no offset or count the caller passes can overflow it.
void ClipRun(int offset, int count, int& first, int& last) {
  const long long from = offset;
  const long long begin = from >= 0 ? 0 : (1 - from) / 2;
  const long long end = std::min<long long>(count, (Platform::VideoBytes - from) / 2);
  first = static_cast<int>(std::min<long long>(begin, std::max(end, 0LL)));
  last = static_cast<int>(std::max<long long>(end, first));
}

}  // namespace

void WriteAttrRun(int x, int y, std::uint8_t a, int count) {
  const int offset = CellOffset(LowByte(x), LowByte(y));
  int first, last;
  ClipRun(offset, count, first, last);
  for (int i = first; i < last; ++i) {
    const int attribute = static_cast<int>(offset + 2LL * i + 1);
    if (FastVRK::SnowCheck) {
      Platform::DisableInterrupts();
      FastVRK::WaitForRetrace();
      Platform::VideoStoreByte(attribute, a);
      Platform::EnableInterrupts();
    } else {
      Platform::VideoMemory()[attribute] = a;
      Platform::NoteDirectWrite(attribute, 1);
    }
  }
}

void MoveFromScreen(int videoOffset, std::uint8_t* dest, int count) {
  int first, last;
  ClipRun(videoOffset, count, first, last);
  if (!FastVRK::SnowCheck) {
    if (last > first)
      std::memcpy(dest + 2LL * first, Platform::VideoMemory().data() + (videoOffset + 2LL * first),
                  static_cast<std::size_t>(last - first) * 2);
    return;
  }
  for (int i = first; i < last; ++i) {
    Platform::DisableInterrupts();
    FastVRK::WaitForRetrace();
    const std::uint16_t cell = Platform::VideoLoadWord(static_cast<int>(videoOffset + 2LL * i));
    Platform::EnableInterrupts();
    dest[2LL * i] = static_cast<std::uint8_t>(cell);
    dest[2LL * i + 1] = static_cast<std::uint8_t>(cell >> 8);
  }
}

void MoveToScreen(const std::uint8_t* source, int videoOffset, int count) {
  int first, last;
  ClipRun(videoOffset, count, first, last);
  if (!FastVRK::SnowCheck) {
    if (last > first) {
      std::memcpy(Platform::VideoMemory().data() + (videoOffset + 2LL * first),
                  source + 2LL * first, static_cast<std::size_t>(last - first) * 2);
      Platform::NoteDirectWrite(static_cast<int>(videoOffset + 2LL * first), (last - first) * 2);
    }
    return;
  }
  for (int i = first; i < last; ++i) {
    const auto cell = static_cast<std::uint16_t>(source[2LL * i] | source[2LL * i + 1] << 8);
    Platform::DisableInterrupts();
    FastVRK::WaitForRetrace();
    Platform::VideoStoreWord(static_cast<int>(videoOffset + 2LL * i), cell);
    Platform::EnableInterrupts();
  }
}

}  // namespace WinVRK
