#include "DisplayChoice.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Platform {

namespace {

DisplayRunner windowDisplay = nullptr;
DisplayRunner browserDisplay = nullptr;

}  // namespace

void OfferWindowDisplay(DisplayRunner run) {
  windowDisplay = run;
}

void OfferBrowserDisplay(DisplayRunner run) {
  browserDisplay = run;
}

std::optional<int> RunOnChosenDisplay(const std::function<void()>& program) {
  const char* chosen = std::getenv("VRK_DISPLAY");
  std::string_view name = chosen ? chosen : "";
  if (name.empty() || name == "terminal") return std::nullopt;
  if (name == "browser") {
    if (browserDisplay) return browserDisplay(program);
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
  if (!windowDisplay) {
    std::fprintf(stderr,
                 "This program was built without the window display (it needs libsdl2-dev).\n");
    return 2;
  }
  return windowDisplay(program);
}

}  // namespace Platform
