// vrkdemo: the toolkit's demonstration on the controlling terminal, or with --window in a
// window of its own.
#include <cstdlib>
#include <string_view>

#include <vrk/platform/terminal/Terminal.h>

#include "Demo.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--window") setenv("VRK_DISPLAY", "window", 1);
  return Platform::RunOnTerminal([] { Demo::RunDemo(); });
}
