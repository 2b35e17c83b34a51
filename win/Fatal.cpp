// The unit's fatal errors: a numbered line on the console, a pause to read it, the end.
#include <string>

#include <vrk/WinVRK.h>
#include <vrk/platform/Console.h>

namespace WinVRK {

namespace {

const char* ErrorText(int number) {
  switch (number) {
    case 1:
      return "1) -- Max_Screens exceeded.";
    case 2:
      return "2) -- Screen not previously saved, cannot Restore.";
    case 3:
      return "3) -- Screen not previously saved, cannot Dispose.";
    case 4:
      return "4) -- Max_Windows exceeded.";
    case 5:
      return "5) -- Insufficient memory to create window.";
    default:
      return "?) -- Utterly confused";
  }
}

}  // namespace

void FatalError(int number) {
  Platform::WriteLn(std::string("Fatal Error (WinVRK No. ") + ErrorText(number));
  Platform::Delay(5000);
  // A failure must not look like success to whoever started the program.
  Platform::FatalHalt();
}

}  // namespace WinVRK
