// The display a program runs on: the terminal, or the window or browser back end where the
// program links it and VRK_DISPLAY=window or VRK_DISPLAY=browser asks for it.
#pragma once

#include <functional>
#include <optional>

namespace Platform {

using DisplayRunner = int (*)(const std::function<void()>& program);

// The window back end offers itself when it is linked in.
void OfferWindowDisplay(DisplayRunner run);
// The browser back end offers itself when it is linked in.
void OfferBrowserDisplay(DisplayRunner run);

// Runs program on the display VRK_DISPLAY names, when it names one other than the terminal,
// and returns its exit status; 2 with a one-line message on stderr when that display is not
// there. Empty when the program is the terminal's.
std::optional<int> RunOnChosenDisplay(const std::function<void()>& program);

}  // namespace Platform
