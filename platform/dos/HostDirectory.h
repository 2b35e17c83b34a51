// A host directory as DOS sees it: its entries with their DOS names, and the attributes,
// size and date of one entry.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "DirectoryListing.h"

namespace Platform {

struct EntryFacts {
  std::uint8_t attr = 0;
  std::int32_t size = 0;
  std::uint32_t time = 0;
};

// An open host directory; entries are looked at relative to it.
class HostDirectory {
 public:
  // DosOk, or the DOS error for a directory that cannot be opened for reading.
  int Open(const std::string& path);
  HostDirectory() = default;
  HostDirectory(const HostDirectory&) = delete;
  HostDirectory& operator=(const HostDirectory&) = delete;
  ~HostDirectory();

  // Every entry but "." and "..", sorted by DOS name (see DirectoryListing.h). Null when the
  // directory could not be opened.
  std::shared_ptr<const Listing> Entries() const;
  bool IsCurrent(const Listing& listing) const;
  // True while path leads to this very directory: not moved away, removed or replaced.
  bool IsAt(const std::string& path) const;
  // Directory from the host (a link counts as what it points to, a broken one as a file),
  // read-only when the user cannot write it, hidden for a name starting with a dot, system
  // for a device, pipe or socket, archive for all but directories. Empty when the entry has
  // gone.
  std::optional<EntryFacts> Describe(const char* host) const;

 private:
  int fd_ = -1;
};

// The directory, hidden and system bits of an entry as its name and its d_type tell them,
// without asking the host; empty when the type is not known or is a link.
std::optional<std::uint8_t> KindAttr(const char* host, std::uint8_t type);

// The DOS error for a host errno: 5 for a denied access, 3 otherwise.
int DosErrorFor(int hostErrno);

// A host time as a packed DOS date and time in local time, held to 1980-01-01 .. 2107-12-31.
std::uint32_t PackHostTime(std::time_t t);

}  // namespace Platform
