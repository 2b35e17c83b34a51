/*
 * Decodes UTF-8 by cutting one sequence at a time off the front.
 */
#include "Utf8Text.h"

#include <vrk/platform/Cp437.h>

namespace Platform {

std::u32string WholeCharacters(std::string_view utf8) {
  std::u32string characters;
  while (!utf8.empty()) {
    const Utf8Char c = NextUtf8(utf8);
    if (c.state == Utf8Char::Whole) characters += c.character;
    // Broken sequences are cut off too, so that the loop moves on.
    utf8.remove_prefix(c.length);
  }
  return characters;
}

}  // namespace Platform
