// Entering a directory and reading it page by page through the DOS directory search.
#include <vrk/DirVRK.h>

namespace DirVRK {

namespace {

constexpr std::size_t NameLength = 12;

void Advance(DirSearch& search) {
  search.holds = Platform::FindNext(search.rec) == Platform::DosOk;
}

DirEntry EntryOf(const Platform::SearchRec& rec) {
  return {rec.Name.substr(0, NameLength), rec.Size, rec.Time, rec.Attr};
}

// The search as page PageNo begins, kept apart from the one that goes on reading.
void KeepStart(DirPage& page) {
  const std::size_t at = std::size_t(page.PageNo - 2);
  if (page.Starts.size() <= at) page.Starts.resize(at + 1);
  page.Starts[at] = {Platform::CopySearch(page.Search.rec), page.Search.holds};
}

// Sets the search back to where page p began, when that is known and the directory has not
// changed since; going back then costs what going forward does. The entry held there is read
// again, so that its facts are as fresh as the rest of the page's.
bool TakeUpStart(DirPage& page, int p) {
  const std::size_t at = std::size_t(p - 2);
  if (p < 2 || at >= page.Starts.size() || !Platform::SearchIsCurrent(page.Starts[at].rec))
    return false;
  page.Search.rec = Platform::CopySearch(page.Starts[at].rec);
  page.Search.holds =
      page.Starts[at].holds && Platform::FindAgain(page.Search.rec) == Platform::DosOk;
  return true;
}

}  // namespace

int SlotColumn(int n) {
  return (n - 1) % DirColumns + 1;
}
int SlotRow(int n) {
  return (n + DirColumns - 1) / DirColumns;
}
bool IsDirectory(std::uint8_t attributes) {
  return (attributes & Platform::DirectoryAttr) != 0;
}

DirEntry& PageEntry(DirPage& page, int n) {
  return page.Slots[SlotColumn(n) - 1][SlotRow(n) - 1];
}

const DirEntry& PageEntry(const DirPage& page, int n) {
  return page.Slots[SlotColumn(n) - 1][SlotRow(n) - 1];
}

bool ChangeToPath(std::string& Path) {
  if (Path.empty() || Path.back() != '\\') Path += '\\';
  const bool driveRoot = Path.size() == 3 && Path[1] == ':';
  return Platform::ChDir(driveRoot ? Path : Path.substr(0, Path.size() - 1)) == Platform::DosOk;
}

void ReadPage(DirPage& page, const std::string& pattern) {
  page.Count = 0;
  DirSearch& search = page.Search;
  if (page.PageNo == 1) {
    search.holds = Platform::FindFirst(pattern, DirSearchAttr, search.rec) == Platform::DosOk;
    page.Starts.clear();
  } else {
    KeepStart(page);
  }
  const int capacity = DirColumns * DirRows;
  while (search.holds && page.Count < capacity) {
    if (search.rec.Name != ".") PageEntry(page, ++page.Count) = EntryOf(search.rec);
    Advance(search);
  }
  page.More = search.holds;
}

void LoadPage(DirPage& page, int p, const std::string& pattern) {
  for (auto& column : page.Slots) column.fill(DirEntry{});
  if (p < page.PageNo && !TakeUpStart(page, p)) {
    for (page.PageNo = 1; page.PageNo < p; ++page.PageNo) ReadPage(page, pattern);
  }
  page.PageNo = p;
  ReadPage(page, pattern);
}

}  // namespace DirVRK
