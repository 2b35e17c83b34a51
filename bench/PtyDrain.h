// A pseudo-terminal of 80x25 whose master a thread drains, counting the bytes that arrive.
#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

namespace VrkBench {

class PtyDrain {
 public:
  PtyDrain();
  ~PtyDrain();
  PtyDrain(const PtyDrain&) = delete;
  PtyDrain& operator=(const PtyDrain&) = delete;

  int Slave() const { return slave_; }
  // Waits until everything written to the slave so far has reached the reader; the total
  // bytes read.
  std::size_t Settle();

 private:
  int master_ = -1, slave_ = -1;
  std::atomic<std::size_t> read_{0};
  std::atomic<bool> stop_{false};
  std::thread reader_;
};

}  // namespace VrkBench
