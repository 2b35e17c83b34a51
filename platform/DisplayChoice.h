// The display a program runs on: the terminal, or the window or browser back end where the
// program links it and VRK_DISPLAY=window or VRK_DISPLAY=browser asks for it.
#pragma once

#include <functional>
#include <optional>

namespace Platform {

// A display a back end offers where the program links it: the back end defines the function
// (the window's in platform/window/Window.cpp) and the display choice refers to it weakly, so
// that a program built without that back end still links and finds the display missing. No
// initialiser of a static runs for it, and nothing depends on the order of linking.
[[gnu::weak]] int RunInWindowDisplay(const std::function<void()>& program);
// The same for the browser display (platform/browser/Browser.cpp).
[[gnu::weak]] int RunInBrowserDisplay(const std::function<void()>& program);

// Runs program on the display VRK_DISPLAY names, when it names one other than the terminal,
// and returns its exit status; 2 with a one-line message on stderr when that display is not
// there. Empty when the program is the terminal's.
std::optional<int> RunOnChosenDisplay(const std::function<void()>& program);

}  // namespace Platform
