/*
 * Drives a private tmux server by running the tmux client as a child process for every operation.
 * RunCommand spawns a program and gathers its output and wait status; the session's methods go
 * through Tmux, which names the server's socket and hands the arguments to it. The constructor
 * starts the server under that name and the destructor kills it, so one socket_ ties all calls to
 * one session.
 */
#include "Tmux.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>

extern char** environ;

namespace VrkE2e {

// argv must hold at least the program's name, which is looked up on PATH. If the spawn fails,
// status keeps its -1, for which WIFEXITED is false, so callers can test it like that of a command
// that failed.
CommandResult RunCommand(const std::vector<std::string>& argv) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", 0, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end has to go before the reading starts: while it is open the
  // pipe still has a writer and read would never report the end.
  close(pipeFds[1]);
  CommandResult result;
  if (spawned == 0) {
    char buffer[8192];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) result.out.append(buffer, n);
    // Waiting comes after the output is drained, since a child that fills the pipe blocks until
    // someone reads and would not exit.
    waitpid(pid, &result.status, 0);
  }
  close(pipeFds[0]);
  return result;
}

bool TmuxInstalled() {
  CommandResult r = RunCommand({"tmux", "-V"});
  return WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0;
}

namespace {
// The process id keeps test processes running side by side apart, the counter the sessions within
// one: process 4711 gets vrk-e2e-4711-0, then vrk-e2e-4711-1.
std::string UniqueSocket() {
  static std::atomic<int> count{0};
  return "vrk-e2e-" + std::to_string(getpid()) + "-" + std::to_string(count++);
}
}  // namespace

TmuxSession::TmuxSession(const std::string& command, const std::string& directory, int columns,
                         int rows)
    : socket_(UniqueSocket()) {
  // No configuration file: the defaults of tmux itself, whatever the user's ~/.tmux.conf says.
  CommandResult r = Tmux({"-f", "/dev/null", "new-session", "-d", "-s", "e2e", "-c", directory,
                          "-x", std::to_string(columns), "-y", std::to_string(rows), command});
  if (!WIFEXITED(r.status) || WEXITSTATUS(r.status) != 0)
    throw std::runtime_error("tmux new-session failed for: " + command);
  // The pane outlives its command, so its screen and modes can still be read after the program has
  // ended.
  Tmux({"set-option", "-t", "e2e", "remain-on-exit", "on"});
}

TmuxSession::~TmuxSession() {
  Tmux({"kill-server"});
}

CommandResult TmuxSession::Tmux(std::vector<std::string> args) {
  args.insert(args.begin(), {"tmux", "-L", socket_});
  return RunCommand(args);
}

void TmuxSession::SendKey(const std::string& name) {
  Tmux({"send-keys", "-t", "e2e", name});
}

void TmuxSession::SendText(const std::string& text) {
  // With -l the text "Enter" is typed as five letters instead of pressing that key.
  Tmux({"send-keys", "-t", "e2e", "-l", text});
}

void TmuxSession::SendBytes(const std::string& bytes) {
  std::vector<std::string> args = {"send-keys", "-t", "e2e", "-H"};
  // Unsigned, so that a byte such as 0xC3 prints as c3 and is not sign-extended to more digits
  // than hex holds.
  for (unsigned char b : bytes) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", b);
    args.push_back(hex);
  }
  Tmux(args);
}

void TmuxSession::Resize(int columns, int rows) {
  Tmux({"resize-window", "-t", "e2e", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

std::string TmuxSession::Capture() {
  return Tmux({"capture-pane", "-t", "e2e", "-p", "-e", "-N"}).out;
}

std::string TmuxSession::Format(const std::string& format) {
  std::string out = Tmux({"display-message", "-t", "e2e", "-p", format}).out;
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

std::string TmuxSession::CaptureWithCursor() {
  // The lone ";" separates two tmux commands in one client call. Their outputs follow each other:
  // the cursor line, then the rows, as ParseCapture expects.
  return Tmux({"display-message", "-t", "e2e", "-p", "#{cursor_x} #{cursor_y} #{cursor_flag}", ";",
               "capture-pane", "-t", "e2e", "-p", "-e", "-N"})
      .out;
}

}  // namespace VrkE2e
