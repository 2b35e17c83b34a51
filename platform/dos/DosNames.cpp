#include "DosNames.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Platform {

namespace {

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// The character as it appears in an alias: upper case, or "_" when DOS rejects it.
char AliasChar(char c) {
  c = Upper(c);
  return IsDosNameChar(c) ? c : '_';
}

bool AllValid(std::string_view s) {
  for (char c : s)
    if (!IsDosNameChar(Upper(c))) return false;
  return true;
}

std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Upper(c);
  return out;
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

std::string WithExt(std::string name, const std::string& ext) {
  return ext.empty() ? name : name + "." + ext;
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

// Hands out aliases not yet taken. Many names share a base (FILE0001 .. FILE9999), so the
// tails tried are kept for each base: ~1 .. ~9 are tried once per base, not once per name.
class AliasMaker {
 public:
  explicit AliasMaker(std::unordered_set<std::string>& taken) : taken_(taken) {}

  std::string Make(std::string_view host) {
    AliasBasis b = BasisOf(host);
    std::string base = b.base.substr(0, 6);
    for (int& tried = triedTails_[WithExt(base, b.ext)]; tried < 9;)
      if (std::string name = Numbered(base, ++tried, b.ext); !taken_.count(name)) return Take(name);
    std::uint16_t hash = NameHash(host);
    for (unsigned step = 0; step < 0x10000; ++step) {
      std::string hashed = b.base.substr(0, 2) + Hex4(std::uint16_t(hash + step));
      for (int n = 1; n <= 9; ++n)
        if (std::string name = Numbered(hashed, n, b.ext); !taken_.count(name)) return Take(name);
    }
    return "";
  }

 private:
  static std::string Numbered(const std::string& base, int n, const std::string& ext) {
    return WithExt(base + "~" + char('0' + n), ext);
  }
  std::string Take(const std::string& name) {
    taken_.insert(name);
    return name;
  }

  std::unordered_set<std::string>& taken_;
  std::unordered_map<std::string, int> triedTails_;  // for each base and extension
};

}  // namespace

bool IsDosNameChar(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

std::optional<std::string> FitName(std::string_view host) {
  std::size_t dot = host.find('.');
  std::string_view base = host.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? "" : host.substr(dot + 1);
  if (base.empty() || base.size() > 8 || !AllValid(base) || !AllValid(ext)) return std::nullopt;
  if (dot != std::string_view::npos && (ext.empty() || ext.size() > 3)) return std::nullopt;
  return UpperCase(host);
}

std::vector<std::string> DosNames(const std::vector<std::string>& sortedHostNames) {
  std::vector<std::optional<std::string>> fits;
  std::unordered_map<std::string, int> uses;
  for (const std::string& host : sortedHostNames) {
    fits.push_back(FitName(host));
    if (fits.back()) ++uses[*fits.back()];
  }
  std::vector<std::string> names(sortedHostNames.size());
  std::unordered_set<std::string> taken;
  taken.reserve(sortedHostNames.size());
  for (std::size_t i = 0; i < fits.size(); ++i) {
    if (fits[i] && uses[*fits[i]] == 1) {
      names[i] = *fits[i];
      taken.insert(names[i]);
    }
  }
  AliasMaker aliases(taken);
  for (std::size_t i = 0; i < fits.size(); ++i)
    if (names[i].empty()) names[i] = aliases.Make(sortedHostNames[i]);
  return names;
}

}  // namespace Platform
