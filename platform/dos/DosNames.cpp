#include "DosNames.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace Platform {

namespace {

constexpr char Upper(char c) {
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Whether each byte, in upper case, may stand in an 8.3 name.
constexpr std::array<bool, 256> ValidUpper = [] {
  std::array<bool, 256> valid{};
  for (int c = 0; c < 256; ++c) {
    const char u = Upper(char(c));
    valid[std::size_t(c)] = (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                            std::string_view("!#$%&'()-@^_`{}~").find(u) != std::string_view::npos;
  }
  return valid;
}();

// The character as it appears in an alias: upper case, or "_" when DOS rejects it.
char AliasChar(char c) {
  return ValidUpper[static_cast<unsigned char>(c)] ? Upper(c) : '_';
}

// The base and extension an alias is built from: leading dots dropped, the extension after
// the last dot, every other character mapped to the DOS set.
struct AliasBasis {
  std::string base, ext;
};

AliasBasis BasisOf(std::string_view host) {
  std::size_t start = host.find_first_not_of('.');
  std::string_view rest = start == std::string_view::npos ? "" : host.substr(start);
  std::size_t dot = rest.rfind('.');
  std::string_view base = dot == std::string_view::npos ? rest : rest.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? "" : rest.substr(dot + 1);
  AliasBasis b;
  for (char c : base) b.base += AliasChar(c);
  for (char c : ext.substr(0, 3)) b.ext += AliasChar(c);
  if (b.base.empty()) b.base = "_";
  return b;
}

std::string WithExt(const std::string& name, const std::string& ext) {
  return ext.empty() ? name : name + "." + ext;
}

std::string Numbered(const std::string& base, int n, const std::string& ext) {
  return WithExt(base + "~" + char('0' + n), ext);
}

std::uint16_t NameHash(std::string_view host) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : host) h = (h ^ c) * 16777619u;
  return std::uint16_t(h ^ (h >> 16));
}

std::string Hex4(std::uint16_t value) {
  const char* digits = "0123456789ABCDEF";
  return {digits[value >> 12], digits[value >> 8 & 15], digits[value >> 4 & 15],
          digits[value & 15]};
}

// An object rather than a function, so that the sorts inline the comparison.
struct ByDosNameOrder {
  bool operator()(const NamedEntry& a, const NamedEntry& b) const { return a.dos < b.dos; }
};
constexpr ByDosNameOrder ByDosName;

// Sorts entries by DOS name. A large listing is sorted a byte at a time from the last (a
// stable radix sort): its names share most bytes (a common start, a common extension), and a
// byte all names share costs no pass. This sort is most of the naming's time.
void SortByDosName(std::vector<NamedEntry>& entries) {
  constexpr std::size_t RadixFrom = 1024;
  if (entries.size() < RadixFrom) return std::sort(entries.begin(), entries.end(), ByDosName);
  auto byte = [](const NamedEntry& e, std::size_t b) { return std::uint8_t(e.dos.chars[b]); };
  std::array<std::array<std::uint32_t, 256>, DosKey::Size> counts{};
  for (const NamedEntry& e : entries)
    for (std::size_t b = 0; b < DosKey::Size; ++b) ++counts[b][byte(e, b)];
  std::vector<NamedEntry> spare(entries.size());
  for (std::size_t b = DosKey::Size; b-- > 0;) {
    if (counts[b][byte(entries[0], b)] == entries.size()) continue;  // the same in every name
    std::array<std::uint32_t, 256> next;
    std::uint32_t sum = 0;
    for (std::size_t v = 0; v < 256; ++v) next[v] = std::exchange(sum, sum + counts[b][v]);
    for (const NamedEntry& e : entries) spare[next[byte(e, b)]++] = e;
    entries.swap(spare);
  }
}

// The names given so far: the 8.3 forms kept, sorted, and every alias the directory has
// handed out, kept, retired or new.
class TakenNames {
 public:
  TakenNames(const std::vector<NamedEntry>& sortedFits, AliasHistory& history)
      : fits_(sortedFits), history_(history) {}
  bool Has(const DosKey& key) const {
    return history_.Has(key) ||
           std::binary_search(fits_.begin(), fits_.end(), NamedEntry{key, 0}, ByDosName);
  }
  void Add(std::string_view host, const DosKey& key) { history_.Add(host, key); }

