// The server's limits, with a tab of the test's own over a socket: one that stops reading is
// dropped, and so is one that sends a message past the most a message holds.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/browser/PageMessage.h"
#include "platform/browser/Server.h"

namespace {

using namespace Platform::Browser;
using Clock = std::chrono::steady_clock;

// A WebSocket client by hand that reads nothing after the server's answer to its handshake.
class SilentTab {
 public:
  SilentTab(const Server& server) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    const int small = 4096;
    setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(server.Port()));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    const std::string url = server.Url(), host = "127.0.0.1:" + std::to_string(server.Port());
    const std::string request = "GET /ws?t=" + url.substr(url.find("t=") + 2) +
                                " HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" + host +
                                "\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
                                "Sec-WebSocket-Version: 13\r\n"
                                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
    Send(request);
  }
  ~SilentTab() { close(fd_); }
  bool Connected() const { return connected_; }
  void Send(const std::string& bytes) { (void)!write(fd_, bytes.data(), bytes.size()); }
  // One masked binary frame, as a browser sends it.
  void SendFrame(const std::string& payload) {
    std::string frame = "\x82";
    frame += static_cast<char>(0x80 | 126);
    frame += static_cast<char>(payload.size() >> 8);
    frame += static_cast<char>(payload.size() & 0xFF);
    frame += std::string(4, '\0');  // a mask of zeros leaves the payload as it is
    Send(frame + payload);
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

struct Counts {
  int opened = 0, received = 0, closed = 0;
};

Server::Hooks Counting(Counts& counts) {
  Server::Hooks hooks;
  hooks.opened = [&counts](TabId, bool) { ++counts.opened; };
  hooks.received = [&counts](TabId, std::span<const std::uint8_t>) { ++counts.received; };
  hooks.closed = [&counts](TabId) { ++counts.closed; };
  return hooks;
}

// Services the server until done holds, for at most a few seconds.
template <typename Done>
bool ServeUntil(Server& server, Done done) {
  const auto end = Clock::now() + std::chrono::seconds(5);
  while (!done() && Clock::now() < end) server.Service(10);
  return done();
}

TEST(BrowserServer, ATabThatStopsReadingIsDropped) {
  ServerOptions options;
  options.port = 0;
  options.maxQueued = 256 * 1024;
  Counts counts;
  Server server(options, Counting(counts));
  SilentTab tab(server);
  ASSERT_TRUE(tab.Connected());
  ASSERT_TRUE(ServeUntil(server, [&] { return counts.opened == 1; }));

  const std::string screenful(16 * 1024, 'R');
  for (int i = 0; i < 1000 && counts.closed == 0; ++i) {
    server.Broadcast(screenful);
    server.Service(0);
  }
  EXPECT_TRUE(ServeUntil(server, [&] { return counts.closed == 1; }));
  EXPECT_EQ(server.Tabs(), 0u);
}

TEST(BrowserServer, AMessagePastTheMostAMessageHoldsDropsTheTab) {
  ServerOptions options;
  options.port = 0;
  Counts counts;
  Server server(options, Counting(counts));
  SilentTab tab(server);
  ASSERT_TRUE(ServeUntil(server, [&] { return counts.opened == 1; }));
  tab.SendFrame("W\x01");
  ASSERT_TRUE(ServeUntil(server, [&] { return counts.received == 1; }));
  tab.SendFrame("T" + std::string(MaxPageMessage, 'a'));
  EXPECT_TRUE(ServeUntil(server, [&] { return counts.closed == 1; }));
  EXPECT_EQ(counts.received, 1);
}

TEST(BrowserServer, AnAddressItCannotListenOnIsSaid) {
  ServerOptions options;
  options.port = 0;
  Server first(options, {});
  options.port = first.Port();  // taken
  EXPECT_THROW(Server(options, {}), std::runtime_error);
}

}  // namespace
