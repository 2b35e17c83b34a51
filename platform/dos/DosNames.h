// Host names as DOS 8.3 names: names that fit keep their upper-case form, the others get a
// VFAT-style alias that depends only on the directory's sorted listing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// True for the characters a DOS 8.3 name may hold (upper-case letters, digits and
// !#$%&'()-@^_`{}~).
bool IsDosNameChar(char c);

// The upper-case 8.3 form of a host name that fits one as it is: one base of 1 to 8 valid
// characters, at most one dot, an extension of 1 to 3 valid characters. Empty otherwise.
std::optional<std::string> FitName(std::string_view host);

// DOS names for a directory's host names, given in sorted order; the result is in the same
// order. A name keeps its 8.3 form when it fits and no other name has the same form; the
// others, in order, get BASE~1 .. BASE~9, then BB1234~1 with a hash of the host name, never
// one already taken. An empty result marks a name for which no alias was left.
std::vector<std::string> DosNames(const std::vector<std::string>& sortedHostNames);

}  // namespace Platform
