/*
 * Picks the display figures for an adapter. The video mode affects only the mono flag: mode 7 on a
 * VGA keeps the VGA figures.
 */
#include "Display.h"

#include <vrk/platform/Registers.h>
#include <vrk/platform/Video.h>

namespace Platform::Raster {

Display DisplayOf(Adapter adapter, std::uint8_t mode) {
  bool mono = mode == 7 || adapter == Adapter::MDA || adapter == Adapter::EGAMono;
  switch (adapter) {
    case Adapter::VGA:
      return {9, 16, 1, 70, mono};
    case Adapter::MCGA:
      return {8, 16, 1, 70, mono};
    case Adapter::EGAColor:
      return {8, 14, 1, 70, mono};
    case Adapter::CGA:
      return {8, 8, 2, 60, mono};
    case Adapter::MDA:
    case Adapter::EGAMono:
      break;
  }
  return {9, 14, 1, 70, true};
}

Display MachineDisplay() {
  Registers r;
  // Video BIOS function 0Fh returns the current mode in AL.
  r.AH = 0x0F;
  VideoBios(r);
  return DisplayOf(Config().adapter, r.AL);
}

}  // namespace Platform::Raster
