#include "Sessions.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ScreenFeed.h"

extern char** environ;

namespace Platform::Browser {

namespace {

// The most one message between a session and the server holds: the largest the screen sends
// (a display's font and inks) is about 11 KiB.
constexpr std::size_t MaxPipeMessage = 64 * 1024;
// The descriptor a session finds its pipe on.
constexpr int SessionFd = 3;

volatile sig_atomic_t stopping = 0;
void Stop(int) {
  stopping = 1;
}

// This program's own arguments, as it was started.
std::vector<std::string> OwnArguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> out;
  for (std::size_t from = 0; from < all.size();) {
    const std::size_t end = all.find('\0', from);
    out.push_back(all.substr(from, end - from));
    from = end == std::string::npos ? all.size() : end + 1;
  }
  return out;
}

std::string EndMessage(int status) {
  std::string out = "E";
  Put32(out, static_cast<std::uint32_t>(status));
  return out;
}

// The channel of a session: messages to and from the server over its pipe, in which the one
// tab is there from the start.
class SessionPipe : public Channel {
 public:
  explicit SessionPipe(int fd) : fd_(fd) {}
  ~SessionPipe() override { close(fd_); }

  void Broadcast(const std::string& message) override {
    while (send(fd_, message.data(), message.size(), MSG_NOSIGNAL) < 0)
      if (errno != EINTR) return HangUp();
  }
  void Service(int timeoutMs) override {
    Greet();
    woken_ = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
      int wait = -1;
      if (timeoutMs >= 0) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        wait = static_cast<int>(std::max<long long>(left.count(), 0));
      }
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, wait) > 0) Read();
    } while (!woken_ && (timeoutMs < 0 || std::chrono::steady_clock::now() < end));
  }
  void Wake() override { woken_ = true; }
  bool Drained() const override { return true; }

 private:
  void Greet() {
    if (greeted_ || !greet_) return;
    greeted_ = true;
    Broadcast(std::string("H\0", 2));
    greet_([this](const std::string& message) { Broadcast(message); });
  }
  void Read() {
    std::vector<std::uint8_t> buffer(MaxPipeMessage);
    while (true) {
      const ssize_t n = recv(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) return;
      if (n <= 0) return HangUp();
      if (receive_) receive_(std::span(buffer.data(), static_cast<std::size_t>(n)), false);
    }
  }
  // The tab, or the server, has gone: the program ends as on a terminal's hang-up.
  static void HangUp() { raise(SIGHUP); }

  int fd_;
  bool greeted_ = false;
  bool woken_ = false;
};

}  // namespace

std::unique_ptr<Channel> SessionPipeFromEnvironment() {
  const char* fd = std::getenv(SessionVariable);
  if (!fd || std::string(fd) != std::to_string(SessionFd)) return nullptr;
  unsetenv(SessionVariable);
  fcntl(SessionFd, F_SETFD, FD_CLOEXEC);
  return std::make_unique<SessionPipe>(SessionFd);
}

Sessions::Sessions(const BrowserOptions& options)
    : options_(options), server_(options.server, Hooks()) {}

Sessions::~Sessions() {
  for (const auto& [tab, session] : sessions_) {
    kill(session.pid, SIGHUP);
    waitpid(session.pid, nullptr, 0);
    server_.Forget(session.fd);
  }
}

Server::Hooks Sessions::Hooks() {
  Server::Hooks hooks;
  hooks.admits = [this] { return static_cast<int>(sessions_.size()) < options_.maxSessions; };
  hooks.opened = [this](TabId tab, bool viewOnly) {
    if (static_cast<int>(sessions_.size()) >= options_.maxSessions) {
      server_.Send(tab, "B");
      server_.Close(tab);
      return;
    }
    Start(tab, viewOnly);
  };
  // A viewing tab watches a session of its own that nothing types into.
  hooks.received = [this](TabId tab, std::span<const std::uint8_t> bytes) {
    auto it = sessions_.find(tab);
    if (it != sessions_.end() && !it->second.viewOnly)
      send(it->second.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  };
  hooks.closed = [this](TabId tab) {
    if (auto it = sessions_.find(tab); it != sessions_.end()) kill(it->second.pid, SIGHUP);
  };
  return hooks;
}

// The program again, with its own arguments, its pipe on descriptor 3.
void Sessions::Start(TabId tab, bool viewOnly) {
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) return server_.Close(tab);
  const std::vector<std::string> arguments = OwnArguments();
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> variables = {
      std::string(SessionVariable) + "=" + std::to_string(SessionFd), "VRK_DISPLAY=browser"};
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).rfind("VRK_DISPLAY=", 0) != 0) envp.push_back(*e);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pair[1], SessionFd);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = -1;
  const int failed =
      posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pair[1]);
  if (failed) {
    close(pair[0]);
    return server_.Close(tab);
  }
  sessions_[tab] = {pid, pair[0], viewOnly};
  server_.Watch(pair[0], [this, tab] { FromSession(tab); });
}

void Sessions::FromSession(TabId tab) {
  auto it = sessions_.find(tab);
  if (it == sessions_.end()) return;
  std::vector<char> buffer(MaxPipeMessage);
  while (true) {
    const ssize_t n = recv(it->second.fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) return;
    if (n <= 0) return Ended(tab);
    std::string message(buffer.data(), static_cast<std::size_t>(n));
    // The session knows nothing of tokens: whether its tab may type is the server's to say.
    if (message[0] == 'H') message = std::string("H") + static_cast<char>(it->second.viewOnly);
    server_.Send(tab, std::move(message));
  }
}

// The session's process has gone: its tab hears how it ended and is closed.
void Sessions::Ended(TabId tab) {
  const Session session = sessions_.at(tab);
  sessions_.erase(tab);
  server_.Forget(session.fd);
  int status = 0;
  waitpid(session.pid, &status, 0);
  server_.Send(tab, EndMessage(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)));
  server_.Close(tab);
}

int Sessions::Run() {
  struct sigaction action {};
  action.sa_handler = Stop;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  while (!stopping) server_.Service(1000);
  return 0;
}

}  // namespace Platform::Browser
