#include <optional>
#include <vector>

#include <vrk/platform/Dos.h>

#include "../MachineState.h"
#include "DosPath.h"
#include "DosWildcard.h"
#include "HostDirectory.h"

namespace Platform {

// A search reads and names its directory once; each FindNext then looks at the entries from
// where the last one stopped, so a listing costs one step per entry.
struct SearchState {
  HostDirectory dir;
  std::vector<HostEntry> entries;  // ".", ".." and the volume label first where they apply
  std::size_t next = 0;
  DosMask mask;
  std::uint8_t attr;
  SearchState(std::string_view mask, std::uint8_t attr) : mask(mask), attr(attr) {}
};

namespace {

// Drive C:'s volume label, found in its root by a search for the label alone.
constexpr const char* VolumeLabel = "HOST";

bool IsDotEntry(const std::string& host) {
  return host == "." || host == "..";
}

std::optional<EntryFacts> FactsOf(const SearchState& s, const HostEntry& e) {
  if (e.host.empty() || IsDotEntry(e.host)) {
    std::optional<EntryFacts> facts = s.dir.Describe(e.host.empty() ? "." : e.host);
    if (facts) *facts = {e.host.empty() ? VolumeIdAttr : DirectoryAttr, 0, facts->time};
    return facts;
  }
  return s.dir.Describe(e.host);
}

// Normal, read-only and archive entries always match; hidden, system and directory entries
// only when the mask asks for them.
bool AttrMatches(std::uint8_t wanted, std::uint8_t attr) {
  return (attr & (HiddenAttr | SysFileAttr | DirectoryAttr) & ~wanted) == 0;
}

// Splits a pattern into its directory and its mask: "C:\WORK\*.*" into "C:\WORK" and "*.*",
// "\*.*" into "\" and "*.*", "*.*" into "" and "*.*".
std::pair<std::string_view, std::string_view> SplitPattern(std::string_view pattern) {
  std::size_t drive = DriveLength(pattern);
  std::size_t last = pattern.find_last_of("\\/");
  if (last == std::string_view::npos || last < drive)
    return {pattern.substr(0, drive), pattern.substr(drive)};
  std::size_t dirEnd = last == drive ? last + 1 : last;  // the root keeps its separator
  return {pattern.substr(0, dirEnd), pattern.substr(last + 1)};
}

}  // namespace

int FindFirst(std::string_view pattern, std::uint8_t attr, SearchRec& rec) {
  // Reading a large directory takes a while: what the program wrote before it shows first.
  if (State().backend) State().backend->Present();
  rec.state.reset();
  auto [dirPath, mask] = SplitPattern(pattern);
  DosDirectory dir;
  if (int error = ResolveDirectory(dirPath, dir)) return error;
  auto state = std::make_shared<SearchState>(mask, attr);
  if (int error = state->dir.Open(HostPath(dir))) return error;
  if (attr == VolumeIdAttr) {
    if (dir.empty()) state->entries.push_back({"", VolumeLabel});
  } else {
    if (!dir.empty()) state->entries = {{".", "."}, {"..", ".."}};
    std::vector<HostEntry> entries = state->dir.Entries();
    state->entries.insert(state->entries.end(), std::make_move_iterator(entries.begin()),
                          std::make_move_iterator(entries.end()));
  }
  rec.state = std::move(state);
  return FindNext(rec);
}

int FindNext(SearchRec& rec) {
  if (!rec.state) return DosNoMoreFiles;
  SearchState& s = *rec.state;
  while (s.next < s.entries.size()) {
    const HostEntry& e = s.entries[s.next++];
    if (!s.mask.Matches(e.dos)) continue;
    std::optional<EntryFacts> facts = FactsOf(s, e);
    if (!facts || !AttrMatches(s.attr, facts->attr)) continue;  // gone, or not asked for
    rec.Name = e.dos;
    rec.Attr = facts->attr;
    rec.Size = facts->size;
    rec.Time = facts->time;
    return DosOk;
  }
  return DosNoMoreFiles;
}

}  // namespace Platform
