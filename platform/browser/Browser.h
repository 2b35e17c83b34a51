// The browser display: the machine in the tabs of a browser, served by the program itself.
#pragma once

#include <functional>

#include <vrk/platform/Machine.h>

namespace Platform::Browser {

// Serves the page as the environment's options say (Options.h), prints its address with a
// random token on stderr, powers the machine on and runs program until Halt; every tab is
// then told that the program ended, and with what status. Returns the exit status; 2 with a
// one-line message on stderr when the options are wrong or the server cannot listen.
int RunInBrowser(const std::function<void()>& program, const MachineConfig& config = {});

}  // namespace Platform::Browser
