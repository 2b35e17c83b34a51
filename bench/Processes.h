// The CPU time processes spend, and programs started beside the benchmark, for benchmarks that
// count what showing a frame costs a program and the X server.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace VrkBench {

// Nanoseconds all threads of a process have run so far (the scheduler's count, finer than
// /proc's ticks); 0 for a process that is gone.
double CpuNanos(pid_t pid);
// Waits until none of these processes has run for quiet milliseconds: all they were given
// to do is done.
void AwaitQuiet(const std::vector<pid_t>& pids, int quietMs);

// A program started with arguments and extra environment, stopped (SIGTERM) and reaped when
// the object goes.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& environment);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// Whether a program of this name is on PATH.
bool OnPath(const std::string& program);

}  // namespace VrkBench
