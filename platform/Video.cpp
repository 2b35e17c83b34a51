/*
 * Answers the video BIOS calls, the display status port and the program's reads and writes of
 * video memory, all over the shared machine state. Status reads advance a counted retrace cycle
 * and leave a flag that the next load or store uses up. While recording is on, those accesses and
 * the interrupt switches are also logged in order, with whether each access fell in a retrace and
 * with interrupts off.
 */
#include <vrk/platform/Video.h>

#include "MachineState.h"

namespace Platform {

namespace {

bool Colour() {
  return State().mode != 7;
}

bool IsAny(Adapter a, std::initializer_list<Adapter> set) {
  for (Adapter x : set)
    if (a == x) return true;
  return false;
}

void SetMode(Registers& r) {
  std::uint8_t mode = r.AL & 0x7F;
  // A refused mode changes nothing: screen, cursor and current mode stay as they were.
  if (mode > 3 && mode != 7) return;  // only the text modes exist on this machine
  MachineState& s = State();
  s.mode = mode;
  // Bit 7 of AL asks to keep the screen: 83h sets mode 3 and leaves the cells alone, 03h blanks
  // them.
  if ((r.AL & 0x80) == 0)
    for (int i = 0; i < VideoBytes; i += 2) {
      s.video[i] = ' ';
      s.video[i + 1] = 7;
    }
  s.cursor.column = s.cursor.row = 1;
  // Must follow the change of s.mode, which picks the shape.
  ResetCursorShape();
}

// Function 12h: BL = 10h asks for EGA information, BL = 32h switches CPU access (MCGA, VGA).
void AlternateSelect(Registers& r) {
  Adapter a = State().config.adapter;
  if (r.BL == 0x10 && IsAny(a, {Adapter::EGAColor, Adapter::EGAMono, Adapter::VGA})) {
    // A VGA answers by its current mode, monochrome only in mode 7; an EGA's answer is fixed by
    // its adapter.
    bool mono = a == Adapter::EGAMono || (a == Adapter::VGA && !Colour());
    r.BH = mono ? 1 : 0;
    r.BL = 3;  // 256 KiB
    r.SetCX(0x0009);
  } else if (r.BL == 0x32 && IsAny(a, {Adapter::MCGA, Adapter::VGA})) {
    // Reports the function as supported; nothing is really switched.
    r.AL = 0x12;
  }
}

}  // namespace

void ResetCursorShape() {
  MachineState& s = State();
  s.cursor.top = s.mode == 7 ? 11 : 6;
  s.cursor.bottom = s.mode == 7 ? 12 : 7;
}

alignas(16) std::uint8_t Detail::videoMemory[VideoBytes];

void VideoBios(Registers& r) {
  MachineState& s = State();
  switch (r.AH) {
    case 0x00:
      SetMode(r);
      break;
    case 0x01:
      s.cursor.top = r.CH;
      s.cursor.bottom = r.CL;
      break;
    case 0x02:
      // The BIOS counts from 0 and the state from 1, so DH = 24 is row 25. Larger values are kept
      // unclamped: a program may park the cursor off the screen, where the presenter takes it as
      // not showing.
      s.cursor.row = r.DH + 1;
      s.cursor.column = r.DL + 1;
      break;
    case 0x03:
      r.DH = static_cast<std::uint8_t>(s.cursor.row - 1);
      r.DL = static_cast<std::uint8_t>(s.cursor.column - 1);
      r.CH = s.cursor.top;
      r.CL = s.cursor.bottom;
      break;
    case 0x0F:
      r.AL = s.mode;
      r.AH = ScreenColumns;
      r.BH = 0;
      break;
    case 0x12:
      AlternateSelect(r);
      break;
    case 0x1C:
      if (s.config.adapter == Adapter::VGA && r.AL == 0) {
        r.AL = 0x1C;
        r.SetBX(0x000D);  // buffer size in 64-byte blocks
      }
      break;
    default:
      break;
  }
}

CursorState Cursor() {
  return State().cursor;
}

// The retrace generator: a scan line is four status reads, three in the display period and
// one in the horizontal retrace; after 200 lines come 20 lines of vertical retrace.
std::uint8_t InPort(std::uint16_t port) {
  if (port != DisplayStatusPort) return 0xFF;
  MachineState& s = State();
  unsigned long p = s.retracePhase++;
  unsigned long line = (p / 4) % 220;
  std::uint8_t status = line >= 200 ? 0x09 : (p % 4 == 3 ? 0x01 : 0x00);
  s.retraceSeen = (status & 0x01) != 0;
  return status;
}

void WaitVerticalRetrace() {
  // With no back end attached Retrace would throw, so the wait returns at once.
  if (ThePresenter().Attached()) ThePresenter().Retrace();
}

void DisableInterrupts() {
  MachineState& s = State();
  s.interruptsEnabled = false;
  if (s.recording) s.accesses.push_back({VideoAccess::InterruptsOff});
}

void EnableInterrupts() {
  MachineState& s = State();
  s.interruptsEnabled = true;
  if (s.recording) s.accesses.push_back({VideoAccess::InterruptsOn});
}

bool InterruptsEnabled() {
  return State().interruptsEnabled;
}

namespace {

// A retrace lasts long enough for one access: the next one has to wait for its own.
void Record(VideoAccess::Kind kind, int offset) {
  MachineState& s = State();
  if (s.recording) s.accesses.push_back({kind, offset, s.retraceSeen, !s.interruptsEnabled});
  s.retraceSeen = false;
}

bool InVideo(int offset, int width) {
  // A word at offset 3999 would need byte 4000, past the end, so it is refused whole.
  return offset >= 0 && offset + width <= VideoBytes;
}

}  // namespace

void VideoStoreWord(int offset, std::uint16_t cell) {
  // Comes before the range check: an access outside video memory stores nothing, yet is logged and
  // uses up the retrace.
  Record(VideoAccess::Store, offset);
  if (!InVideo(offset, 2)) return;
  State().video[offset] = static_cast<std::uint8_t>(cell);
  State().video[offset + 1] = static_cast<std::uint8_t>(cell >> 8);
}

void VideoStoreByte(int offset, std::uint8_t value) {
  Record(VideoAccess::Store, offset);
  if (InVideo(offset, 1)) State().video[offset] = value;
}

std::uint16_t VideoLoadWord(int offset) {
  Record(VideoAccess::Load, offset);
  if (!InVideo(offset, 2)) return 0;
  return static_cast<std::uint16_t>(State().video[offset] | State().video[offset + 1] << 8);
}

void RecordVideoAccesses(bool on) {
  State().recording = on;
  // Cleared on switching off as well, so the log has to be read before recording stops.
  State().accesses.clear();
}

const std::vector<VideoAccess>& RecordedVideoAccesses() {
  return State().accesses;
}

}  // namespace Platform
