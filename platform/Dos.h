// DOS directory services over the host's file system. Drive C: is the host's root, and the
// only drive; the current directory at power-on is the host's, read at the power-on (or the
// nearest directory above it that can be listed, when it has gone or cannot be listed). The
// DOS machine keeps its current directory to itself: ChDir never changes the host process's
// working directory.
//
// Host names are shown as 8.3 names in capitals. A name that does not fit, or that differs
// from another only in case, gets an alias (LONGNA~1.TXT, ~1 to ~9, then a hash form such as
// LO3F2A~1.TXT) built from the directory's listing sorted by host name; characters DOS rejects
// become "_". A name keeps its alias while it exists, a new name takes one never handed out,
// and an alias once handed out never names another host name in that directory until the next
// power-on (the name that had it takes it back when it comes again). A directory's change is
// seen by its change time, inode and device. A path component is looked up by DOS name, then
// by host name as it is, then by host name without regard to case.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

// DOS error numbers the services report.
constexpr int DosOk = 0;
constexpr int DosFileNotFound = 2;
constexpr int DosPathNotFound = 3;
constexpr int DosAccessDenied = 5;
constexpr int DosNoMoreFiles = 18;

// Attribute bits.
enum : std::uint8_t {
  ReadOnlyAttr = 1,
  HiddenAttr = 2,
  SysFileAttr = 4,
  VolumeIdAttr = 8,
  DirectoryAttr = 16,
  ArchiveAttr = 32,
  AnyFileAttr = 63
};

struct SearchState;  // the search in progress, owned by the SearchRec

struct SearchRec {
  std::string Name;  // up to 12 characters
  std::uint8_t Attr = 0;
  std::int32_t Size = 0;
  std::uint32_t Time = 0;  // packed: year-1980, month, day, hour, minute, seconds div 2
  std::shared_ptr<SearchState> state;
};

struct DateTime {
  int Year = 1980, Month = 1, Day = 1, Hour = 0, Min = 0, Sec = 0;
};

// A leading drive letter and colon select that drive too: "C:\WORK", "\WORK", "SUB\DEEPER",
// "..", "C:SUB". DosOk; DosPathNotFound for no such directory, another drive, an empty path,
// a closing "\" or ".." in a root; DosAccessDenied for a directory that may not be entered.
// On failure nothing changes.
int ChDir(std::string_view path);
// Drive 0 is the current drive, 1 is A: and so on. "C:\" for a root, "C:\WORK" otherwise;
// "" for a drive other than C:. A current directory that can no longer be entered (removed, or
// its permission taken away) first gives way to the nearest directory above it that can be
// listed.
std::string GetDir(std::uint8_t drive = 0);
// Pattern: a directory path and a wildcard mask ("C:\WORK\*.*", "*.*", "SUB\*.TXT"), matched
// field by field on 8.3 names: "*.*" matches every name, "*" only names without an extension,
// as on DOS. Normal, read-only and archive entries match always; hidden, system and directory
// entries only when attr asks for them; an attr of exactly VolumeIdAttr finds the volume label
// "HOST" of the root and nothing else. Outside a root "." and ".." come first, then the entries
// sorted by DOS name. A link counts as what it points to, a broken one as a file; devices,
// pipes and sockets are system files. Dates are in local time held to 1980 .. 2107, sizes to
// 2147483647. DosOk with the first entry, DosNoMoreFiles when nothing matches,
// DosPathNotFound for a bad directory, DosAccessDenied for one that may not be read.
int FindFirst(std::string_view pattern, std::uint8_t attr, SearchRec& rec);
// The next entry of the search, or DosNoMoreFiles when there is none.
int FindNext(SearchRec& rec);
// A search that goes on by itself from where rec is: FindNext on either leaves the other.
SearchRec CopySearch(const SearchRec& rec);
// True while the directory rec searches holds what the search read and still stands at the
// path it was searched by, so that a search copied earlier goes on as a new search would at
// the same entry.
bool SearchIsCurrent(const SearchRec& rec);
// False once the directory rec searches no longer stands at the path it was searched by: it
// was moved away, removed or replaced by another, so that its entries are no longer what that
// path holds. True for a search that holds no directory.
bool SearchIsAtItsPath(const SearchRec& rec);
// The entry rec holds once more, its facts read anew, or the next one when it has gone; as
// FindNext otherwise.
int FindAgain(SearchRec& rec);
DateTime UnpackTime(std::uint32_t packed);
// Fields beyond what their bits carry are held to the nearest value that fits.
std::uint32_t PackTime(const DateTime& t);

}  // namespace Platform
