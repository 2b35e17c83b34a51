#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <vrk/platform/Dos.h>

#include "../MachineState.h"
#include "DosPath.h"
#include "DosWildcard.h"
#include "HostDirectory.h"

namespace Platform {

// The entries a search gives before the directory's own: ".", ".." or the volume label.
struct LeadingEntry {
  std::string host;  // "" for the label
  std::string dos;
};

// A search reads and names its directory once, or takes its listing from the machine's table;
// each FindNext then looks at the entries from where the last one stopped, so a listing costs
// one step per entry. A copy of the state goes on from where the copy was taken.
struct SearchState {
  std::shared_ptr<HostDirectory> dir = std::make_shared<HostDirectory>();
  std::string hostPath;  // where dir was opened
  std::vector<LeadingEntry> leading;
  std::shared_ptr<const Listing> listing;  // null for a search of the label alone
  std::size_t next = 0;                    // over leading, then the listing
  std::size_t given = 0;                   // the entry given last
  DosMask mask;
  std::uint8_t attr;
  SearchState(std::string_view mask, std::uint8_t attr) : mask(mask), attr(attr) {}
};

namespace {

// Drive C:'s volume label, found in its root by a search for the label alone.
constexpr const char* VolumeLabel = "HOST";

std::optional<EntryFacts> LeadingFacts(const SearchState& s, const LeadingEntry& e) {
  std::optional<EntryFacts> facts = s.dir->Describe(e.host.empty() ? "." : e.host.c_str());
  if (facts) *facts = {e.host.empty() ? VolumeIdAttr : DirectoryAttr, 0, facts->time};
  return facts;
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

// An entry of the directory's own: the attributes its type tells rule it out before the host
// is asked for its facts.
std::optional<EntryFacts> ListedFacts(const SearchState& s, const NamedEntry& e) {
  const char* host = s.listing->CHost(e);
  if (std::optional<std::uint8_t> kind = KindAttr(host, s.listing->Type(e)))
    if (!AttrMatches(s.attr, *kind)) return std::nullopt;
  return s.dir->Describe(host);
}

}  // namespace

int FindFirst(std::string_view pattern, std::uint8_t attr, SearchRec& rec) {
  // Reading a large directory takes a while: what the program wrote before it shows first.
  if (ThePresenter().Attached()) ThePresenter().Present();
  rec.state.reset();
  auto [dirPath, mask] = SplitPattern(pattern);
  DosDirectory dir;
  if (int error = ResolveDirectory(dirPath, dir)) return error;
  auto state = std::make_shared<SearchState>(mask, attr);
  state->hostPath = HostPath(dir);
  if (int error = state->dir->Open(state->hostPath)) return error;
  if (attr == VolumeIdAttr) {
    if (dir.empty()) state->leading.push_back({"", VolumeLabel});
  } else {
    if (!dir.empty()) state->leading = {{".", "."}, {"..", ".."}};
    state->listing = state->dir->Entries();
  }
  rec.state = std::move(state);
  return FindNext(rec);
}

int FindNext(SearchRec& rec) {
  if (!rec.state) return DosNoMoreFiles;
  SearchState& s = *rec.state;
  const std::size_t listed = s.listing ? s.listing->entries.size() : 0;
  while (s.next < s.leading.size() + listed) {
    const std::size_t at = s.next++;
    std::string name;
    std::optional<EntryFacts> facts;
    if (at < s.leading.size()) {
      const LeadingEntry& e = s.leading[at];
      if (!s.mask.Matches(e.dos)) continue;
      name = e.dos;
      facts = LeadingFacts(s, e);
    } else {
      const NamedEntry& e = s.listing->entries[at - s.leading.size()];
      if (!s.mask.Matches(e.dos.View())) continue;
      name = e.dos.String();
      facts = ListedFacts(s, e);
    }
    if (!facts || !AttrMatches(s.attr, facts->attr)) continue;  // gone, or not asked for
    s.given = at;
    rec.Name = std::move(name);
    rec.Attr = facts->attr;
    rec.Size = facts->size;
    rec.Time = facts->time;
    return DosOk;
  }
  return DosNoMoreFiles;
}

SearchRec CopySearch(const SearchRec& rec) {
  SearchRec copy = rec;
  if (rec.state) copy.state = std::make_shared<SearchState>(*rec.state);
  return copy;
}

int FindAgain(SearchRec& rec) {
  if (rec.state) rec.state->next = rec.state->given;
  return FindNext(rec);
}

bool SearchIsCurrent(const SearchRec& rec) {
  const SearchState* s = rec.state.get();
  return s && s->listing && s->dir->IsCurrent(*s->listing) && s->dir->IsAt(s->hostPath);
}

bool SearchIsAtItsPath(const SearchRec& rec) {
  const SearchState* s = rec.state.get();
  return !s || s->dir->IsAt(s->hostPath);
}

}  // namespace Platform
