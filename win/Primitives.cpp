// The snow-safe primitives: every attribute run and every copy between the screen and memory
// goes through these. On a CGA each cell waits for its own retrace with interrupts off.
#include <algorithm>
#include <cstring>

#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Video.h>
#include <vrk/platform/VideoCells.h>
#include <vrk/platform/VideoWrites.h>

namespace WinVRK {

namespace {

constexpr int Cell = Platform::CellBytes;

}  // namespace

void WriteAttrRun(int x, int y, std::uint8_t a, int count) {
  const Platform::ScreenRun run = Platform::RunOnScreen(x, y, count);
  if (!FastVRK::SnowCheck) {
    Platform::VideoStoreAttributes(run, a);
    return;
  }
  for (int i = 0; i < run.count(); ++i) {
    // Interrupts stay off from the wait to the store, or a handler could run in between and push
    // the store out of the retrace.
    Platform::DisableInterrupts();
    FastVRK::WaitForRetrace();
    // The attribute is the second byte of a cell, so the + 1 leaves the character alone.
    Platform::VideoStoreByte(run.offset() + Cell * i + 1, a);
    Platform::EnableInterrupts();
  }
}

void MoveFromScreen(int videoOffset, std::uint8_t* dest, int count) {
  // First and last index cells within the run, last excluded. Both sides use the same index, so a
  // skipped cell leaves its place in dest untouched.
  const auto [first, last] = Platform::CellsInVideo(videoOffset, count);
  if (!FastVRK::SnowCheck) {
    if (last > first)
      std::memcpy(dest + Cell * first,
                  Platform::VideoMemory().data() + (videoOffset + Cell * first),
                  static_cast<std::size_t>((last - first) * Cell));
    return;
  }
  for (int i = first; i < last; ++i) {
    Platform::DisableInterrupts();
    FastVRK::WaitForRetrace();
    const std::uint16_t cell = Platform::VideoLoadWord(videoOffset + Cell * i);
    Platform::EnableInterrupts();
    // The character is the low byte: 0x0741 stores 0x41, then 0x07.
    dest[Cell * i] = static_cast<std::uint8_t>(cell);
    dest[Cell * i + 1] = static_cast<std::uint8_t>(cell >> 8);
  }
}

void MoveToScreen(const std::uint8_t* source, int videoOffset, int count) {
  const auto [first, last] = Platform::CellsInVideo(videoOffset, count);
  if (!FastVRK::SnowCheck) {
    if (last > first) {
      std::memcpy(Platform::VideoMemory().data() + (videoOffset + Cell * first),
                  source + Cell * first, static_cast<std::size_t>((last - first) * Cell));
      // The memcpy bypasses the VideoStore calls, so the changed bytes are reported here: cells 2
      // up to 5 give videoOffset + 4 and 6 bytes.
      Platform::NoteDirectWrite(videoOffset + Cell * first, (last - first) * Cell);
    }
    return;
  }
  for (int i = first; i < last; ++i) {
    // The word is built before interrupts go off, which leaves only the wait and the store inside
    // that stretch.
    const auto cell = static_cast<std::uint16_t>(source[Cell * i] | source[Cell * i + 1] << 8);
    Platform::DisableInterrupts();
    FastVRK::WaitForRetrace();
    Platform::VideoStoreWord(videoOffset + Cell * i, cell);
    Platform::EnableInterrupts();
  }
}

}  // namespace WinVRK
