// UTF-8 text as the characters it holds, for the back ends and scripts that type it.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The whole characters of utf8 in order; broken and unfinished sequences are left out.
std::u32string WholeCharacters(std::string_view utf8);

}  // namespace Platform
