/*
 * Reads VRK_DISPLAY and either runs the program on the display it names or returns empty, which
 * leaves the program to the caller's terminal.
 */
#include "DisplayChoice.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Platform {

std::optional<int> RunOnChosenDisplay(const std::function<void()>& program) {
  const char* chosen = std::getenv("VRK_DISPLAY");
  // A string_view must not be built from the null pointer that getenv returns for an unset
  // variable.
  std::string_view name = chosen ? chosen : "";
  if (name.empty() || name == "terminal") return std::nullopt;
  if (name == "browser") {
    if (RunInBrowserDisplay != nullptr) return RunInBrowserDisplay(program);
    std::fprintf(stderr,
                 "This program was built without the browser display (it needs "
                 "libwebsockets-dev).\n");
    return 2;
  }
  if (name != "window") {
    std::fprintf(stderr,
                 "VRK_DISPLAY=%s: the displays are \"terminal\", \"window\" and \"browser\".\n",
                 chosen);
    return 2;
  }
  // A weak function that was not linked has a null address, so it is tested before the call.
  if (RunInWindowDisplay == nullptr) {
    std::fprintf(stderr,
                 "This program was built without the window display (it needs libsdl2-dev).\n");
    return 2;
  }
  return RunInWindowDisplay(program);
}

}  // namespace Platform
