#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

#include <vrk/platform/Dos.h>

#include "../MachineState.h"
#include "DosNames.h"
#include "DosPath.h"
#include "HostDirectory.h"

namespace Platform {

namespace {

// The host's working directory, read at a power-on.
struct StartDirectory {
  std::optional<unsigned> generation;  // the power-on it was read at
  std::string host;
};

StartDirectory& Start() {
  static StartDirectory start;
  return start;
}

struct CurrentState {
  std::optional<unsigned> generation;  // the power-on the directory was taken at
  DosDirectory dir;
};

CurrentState& Current() {
  static CurrentState state;
  return state;
}

// The host process's working directory; where it was when it has been removed since, as the
// kernel still names it; the root when neither can be had.
std::string HostWorkingPath() {
  char buffer[PATH_MAX];
  if (getcwd(buffer, sizeof buffer) && buffer[0] == '/') return buffer;
  const ssize_t length = readlink("/proc/self/cwd", buffer, sizeof buffer);
  std::string_view link(buffer, length > 0 ? std::size_t(length) : 0);
  constexpr std::string_view Removed = " (deleted)";
  if (link.ends_with(Removed)) link.remove_suffix(Removed.size());
  return link.starts_with('/') ? std::string(link) : "/";
}

bool CanSearch(const std::string& host) {
  struct stat st;
  return stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(host.c_str(), X_OK) == 0;
}

bool CanList(const std::string& host) {
  const int fd = open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return CanSearch(host);
}

// The nearest of host and the directories above it that can be listed; the root at least.
std::string NearestListable(std::string host) {
  while (host.size() > 1 && !CanList(host)) host.erase(std::max<std::size_t>(host.rfind('/'), 1));
  return host;
}

// The DOS name of a host entry, as its parent's listing gives it; a parent that cannot be
// listed gives the name the entry would have alone.
std::string DosNameIn(const DosDirectory& parent, const std::string& host) {
  HostDirectory dir;
  if (dir.Open(HostPath(parent)) == DosOk)
    if (std::shared_ptr<const Listing> listing = dir.Entries())
      for (const NamedEntry& e : listing->entries)
        if (listing->Host(e) == host) return e.dos.String();
  return DosNames({host})[0];
}

// An absolute host path as a DOS directory.
DosDirectory DosDirectoryOf(const std::string& host) {
  DosDirectory dir;
  std::string_view rest = std::string_view(host).substr(1);
  while (!rest.empty()) {
    std::size_t end = rest.find('/');
    std::string name(rest.substr(0, end));
    if (!name.empty()) dir.push_back({name, DosNameIn(dir, name)});
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  return dir;
}

// A current directory that can no longer be searched (removed, or its permission taken away)
// gives way to the nearest directory above it that can be listed.
void LeaveIfGone(DosDirectory& dir) {
  if (CanSearch(HostPath(dir))) return;
  while (!dir.empty() && !CanList(HostPath(dir))) dir.pop_back();
}

}  // namespace

void TakeStartDirectory() {
  Start() = {State().generation, HostWorkingPath()};
}

// The directory current at power-on, or the nearest above it that can be listed when it has
// gone or cannot be listed. A machine used before any power-on starts where the host is now.
const DosDirectory& CurrentDosDirectory() {
  CurrentState& s = Current();
  if (s.generation != State().generation) {
    s.generation = State().generation;
    const StartDirectory& start = Start();
    s.dir = DosDirectoryOf(
        NearestListable(start.generation == State().generation ? start.host : HostWorkingPath()));
  }
  return s.dir;
}

int ChDir(std::string_view path) {
  if (path.size() == DriveLength(path)) return DosPathNotFound;  // no directory named
  DosDirectory dir;
  if (int error = ResolveDirectory(path, dir)) return error;
  CurrentDosDirectory();  // catch up with a power-on first, so that the change stays
  Current().dir = std::move(dir);
  return DosOk;
}

std::string GetDir(std::uint8_t drive) {
  if (drive != 0 && drive != 3) return "";  // only drive C: exists
  CurrentDosDirectory();                    // catch up with a power-on first
  LeaveIfGone(Current().dir);
  std::string path = "C:";
  for (const DosComponent& c : Current().dir) path += "\\" + c.dos;
  return path.size() == 2 ? "C:\\" : path;
}

}  // namespace Platform
