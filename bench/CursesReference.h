// ncurses drawing the same frames as the renderer, for comparison in the renderer benchmark.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include <vrk/platform/Video.h>

#include "MemoryFile.h"

class CursesReference {
 public:
  // An ncurses screen for xterm-256color in 16 colours writing to file, emptied each frame.
  explicit CursesReference(VrkBench::MemoryFile& file);
  ~CursesReference();
  CursesReference(const CursesReference&) = delete;
  CursesReference& operator=(const CursesReference&) = delete;

  // Puts the cells that changed since the previous frame into the window, as a program on
  // ncurses would, and refreshes it (all of it when repaintAll); returns the bytes written.
  std::size_t Draw(std::span<const std::uint8_t, Platform::VideoBytes> video, bool repaintAll);

 private:
  VrkBench::MemoryFile& file_;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  void* screen_ = nullptr;
  std::array<std::uint8_t, Platform::VideoBytes> last_{};
  bool known_ = false;  // last_ is in the window
};
