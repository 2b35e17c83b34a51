// ncurses drawing frames of video memory onto a pseudo-terminal, as a program built on it
// would: the cells that changed since the previous frame put into the window, then one
// refresh that sends what changed.
#pragma once

#include <cstdio>

#include "TourFrames.h"

namespace VrkBench {

class CursesPty {
 public:
  // An ncurses screen for xterm-256color in 16 colours, writing to the terminal fd.
  explicit CursesPty(int fd);
  ~CursesPty();
  CursesPty(const CursesPty&) = delete;
  CursesPty& operator=(const CursesPty&) = delete;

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
