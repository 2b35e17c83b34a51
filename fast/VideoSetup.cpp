// Finding the display: BIOS mode, adapter class and whether writes must avoid snow.
#include <vrk/FastVRK.h>
#include <vrk/platform/Video.h>

namespace FastVRK {

std::uint16_t VideoSegment = ColorSegment;
bool SnowCheck = false;

namespace {

std::uint8_t LastMode = 3;
std::uint8_t LastAdapter = VGAAdapter;

Platform::Registers VideoCall(std::uint8_t ah, std::uint8_t al, std::uint8_t bl = 0,
                              std::uint8_t bh = 0, std::uint16_t cx = 0) {
  Platform::Registers r;
  r.AH = ah;
  r.AL = al;
  r.BL = bl;
  r.BH = bh;
  r.SetCX(cx);
  Platform::VideoBios(r);
  return r;
}

// An EGA serves the current display when it answers and its display kind matches the mode.
bool EgaServesDisplay(std::uint8_t mode) {
  Platform::Registers r = VideoCall(0x12, 0, 0x10, 0xFF, 0xFFFF);
  if (r.CX() == 0xFFFF || r.BH > 1) return false;
  return (r.BH == 1) == (mode == 7);
}

}  // namespace

std::uint8_t VideoMode() {
  return VideoCall(0x0F, 0).AL;
}

std::uint8_t AdapterType() {
  std::uint8_t mode = VideoMode();
  LastMode = mode;
  if (VideoCall(0x1C, 0, 0, 0, 0xFFFF).AL == 0x1C)
    LastAdapter = VGAAdapter;
  else if (VideoCall(0x12, 0, 0x32).AL == 0x12)
    LastAdapter = MCGAAdapter;
  else if (EgaServesDisplay(mode))
    LastAdapter = EGAAdapter;
  else
    LastAdapter = mode == 7 ? MonoAdapter : CGAAdapter;
  return LastAdapter;
}

void Init() {
  VideoSegment = VideoMode() == 7 ? MonoSegment : ColorSegment;
  SnowCheck = AdapterType() == CGAAdapter;
}

bool IsMonochrome() {
  return VideoSegment == MonoSegment;
}

}  // namespace FastVRK
