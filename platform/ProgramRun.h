// One way to run a program, for every back end and tool: the program's end (Halt), the
// headless machine's spent script, an exception that escapes the program, giving the display
// back and the exit lines.
#pragma once

#include <functional>

#include <vrk/platform/Machine.h>

namespace Platform {

// How a run of the program ended.
struct Ending {
  enum Kind { Returned, Halted, InputExhausted } kind = Returned;
  int code = 0;        // Halt's code; 0 otherwise
  bool fatal = false;  // ended by a fatal error
  bool operator==(const Ending&) const = default;
};

// Runs program on the machine as it is powered on, until it returns, ends (Halt) or waits for
// input after the headless script is spent. Anything else it throws passes through.
Ending RunProgram(const std::function<void()>& program);

// A display's whole run: powers the machine on over backend, runs program, gives the display
// back (giveBack: the terminal restored, the window closed) on every way out, an exception
// passing through included, and then writes the exit lines: on standard output, or on standard
// error after a fatal error where standard output is not the terminal. Returns the exit
// status: Halt's code, or 0.
int RunOnDisplay(const MachineConfig& config, Backend& backend,
                 const std::function<void()>& program, const std::function<void()>& giveBack);

}  // namespace Platform
