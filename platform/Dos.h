// DOS directory services over the host's file system. Drive C: is the host's root; the
// current directory at power-on is the host's. Host names are shown as 8.3 names in capitals.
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

// A leading drive letter and colon select that drive too. DosOk, or an error; on failure
// nothing changes.
int ChDir(std::string_view path);
// Drive 0 is the current drive, 1 is A: and so on. "C:\" for a root, "C:\WORK" otherwise.
std::string GetDir(std::uint8_t drive = 0);
// Pattern: a directory path and a wildcard mask. DosOk with the first entry, DosNoMoreFiles
// when nothing matches, or another error.
int FindFirst(std::string_view pattern, std::uint8_t attr, SearchRec& rec);
int FindNext(SearchRec& rec);
DateTime UnpackTime(std::uint32_t packed);
std::uint32_t PackTime(const DateTime& t);

}  // namespace Platform
