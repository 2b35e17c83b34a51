// A process of the program for every tab (--each): the server relays each tab's messages to
// and from its own process over a pipe of messages, and that process runs the machine with
// the pipe as its channel. Closing the tab hangs its process up; the process's end closes the
// tab, telling it the status.
#pragma once

#include <sys/types.h>

#include <map>
#include <memory>

#include "Channel.h"
#include "Options.h"
#include "Server.h"

namespace Platform::Browser {

// What a process started for a tab finds in its environment: the descriptor of its pipe.
constexpr const char* SessionVariable = "VRK_SESSION_FD";

class Sessions {
 public:
  explicit Sessions(const BrowserOptions& options);
  ~Sessions();
  Sessions(const Sessions&) = delete;
  Sessions& operator=(const Sessions&) = delete;

  Server& Tabs() { return server_; }
  // Serves until SIGINT or SIGTERM, then hangs every session up; returns 0.
  int Run();

 private:
  struct Session {
    pid_t pid = -1;
    int fd = -1;
    bool viewOnly = false;
  };
  Server::Hooks Hooks();
  void Start(TabId tab, bool viewOnly);
  void FromSession(TabId tab);
  void Ended(TabId tab);

  BrowserOptions options_;
  std::map<TabId, Session> sessions_;
  Server server_;
};

// The channel of a process started for one tab, when its environment names one.
std::unique_ptr<Channel> SessionPipeFromEnvironment();

}  // namespace Platform::Browser
