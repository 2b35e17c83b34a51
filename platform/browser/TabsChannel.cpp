/*
 * Tells each new tab whether it may type, greets it, and passes its messages on with its viewOnly
 * flag.
 */
#include "TabsChannel.h"

namespace Platform::Browser {

// Hooks() runs before server_ is built, so it may only capture this, not use server_.
TabsChannel::TabsChannel(const ServerOptions& options) : server_(options, Hooks()) {}

Server::Hooks TabsChannel::Hooks() {
  Server::Hooks hooks;
  hooks.opened = [this](TabId tab, bool viewOnly) {
    viewOnly_[tab] = viewOnly;
    std::string hello = "H";
    hello += static_cast<char>(viewOnly ? 1 : 0);
    server_.Send(tab, hello);
    if (greet_) greet_([this, tab](std::string message) { server_.Send(tab, std::move(message)); });
  };
  hooks.received = [this](TabId tab, std::span<const std::uint8_t> bytes) {
    if (receive_) receive_(bytes, viewOnly_[tab]);
  };
  hooks.closed = [this](TabId tab) { viewOnly_.erase(tab); };
  return hooks;
}

}  // namespace Platform::Browser
