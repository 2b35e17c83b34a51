// The DOS path parser and directory search over a small host tree with awkward names: any
// path resolves to an existing directory or fails with a DOS error, a directory found is found
// again through the DOS names it reports, a change of directory agrees with resolving, and the
// search lists only 8.3 names.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <vrk/platform/Dos.h>

#include "DosName.h"
#include "FuzzMachine.h"
#include "platform/dos/DosPath.h"

namespace {

namespace fs = std::filesystem;

// The tree lives three levels under a fresh temporary directory so that a few ".." stay in it;
// the path of its working folder.
fs::path MakeTree() {
  char name[] = "/tmp/vrkfuzzpathXXXXXX";
  fs::path top = mkdtemp(name);
  fs::path work = top / "one" / "two" / "work";
  for (const char* d : {"Sub", "SUB2", "sub2", "Long Directory Name", "a.b.c", "x y.z", "DEEP/er",
                        "DEEP/er/est", "ünï", "tab\there", "esc\x1b[2J"})
    fs::create_directories(work / d);
  for (const char* f : {"FILE.TXT", "long file name.text", "readme", ".hidden", "Sub/INNER.DAT"})
    std::ofstream(work / f) << f;
  fs::create_symlink("Sub", work / "link");
  fs::create_symlink("loop", work / "loop");
  static fs::path made = top;
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(made, ignored);
  });
  return work;
}

// The DOS machine works in the tree, entered by its host path; the host process stays in its
// own directory, where the fuzzer keeps its files.
void StartInTree(const fs::path& work) {
  std::string path = "C:" + work.string();
  std::replace(path.begin(), path.end(), '/', '\\');
  if (Platform::ChDir(path) != Platform::DosOk) VrkFuzz::Fail("cannot enter the tree " + path);
}

bool Contained(const std::string& path) {
  if (path.empty()) return true;
  std::string p = path.substr(Platform::DriveLength(path));
  if (!p.empty() && Platform::IsPathSeparator(p[0])) return p.size() == 1;  // the root alone
  std::size_t ups = 0;
  for (std::size_t at = p.find(".."); at != std::string::npos; at = p.find("..", at + 2)) ++ups;
  return ups <= 3;
}

std::string DosPathOf(const Platform::DosDirectory& dir) {
  std::string path = "C:\\";
  for (std::size_t i = 0; i < dir.size(); ++i) path += (i ? "\\" : "") + dir[i].dos;
  return path;
}

bool SameDirectory(const Platform::DosDirectory& a, const Platform::DosDirectory& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].host != b[i].host || a[i].dos != b[i].dos) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path work = MakeTree();
  VrkFuzz::FuzzInput in(data, size);
  VrkFuzz::PowerOn(in);
  StartInTree(work);
  std::uint8_t attr = in.Byte();
  std::string mask = in.Until('\n');
  std::string path = std::string(in.Rest());
  if (!Contained(path) || mask.size() > 64) return 0;
  using VrkFuzz::Check;
  std::string of = " for path \"" + path + "\"";

  Platform::DosDirectory dir;
  int result = Platform::ResolveDirectory(path, dir);
  Check(result == Platform::DosOk || result == Platform::DosPathNotFound ||
            result == Platform::DosAccessDenied,
        "an error DOS does not give: " + std::to_string(result) + of);
  if (result == Platform::DosOk) {
    struct stat st {};
    Check(stat(Platform::HostPath(dir).c_str(), &st) == 0 && S_ISDIR(st.st_mode),
          "resolved to no directory: " + Platform::HostPath(dir) + of);
    for (const auto& c : dir)
      Check(VrkFuzz::IsDosName(c.dos) || c.dos == "." || c.dos == "..",
            "a component named \"" + c.dos + "\"" + of);
    Platform::DosDirectory again;
    Check(Platform::ResolveDirectory(DosPathOf(dir), again) == Platform::DosOk &&
              SameDirectory(again, dir),
          "its DOS path " + DosPathOf(dir) + " names another directory" + of);
  }

  if (Platform::ChDir(path) == Platform::DosOk) {
    Check(result == Platform::DosOk, "ChDir went where the path resolves to nothing" + of);
    Platform::DosDirectory current;
    Check(Platform::ResolveDirectory(Platform::GetDir(), current) == Platform::DosOk &&
              SameDirectory(current, dir),
          "GetDir " + Platform::GetDir() + " is not where ChDir went" + of);
  }

  Platform::SearchRec rec;
  std::string pattern =
      path + (path.empty() || Platform::IsPathSeparator(path.back()) ? "" : "\\") + mask;
  int found = Platform::FindFirst(pattern, attr, rec);
  for (int n = 0; found == Platform::DosOk && n < 200; ++n) {
    Check(VrkFuzz::IsDosName(rec.Name) || rec.Name == "." || rec.Name == ".." || rec.Name == "HOST",
          "the search listed \"" + rec.Name + "\" for pattern \"" + pattern + "\"");
    found = Platform::FindNext(rec);
  }
  Check(found == Platform::DosOk || found == Platform::DosNoMoreFiles ||
            found == Platform::DosPathNotFound || found == Platform::DosAccessDenied ||
            found == Platform::DosFileNotFound,
        "the search failed with " + std::to_string(found) + " for \"" + pattern + "\"");
  return 0;
}
