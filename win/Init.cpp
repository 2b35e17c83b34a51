/*
 * Drops every saved screen image and open window without repainting the screen.
 */
#include <vrk/WinVRK.h>

#include "WinInternal.h"

namespace WinVRK {

void Init() {
  EmptySlots();
  CloseWindows();
}

}  // namespace WinVRK
