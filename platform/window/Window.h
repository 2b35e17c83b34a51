// The window display: the machine in a window of its own, drawn as its adapter draws it.
#pragma once

#include <functional>

#include <vrk/platform/Machine.h>

namespace Platform::Window {

// Powers the machine on (VGA in mode 3 unless config says otherwise) in a window, runs
// program until Halt and writes the program's last console lines on stdout once the window is
// gone. Returns the exit status; 2 with a one-line message on stderr when there is no display.
int RunInWindow(const std::function<void()>& program, const MachineConfig& config = {});

}  // namespace Platform::Window
