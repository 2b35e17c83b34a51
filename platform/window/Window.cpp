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

// Linked in, the window back end is there for VRK_DISPLAY=window.
int Platform::RunInWindowDisplay(const std::function<void()>& program) {
  return Window::RunInWindow(program);
}
