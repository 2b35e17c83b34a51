/*
 * Runs a program as a child on a pseudo-terminal and plays the terminal's part at the master end.
 * A caller sends bytes and then reads until the output falls quiet, which yields the times of the
 * first and last reads. CPU time and wake-ups come from the child's /proc entries, as running
 * totals to be subtracted before and after.
 */
#include "DemoPty.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace VrkBench {

DemoPty::DemoPty() : DemoPty({VRK_DEMO}) {}

DemoPty::DemoPty(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  // Taken before the fork, so times measured from Started() include it as well as the exec.
  started_ = Clock::now();
  child_ = forkpty(&master_, nullptr, nullptr, &size);
  if (child_ < 0) throw std::runtime_error("forkpty failed");
  if (child_ == 0) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("COLORTERM", "truecolor", 1);
    unsetenv("NO_COLOR");
    execvp(args[0], args.data());
    // Leaves without running the exit handlers or flushing the stdio buffers copied from the
    // parent, which sees only a terminal that closes.
    _exit(127);
  }
}

DemoPty::~DemoPty() {
  // Output is read before waiting, because a child blocked on a full terminal buffer could not
  // exit.
  kill(child_, SIGTERM);
  ReadUntilQuiet(20, 500);  // the terminal's restore goes out; let it drain
  int status = 0;
  waitpid(child_, &status, 0);
  close(master_);
}

void DemoPty::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

Burst DemoPty::ReadUntilQuiet(int quietMs, int limitMs) {
  Burst burst;
  char buffer[65536];
  Clock::time_point end = Clock::now() + std::chrono::milliseconds(limitMs);
  pollfd p{master_, POLLIN, 0};
  while (Clock::now() < end) {
    if (poll(&p, 1, quietMs) <= 0) {
      // Silence ends the read only after some output, or when one quiet wait already fills the
      // limit, as in an idle measurement of 10000 and 10000.
      if (burst.bytes > 0 || quietMs >= limitMs) break;
      continue;  // nothing yet: keep waiting for the first byte
    }
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) break;
    Clock::time_point now = Clock::now();
    if (burst.bytes == 0) burst.first = now;
    // Stamped at each read, so the quiet wait that follows the last one is not counted.
    burst.last = now;
    burst.bytes += static_cast<std::size_t>(n);
  }
  return burst;
}

double DemoPty::CpuMicros() const {
  // The scheduler's own count, in milliseconds with six decimals, where the kernel keeps it;
  // else user and system clock ticks.
  std::ifstream sched("/proc/" + std::to_string(child_) + "/sched");
  for (std::string line; std::getline(sched, line);) {
    if (line.rfind("se.sum_exec_runtime", 0) != 0) continue;
    // Milliseconds to microseconds: 12.345678 becomes 12345.678.
    return std::stod(line.substr(line.find(':') + 1)) * 1000.0;
  }
  std::ifstream stat("/proc/" + std::to_string(child_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The program's name stands in parentheses and may contain spaces, so counting starts after the
  // last one, at field 3.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string skip;
  for (int i = 3; i < 14; ++i) fields >> skip;  // state .. cmajflt
  double user = 0, system = 0;
  fields >> user >> system;
  return (user + system) * 1e6 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Each voluntary switch is a wait that ended: a wake-up.
long DemoPty::Wakeups() const {
  std::ifstream status("/proc/" + std::to_string(child_) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The match at position 0 keeps out the nonvoluntary line; 24 is the length of the prefix.
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stol(line.substr(24));
  }
  return 0;
}

}  // namespace VrkBench
