// The page's HTTP and WebSocket server, on libwebsockets, serviced only from the thread that
// calls Service: it serves the page to a request that carries a token, and a WebSocket to one
// that carries a token and the page's own Origin; anything else gets 403 and nothing of the
// screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

struct lws;
struct lws_context;

namespace Platform::Browser {

struct ServerOptions {
  std::string address = "127.0.0.1";
  int port = 8470;         // 0: a free one
  std::string cert, key;   // both: https and wss
  bool viewToken = false;  // a second token for tabs that see but cannot type
  // A tab whose unsent messages pass this many bytes has stopped reading: it is dropped.
  std::size_t maxQueued = 4 << 20;
};

// A tab's WebSocket; numbers are never used again.
using TabId = std::uint64_t;

class Server {
 public:
  // Tabs at once; one more is refused with 503.
  static constexpr int MaxTabs = 64;
  // The most a request's headers may hold.
  static constexpr int MaxHeaderBytes = 4096;

  struct Hooks {
    // Whether one more session may start; a request beyond it gets the busy page.
    std::function<bool()> admits = [] { return true; };
    std::function<void(TabId, bool viewOnly)> opened;
    // One whole message from a tab (a viewing tab's too: the hook decides).
    std::function<void(TabId, std::span<const std::uint8_t>)> received;
    std::function<void(TabId)> closed;
  };

  // Listens, or throws std::runtime_error saying why not.
  Server(const ServerOptions& options, Hooks hooks);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  int Port() const { return port_; }
  // The page's address with the token that types, or the one that views.
  std::string Url(bool view = false) const;

  void Send(TabId tab, std::string message);
  void Broadcast(const std::string& message);
  // Closes the tab's WebSocket once what is queued for it has gone.
  void Close(TabId tab);
  std::size_t Tabs() const { return tabs_.size(); }
  // Whether every tab's queue has gone out.
  bool Drained() const;

  // Watches a descriptor of the program's own (a session's pipe): readable is called when it
  // can be read or has closed. Forgotten when the descriptor is closed by Forget.
  void Watch(int fd, std::function<void()> readable);
  void Forget(int fd);

  // Serves the connections: what is ready now with timeoutMs 0, else until timeoutMs has
  // passed (never, when it is negative) or Wake was called.
  void Service(int timeoutMs);
  // Ends a Service wait at its next turn (called from a hook).
  void Wake() { woken_ = true; }

  // The libwebsockets callback, for the protocol table.
  int Callback(lws* wsi, int reason, void* user, void* in, std::size_t len);

 private:
  struct Tab {
    lws* wsi = nullptr;
    bool viewOnly = false;
    bool closing = false;
    std::deque<std::string> queue;
    std::size_t queued = 0;
    std::string partial;  // a message arriving in fragments
  };
  enum class Verdict { Page, Script, Socket, ViewSocket, Refused, NotFound };
  Verdict Judge(lws* wsi, bool upgrade) const;
  bool TokenIn(lws* wsi, bool& view) const;
  bool OwnOrigin(lws* wsi) const;
  int Http(lws* wsi, void* user, const char* uri);
  int Reply(lws* wsi, void* user, unsigned status, std::string_view body, const char* type);
  int HttpWriteable(lws* wsi, void* user);
  int Upgrade(lws* wsi);
  void Established(lws* wsi, void* user);
  int Receive(lws* wsi, void* user, const void* in, std::size_t len);
  int Writeable(lws* wsi, void* user);
  void Drop(TabId id, Tab& tab);

  ServerOptions options_;
  Hooks hooks_;
  std::string token_, viewToken_;
  lws_context* context_ = nullptr;
  int port_ = 0;
  std::map<TabId, Tab> tabs_;
  TabId nextTab_ = 1;
  std::map<int, std::function<void()>> watched_;
  std::map<int, lws*> watchedWsi_;
  bool woken_ = false;
  int alarm_ = -1;  // a timerfd: the end of the wait under way
  bool rang_ = false;
};

}  // namespace Platform::Browser