 private:
  const std::vector<NamedEntry>& fits_;
  AliasHistory& history_;
};

// Hands out aliases not taken, and takes each one it gives. Many names share a base
// (FILE0001 .. FILE9999), so the tails tried are kept for each base: ~1 .. ~9 are tried once
// per base, not once per name.
class AliasMaker {
 public:
  explicit AliasMaker(TakenNames& taken) : taken_(taken) {}

  // Empty when no alias is left.
  DosKey Make(std::string_view host) {
    AliasBasis b = BasisOf(host);
    std::string base = b.base.substr(0, 6);
    for (int& tried = triedTails_[WithExt(base, b.ext)]; tried < 9;)
      if (DosKey key = DosKey::Of(Numbered(base, ++tried, b.ext)); !taken_.Has(key))
        return Take(host, key);
    std::uint16_t hash = NameHash(host);
    for (unsigned step = 0; step < 0x10000; ++step) {
      std::string hashed = b.base.substr(0, 2) + Hex4(std::uint16_t(hash + step));
      for (int n = 1; n <= 9; ++n)
        if (DosKey key = DosKey::Of(Numbered(hashed, n, b.ext)); !taken_.Has(key))
          return Take(host, key);
    }
    return {};
  }

 private:
  DosKey Take(std::string_view host, const DosKey& key) {
    taken_.Add(host, key);
    return key;
  }

  TakenNames& taken_;
  std::unordered_map<std::string, int> triedTails_;  // for each base and extension
};

// What each host name has been given so far.
enum class Given : std::uint8_t { Nothing, KeptForm, KeptAlias, Form };

// The first pass: each name folded once to its 8.3 form and looked up among the names given
// before: its alias in the history, else what it had at the previous listing. Names with a
// form go to fits, sorted by it so that names of the same form are
// neighbours; names kept under an alias go to others.
struct Folded {
  std::vector<NamedEntry> fits, others;
  std::vector<Given> given;  // for each name
};

Folded Fold(const HostNames& names, const PreviousNames* previous, AliasHistory& history) {
  Folded f;
  f.fits.reserve(names.size());
  f.given.assign(names.size(), Given::Nothing);
  for (std::uint32_t i = 0; i < names.size(); ++i) {
    const std::string_view host = names.Name(i);
    const std::optional<DosKey> fit = FitKey(host);
    if (fit) f.fits.push_back({*fit, i});
    const DosKey* alias = history.size() ? history.Of(host) : nullptr;
    if (!alias && previous) {
      auto was = previous->find(host);
      if (was == previous->end()) continue;
      if (fit && *fit == was->second) {
        f.given[i] = Given::KeptForm;
        continue;
      }
      history.Add(host, was->second);  // an alias given before there was a history
      alias = &was->second;
    }
    if (!alias) continue;
    f.given[i] = Given::KeptAlias;
    f.others.push_back({*alias, i});
  }
  SortByDosName(f.fits);
  return f;
}

// Leaves in fits only those that keep their form: those kept so, and new ones alone with
// their form that is no alias handed out. The order stays.
void KeepGivenForms(Folded& f, const AliasHistory& history) {
  std::size_t out = 0;
  for (std::size_t at = 0; at < f.fits.size();) {
    std::size_t end = at + 1;
    while (end < f.fits.size() && f.fits[end].dos == f.fits[at].dos) ++end;
    for (std::size_t j = at; j < end; ++j) {
      const Given given = f.given[f.fits[j].index];
      if (given == Given::KeptForm) {
        f.fits[out++] = f.fits[j];
      } else if (given == Given::Nothing && end - at == 1 && !history.Has(f.fits[j].dos)) {
        f.given[f.fits[j].index] = Given::Form;
        f.fits[out++] = f.fits[j];
      }
    }
    at = end;
  }
  f.fits.resize(out);
}

}  // namespace

bool IsDosNameChar(char c) {
  return c == Upper(c) && ValidUpper[static_cast<unsigned char>(c)];
}

