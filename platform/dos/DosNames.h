// Host names as DOS 8.3 names: names that fit keep their upper-case form, the others get a
// VFAT-style alias. A name keeps what it was given while it stays in its directory, and an
// alias once handed out in a directory never names another host name there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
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

using DosKeySet = std::unordered_set<DosKey, DosKeyHash>;

// Every alias handed out in one directory, with the host name it was given to, kept when that
// name has gone: a returned DOS name must never come to name a file the user did not choose.
// It lives as long as the machine, so it is kept small: the names in one block, and two sorted
// tables of fixed-size records.
class AliasHistory {
 public:
  // The alias host was given, up to the last Settle.
  const DosKey* Of(std::string_view host) const;
  // Whether alias was handed out, Settled or not.
  bool Has(const DosKey& alias) const;
  void Add(std::string_view host, const DosKey& alias);
  // Files the aliases added since the last call where Of finds them.
  void Settle();
  std::size_t size() const { return byHost_.size() + added_.size(); }

 private:
  struct Given {
    std::uint32_t at;  // the host name in names_
    std::uint16_t length;
    DosKey alias;
  };
  std::string_view Host(const Given& g) const { return {names_.data() + g.at, g.length}; }

  std::string names_;
  std::vector<Given> byHost_;    // sorted by host name
  std::vector<DosKey> aliases_;  // sorted
  std::vector<Given> added_;     // since the last Settle
  DosKeySet addedAliases_;
};

// Names the entries of a directory and sorts them by DOS name. A host name keeps the alias
// history gives it, and a host name in previous keeps the 8.3 form it had. Any other keeps its
// 8.3 form when it fits, no other name present has the same form and no alias handed out is
// that form; the others, in host-name order, get the first alias never handed out:
// BASE~1 .. BASE~9, then BB1234~1 with a hash of the host name, and history records it. A
// name for which no alias is left is not in the result. Without a history the listing is
// named as a directory's first.
std::vector<NamedEntry> NameListing(const HostNames& names, const PreviousNames* previous,
                                    AliasHistory* history = nullptr);

// The names a first listing gives, in the order of the host names given; an empty name marks
// a name for which no alias was left.
std::vector<std::string> DosNames(const std::vector<std::string>& hostNames);

}  // namespace Platform
