#include "Window.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "WindowBackend.h"
#include "platform/DisplayChoice.h"
#include "platform/ProgramRun.h"

namespace Platform::Window {

namespace {

int NoWindow(const std::string& why) {
  std::fprintf(stderr, "This program needs a display for its window: %s.\n", why.c_str());
  return 2;
}

int RunInDefaultWindow(const std::function<void()>& program) {
  return RunInWindow(program);
}

// Linked in, the window back end is there for VRK_DISPLAY=window.
[[maybe_unused]] const bool offered = (OfferWindowDisplay(&RunInDefaultWindow), true);

}  // namespace

int RunInWindow(const std::function<void()>& program, const MachineConfig& config) {
  if (NamedDisplay().empty()) return NoWindow("DISPLAY and WAYLAND_DISPLAY are not set");
  std::unique_ptr<WindowBackend> backend;
  try {
    backend = std::make_unique<WindowBackend>(config);
  } catch (const NoDisplay& e) {
    return NoWindow(e.what());
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "%s.\n", e.what());
    return 2;
  }
  return RunOnDisplay(config, *backend, program, [&backend] { backend.reset(); });
}

}  // namespace Platform::Window
