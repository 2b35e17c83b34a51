// An in-memory file a frame is written to, emptied before each frame, so that both sides of a
// comparison pay the same for writing their bytes.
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
  void Empty();
  std::size_t Size() const;  // the bytes written since it was last emptied

 private:
  int fd_ = -1;
};

}  // namespace VrkBench
