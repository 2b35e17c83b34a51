/*
 * Starts an Xvfb process and runs X command-line tools against it. The constructor spawns the
 * server and blocks until it reports its display number; Run then puts that number in the
 * environment of each command. FindWindow and CaptureWindow go through Run, the first giving the
 * window id the second takes. The destructor ends the process and reaps it.
 */
#include "XServer.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace VrkE2e {

namespace {

bool Runs(const std::vector<std::string>& argv) {
  CommandResult r = RunCommand(argv);
  return WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0;
}

}  // namespace

bool XToolsInstalled() {
  return Runs({"sh", "-c", "command -v Xvfb && command -v xdotool && command -v import"});
}

// Xvfb writes the display number it took to the descriptor -displayfd names, once it is ready.
XServer::XServer(const std::string& screen, const std::vector<std::string>& options) {
  int fds[2];
  if (pipe(fds) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", 0, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  std::vector<std::string> args = {
      "Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  // These pointers reach into args, which must not change until the spawn is done.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's write end closed, the read below meets end of file if Xvfb exits without
  // reporting, instead of blocking forever.
  close(fds[1]);
  if (spawned != 0) {
    pid_ = -1;
    close(fds[0]);
    return;
  }
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (!number.empty()) display_ = ":" + number;
}

XServer::~XServer() {
  // Without a child pid_ is -1, which kill would take as every process it may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

CommandResult XServer::Run(std::vector<std::string> argv) const {
  argv.insert(argv.begin(), {"env", "DISPLAY=" + display_});
  return RunCommand(argv);
}

std::optional<std::string> FindWindow(const XServer& x, const std::string& title, int timeoutMs) {
  // The body runs before the clock is checked, so even a timeout of 0 searches once.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  do {
    CommandResult r = x.Run({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"});
    if (WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0 && !r.out.empty())
      return r.out.substr(0, r.out.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < end);
  return std::nullopt;
}

std::optional<WindowPicture> CaptureWindow(const XServer& x, const std::string& window) {
  CommandResult size = x.Run({"xdotool", "getwindowgeometry", "--shell", window});
  WindowPicture picture;
  for (std::size_t at = 0; at < size.out.size();) {
    std::size_t end = size.out.find('\n', at);
    std::string line = size.out.substr(at, end - at);
    if (line.rfind("WIDTH=", 0) == 0) picture.width = std::stoi(line.substr(6));
    if (line.rfind("HEIGHT=", 0) == 0) picture.height = std::stoi(line.substr(7));
    // A last line without a newline sets at to npos, which ends the loop.
    at = end == std::string::npos ? end : end + 1;
  }
  CommandResult r = x.Run({"import", "-window", window, "-depth", "8", "rgb:-"});
  const std::size_t pixels = static_cast<std::size_t>(picture.width) * picture.height;
  // A size that was not read leaves 0 pixels; otherwise three bytes each are due, so 2x1 needs
  // exactly 6.
  if (pixels == 0 || r.out.size() != pixels * 3) return std::nullopt;
  for (std::size_t i = 0; i < pixels; ++i) {
    // The cast keeps a signed char of 0xFF from widening to -1; bytes 12 34 56 (hex) give
    // 0x123456.
    auto byte = [&](int k) { return static_cast<std::uint8_t>(r.out[i * 3 + k]); };
    picture.pixels.push_back(static_cast<std::uint32_t>(byte(0) << 16 | byte(1) << 8 | byte(2)));
  }
  return picture;
}

}  // namespace VrkE2e
