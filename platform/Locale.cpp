/*
 * Judges the character set by searching the locale's name for the encoding, in any mix of case.
 */
#include "Locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace Platform {

bool Utf8Locale(const char* lcAll, const char* lcCtype, const char* lang) {
  for (const char* name : {lcAll, lcCtype, lang}) {
    if (name == nullptr || *name == '\0') continue;
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // The first name that is set decides, even when it says no: LC_ALL "C" with LANG "de_DE.UTF-8"
    // gives false.
    return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
  }
  return false;
}

bool EnvironmentIsUtf8() {
  return Utf8Locale(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
}

}  // namespace Platform
