#include "DosPath.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <vrk/platform/Dos.h>

#include "DosNames.h"
#include "HostDirectory.h"

namespace Platform {

namespace {

std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return out;
}

std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

std::string ChildPath(const DosDirectory& parent, std::string_view name) {
  std::string path = HostPath(parent);
  if (path.back() != '/') path += '/';
  return path + std::string(name);
}

// A directory that may be searched but not read cannot be listed: then only the name as it
// is given, or in lower case, can be found; by DOS names only, where that is the DOS name the
// entry has alone.
std::optional<DosComponent> LookupUnlisted(const DosDirectory& parent, std::string_view name,
                                           NameMatch match) {
  for (const std::string& candidate : {std::string(name), LowerCase(name)}) {
    struct stat st;
    if (lstat(ChildPath(parent, candidate).c_str(), &st) != 0) continue;
    DosComponent found{candidate, DosNames({candidate})[0]};
    if (match == NameMatch::DosOrHost || found.dos == UpperCase(name)) return found;
  }
  return std::nullopt;
}

// The entry a name leads to in a listing: its DOS name, else (unless DOS names only) its host
// name as it is, else its host name without regard to case, where the first in host order wins.
const NamedEntry* Find(const Listing& listing, std::string_view name, NameMatch match) {
  const std::vector<NamedEntry>& entries = listing.entries;
  const std::string dosName = UpperCase(name);
  if (dosName.size() <= DosKey::Size && dosName.find('\0') == std::string::npos) {
    const DosKey key = DosKey::Of(dosName);
    auto at = std::lower_bound(entries.begin(), entries.end(), key,
                               [](const NamedEntry& e, const DosKey& k) { return e.dos < k; });
    if (at != entries.end() && at->dos == key) return &*at;
  }
  if (match == NameMatch::DosOnly) return nullptr;
  for (const NamedEntry& e : entries)
    if (listing.Host(e) == name) return &e;
  const NamedEntry* found = nullptr;
  const std::string wanted(name);
  for (const NamedEntry& e : entries)
    if (strcasecmp(listing.CHost(e), wanted.c_str()) == 0 &&
        (!found || listing.Host(e) < listing.Host(*found)))
      found = &e;
  return found;
}

}  // namespace

std::optional<DosComponent> LookupEntry(const DosDirectory& parent, std::string_view name,
                                        NameMatch match) {
  HostDirectory dir;
  int error = dir.Open(HostPath(parent));
  if (error == DosAccessDenied) return LookupUnlisted(parent, name, match);
  if (error != DosOk) return std::nullopt;
  std::shared_ptr<const Listing> listing = dir.Entries();
  const NamedEntry* found = listing ? Find(*listing, name, match) : nullptr;
  if (!found) return std::nullopt;
  return DosComponent{std::string(listing->Host(*found)), found->dos.String()};
}

namespace {

bool IsPrefix(const DosDirectory& dir, const DosDirectory& of) {
  return dir.size() <= of.size() &&
         std::equal(dir.begin(), dir.end(), of.begin(),
                    [](const DosComponent& a, const DosComponent& b) { return a.host == b.host; });
}

int CheckSearchable(const DosDirectory& dir) {
  struct stat st;
  std::string path = HostPath(dir);
  if (stat(path.c_str(), &st) != 0) return DosErrorFor(errno);
  if (!S_ISDIR(st.st_mode)) return DosPathNotFound;
  return access(path.c_str(), X_OK) == 0 ? DosOk : DosAccessDenied;
}

// One step down from dir, into a directory that may be searched. Along the current directory
// its own names are used, so the path GetDir gives leads back there without listing the
// directories above.
int Descend(DosDirectory& dir, std::string_view name, NameMatch match) {
  if (name.find_first_of(std::string_view("*?\0", 3)) != std::string_view::npos)
    return DosPathNotFound;
  const DosDirectory& current = CurrentDosDirectory();
  if (IsPrefix(dir, current) && dir.size() < current.size() &&
      current[dir.size()].dos == UpperCase(name)) {
    dir.push_back(current[dir.size()]);
  } else if (std::optional<DosComponent> found = LookupEntry(dir, name, match)) {
    dir.push_back(*found);
  } else {
    return DosPathNotFound;
  }
  return CheckSearchable(dir);
}

}  // namespace

std::string HostPath(const DosDirectory& dir) {
  std::string path;
  for (const DosComponent& c : dir) path += "/" + c.host;
  return path.empty() ? "/" : path;
}

int ResolveDirectory(std::string_view path, DosDirectory& dir, NameMatch match) {
  std::size_t drive = DriveLength(path);
  if (drive && (path[0] | 0x20) != 'c') return DosPathNotFound;
  std::string_view rest = path.substr(drive);
  DosDirectory walk;
  if (!rest.empty() && IsPathSeparator(rest[0]))
    rest.remove_prefix(1);
  else
    walk = CurrentDosDirectory();
  // Every separator must be followed by a name: "C:\DOS\" and "C:\\DOS" name no directory.
  while (!rest.empty()) {
    std::size_t end = rest.find_first_of("\\/");
    std::string_view name = rest.substr(0, end);
    if (name.empty()) return DosPathNotFound;
    if (name == "..") {
      if (walk.empty()) return DosPathNotFound;  // a root has no parent
      walk.pop_back();
    } else if (name != ".") {
      if (int error = Descend(walk, name, match)) return error;
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
    if (rest.empty()) return DosPathNotFound;
  }
  if (int error = CheckSearchable(walk)) return error;
  dir = std::move(walk);
  return DosOk;
}

}  // namespace Platform
