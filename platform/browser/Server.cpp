/*
 * Serves the page and its WebSocket through libwebsockets, and passes what tabs do to the owner's
 * hooks. Each event enters at Dispatch, which finds the Server in the context and hands over to
 * Callback; Judge then decides by path, token and Origin what a request gets. Send only queues a
 * message and asks for a writable event, and Writeable sends one message for each such event.
 * Nothing moves unless the owner keeps calling Service, which also runs the callbacks of
 * descriptors given to Watch. A tab stays in tabs_ until its closed event arrives, even after
 * Close or Drop.
 */
#include "Server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "LwsApi.h"
#include "PageFiles.h"
#include "PageMessage.h"
#include "Token.h"

namespace Platform::Browser {

namespace {

// What libwebsockets keeps for each connection: the tab of a WebSocket, or the reply an HTTP
// request is being sent.
struct Connection {
  // An established WebSocket uses tab alone and leaves body null; an HTTP reply uses the other
  // fields, with tab 0.
  TabId tab;
  const char* body;
  std::size_t bodySize, sent;
};

// The context's user pointer is the Server, set when the context is made. Events that come without
// one get the library's default handling.
int Dispatch(lws* wsi, lws_callback_reasons reason, void* user, void* in, std::size_t len) {
  lws_context* context = Lws().lws_get_context(wsi);
  auto* server = context ? static_cast<Server*>(Lws().lws_context_user(context)) : nullptr;
  if (!server) return Lws().lws_callback_http_dummy(wsi, reason, user, in, len);
  return server->Callback(wsi, static_cast<int>(reason), user, in, len);
}

// The library allocates a Connection for each connection and passes it to the callback as user.
// The null entry ends the list.
const lws_protocols Protocols[] = {
    {"vrk", Dispatch, sizeof(Connection), MaxPageMessage, 0, nullptr, 0},
    {nullptr, nullptr, 0, 0, 0, nullptr, 0},
};

// A header that is missing or does not fit the buffer reads as empty, which OwnOrigin takes as a
// refusal.
std::string Header(lws* wsi, lws_token_indexes which) {
  char value[Server::MaxHeaderBytes];
  const int n = Lws().lws_hdr_copy(wsi, value, sizeof value, which);
  return n > 0 ? std::string(value, static_cast<std::size_t>(n)) : std::string();
}

// Headers every reply carries: the token in the address goes nowhere else, nothing is kept,
// and the page loads nothing but its own script and speaks only to its own server.
bool SafetyHeaders(lws* wsi, unsigned char** p, unsigned char* end) {
  // The library takes header names in lower case with their colon.
  static constexpr std::pair<const char*, const char*> Headers[] = {
      {"referrer-policy:", "no-referrer"},
      {"cache-control:", "no-store"},
      {"x-content-type-options:", "nosniff"},
      {"content-security-policy:",
       "default-src 'none'; script-src 'self'; connect-src 'self'; img-src 'self' data:; "
       "style-src 'unsafe-inline'; frame-ancestors 'none'"},
  };
  for (const auto& [name, value] : Headers)
    if (Lws().lws_add_http_header_by_name(wsi, reinterpret_cast<const unsigned char*>(name),
                                          reinterpret_cast<const unsigned char*>(value),
                                          static_cast<int>(std::strlen(value)), p, end))
      return false;
  return true;
}

// Whether the address and port can be listened on, tried before libwebsockets is: a context
// that cannot listen is refused without its half-made state, and the reason is the system's.
void ProbeListen(const std::string& address, int port) {
  sockaddr_storage where{};
  socklen_t size = 0;
  // Both pointers look at the same storage, which is large enough for either family; the one whose
  // parse succeeds fills it in.
  auto* v4 = reinterpret_cast<sockaddr_in*>(&where);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&where);
  if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(static_cast<std::uint16_t>(port));
    size = sizeof *v4;
  } else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<std::uint16_t>(port));
    size = sizeof *v6;
  } else {
    throw std::runtime_error(address + " is not a numeric address");
  }
  const int fd = socket(where.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  bool bound = false;
  // errno is saved right after the call it belongs to, since close may change it before the
  // message is built.
  int why = errno;  // the socket's failure, else the bind's
  if (fd >= 0) {
    const int on = 1;
    // Without this, connections of an earlier run still in TIME_WAIT could make the bind fail.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    bound = bind(fd, reinterpret_cast<sockaddr*>(&where), size) == 0;
    why = errno;
    // The probe's socket has to be closed before the library binds the same port.
    close(fd);
  }
  if (!bound)
    throw std::runtime_error("cannot serve on " + address + ":" + std::to_string(port) + " (" +
                             std::strerror(why) + ")");
}

}  // namespace

