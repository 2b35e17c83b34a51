// DOS paths over the host's tree: drive C: is the host's root, and the current directory is
// the DOS machine's own, kept apart from the host process's working directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct DosComponent {
  std::string host;  // the directory's name on the host
  std::string dos;   // its DOS name in its parent
};

// A directory of drive C:, from the root down; empty for the root.
using DosDirectory = std::vector<DosComponent>;

std::string HostPath(const DosDirectory& dir);

// The current directory of drive C:. At each power-on it starts as the host process's working
// directory as it was at the power-on, or the nearest directory above it that can be listed
// when that one has gone or cannot be listed.
const DosDirectory& CurrentDosDirectory();

// Reads the host process's working directory for the power-on under way: the machine's
// current directory starts there whatever the host does after.
void TakeStartDirectory();

// How a name is looked up in a directory: by the DOS name the machine gives it, then by host
// name as it is, then by host name without regard to case; or by DOS name alone.
enum class NameMatch { DosOrHost, DosOnly };

// Resolves a directory path, absolute ("C:\X", "\X") or relative to the current directory
// ("SUB", "..", "C:SUB"); a path of no components, such as "" or "C:", is the current
// directory. Each component is looked up as match says. The directory must exist and be
// searchable. DosOk, or DosPathNotFound, or DosAccessDenied.
int ResolveDirectory(std::string_view path, DosDirectory& dir,
                     NameMatch match = NameMatch::DosOrHost);

// The entry of any kind a name leads to in the directory parent; empty when there is none.
std::optional<DosComponent> LookupEntry(const DosDirectory& parent, std::string_view name,
                                        NameMatch match);

// True for "\" and "/", which DOS accepts both.
inline bool IsPathSeparator(char c) {
  return c == '\\' || c == '/';
}

// The length of a leading drive letter and colon: 2, or 0 when there is none.
inline std::size_t DriveLength(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

}  // namespace Platform
