/*
 * Scripts a key code as its keystroke; 200, for example, becomes scan code 72.
 */
#include "KeyCodes.h"

namespace VrkTest {

void PressCode(Platform::Headless& io, unsigned char code) {
  if (code >= 134)
    io.Scan(static_cast<std::uint8_t>(code - 128));
  else
    io.Key(code);
}

}  // namespace VrkTest
