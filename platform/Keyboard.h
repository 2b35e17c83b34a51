// The BIOS keyboard buffer, filled by the back ends.
#pragma once

#include <cstdint>

namespace Platform {

// One keystroke as the BIOS keeps it: an ordinary key has its character and any scan code;
// an extended key has character 0 and its scan code.
struct KeyStroke {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
};

void PushKey(KeyStroke key);
bool KeyWaiting();

}  // namespace Platform
