/*
 * Fills video memory directly with a pattern and then blocks on a key, which holds the picture
 * still; cell 256 repeats character 0, now in attribute 1.
 */
#include "EveryCell.h"

#include <vrk/platform/Console.h>
#include <vrk/platform/Video.h>

namespace VrkE2e {

void FillEveryCell() {
  auto video = Platform::VideoMemory();
  for (int i = 0; i < Platform::ScreenCells; ++i) {
    video[2 * i] = static_cast<std::uint8_t>(i % 256);
    video[2 * i + 1] = static_cast<std::uint8_t>((i + i / 256) % 256);
  }
}

void ShowEveryCell() {
  Platform::StartConsole();
  FillEveryCell();
  Platform::ReadKey();
  Platform::Halt(0);
}

}  // namespace VrkE2e
