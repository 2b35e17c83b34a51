// DirVRK: a directory dialog that lists a directory page by page in a box, lets the user walk
// into other directories and returns the name of the file picked.
//
// Entries come in the order the DOS directory search gives them; "." is never listed. Only
// one page of entries is held at a time: turning forward continues the search, turning back
// starts it again from the first entry.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <vrk/platform/Dos.h>

namespace DirVRK {

// Settings; Init gives them their defaults, the monochrome ones on a monochrome display.
extern std::uint8_t DirTopX;        // left column of the box
extern std::uint8_t DirTopY;        // top row of the box
extern std::uint8_t DirColumns;     // entries side by side, 1 to 6
extern std::uint8_t DirRows;        // rows of entries
extern bool DirShowDetails;         // a line shows facts about the selected entry
extern bool DirSkipParent;          // outside a root the selection starts on entry 2
extern std::uint8_t DirSearchAttr;  // attribute mask of the directory search
extern std::uint8_t DirBoxFore;     // box lines, title and key line
extern std::uint8_t DirBack;        // the box, its texts and the ordinary entries
extern std::uint8_t DirFileFore;    // ordinary file entries
extern std::uint8_t DirDirFore;     // directory entries and the reading notice
extern std::uint8_t DirHiFore;      // the selected file entry and "No File(s)"
extern std::uint8_t DirHiBack;      // background of the selected entry
extern bool DirEscAllowed;          // Esc and the right button end the dialog

constexpr int MaxDirColumns = 6;
constexpr int MaxDirRows = 23;
constexpr int EntryRecords = MaxDirColumns * MaxDirRows;  // 138, taken for every dialog
constexpr int EntryRecordBytes = 22;  // name of length byte and 12 characters, 4, 4, 1
constexpr int DirMemoryNeeded = EntryRecords * EntryRecordBytes;  // 3036

// The unit's initialisation: default settings; KeyVRK::HorizSensitivity becomes 3.
void Init();

// Shows the directory Path (a full path with drive letter) listing the names that match Mask,
// and returns the name of the file picked, without its directory. Returns one character 27
// when the user escapes, or at the first key on an empty list; "" when Path cannot be entered
// or free memory is below DirMemoryNeeded (nothing is drawn then). Path comes back as the
// directory shown last, ending in "\", which is also left current. The box stays on screen.
// The pages of one visit come from one directory: one moved away, removed or replaced under
// its path while shown is read again from page 1 at the next page turn or Enter. The name
// returned may be an alias: Platform::HostPathOf(Path + name) gives the host file.
std::string DisplayDirectory(std::string& Path, const std::string& Mask);

// ---- The dialog's parts, open to its tests; the grid calls below expect the settings as
// CheckDirSettings leaves them ----

struct DirEntry {
  std::string Name;  // as the search returns it, up to 12 characters
  std::int32_t Size = 0;
  std::uint32_t Time = 0;  // packed DOS date and time of the last write
  std::uint8_t Attributes = 0;
};

// Where the directory search stands between two pages.
struct DirSearch {
  Platform::SearchRec rec;
  bool holds = false;  // rec holds an entry not listed yet: the first of the next page
};

struct DirPage {
  int Selected = 1;  // 1 to Count; 1 on an empty page
  int Count = 0;     // 0 to DirColumns x DirRows
  int PageNo = 1;    // from 1
  std::array<std::array<DirEntry, MaxDirRows>, MaxDirColumns> Slots;  // [column-1][row-1]
  bool More = false;  // further entries follow this page
  DirSearch Search;
  // Where the search stood as each page from page 2 on began, [PageNo - 2], for going back.
  std::vector<DirSearch> Starts;
};

// Entry n of the page, by SlotColumn and SlotRow.
DirEntry& PageEntry(DirPage& page, int n);
const DirEntry& PageEntry(const DirPage& page, int n);

int SlotColumn(int n);  // grid column of entry n: entries fill the grid row by row
int SlotRow(int n);
bool IsDirectory(std::uint8_t attributes);

// Appends "\" when Path does not end in one, then makes it current (a drive root as it is,
// any other path without its closing "\"). False when the change fails; Path keeps its "\".
bool ChangeToPath(std::string& Path);
// The next page of the search for pattern (directory and mask): a new search on page 1.
void ReadPage(DirPage& page, const std::string& pattern);
// Page p into page: forward continues the search; going back takes up the search where page p
// began while the directory is as the search read it, and otherwise reads again from the
// first entry, skipping the pages before p.
void LoadPage(DirPage& page, int p, const std::string& pattern);

// Exactly width characters: text's first characters, then ch.
std::string PadText(const std::string& text, int width, char ch);
// Exactly width characters of ch with text centred over them, or text's middle part.
std::string CenterText(const std::string& text, int width, char ch);
// Size, month-day-year and hour:minute without leading zeros: "1234  3-5-91  9:7".
std::string FileDetails(const DirEntry& entry);
// The directory above Path: "C:\DIR\SUB\" gives "C:\DIR", "C:\DIR\" gives "C:\".
std::string ParentPath(const std::string& Path);

// Corrects DirColumns, DirRows, DirTopX and DirTopY so that the box fits; the corrections
// are kept in the settings.
void CheckDirSettings();

// The selection after a key on a page of count entries: the arrow keys wrap, the mouse moves
// stop at the edges of the grid (0 when the mouse move is not allowed).
int ArrowUp(int selected, int count);
int ArrowDown(int selected, int count);
int ArrowLeft(int selected, int count);
int ArrowRight(int selected, int count);
int MouseMove(unsigned char key, int selected, int count);

}  // namespace DirVRK
