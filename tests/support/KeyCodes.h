// Key codes as the keyboard unit's GetKey returns them, scripted back as the keystrokes that
// give them.
#pragma once

#include <vrk/platform/headless/Headless.h>

namespace VrkTest {

// An extended key (134 and above) as 0 and its scan code, the code less 128; anything else,
// the mouse codes 128 to 133 included, as an ordinary character.
void PressCode(Platform::Headless& io, unsigned char code);

}  // namespace VrkTest
