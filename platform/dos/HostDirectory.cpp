/*
 * Keeps one descriptor open on a host directory and asks about its entries relative to it, so
 * renaming the directory between calls does not redirect them. Open comes first; until it
 * succeeds, fd_ is -1 and the queries report null, false or empty. Host errors and modes become
 * DOS codes and attribute bits here.
 */
#include "HostDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include <vrk/platform/Dos.h>

namespace Platform {

int DosErrorFor(int hostErrno) {
  return hostErrno == EACCES || hostErrno == EPERM ? DosAccessDenied : DosPathNotFound;
}

int HostDirectory::Open(const std::string& path) {
  if (fd_ >= 0) close(fd_);
  // The old descriptor is already closed, so a failed reopen leaves the object closed.
  fd_ = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return fd_ >= 0 ? DosOk : DosErrorFor(errno);
}

HostDirectory::~HostDirectory() {
  if (fd_ >= 0) close(fd_);
}

std::shared_ptr<const Listing> HostDirectory::Entries() const {
  return fd_ >= 0 ? ListDirectory(fd_) : nullptr;
}

bool HostDirectory::IsCurrent(const Listing& listing) const {
  return fd_ >= 0 && Platform::IsCurrent(listing, fd_);
}

// Compares device and inode; the held descriptor keeps the inode from being reused meanwhile.
bool HostDirectory::IsAt(const std::string& path) const {
  struct stat open, there;
  return fd_ >= 0 && fstat(fd_, &open) == 0 && stat(path.c_str(), &there) == 0 &&
         open.st_dev == there.st_dev && open.st_ino == there.st_ino;
}

std::optional<std::uint8_t> KindAttr(const char* host, std::uint8_t type) {
  if (type == DT_UNKNOWN || type == DT_LNK) return std::nullopt;
  std::uint8_t attr = host[0] == '.' ? HiddenAttr : 0;
  if (type == DT_DIR) return attr | DirectoryAttr;
  return type == DT_REG ? attr : attr | SysFileAttr;
}

std::optional<EntryFacts> HostDirectory::Describe(const char* host) const {
  struct stat st;
  // The second call finds a broken link, which the first cannot follow.
  if (fstatat(fd_, host, &st, 0) != 0 && fstatat(fd_, host, &st, AT_SYMLINK_NOFOLLOW) != 0)
    return std::nullopt;
  EntryFacts facts;
  bool directory = S_ISDIR(st.st_mode);
  if (directory)
    facts.attr |= DirectoryAttr;
  else
    facts.attr |= ArchiveAttr;
  if (!directory && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) facts.attr |= SysFileAttr;
  if (host[0] == '.') facts.attr |= HiddenAttr;
  // This follows links, so a broken one counts as read-only.
  if (faccessat(fd_, host, W_OK, 0) != 0) facts.attr |= ReadOnlyAttr;
  // A 3 GB file reports 2147483647.
  if (!directory) facts.size = std::int32_t(std::min<off_t>(st.st_size, INT32_MAX));
  facts.time = PackHostTime(st.st_mtime);
  return facts;
}

}  // namespace Platform
