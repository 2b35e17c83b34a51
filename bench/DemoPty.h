// The demo program on a pseudo-terminal of 80x25 that the benchmark drives: keys written to
// the master as a terminal sends them, the screen's bytes read back with their times.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace VrkBench {

using Clock = std::chrono::steady_clock;

// What a read until the terminal fell quiet brought.
struct Burst {
  std::size_t bytes = 0;
  Clock::time_point first, last;  // of the first and the last byte; both unset when none came
};

class DemoPty {
 public:
  // Starts the program (exec) with TERM=xterm-256color and 24-bit colour announced: the demo,
  // or another program with its arguments (to compare with).
  DemoPty();
  explicit DemoPty(const std::vector<std::string>& argv);
  ~DemoPty();  // SIGTERM, then the program is waited for
  DemoPty(const DemoPty&) = delete;
  DemoPty& operator=(const DemoPty&) = delete;

  Clock::time_point Started() const { return started_; }
  void Send(std::string_view bytes);
  // Reads until nothing has come for quietMs, or until limitMs have passed.
  Burst ReadUntilQuiet(int quietMs, int limitMs = 5000);
  // The CPU the program has used so far, in microseconds.
  double CpuMicros() const;
  // How often the program has gone to sleep and woken up again so far.
  long Wakeups() const;

 private:
  int master_ = -1;
  pid_t child_ = -1;
  Clock::time_point started_;
};

}  // namespace VrkBench
