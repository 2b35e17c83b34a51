// A program of one's own that links the window back end: run with VRK_DISPLAY=window, it writes
// one line on the console of its window and ends, and the window's exit lines leave that line
// on standard output.
#include <vrk/platform/Platform.h>
#include <vrk/platform/terminal/Terminal.h>

int main() {
  return Platform::RunOnTerminal([] {
    Platform::StartConsole();
    Platform::WriteLn("Shown in the window");
    Platform::Halt(0);
  });
}
