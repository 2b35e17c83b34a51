#include "WinInternal.h"
#include "WinVRK.h"

namespace WinVRK {

void Init() {
  EmptySlots();
  CloseWindows();
}

}  // namespace WinVRK
