// What a DOS 8.3 name is: a base of 1 to 8 name characters, then optionally a dot and an
// extension of 1 to 3.
#pragma once

#include <string_view>

#include "platform/dos/DosNames.h"

namespace VrkFuzz {

inline bool IsDosName(std::string_view name) {
  std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  if (dot != std::string_view::npos && ext.empty()) return false;
  for (std::string_view part : {base, ext})
    for (char c : part)
      if (!Platform::IsDosNameChar(c)) return false;
  return true;
}

}  // namespace VrkFuzz
