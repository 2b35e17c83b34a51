#include "HostNames.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Platform {

namespace {

// Large enough that a directory of 100,000 entries takes a few dozen system calls.
constexpr std::size_t ReadBytes = 256 * 1024;
// Names are found by 32-bit offsets into the arena.
constexpr std::size_t MaxArena = UINT32_MAX - 512;
// The smallest record the host gives, so that a read holds at most this many entries.
constexpr std::size_t MinRecord = 24;

bool IsDotEntry(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Room for at least needed elements, growing by doubling so that a long read copies little.
template <typename Container>
void Grow(Container& c, std::size_t needed) {
  if (c.capacity() < needed) c.reserve(std::max(needed, c.capacity() * 2));
}

}  // namespace

void HostNames::Add(std::string_view name, std::uint8_t type) {
  refs.push_back({std::uint32_t(arena.size()), std::uint16_t(name.size()), type});
  arena.append(name);
  arena += '\0';
}

bool ReadHostNames(int fd, HostNames& names) {
  if (lseek(fd, 0, SEEK_SET) != 0) return false;
  std::string buffer(ReadBytes, '\0');
  for (;;) {
    const ssize_t got = getdents64(fd, buffer.data(), buffer.size());
    if (got <= 0) return got == 0;
    // Each record holds more than its name and NUL: room for the records is room enough.
    Grow(names.arena, names.arena.size() + std::size_t(got));
    Grow(names.refs, names.refs.size() + std::size_t(got) / MinRecord);
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer.data() + at);
      if (names.arena.size() > MaxArena) return false;
      if (!IsDotEntry(entry->d_name)) names.Add(entry->d_name, entry->d_type);
      at += entry->d_reclen;
    }
  }
}

}  // namespace Platform
