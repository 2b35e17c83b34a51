// The names of a host directory, read in one pass into one block of memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Where one name lies in the arena, and the entry's type as the directory gives it.
struct NameRef {
  std::uint32_t at;
  std::uint16_t length;
  std::uint8_t type;  // a d_type value; DT_UNKNOWN when the host does not say
};

// Names one after the other, each followed by a NUL so that it can be given to the host as
// it is; "." and ".." are left out.
struct HostNames {
  std::string arena;
  std::vector<NameRef> refs;

  void Add(std::string_view name, std::uint8_t type);
  std::size_t size() const { return refs.size(); }
  std::string_view Name(std::size_t i) const { return {arena.data() + refs[i].at, refs[i].length}; }
  const char* CName(std::size_t i) const { return arena.data() + refs[i].at; }
};

// Reads the directory open at fd from its first entry. False when the host reports an error
// or the names pass 4 GiB; names holds what was read up to there.
bool ReadHostNames(int fd, HostNames& names);

}  // namespace Platform
