// A program on the terminal back end for the restore tests, which run it in a pseudo-terminal.
//   terminal_probe halt     writes a fatal error's line and ends with status 1
//   terminal_probe fatal    the same, ended as a fatal error (FatalHalt)
//   terminal_probe quit     writes a closing line with box characters and ends with status 0
//   terminal_probe keys     shows each key code read ("0,59 130 ") until q
//   terminal_probe mouse    shows the mouse driver's status ("B1 X336 Y124") on row 2 until q
//   terminal_probe delay    waits 1 s, then shows whether keys typed meanwhile are waiting
//   terminal_probe busy     shows "busy", works 500 ms without reading, then reads keys with
//                           1 ms of work after each; at q shows on row 2 how often each key
//                           came ("0,80*3 120*2 "), and ends at the next q
//   terminal_probe segv     raises SIGSEGV once the first frame is out
//   terminal_probe abort    aborts once the first frame is out
//   terminal_probe throw    throws an exception that is not the program's end
#include <time.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include <vrk/platform/Console.h>
#include <vrk/platform/Keyboard.h>
#include <vrk/platform/Mouse.h>
#include <vrk/platform/Registers.h>
#include <vrk/platform/terminal/Terminal.h>

namespace {

// Work that takes the program away from its input for a while.
void Work(long ms) {
  timespec t{ms / 1000, ms % 1000 * 1000000L};
  nanosleep(&t, nullptr);
}

[[noreturn]] void CountKeys() {
  Platform::Write("busy ");
  Platform::Delay(1);
  Work(500);
  std::map<std::string, int> counts;
  for (std::uint8_t key; (key = Platform::ReadKey()) != 'q'; Work(1))
    ++counts[key == 0 ? "0," + std::to_string(Platform::ReadKey()) : std::to_string(key)];
  Platform::GotoXY(1, 2);
  for (const auto& [key, count] : counts) Platform::Write(key + "*" + std::to_string(count) + " ");
  while (Platform::ReadKey() != 'q') {
  }
  Platform::Halt(0);
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  try {
    return Platform::RunOnTerminal([&mode] {
      Platform::StartConsole();
      Platform::Write("probe running ");
      if (mode == "halt") {
        Platform::WriteLn("Fatal error 7: probe");
        Platform::Halt(1);
      }
      if (mode == "fatal") {
        Platform::WriteLn("Fatal error 7: probe");
        Platform::FatalHalt();
      }
      if (mode == "quit") {
        Platform::ClrScr();
        Platform::WriteLn("\xC9\xCD\xCD\xBB Bye");
        Platform::Halt(0);
      }
      if (mode == "delay") {
        Platform::Delay(1000);
        Platform::Write(Platform::KeyWaiting() ? "keys waiting " : "no keys ");
      }
      Platform::Delay(1);  // the first frame goes out
      if (mode == "busy") CountKeys();
      if (mode == "segv") std::raise(SIGSEGV);
      if (mode == "abort") std::abort();
      if (mode == "throw") throw std::runtime_error("probe");
      while (mode == "mouse") {
        if (Platform::KeyPressed() && Platform::ReadKey() == 'q') Platform::Halt(0);
        Platform::Registers r;
        r.SetAX(3);
        Platform::MouseDriver(r);
        Platform::GotoXY(1, 2);
        Platform::Write("B" + std::to_string(r.BX()) + " X" + std::to_string(r.CX()) + " Y" +
                        std::to_string(r.DX()) + "  ");
      }
      for (;;) {
        std::uint8_t key = Platform::ReadKey();
        if (key == 'q') Platform::Halt(0);
        Platform::Write(std::to_string(key) + (key == 0 ? "," : " "));
      }
    });
  } catch (const std::runtime_error&) {
    return 42;
  }
}
