// The unit's settings and its initialisation.
#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/PullVRK.h>

namespace PullVRK {

// Holds the settings that menu calls read, starting with the colour palette. Init puts back the
// defaults, drops the hook and picks the colours for the adapter it finds.
std::uint8_t PullBarX = 1;
std::uint8_t PullBarY = 1;
std::uint8_t PullStyle = 1;
std::uint8_t PullScreenNo = 1;
std::uint8_t PullLoFore = 14;
std::uint8_t PullBack = 1;
std::uint8_t PullHotFore = 11;
std::uint8_t PullHiBack = 4;
std::uint8_t PullHiFore = 14;
std::uint8_t PullSubHiBack = 4;
std::uint8_t PullBoxFore = 3;
std::uint8_t PullGap = 2;
bool PullEscAllowed = true;
bool PullRestore = true;
// Empty until the application sets one; Run tests it before calling.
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
  // The adapter is looked at once, here, so a later change of VideoSegment needs another Init.
  const bool mono = FastVRK::VideoSegment == FastVRK::MonoSegment;
  PullLoFore = mono ? 7 : 14;
  PullBack = mono ? 0 : 1;
  PullHotFore = mono ? 15 : 11;
  PullHiBack = mono ? 7 : 4;
  PullHiFore = mono ? 0 : 14;
  PullSubHiBack = mono ? 7 : 4;
  PullBoxFore = mono ? 7 : 3;
}

}  // namespace PullVRK
