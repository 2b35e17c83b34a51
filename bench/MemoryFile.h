// An in-memory file a frame is written to, rewound before each frame, so that both sides of a
// comparison pay the same for writing their bytes. Its pages are kept from one frame to the
// next: a write costs the call and the copy, not a fresh page.
#pragma once

#include <cstddef>

namespace VrkBench {

class MemoryFile {
 public:
  MemoryFile();
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  int Fd() const { return fd_; }
  void Rewind();
  std::size_t Size() const;  // the bytes written since it was last rewound

 private:
  int fd_ = -1;
};

}  // namespace VrkBench
