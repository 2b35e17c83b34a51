// Ends in a unit's fatal error on the terminal, chosen by the argument: win, pull or io.
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/IOVRK.h>
#include <vrk/PullVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Platform.h>
#include <vrk/platform/terminal/Terminal.h>

#include "StartUnits.h"

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "";
  return Platform::RunOnTerminal([&] {
    using namespace VrkTest;
    StartUnits<FastUnit | WinUnit | KeyUnit | IOUnit | PullUnit>();
    FastVRK::WriteAT(1, 1, 15, 1, "About to fail: " + which);
    if (which == "win") {
      WinVRK::RestoreScreen(5);  // no screen was saved in slot 5
    } else if (which == "pull") {
      PullVRK::PullDefinition definition;
      definition.fill("");
      definition[1] = "Load";  // not a main pick
      definition[2] = "\\\\";
      std::uint8_t main = 1, sub = 1;
      PullVRK::PullMenu(definition, main, sub);
    } else if (which == "io") {
      IOVRK::IO_SetFields(41);
    }
    Platform::Halt(3);  // no fatal error came
  });
}
