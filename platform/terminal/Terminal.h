// The terminal back end: the machine on the controlling terminal.
#pragma once

#include <functional>

namespace Platform {

// Powers the machine on as the terminal allows (VGA in mode 3, or MDA in mode 7 without
// colours or with NO_COLOR set), runs program until Halt, restores the terminal on every way
// out and writes the program's last console lines on the user's screen. Returns the exit
// status; 2 with a one-line message on stderr when there is no controlling terminal. With
// VRK_DISPLAY=window in the environment the program runs in a window of its own instead.
int RunOnTerminal(const std::function<void()>& program);

}  // namespace Platform
