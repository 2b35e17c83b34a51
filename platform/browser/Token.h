// The secrets in the page's address.
#pragma once

#include <string>
#include <string_view>

namespace Platform::Browser {

// 128 bits from the system's random source, as 32 lowercase hex digits. Throws
// std::runtime_error when the source cannot be read.
std::string NewToken();

// Compares a token given with the one expected in a time that does not depend on where they
// differ.
bool SameToken(std::string_view given, std::string_view expected);

}  // namespace Platform::Browser
