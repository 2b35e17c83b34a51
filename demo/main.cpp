// vrkdemo: the toolkit's demonstration on the controlling terminal, with --window in a window
// of its own, or with --browser in the tabs of a browser. --help and --version answer before
// the terminal is touched; any other argument is ignored.
#include <cstdlib>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include <vrk/platform/terminal/Terminal.h>

#include "Demo.h"

namespace {

// The adjacent literals join into one text at compile time. The defaults it quotes are plain
// words, tied to no constant here, so a change to a default or an option has to be repeated in
// this text by hand.
constexpr std::string_view Usage =
    "Usage: vrkdemo [--window] [--help] [--version]\n"
    "       vrkdemo --browser [--listen ADDR:PORT] [--tls CERT KEY] [--view-token]\n"
    "               [--each [--max-sessions N]]\n"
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
    "  --browser   in a browser's tabs, served by this program; it prints the address to\n"
    "              open, with a secret token, on stderr\n"
    "\n"
    "Browser options:\n"
    "  --listen ADDR:PORT    where to serve (default 127.0.0.1:8470; port 0 takes a free\n"
    "                        one); another address than loopback is warned of\n"
    "  --tls CERT KEY        serve https and wss with this certificate and key (PEM)\n"
    "  --view-token          print a second address, for tabs that watch but cannot type\n"
    "  --each                a demo of its own for every tab; closing the tab ends it\n"
    "  --max-sessions N      with --each, at most N at once (default 16)\n"
    "\n"
    "Environment:\n"
    "  NO_COLOR    set and not empty: shown as on a monochrome display\n"
    "  VRK_DISPLAY window or browser: the same as --window or --browser\n"
    "  VRK_LISTEN, VRK_TLS_CERT, VRK_TLS_KEY, VRK_VIEW_TOKEN, VRK_EACH, VRK_MAX_SESSIONS\n"
    "              the browser options, for a program of one's own\n"
    "\n"
    "More in its manual page: man vrkdemo\n";

// Looks for the exact word anywhere after the program name, so its position does not matter and
// "--window=1" does not match "--window".
bool Given(std::span<char*> arguments, std::string_view option) {
  // The program name is skipped. argc may be 0, and subspan(1) of an empty span is undefined,
  // hence the offset of 0 in that case.
  for (std::string_view argument : arguments.subspan(arguments.empty() ? 0 : 1))
    if (argument == option) return true;
  return false;
}

// The browser's options become the environment its back end reads. False, with a line on
// stderr, when one of them lacks its value.
bool BrowserOptions(std::span<char*> arguments) {
  struct Option {
    std::string_view name;
    // The order is that of the values on the command line: for --tls the certificate comes first,
    // then the key.
    std::vector<const char*> variables;  // one for each value it takes; none: a switch
  };
  const Option options[] = {{"--listen", {"VRK_LISTEN"}},
                            {"--tls", {"VRK_TLS_CERT", "VRK_TLS_KEY"}},
                            {"--view-token", {}},
                            {"--each", {}},
                            {"--max-sessions", {"VRK_MAX_SESSIONS"}}};
  for (std::size_t i = 1; i < arguments.size(); ++i)
    for (const Option& o : options) {
      if (arguments[i] != o.name) continue;
      if (o.variables.empty()) {
        // The choice knows just two switches: any name other than --each sets VRK_VIEW_TOKEN, so a
        // further switch in the table needs its own case here.
        setenv(o.name == "--each" ? "VRK_EACH" : "VRK_VIEW_TOKEN", "1", 1);
        continue;
      }
      // The last value would stand at i + size. With "--tls CERT" alone, i is 1 and there are 3
      // arguments: 1 + 2 >= 3, so the key is missing. With the key there are 4, and the test
      // passes.
      if (i + o.variables.size() >= arguments.size()) {
        std::cerr << "vrkdemo: " << o.name << " needs " << o.variables.size()
                  << (o.variables.size() == 1 ? " value" : " values") << ".\n";
        return false;
      }
      // Moves i along with the values: for "--tls CERT KEY" at i = 1 they are read at 2 and 3. The
      // final 1 lets the command line replace a variable already set.
      for (const char* variable : o.variables) setenv(variable, arguments[++i], 1);
    }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
  if (Given(arguments, "--help")) return std::cout << Usage, 0;
  if (Given(arguments, "--version")) return std::cout << "vrkdemo " VRK_VERSION "\n", 0;
  if (Given(arguments, "--window")) setenv("VRK_DISPLAY", "window", 1);
  // Set after --window, so --browser wins when both are given.
  if (Given(arguments, "--browser")) setenv("VRK_DISPLAY", "browser", 1);
  // Runs even without --browser, so an option lacking its value ends the program with status 2 in
  // every display mode.
  if (!BrowserOptions(arguments)) return 2;
  // The variables have to be set before this call, whose result becomes the exit status.
  return Platform::RunOnTerminal([] { Demo::RunDemo(); });
}
