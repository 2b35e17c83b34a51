#include "HostDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <vrk/platform/Dos.h>

#include "DosNames.h"

namespace Platform {

int DosErrorFor(int hostErrno) {
  return hostErrno == EACCES || hostErrno == EPERM ? DosAccessDenied : DosPathNotFound;
}

int HostDirectory::Open(const std::string& path) {
  if (fd_ >= 0) close(fd_);
  fd_ = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return fd_ >= 0 ? DosOk : DosErrorFor(errno);
}

HostDirectory::~HostDirectory() {
  if (fd_ >= 0) close(fd_);
}

std::vector<HostEntry> HostDirectory::Entries() const {
  std::vector<std::string> hosts;
  int copy = dup(fd_);
  if (DIR* dir = copy >= 0 ? fdopendir(copy) : nullptr) {
    rewinddir(dir);
    while (dirent* e = readdir(dir))
      if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) hosts.push_back(e->d_name);
    closedir(dir);
  } else if (copy >= 0) {
    close(copy);
  }
  std::sort(hosts.begin(), hosts.end());
  std::vector<std::string> dos = DosNames(hosts);
  std::vector<HostEntry> entries;
  entries.reserve(hosts.size());
  for (std::size_t i = 0; i < hosts.size(); ++i)
    if (!dos[i].empty()) entries.push_back({std::move(hosts[i]), std::move(dos[i])});
  std::sort(entries.begin(), entries.end(),
            [](const HostEntry& a, const HostEntry& b) { return a.dos < b.dos; });
  return entries;
}

std::optional<EntryFacts> HostDirectory::Describe(const std::string& host) const {
  struct stat st;
  if (fstatat(fd_, host.c_str(), &st, 0) != 0 &&
      fstatat(fd_, host.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return std::nullopt;
  EntryFacts facts;
  bool directory = S_ISDIR(st.st_mode);
  if (directory)
    facts.attr |= DirectoryAttr;
  else
    facts.attr |= ArchiveAttr;
  if (!directory && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) facts.attr |= SysFileAttr;
  if (host[0] == '.') facts.attr |= HiddenAttr;
  if (faccessat(fd_, host.c_str(), W_OK, 0) != 0) facts.attr |= ReadOnlyAttr;
  if (!directory) facts.size = std::int32_t(std::min<off_t>(st.st_size, INT32_MAX));
  facts.time = PackHostTime(st.st_mtime);
  return facts;
}

}  // namespace Platform
