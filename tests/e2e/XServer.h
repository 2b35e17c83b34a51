// A private X server (Xvfb) for the window back end, and the X tools that drive and capture a
// window on it (xdotool, ImageMagick's import).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tmux.h"

namespace VrkE2e {

// Xvfb, xdotool and import are all installed.
bool XToolsInstalled();

class XServer {
 public:
  // Starts Xvfb on a display number it picks itself, with one screen of this size and the
  // options given (such as "-extension", "MIT-SHM"); Display() is empty if it did not start.
  explicit XServer(const std::string& screen = "1024x768x24",
                   const std::vector<std::string>& options = {});
  ~XServer();  // stops it
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& Display() const { return display_; }
  pid_t Pid() const { return pid_; }
  // A command run with DISPLAY set to this server.
  CommandResult Run(std::vector<std::string> argv) const;

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// A window's pixels as 0xRRGGBB, row after row.
struct WindowPicture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

// The first visible window of this title, waited for up to timeoutMs.
std::optional<std::string> FindWindow(const XServer& x, const std::string& title,
                                      int timeoutMs = 10000);
// The window's pixels, by import; empty when the capture fails.
std::optional<WindowPicture> CaptureWindow(const XServer& x, const std::string& window);

}  // namespace VrkE2e
