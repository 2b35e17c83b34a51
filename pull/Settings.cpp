// The unit's settings and its initialisation, which gives them their defaults.
#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/PullVRK.h>

namespace PullVRK {

// Holds the menu's settings, which Init fills with one of two colour sets after asking FastVRK
// whether the display is monochrome. Until Init runs, the numbers are 0 and the flags false.
std::uint8_t PullBarX, PullBarY, PullStyle, PullScreenNo, PullGap;
std::uint8_t PullLoFore, PullBack, PullHotFore, PullHiBack, PullHiFore, PullSubHiBack, PullBoxFore;
bool PullEscAllowed, PullRestore;
PullHookProc PullHook;

void Init() {
  KeyVRK::HorizSensitivity = 4;
  PullHook = nullptr;
  PullBarY = 1;
  PullBarX = 1;
  PullStyle = 1;
  PullScreenNo = 1;
  PullGap = 2;
  PullEscAllowed = true;
  PullRestore = true;
  const bool mono = FastVRK::IsMonochrome();
  PullLoFore = mono ? 7 : 14;
  PullBack = mono ? 0 : 1;
  PullHotFore = mono ? 15 : 11;
  // Monochrome highlights reverse the ordinary 7 on 0 to 0 on 7.
  PullHiBack = mono ? 7 : 4;
  PullHiFore = mono ? 0 : 14;
  PullSubHiBack = mono ? 7 : 4;
  PullBoxFore = mono ? 7 : 3;
}

}  // namespace PullVRK
