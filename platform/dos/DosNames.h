// Host names as DOS 8.3 names: names that fit keep their upper-case form, the others get a
// VFAT-style alias. A name keeps what it was given while it stays in its directory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "DosKey.h"
#include "HostNames.h"

namespace Platform {

// True for the characters a DOS 8.3 name may hold (upper-case letters, digits and
// !#$%&'()-@^_`{}~).
bool IsDosNameChar(char c);

// The upper-case 8.3 form of a host name that fits one as it is: one base of 1 to 8 valid
// characters, at most one dot, an extension of 1 to 3 valid characters. Empty otherwise.
std::optional<DosKey> FitKey(std::string_view host);
std::optional<std::string> FitName(std::string_view host);

// One named entry of a listing: its DOS name and the index of its host name.
struct NamedEntry {
  DosKey dos;
  std::uint32_t index;
};

// The DOS names a directory's host names had at its previous listing.
using PreviousNames = std::unordered_map<std::string_view, DosKey>;

// Names the entries of a directory and sorts them by DOS name. A host name in previous keeps
// the name it had. Any other keeps its 8.3 form when it fits, no other name present has the
// same form and no name kept is that form; the others, in host-name order, get the first
// alias free: BASE~1 .. BASE~9, then BB1234~1 with a hash of the host name. A name for which
// no alias is left is not in the result.
std::vector<NamedEntry> NameListing(const HostNames& names, const PreviousNames* previous);

// The names a first listing gives, in the order of the host names given; an empty name marks
// a name for which no alias was left.
std::vector<std::string> DosNames(const std::vector<std::string>& hostNames);

}  // namespace Platform
