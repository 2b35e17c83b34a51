// The machine's table of the host directories it has listed: each one's entries with their
// DOS names, sorted by DOS name. A directory is read again only when it changed, and a name
// keeps the DOS name it was first given while it stays in its directory, so that a DOS name
// seen in one listing leads to the same entry in the next; an alias once handed out never
// names another entry. The table lives until the next power-on and holds, for each directory
// listed, its last listing and every alias it handed out (about a hundred bytes a long name).
#pragma once

#include <sys/types.h>

#include <ctime>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "DosNames.h"
#include "HostNames.h"

namespace Platform {

struct Listing {
  HostNames names;
  std::vector<NamedEntry> entries;  // sorted by DOS name
  dev_t device = 0;
  ino_t inode = 0;
  // When the directory was made, where the host tells: a directory removed and another made
  // in its place may be given the same inode, and must not inherit the old one's names.
  std::optional<timespec> birth;
  timespec ctime{};  // the directory's change time (st_ctim) as it was read
  // The change time was well before the read began, so any change since the read shows in it;
  // a directory changed just before it was read is read again each time.
  bool settled = false;

  std::string_view Host(const NamedEntry& e) const { return names.Name(e.index); }
  const char* CHost(const NamedEntry& e) const { return names.CName(e.index); }
  std::uint8_t Type(const NamedEntry& e) const { return names.refs[e.index].type; }
};

// The listing of the directory open at fd, from the table when the directory has not changed
// since it was read; otherwise read now. Null when fd cannot be looked at.
std::shared_ptr<const Listing> ListDirectory(int fd);

// True when the directory open at fd is still as listing read it.
bool IsCurrent(const Listing& listing, int fd);

}  // namespace Platform
