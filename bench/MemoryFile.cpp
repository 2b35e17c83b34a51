/*
 * Size reads the descriptor's offset, not the file's length, so it counts from the last Rewind,
 * which moves that offset back without truncating the file.
 */
#include "MemoryFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>

namespace VrkBench {

MemoryFile::MemoryFile() : fd_(memfd_create("bench-output", MFD_CLOEXEC)) {
  if (fd_ < 0) throw std::runtime_error("memfd_create failed");
}

MemoryFile::~MemoryFile() {
  close(fd_);
}

void MemoryFile::Rewind() {
  if (lseek(fd_, 0, SEEK_SET) != 0) throw std::runtime_error("cannot rewind the memory file");
}

std::size_t MemoryFile::Size() const {
  return static_cast<std::size_t>(lseek(fd_, 0, SEEK_CUR));
}

}  // namespace VrkBench