Server::Server(const ServerOptions& options, Hooks hooks)
    : options_(options), hooks_(std::move(hooks)), token_(NewToken()) {
  if (options_.viewToken) viewToken_ = NewToken();
  // libwebsockets is loaded here, before anything listens, or the server is refused. The one line
  // saying why the server cannot start is the program's own.
  Lws().lws_set_log_level(0, nullptr);
  // Either path may be empty, which means plain HTTP when it is the certificate's; only paths that
  // were given are checked.
  for (const std::string& file : {options_.cert, options_.key})
    if (!file.empty() && access(file.c_str(), R_OK) != 0)
      throw std::runtime_error(file + " cannot be read");
  ProbeListen(options_.address, options_.port);
  lws_context_creation_info info{};
  info.port = options_.port;
  info.iface = options_.address.c_str();
  info.protocols = Protocols;
  // The library keeps this pointer for Dispatch, so the Server must stay at the same address while
  // the context lives.
  info.user = this;
  info.max_http_header_data = MaxHeaderBytes;
  info.timeout_secs = 10;
  // HTTP/2 is not offered over TLS, so the page and the WebSocket upgrade both run over HTTP/1.1.
  info.alpn = "http/1.1";
  if (options_.address.find(':') == std::string::npos)
    info.options |= LWS_SERVER_OPTION_DISABLE_IPV6;
  if (!options_.cert.empty()) {
    info.options |= LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
    info.ssl_cert_filepath = options_.cert.c_str();
    info.ssl_private_key_filepath = options_.key.c_str();
  }
  context_ = Lws().lws_create_context(&info);
  if (!context_)
    throw std::runtime_error("cannot serve on " + options_.address + ":" +
                             std::to_string(options_.port) +
                             (options_.cert.empty() ? "" : " with that certificate and key"));
  // With port 0 in the options the system picks a free port, so the number Url shows is read back
  // from the listener.
  port_ = Lws().lws_get_vhost_listen_port(Lws().lws_get_vhost_by_name(context_, "default"));
  // A wait's end is a timer among the descriptors libwebsockets polls, so that it wakes for
  // the timer as for a tab.
  alarm_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (alarm_ < 0) throw std::runtime_error("cannot make a timer");
  Watch(alarm_, [this] {
    // Reading takes the expiration away, so that the descriptor stops being readable. The timer is
    // non-blocking: a read with nothing expired fails and leaves rang_ as it was.
    std::uint64_t expirations;
    rang_ = read(alarm_, &expirations, sizeof expirations) > 0 || rang_;
  });
}

// context_ is cleared first, so that the events raised while the library closes its connections
// return at once from Callback and reach no hook.
Server::~Server() {
  lws_context* context = context_;
  context_ = nullptr;
  Lws().lws_context_destroy(context);
}

// An address with a colon is IPv6 and goes in brackets, to keep its colons apart from the port's.
std::string Server::Url(bool view) const {
  const bool v6 = options_.address.find(':') != std::string::npos;
  return std::string(options_.cert.empty() ? "http" : "https") + "://" + (v6 ? "[" : "") +
         options_.address + (v6 ? "]" : "") + ":" + std::to_string(port_) +
         "/?t=" + (view ? viewToken_ : token_);
}

void Server::Send(TabId id, std::string message) {
  auto it = tabs_.find(id);
  if (it == tabs_.end() || it->second.closing) return;
  Tab& tab = it->second;
  // The new message counts towards the limit: with maxQueued at 1000 and 900 bytes waiting, one of
  // 100 bytes is still queued and one of 101 drops the tab.
  tab.queued += message.size();
  tab.queue.push_back(std::move(message));
  if (tab.queued > options_.maxQueued) return Drop(id, tab);
  Lws().lws_callback_on_writable(tab.wsi);
}

// The ids are copied first, so that no iterator into tabs_ is held while Send runs. Send skips an
// id that is gone or closing.
void Server::Broadcast(const std::string& message) {
  std::vector<TabId> ids;
  for (const auto& [id, tab] : tabs_) ids.push_back(id);
  for (TabId id : ids) Send(id, message);
}

// Unlike Drop, this lets the queue go out: Send takes no more for the tab, and Writeable ends the
// connection once the queue is empty.
void Server::Close(TabId id) {
  auto it = tabs_.find(id);
  if (it == tabs_.end()) return;
  it->second.closing = true;
  Lws().lws_callback_on_writable(it->second.wsi);
}

