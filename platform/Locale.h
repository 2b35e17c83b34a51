// The locale's character set, as every display and the exit lines take it.
#pragma once

namespace Platform {

// Whether the locale's character set is UTF-8: the first of LC_ALL, LC_CTYPE and LANG that is
// set and not empty names it ("C.UTF-8", "de_DE.utf8"); with none, the locale is "C", ASCII.
bool Utf8Locale(const char* lcAll, const char* lcCtype, const char* lang);
// The same for the process's environment.
bool EnvironmentIsUtf8();

}  // namespace Platform
