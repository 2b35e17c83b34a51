// Shared inside WinVRK only.
#pragma once

#include <vrk/platform/ScreenGeometry.h>

namespace WinVRK {

using Platform::LowByte;

void EmptySlots();
void CloseWindows();

}  // namespace WinVRK
