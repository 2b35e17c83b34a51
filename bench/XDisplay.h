// An X server of the benchmark's own (Xvfb on a free display) and the CPU time processes
// spend, for benchmarks that count what showing a frame costs the program and the server.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace VrkBench {

class XDisplay {
 public:
  // Starts Xvfb with one screen of this size; Ok() is false when it does not start.
  XDisplay(int width, int height);
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  bool Ok() const { return pid_ > 0 && !name_.empty(); }
  const std::string& Name() const { return name_; }  // as DISPLAY takes it: ":N"
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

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
