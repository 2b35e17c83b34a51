// The calling thread's CPU time so far, user and system together.
#pragma once

#include <time.h>

namespace VrkBench {

inline double ThreadCpuNanos() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

inline double ThreadCpuMicros() {
  return ThreadCpuNanos() / 1e3;
}

}  // namespace VrkBench