// True as well when there are no tabs. An empty queue means that the messages were handed to the
// library, not that the browser has them.
bool Server::Drained() const {
  return std::all_of(tabs_.begin(), tabs_.end(),
                     [](const auto& entry) { return entry.second.queue.empty(); });
}

// A tab that stopped reading: what is queued for it is let go and so is the tab, at once.
void Server::Drop(TabId, Tab& tab) {
  tab.queue.clear();
  tab.queued = 0;
  tab.closing = true;
  // The asynchronous kill leaves the closing to a later pass of the event loop, so Drop can be
  // called from inside a callback or from Send while the connection is still in use.
  Lws().lws_set_timeout(tab.wsi, static_cast<pending_timeout>(1), LWS_TO_KILL_ASYNC);
}

void Server::Watch(int fd, std::function<void()> readable) {
  lws_sock_file_fd_type descriptor{};
  descriptor.filefd = fd;
  lws* wsi = Lws().lws_adopt_descriptor_vhost(Lws().lws_get_vhost_by_name(context_, "default"),
                                              LWS_ADOPT_RAW_FILE_DESC, descriptor, "vrk", nullptr);
  if (!wsi) throw std::runtime_error("cannot watch a session's pipe");
  // The two maps are kept in step: Callback finds the descriptor by its connection in watchedWsi_,
  // then its function in watched_.
  watched_[fd] = std::move(readable);
  watchedWsi_[fd] = wsi;
}

// Both entries go at once while the connection closes later, so the close event no longer finds a
// function to run. A descriptor that is not watched is ignored.
void Server::Forget(int fd) {
  auto it = watchedWsi_.find(fd);
  if (it == watchedWsi_.end()) return;
  Lws().lws_set_timeout(it->second, static_cast<pending_timeout>(1), LWS_TO_KILL_ASYNC);
  watchedWsi_.erase(it);
  watched_.erase(fd);
}

// Zero makes one pass without waiting, a positive timeout waits at most that many milliseconds,
// and a negative one waits until woken_ is set. The library reads its own argument differently: -1
// there means do not wait, and 0 means wait for events.
void Server::Service(int timeoutMs) {
  woken_ = false;
  if (timeoutMs == 0) {
    Lws().lws_service(context_, -1);
    return;
  }
  rang_ = false;
  if (timeoutMs > 0) {
    itimerspec at{};
    // 1500 ms becomes 1 second and 500000000 nanoseconds.
    at.it_value = {timeoutMs / 1000, timeoutMs % 1000 * 1000000L};
    timerfd_settime(alarm_, 0, &at, nullptr);
  }
  // One call may return after any event, such as a tab's message, so the wait goes on until it is
  // woken, the timer rings or the library fails.
  while (!woken_ && !rang_)
    if (Lws().lws_service(context_, 0) < 0) break;
  // A zero time disarms the timer, which may still be running when the wait was cut short;
  // otherwise it would ring in a later wait.
  const itimerspec off{};
  timerfd_settime(alarm_, 0, &off, nullptr);
}

// Returns whether either token matches and sets view when it was the view token. Without a t=
// argument view is left untouched, so callers set it beforehand.
bool Server::TokenIn(lws* wsi, bool& view) const {
  char buffer[128];
  const char* given = Lws().lws_get_urlarg_by_name(wsi, "t=", buffer, sizeof buffer);
  if (!given) return false;
  // viewToken_ stays empty unless the options ask for one, and an empty token must not count as a
  // match for an empty argument.
  view = !viewToken_.empty() && SameToken(given, viewToken_);
  return view || SameToken(given, token_);
}

// The page's own Origin: the scheme it was served with and the host the browser asked for.
bool Server::OwnOrigin(lws* wsi) const {
  const std::string origin = Header(wsi, WSI_TOKEN_ORIGIN), host = Header(wsi, WSI_TOKEN_HOST);
  if (origin.empty() || host.empty()) return false;
  return origin == (options_.cert.empty() ? "http://" : "https://") + host;
}

