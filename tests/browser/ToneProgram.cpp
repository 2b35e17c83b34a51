// A program of one's own on the browser display for the speaker's test: a 440 Hz tone from the
// start, through the first key it reads; the second silences it, the third ends the program
// with status 7.
#include <vrk/platform/Platform.h>
#include <vrk/platform/terminal/Terminal.h>

int main() {
  return Platform::RunOnTerminal([] {
    Platform::StartConsole();
    Platform::WriteLn("A tone sounds");
    Platform::Sound(440);
    Platform::ReadKey();
    Platform::ReadKey();
    Platform::NoSound();
    Platform::ReadKey();
    Platform::Halt(7);
  });
}
