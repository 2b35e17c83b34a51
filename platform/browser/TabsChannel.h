// The channel of one machine shared by every tab of the server.
#pragma once

#include "Channel.h"
#include "Server.h"

namespace Platform::Browser {

class TabsChannel : public Channel {
 public:
  explicit TabsChannel(const ServerOptions& options);
  Server& Tabs() { return server_; }

  void Broadcast(const std::string& message) override { server_.Broadcast(message); }
  void Service(int timeoutMs) override { server_.Service(timeoutMs); }
  void Wake() override { server_.Wake(); }
  bool Drained() const override { return server_.Drained(); }

 private:
  Server::Hooks Hooks();

  std::map<TabId, bool> viewOnly_;
  Server server_;
};

}  // namespace Platform::Browser
