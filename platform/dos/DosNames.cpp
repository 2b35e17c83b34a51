#include "DosNames.h"

#include <cstdint>
#include <cstdio>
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

std::string Alias(std::string_view host, const std::unordered_set<std::string>& taken) {
  AliasBasis b = BasisOf(host);
  for (int n = 1; n <= 9; ++n) {
    std::string name = WithExt(b.base.substr(0, 6) + "~" + char('0' + n), b.ext);
    if (!taken.count(name)) return name;
  }
  std::uint16_t hash = NameHash(host);
  for (unsigned step = 0; step < 0x10000; ++step) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "%04X", unsigned(std::uint16_t(hash + step)));
    for (int n = 1; n <= 9; ++n) {
      std::string name = WithExt(b.base.substr(0, 2) + hex + "~" + char('0' + n), b.ext);
      if (!taken.count(name)) return name;
    }
  }
  return "";
}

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
  for (std::size_t i = 0; i < fits.size(); ++i) {
    if (fits[i] && uses[*fits[i]] == 1) {
      names[i] = *fits[i];
      taken.insert(names[i]);
    }
  }
  for (std::size_t i = 0; i < fits.size(); ++i) {
    if (!names[i].empty()) continue;
    names[i] = Alias(sortedHostNames[i], taken);
    if (!names[i].empty()) taken.insert(names[i]);
  }
  return names;
}

}  // namespace Platform
