// The unit's state and settings, and its initialisation.
#include <vrk/FastVRK.h>

#include "FormInternal.h"

namespace IOVRK {

// Holds the state the unit's other sources share and brings it to its starting condition. Init
// drops any form together with its records before it resets the flags. The setters only store
// their values, which take effect when a field or message is next drawn or a key is handled.
int FieldCount = 0;
int CurrentField = 1;
bool FormActive = false;
bool FieldsShown = false;
bool EscapeAllowed = false;
bool BeepOn = true;
bool InsertMode = false;
KeyHookProc IO_KeyHook;

std::uint8_t ActiveFore = 15, ActiveBack = 1;
std::uint8_t InactiveFore = 1, InactiveBack = 7;
std::uint8_t MsgFore = 14, MsgBack = 4;

void Init() {
  FreeFields();
  ForgetMessage();
  FieldCount = 0;
  CurrentField = 1;
  FormActive = false;
  FieldsShown = false;
  EscapeAllowed = false;
  BeepOn = true;
  InsertMode = false;
  IO_KeyHook = nullptr;
  // This replaces colours set earlier, so a caller's own IO_SetColors has to come after Init.
  if (FastVRK::IsMonochrome())
    IO_SetColors(0, 7, 7, 0, 15, 0);
  else
    IO_SetColors(15, 1, 1, 7, 14, 4);
}

void IO_SetColors(std::uint8_t activeFore, std::uint8_t activeBack, std::uint8_t inactiveFore,
                  std::uint8_t inactiveBack, std::uint8_t msgFore, std::uint8_t msgBack) {
  ActiveFore = activeFore;
  ActiveBack = activeBack;
  InactiveFore = inactiveFore;
  InactiveBack = inactiveBack;
  MsgFore = msgFore;
  MsgBack = msgBack;
}

void IO_AllowEsc(bool On) {
  EscapeAllowed = On;
}
void IO_SetBeep(bool On) {
  BeepOn = On;
}

}  // namespace IOVRK