// Reads only the request's headers and changes nothing, so Upgrade and Established can each call
// it for the same connection. The script is given without a token; the page and the WebSocket need
// one.
Server::Verdict Server::Judge(lws* wsi, bool upgrade) const {
  std::string uri = Header(wsi, WSI_TOKEN_GET_URI);
  uri = uri.substr(0, uri.find('?'));
  bool view = false;
  if (upgrade) {
    if (uri != "/ws") return Verdict::NotFound;
    if (!TokenIn(wsi, view) || !OwnOrigin(wsi)) return Verdict::Refused;
    return view ? Verdict::ViewSocket : Verdict::Socket;
  }
  if (uri == "/vrk.js") return Verdict::Script;
  if (uri != "/") return Verdict::NotFound;
  return TokenIn(wsi, view) ? Verdict::Page : Verdict::Refused;
}

int Server::Callback(lws* wsi, int reason, void* user, void* in, std::size_t len) {
  if (!context_) return 0;  // going away: nothing more is served
  auto* connection = static_cast<Connection*>(user);
  switch (reason) {
    case LWS_CALLBACK_HTTP:
      return Http(wsi, user, static_cast<const char*>(in));
    case LWS_CALLBACK_HTTP_BODY:
      return -1;  // the page sends nothing but its WebSocket
    case LWS_CALLBACK_HTTP_WRITEABLE:
      return HttpWriteable(wsi, user);
    case LWS_CALLBACK_HTTP_CONFIRM_UPGRADE:
      return Upgrade(wsi);
    case LWS_CALLBACK_ESTABLISHED:
      Established(wsi, user);
      return 0;
    case LWS_CALLBACK_RECEIVE:
      return Receive(wsi, user, in, len);
    case LWS_CALLBACK_SERVER_WRITEABLE:
      return Writeable(wsi, user);
    case LWS_CALLBACK_CLOSED:
      // The tab is erased before the hook runs, so a Send to it from the hook does nothing. The
      // erase also keeps the hook from running for an id that is not in tabs_.
      if (connection && tabs_.erase(connection->tab) && hooks_.closed)
        hooks_.closed(connection->tab);
      return 0;
    case LWS_CALLBACK_RAW_RX_FILE:
    case LWS_CALLBACK_RAW_CLOSE_FILE:
      for (const auto& [fd, watchedWsi] : watchedWsi_)
        if (watchedWsi == wsi) {
          // The function is copied because it may call Forget on its own descriptor, which erases
          // the stored one while it runs. That also breaks the iterator, hence the break right
          // after the call.
          std::function<void()> readable = watched_[fd];
          readable();
          break;
        }
      return 0;
    default:
      return Lws().lws_callback_http_dummy(wsi, static_cast<lws_callback_reasons>(reason), user, in,
                                           len);
  }
}

int Server::Http(lws* wsi, void* user, const char*) {
  switch (Judge(wsi, false)) {
    case Verdict::Page:
      // admits is called without a check, so it has to be set; opened, received and closed may be
      // left empty.
      if (!hooks_.admits())
        return Reply(wsi, user, HTTP_STATUS_SERVICE_UNAVAILABLE, BusyHtml, "text/html");
      return Reply(wsi, user, HTTP_STATUS_OK, IndexHtml, "text/html");
    case Verdict::Script:
      return Reply(wsi, user, HTTP_STATUS_OK, PageScript, "text/javascript");
    case Verdict::NotFound:
      return Reply(wsi, user, HTTP_STATUS_NOT_FOUND, "Not found.\n", "text/plain");
    default:
      return Reply(wsi, user, HTTP_STATUS_FORBIDDEN, "Forbidden.\n", "text/plain");
  }
}

// Writes the headers now and leaves the body to HttpWriteable. Only a pointer to the body is kept,
// so its bytes must outlive the reply. A nonzero return closes the connection.
int Server::Reply(lws* wsi, void* user, unsigned status, std::string_view body, const char* type) {
  auto* connection = static_cast<Connection*>(user);
  unsigned char buffer[LWS_PRE + 2048];
  unsigned char *start = buffer + LWS_PRE, *p = start, *end = buffer + sizeof buffer;
  if (Lws().lws_add_http_common_headers(wsi, status, type, body.size(), &p, end) ||
      !SafetyHeaders(wsi, &p, end) || Lws().lws_finalize_write_http_header(wsi, start, &p, end))
    return 1;
  *connection = {0, body.data(), body.size(), 0};
  Lws().lws_callback_on_writable(wsi);
  return 0;
}

