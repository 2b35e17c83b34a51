// A program of one's own that links the browser back end: run with VRK_DISPLAY=browser, it
// serves its screen, writes one line on its console and ends, and the exit lines leave that
// line on standard output.
#include <vrk/platform/Platform.h>
#include <vrk/platform/terminal/Terminal.h>

int main() {
  return Platform::RunOnTerminal([] {
    Platform::StartConsole();
    Platform::WriteLn("Shown in the browser");
    Platform::Halt(0);
  });
}
