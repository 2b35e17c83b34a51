// The unit's fatal report: a wrong set-up call ends the program after its message.
#include <vrk/FastVRK.h>
#include <vrk/platform/Console.h>
#include <vrk/platform/Keyboard.h>

#include "FormInternal.h"

namespace IOVRK {

namespace {

// Turns an error number, with the value that goes with it, into one line of text, shows that line
// and ends the program. The text is built once because the same string is both written on the
// screen and handed over to be kept for after the exit. Control does not return to the caller, so
// a set-up call that has passed its checks can rely on them without testing again.
std::string FatalText(int number, int reported) {
  // The number is an offending count or field ID, except for error 2, where it is the heap still
  // available. Cases 3, 7, 10 and 11 ignore it.
  const std::string n = std::to_string(reported);
  switch (number) {
    case 1:
      return "Fatal Error 1: Invalid value of " + n + " in IO_SetFields with a MaxInputFields of " +
             std::to_string(MaxFields);
    case 2:
      return "Fatal Error 2 : Insufficient Memory on Heap. Available " + n + ". Required " +
             std::to_string(FieldRecBytes);
    case 3:
      return "Fatal Error 3 : Define IO_Setfields before IO_DefineStr";
    case 4:
      return "Fatal Error 4 : IO_DefineStr ID: " + n + " out of range";
    case 5:
      return "Fatal Error 5 : Invalid exit field defined in IO_DefinStr ID: " + n;
    case 6:
      return "Fatal Error 6 : Invalid X or Y value defined in IO_DefineStr ID: " + n;
    case 7:
      return "Fatal Error 7 : Define IO_Setfields before IO_DefineMsg";
    case 8:
      return "Fatal Error 8 : IO_DefineMsg ID: " + n + " out of range";
    case 9:
      return "Fatal Error 9 : Invalid X or Y value defined in IO_DefineMsg ID: " + n;
    case 10:
      return "Fatal Error 10 : Only use IO_ResetFields after IO_Setfields";
    default:  // 11, the only number left
      return std::string("Fatal Error 11 : IO_Setfields already operative,") +
             " reset with IO_Resetfields";
  }
}

}  // namespace

void IOFatal(int number, int reported) {
  const std::string text = FatalText(number, reported);
  FastVRK::WriteAT(1, 12, 0, 7, text);
  Platform::KeepOnExit(text);  // still readable once the program has gone
  while (!Platform::KeyWaiting()) Platform::WaitForInput();
  Platform::FatalHalt();
}

}  // namespace IOVRK
