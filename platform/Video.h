// Text video memory, the video BIOS (interrupt 10h), the display status port and the
// interrupt flag.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <vrk/platform/Registers.h>
#include <vrk/platform/ScreenGeometry.h>

namespace Platform {

constexpr std::uint16_t DisplayStatusPort = 0x3DA;

namespace Detail {
// Exactly 4000 bytes, so that a sanitizer catches any access beyond them.
alignas(16) extern std::uint8_t videoMemory[VideoBytes];
}  // namespace Detail

// The 4000 bytes of text video memory; cell (X, Y) is at CellOffset(X, Y). As on the PC they
// stay at one address for the life of the process.
inline std::span<std::uint8_t, VideoBytes> VideoMemory() {
  return Detail::videoMemory;
}

// Interrupt 10h. Answers as the configured adapter: mode set (00h), cursor shape (01h),
// cursor place (02h), cursor read (03h), mode query (0Fh), EGA information and CPU-access
// queries (12h), video-state size (1Ch). Anything else leaves the registers unchanged.
void VideoBios(Registers& r);

// The BIOS cursor, as functions 01h to 03h keep it (column and row 1-based).
struct CursorState {
  int column = 1, row = 1;
  std::uint8_t top = 6, bottom = 7;
  enum Shape { Hidden, Normal, Big };
  // Top above bottom (14 and 0) or bit 5 of the top shows no cursor; three or more scan lines
  // are the big block cursor, fewer the normal underline.
  Shape shape() const {
    if ((top & 0x20) != 0 || (top & 0x1F) > (bottom & 0x1F)) return Hidden;
    return (bottom & 0x1F) - (top & 0x1F) >= 2 ? Big : Normal;
  }
};
CursorState Cursor();

// Input port. Port 3DAh is the display status: bit 0 while any retrace runs, bit 3 during
// the vertical retrace; its bits change with every read so no polling loop can hang.
std::uint8_t InPort(std::uint16_t port);
// Waits for the start of the next vertical retrace: animations call it between their steps.
void WaitVerticalRetrace();
void DisableInterrupts();
void EnableInterrupts();
bool InterruptsEnabled();

// Video-memory accesses of the snow-safe paths. Each is recorded (when recording is on) with
// whether it came inside a retrace and with interrupts off.
void VideoStoreWord(int offset, std::uint16_t cell);  // character byte at offset, attribute next
void VideoStoreByte(int offset, std::uint8_t value);
std::uint16_t VideoLoadWord(int offset);

struct VideoAccess {
  enum Kind { Store, Load, InterruptsOff, InterruptsOn } kind;
  int offset = -1;  // for Store and Load
  bool inRetrace = false;
  bool interruptsOff = false;
};
void RecordVideoAccesses(bool on);
const std::vector<VideoAccess>& RecordedVideoAccesses();

}  // namespace Platform
