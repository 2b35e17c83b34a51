// vrkdemo: the toolkit's demonstration on the controlling terminal, or with --window in a
// window of its own. --help and --version answer before the terminal is touched; any other
// argument is ignored.
#include <cstdlib>
#include <iostream>
#include <span>
#include <string_view>

#include <vrk/platform/terminal/Terminal.h>

#include "Demo.h"

namespace {

constexpr std::string_view Usage =
    "Usage: vrkdemo [--window] [--help] [--version]\n"
    "The Didezavuzo Trevask Toolkit's demonstration: a title page, then a main menu of nine\n"
    "picks on an 80x25 PC text screen drawn in this terminal (at least that large). Eight\n"
    "picks show the toolkit's units at work and come back to the menu; the ninth quits.\n"
    "\n"
    "Keys:\n"
    "  main menu   Up, Down, Home, End, Space move the highlight; F1 to F9 choose a pick;\n"
    "              Enter or a left click chooses; Esc or a right click moves it to Quit\n"
    "  pages       each says how it is left; the directory page by choosing a file (Esc is\n"
    "              shown there but not allowed)\n"
    "  mouse       its motion moves the highlight (it is not a pointer); a click chooses\n"
    "  no F-keys   Ctrl-] then a digit is F1 to F10, Ctrl-] then a letter is Alt with it\n"
    "\n"
    "Options:\n"
    "  --window    in a window of its own, as a PC's display shows it (needs a desktop)\n"
    "\n"
    "Environment:\n"
    "  NO_COLOR    set and not empty: shown as on a monochrome display\n"
    "  VRK_DISPLAY window: the same as --window\n"
    "\n"
    "More in its manual page: man vrkdemo\n";

// Skips the first element, the program's name. The test for an empty span keeps subspan from being
// asked for an offset beyond the end, which would be undefined. Only an exact match counts, so
// "--win" is not taken for "--window".
bool Given(std::span<char*> arguments, std::string_view option) {
  for (std::string_view argument : arguments.subspan(arguments.empty() ? 0 : 1))
    if (argument == option) return true;
  return false;
}

}  // namespace

// The options are tested in a fixed order, whatever their order on the command line: "--window
// --help" prints the usage text and exits with the environment unchanged.
int main(int argc, char** argv) {
  const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
  // The comma operator writes the text first and then yields 0 as the exit status.
  if (Given(arguments, "--help")) return std::cout << Usage, 0;
  if (Given(arguments, "--version")) return std::cout << "vrkdemo " VRK_VERSION "\n", 0;
  // The final 1 lets the option replace a VRK_DISPLAY value already in the environment. It is set
  // before RunOnTerminal so that it is in place when the display starts.
  if (Given(arguments, "--window")) setenv("VRK_DISPLAY", "window", 1);
  // Whatever RunOnTerminal returns becomes the exit status of the program.
  return Platform::RunOnTerminal([] { Demo::RunDemo(); });
}
