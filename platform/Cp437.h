// Code page 437 and Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The glyph of each code as the PC draws it; 0 is a space, 1 to 31 and 127 the PC symbols.
char32_t Cp437ToUnicode(std::uint8_t code);
std::optional<std::uint8_t> UnicodeToCp437(char32_t cp);
void AppendUtf8(std::string& out, char32_t cp);
// The code point of the UTF-8 sequence at text[at], at < text.size(); at moves past it.
char32_t NextUtf8(std::string_view text, std::size_t& at);
std::string Cp437ToUtf8(std::string_view text);

}  // namespace Platform
