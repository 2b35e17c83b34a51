/*
 * Runs a program between power-on and the exit lines, turning the exceptions that end it into an
 * Ending.
 */
#include "ProgramRun.h"

#include <unistd.h>

#include "ExitLines.h"
#include "Locale.h"

namespace Platform {

Ending RunProgram(const std::function<void()>& program) {
  try {
    program();
    return {Ending::Returned, 0};
  } catch (const InputExhausted&) {
    // A spent script counts as an ordinary end, with exit status 0.
    return {Ending::InputExhausted, 0};
  } catch (const ProgramEnd& end) {
    return {Ending::Halted, end.code, end.fatal};
  }
}

int RunOnDisplay(const MachineConfig& config, Backend& backend,
                 const std::function<void()>& program, const std::function<void()>& giveBack) {
  PowerOn(config, backend);
  Ending ending;
  try {
    ending = RunProgram(program);
  } catch (...) {
    giveBack();
    throw;
  }
  // Comes before the exit lines, which would otherwise be written while the display is still in
  // use.
  giveBack();
  const bool aside = ending.fatal && isatty(STDOUT_FILENO) == 0;
  WriteExitLines(EnvironmentIsUtf8(), aside ? STDERR_FILENO : STDOUT_FILENO);
  return ending.code;
}

}  // namespace Platform