int Server::HttpWriteable(lws* wsi, void* user) {
  auto* connection = static_cast<Connection*>(user);
  if (!connection || !connection->body) return 0;
  constexpr std::size_t Chunk = 16384;
  // lws_write needs LWS_PRE writable bytes in front of the data, so each piece is copied into a
  // buffer with that room.
  std::vector<unsigned char> buffer(LWS_PRE + Chunk);
  const std::size_t n = std::min(Chunk, connection->bodySize - connection->sent);
  std::memcpy(buffer.data() + LWS_PRE, connection->body + connection->sent, n);
  connection->sent += n;
  // A body of 40000 bytes goes out as 16384, 16384 and 7232, and only the last piece is marked
  // final.
  const bool last = connection->sent == connection->bodySize;
  if (Lws().lws_write(wsi, buffer.data() + LWS_PRE, n,
                      last ? LWS_WRITE_HTTP_FINAL : LWS_WRITE_HTTP) < static_cast<int>(n))
    return 1;
  if (!last) {
    Lws().lws_callback_on_writable(wsi);
    return 0;
  }
  // With body cleared, a later writable event on this connection sends nothing. The connection may
  // then be kept for another request, unless the library asks for it to be closed.
  connection->body = nullptr;
  return Lws().lws_http_transaction_completed(wsi) ? -1 : 0;
}

// A WebSocket without the token or the page's own Origin is refused before anything of the
// screen is sent; so is one past the most tabs.
int Server::Upgrade(lws* wsi) {
  const Verdict verdict = Judge(wsi, true);
  unsigned status = 0;
  if (verdict == Verdict::Refused) status = HTTP_STATUS_FORBIDDEN;
  if (verdict == Verdict::NotFound) status = HTTP_STATUS_NOT_FOUND;
  // Tabs that are closing still count until their closed event has removed them.
  if (!status && static_cast<int>(tabs_.size()) >= MaxTabs)
    status = HTTP_STATUS_SERVICE_UNAVAILABLE;
  if (!status) return 0;
  Lws().lws_return_http_status(wsi, status, nullptr);
  return 1;
}

void Server::Established(lws* wsi, void* user) {
  auto* connection = static_cast<Connection*>(user);
  // Ids only count up, so a late Send or Close for a closed tab does not reach a newer one.
  const TabId id = nextTab_++;
  *connection = {id, nullptr, 0, 0};
  Tab& tab = tabs_[id];
  tab.wsi = wsi;
  // Upgrade's verdict is not stored, so the request is judged again to learn which token it
  // carried.
  tab.viewOnly = Judge(wsi, true) == Verdict::ViewSocket;
  if (hooks_.opened) hooks_.opened(id, tab.viewOnly);
}

// Messages may come in fragments; one that grows past the most a message holds drops the tab.
int Server::Receive(lws* wsi, void* user, const void* in, std::size_t len) {
  auto it = tabs_.find(static_cast<Connection*>(user)->tab);
  if (it == tabs_.end()) return -1;
  Tab& tab = it->second;
  // The size is checked before the bytes are added: after 3000 bytes, a piece of 1096 still fits
  // the limit of 4096 and one of 1097 closes the connection.
  if (tab.partial.size() + len > MaxPageMessage) return -1;
  tab.partial.append(static_cast<const char*>(in), len);
  if (!Lws().lws_is_final_fragment(wsi) || Lws().lws_remaining_packet_payload(wsi) > 0) return 0;
  // The message is moved out before the hook runs, so the tab is ready for its next one. The span
  // given to the hook is valid only during the call.
  const std::string message = std::move(tab.partial);
  tab.partial.clear();
  if (hooks_.received)
    hooks_.received(it->first, std::span(reinterpret_cast<const std::uint8_t*>(message.data()),
                                         message.size()));
  return 0;
}

int Server::Writeable(lws* wsi, void* user) {
  auto it = tabs_.find(static_cast<Connection*>(user)->tab);
  if (it == tabs_.end()) return -1;
  Tab& tab = it->second;
  // An empty queue is where a tab marked by Close ends; other tabs just wait for the next Send.
  if (tab.queue.empty()) return tab.closing ? -1 : 0;
  const std::string message = std::move(tab.queue.front());
  tab.queue.pop_front();
  tab.queued -= message.size();
  std::vector<unsigned char> buffer(LWS_PRE + message.size());
  std::memcpy(buffer.data() + LWS_PRE, message.data(), message.size());
  if (Lws().lws_write(wsi, buffer.data() + LWS_PRE, message.size(), LWS_WRITE_BINARY) <
      static_cast<int>(message.size()))
    return -1;
  // Only one message is written per event, so another event is asked for while more are queued. A
  // closing tab needs one more even with an empty queue, to reach the return that ends it.
  if (!tab.queue.empty() || tab.closing) Lws().lws_callback_on_writable(wsi);
  return 0;
}

}  // namespace Platform::Browser
