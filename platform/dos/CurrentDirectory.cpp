#include <unistd.h>

#include <climits>
#include <optional>

#include <vrk/platform/Dos.h>

#include "../MachineState.h"
#include "DosNames.h"
#include "DosPath.h"
#include "HostDirectory.h"

namespace Platform {

namespace {

struct CurrentState {
  std::optional<unsigned> generation;  // the power-on the directory was taken at
  DosDirectory dir;
};

CurrentState& Current() {
  static CurrentState state;
  return state;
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

// The host process's working directory as a DOS directory; the root when it has none.
DosDirectory HostWorkingDirectory() {
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof buffer) || buffer[0] != '/') return {};
  DosDirectory dir;
  std::string_view rest(buffer + 1);
  while (!rest.empty()) {
    std::size_t end = rest.find('/');
    std::string host(rest.substr(0, end));
    dir.push_back({host, DosNameIn(dir, host)});
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  return dir;
}

}  // namespace

const DosDirectory& CurrentDosDirectory() {
  CurrentState& s = Current();
  if (s.generation != State().generation) {
    s.generation = State().generation;
    s.dir = HostWorkingDirectory();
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
  std::string path = "C:";
  for (const DosComponent& c : CurrentDosDirectory()) path += "\\" + c.dos;
  return path.size() == 2 ? "C:\\" : path;
}

}  // namespace Platform