// One pass over the name: each character checked and put in upper case as it comes.
std::optional<DosKey> FitKey(std::string_view host) {
  if (host.size() > DosKey::Size) return std::nullopt;
  DosKey key;
  std::size_t dot = std::string_view::npos;
  for (std::size_t i = 0; i < host.size(); ++i) {
    const char c = host[i];
    if (c == '.' && dot == std::string_view::npos) {
      dot = i;
    } else if (!ValidUpper[static_cast<unsigned char>(c)]) {
      return std::nullopt;
    }
    key.chars[i] = Upper(c);
  }
  const std::size_t base = std::min(dot, host.size());
  if (base == 0 || base > 8) return std::nullopt;
  if (dot != std::string_view::npos && (host.size() - dot - 1 == 0 || host.size() - dot - 1 > 3))
    return std::nullopt;
  return key;
}

std::optional<std::string> FitName(std::string_view host) {
  std::optional<DosKey> key = FitKey(host);
  if (!key) return std::nullopt;
  return key->String();
}

std::vector<NamedEntry> NameListing(const HostNames& names, const PreviousNames* previous,
                                    AliasHistory* history) {
  AliasHistory first;
  AliasHistory& given = history ? *history : first;
  Folded f = Fold(names, previous, given);
  KeepGivenForms(f, given);
  std::vector<std::uint32_t> unnamed;
  for (std::uint32_t i = 0; i < names.size(); ++i)
    if (f.given[i] == Given::Nothing) unnamed.push_back(i);
  std::sort(unnamed.begin(), unnamed.end(),
            [&](std::uint32_t a, std::uint32_t b) { return names.Name(a) < names.Name(b); });
  TakenNames taken(f.fits, given);
  AliasMaker aliases(taken);
  for (std::uint32_t i : unnamed)
    if (DosKey alias = aliases.Make(names.Name(i)); !alias.empty()) f.others.push_back({alias, i});
  given.Settle();
  if (f.others.empty()) return std::move(f.fits);
  SortByDosName(f.others);
  std::vector<NamedEntry> sorted(f.fits.size() + f.others.size());
  std::merge(f.fits.begin(), f.fits.end(), f.others.begin(), f.others.end(), sorted.begin(),
             ByDosName);
  return sorted;
}

const DosKey* AliasHistory::Of(std::string_view host) const {
  auto at = std::lower_bound(byHost_.begin(), byHost_.end(), host,
                             [this](const Given& g, std::string_view h) { return Host(g) < h; });
  return at != byHost_.end() && Host(*at) == host ? &at->alias : nullptr;
}

bool AliasHistory::Has(const DosKey& alias) const {
  return std::binary_search(aliases_.begin(), aliases_.end(), alias) ||
         (!addedAliases_.empty() && addedAliases_.count(alias));
}

void AliasHistory::Add(std::string_view host, const DosKey& alias) {
  added_.push_back({std::uint32_t(names_.size()), std::uint16_t(host.size()), alias});
  names_.append(host);
  addedAliases_.insert(alias);
}

void AliasHistory::Settle() {
  if (added_.empty()) return;
  const auto byHost = [this](const Given& a, const Given& b) { return Host(a) < Host(b); };
  std::sort(added_.begin(), added_.end(), byHost);
  const std::size_t old = byHost_.size();
  byHost_.insert(byHost_.end(), added_.begin(), added_.end());
  std::inplace_merge(byHost_.begin(), byHost_.begin() + std::ptrdiff_t(old), byHost_.end(), byHost);
  const std::size_t oldAliases = aliases_.size();
  for (const Given& g : added_) aliases_.push_back(g.alias);
  std::sort(aliases_.begin() + std::ptrdiff_t(oldAliases), aliases_.end());
  std::inplace_merge(aliases_.begin(), aliases_.begin() + std::ptrdiff_t(oldAliases),
                     aliases_.end());
  added_.clear();
  added_.shrink_to_fit();
  addedAliases_ = {};
  names_.shrink_to_fit();
  byHost_.shrink_to_fit();
  aliases_.shrink_to_fit();
}

std::vector<std::string> DosNames(const std::vector<std::string>& hostNames) {
  HostNames names;
  for (const std::string& host : hostNames) names.Add(host, 0);
  std::vector<std::string> dos(hostNames.size());
  for (const NamedEntry& e : NameListing(names, nullptr)) dos[e.index] = e.dos.String();
  return dos;
}

}  // namespace Platform
