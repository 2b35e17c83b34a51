// ncurses drawing frames of video memory onto a terminal or a file, as a program built on it
// would: the cells that changed since the previous frame put into the window, then one
// refresh that sends what changed.
#pragma once

#include <cstdio>

#include "Frame.h"

namespace VrkBench {

class CursesFrames {
 public:
  // An ncurses screen of 80 by 25 for xterm-256color in 16 colours, writing to fd.
  explicit CursesFrames(int fd);
  ~CursesFrames();
  CursesFrames(const CursesFrames&) = delete;
  CursesFrames& operator=(const CursesFrames&) = delete;

  void Draw(const Frame& frame);
  void Forget();  // the terminal's contents are unknown: the next frame is put and sent whole

 private:
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  void* screen_ = nullptr;
  Frame last_{};
  bool known_ = false;  // last_ is in the window
};

}  // namespace VrkBench
