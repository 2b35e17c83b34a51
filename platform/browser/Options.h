// The browser display's settings, from the environment (vrkdemo's options set the same
// variables): VRK_LISTEN=ADDR:PORT, VRK_TLS_CERT and VRK_TLS_KEY, VRK_VIEW_TOKEN=1, VRK_EACH=1
// and VRK_MAX_SESSIONS=N.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "Server.h"

namespace Platform::Browser {

struct BrowserOptions {
  ServerOptions server;
  bool each = false;     // a process of the program for every tab
  int maxSessions = 16;  // with each: processes at once
};

// An address and port: 127.0.0.1:8470, [::1]:0, or :0 for the default address (loopback).
// Empty when it is not one.
std::optional<std::pair<std::string, int>> ParseListen(const std::string& text);
// Whether the address is this machine's own loopback (127.0.0.0/8 or ::1).
bool Loopback(const std::string& address);

// The options the environment gives, or the one-line reason they are wrong.
std::variant<BrowserOptions, std::string> OptionsFromEnvironment();

}  // namespace Platform::Browser
