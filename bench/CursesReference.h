// ncurses drawing the same frames as the renderer, for comparison in the renderer benchmark.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include <vrk/platform/Video.h>

class CursesReference {
 public:
  // An ncurses screen for xterm-256color in 16 colours, its output counted and thrown away.
  CursesReference();
  ~CursesReference();
  CursesReference(const CursesReference&) = delete;
  CursesReference& operator=(const CursesReference&) = delete;

  // Puts every cell of video memory into the window and refreshes it (all of it when
  // repaintAll); returns the bytes ncurses wrote.
  std::size_t Draw(std::span<const std::uint8_t, Platform::VideoBytes> video, bool repaintAll);

 private:
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  void* screen_ = nullptr;
};
