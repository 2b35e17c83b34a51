#include "Browser.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "BrowserBackend.h"
#include "Options.h"
#include "Sessions.h"
#include "TabsChannel.h"
#include "platform/DisplayChoice.h"
#include "platform/ProgramRun.h"

namespace Platform::Browser {

namespace {

// How long the tabs have to take the program's last screen and its end.
constexpr int EndFlushMs = 2000;

int Refuse(const std::string& why) {
  std::fprintf(stderr, "The browser display cannot start: %s.\n", why.c_str());
  return 2;
}

void Announce(const BrowserOptions& options, const Server& server) {
  if (!Loopback(options.server.address))
    std::fprintf(stderr,
                 "Warning: serving on %s, which other machines may reach; anyone with the "
                 "address below can use this program.\n",
                 options.server.address.c_str());
  std::fprintf(stderr, "Open %s in a browser.\n", server.Url().c_str());
  if (options.server.viewToken)
    std::fprintf(stderr, "To watch without typing: %s\n", server.Url(true).c_str());
  std::fflush(stderr);
}

// Runs program on the machine with this back end, once announce has said where it is, then
// tells the tabs how it ended.
int Run(const std::function<void()>& program, const MachineConfig& config, Channel& channel,
        const std::function<void()>& announce = {}) {
  std::unique_ptr<BrowserBackend> backend;
  try {
    backend = std::make_unique<BrowserBackend>(channel, config);
  } catch (const std::runtime_error& e) {
    return Refuse(e.what());
  }
  if (announce) announce();
  const int code = RunOnDisplay(config, *backend, program, [] {});
  backend->End(code, EndFlushMs);
  return code;
}

}  // namespace

int RunInBrowser(const std::function<void()>& program, const MachineConfig& config) {
  if (std::unique_ptr<Channel> pipe = SessionPipeFromEnvironment())
    return Run(program, config, *pipe);
  auto chosen = OptionsFromEnvironment();
  if (auto* why = std::get_if<std::string>(&chosen)) return Refuse(*why);
  const BrowserOptions& options = std::get<BrowserOptions>(chosen);
  // Only the server's start is refused here: what the program throws is the program's.
  std::unique_ptr<Sessions> sessions;
  std::unique_ptr<TabsChannel> channel;
  try {
    if (options.each)
      sessions = std::make_unique<Sessions>(options);
    else
      channel = std::make_unique<TabsChannel>(options.server);
  } catch (const std::runtime_error& e) {
    return Refuse(e.what());
  }
  if (sessions) {
    Announce(options, sessions->Tabs());
    return sessions->Run();
  }
  return Run(program, config, *channel, [&] { Announce(options, channel->Tabs()); });
}

}  // namespace Platform::Browser

// Linked in, the browser back end is there for VRK_DISPLAY=browser.
int Platform::RunInBrowserDisplay(const std::function<void()>& program) {
  return Browser::RunInBrowser(program);
}
