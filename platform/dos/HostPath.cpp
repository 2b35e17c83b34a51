/*
 * Resolves a DOS path to an existing host file or directory, or to a DOS error code with its
 * message. The whole path is tried as a directory first; failing that, its last component is
 * looked up as an entry of the directory before it.
 */
#include <vrk/platform/Dos.h>
#include <vrk/platform/HostPath.h>

#include "DosPath.h"

namespace Platform {

namespace {

HostPathResult Failure(int error, std::string_view dosPath) {
  return {error, "", DosErrorText(error) + ": " + std::string(dosPath)};
}

std::string ChildPath(const DosDirectory& parent, const std::string& host) {
  // The path must not be empty for back(); a parent of "/" gives "/name", not "//name".
  std::string path = HostPath(parent);
  return path.back() == '/' ? path + host : path + "/" + host;
}

}  // namespace

HostPathResult HostPathOf(std::string_view dosPath) {
  std::string_view path = dosPath;
  const std::size_t drive = DriveLength(path);
  if (path.size() > drive + 1 && IsPathSeparator(path.back())) path.remove_suffix(1);
  DosDirectory dir;
  const int asDirectory = ResolveDirectory(path, dir, NameMatch::DosOnly);
  if (asDirectory == DosOk) return {DosOk, HostPath(dir), ""};
  // Not a directory: the last component names an entry of the directory before it.
  const std::size_t last = path.find_last_of("\\/");
  // With a drive length of 2, "C:A.TXT" splits at 2 into "C:" and "A.TXT"; "C:\A\B.TXT" splits at
  // 5, and the parent then loses its separator.
  const std::size_t nameAt = last == std::string_view::npos || last < drive ? drive : last + 1;
  std::string_view parent = path.substr(0, nameAt);
  if (parent.size() > drive + 1) parent.remove_suffix(1);  // the separator, unless the root's
  const std::string_view name = path.substr(nameAt);
  // These cannot name an entry, so the error from the directory attempt stands.
  if (name.empty() || name == "." || name == "..") return Failure(asDirectory, dosPath);
  if (int error = ResolveDirectory(parent, dir, NameMatch::DosOnly)) return Failure(error, dosPath);
  const std::optional<DosComponent> entry = LookupEntry(dir, name, NameMatch::DosOnly);
  if (!entry) return Failure(DosFileNotFound, dosPath);
  return {DosOk, ChildPath(dir, entry->host), ""};
}

std::string DosErrorText(int error) {
  switch (error) {
    case DosFileNotFound:
      return "File not found";
    case DosPathNotFound:
      return "Path not found";
    case DosAccessDenied:
      return "Access denied";
    case DosNoMoreFiles:
      return "No more files";
    default:
      return "Error " + std::to_string(error);
  }
}

}  // namespace Platform
