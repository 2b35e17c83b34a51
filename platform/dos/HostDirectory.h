// A host directory as DOS sees it: its entries with their DOS names, and the attributes,
// size and date of one entry.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct HostEntry {
  std::string host;  // the name on the host
  std::string dos;   // its 8.3 name or alias
};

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

  // Every entry but "." and "..", sorted by DOS name; the aliases come from the listing
  // sorted by host name, so they stay the same while the directory does.
  std::vector<HostEntry> Entries() const;
  // Directory from the host (a link counts as what it points to, a broken one as a file),
  // read-only when the user cannot write it, hidden for a name starting with a dot, system
  // for a device, pipe or socket, archive for all but directories. Empty when the entry has
  // gone.
  std::optional<EntryFacts> Describe(const std::string& host) const;

 private:
  int fd_ = -1;
};

// The DOS error for a host errno: 5 for a denied access, 3 otherwise.
int DosErrorFor(int hostErrno);

// A host time as a packed DOS date and time in local time, held to 1980-01-01 .. 2107-12-31.
std::uint32_t PackHostTime(std::time_t t);

}  // namespace Platform
