// A pseudo-terminal of 80x25 whose master a thread drains, counting the bytes that arrive.
#pragma once

#include <atomic>
#include <cstddef>
#include <string_view>
#include <thread>

namespace VrkBench {

class PtyDrain {
 public:
  PtyDrain();
  ~PtyDrain();
  PtyDrain(const PtyDrain&) = delete;
  PtyDrain& operator=(const PtyDrain&) = delete;

  int Slave() const { return slave_; }
  // Waits until everything written to the slave so far has reached the reader: writes a
  // marker after it and waits for the marker. The total bytes read, markers not counted.
  std::size_t Settle();

 private:
  // An application program command no frame holds; it has no Escape but its first byte, so a
  // false start is always told at the byte that breaks it.
  static constexpr std::string_view Marker = "\x1b_vrk-bench-settled\x07";

  void Count(std::string_view bytes);  // on the reader thread

  int master_ = -1, slave_ = -1;
  std::atomic<std::size_t> read_{0};
  std::atomic<std::size_t> markersSeen_{0};
  std::size_t markersSent_ = 0;
  std::size_t matched_ = 0;  // bytes of a marker seen so far; the reader's alone
  std::atomic<bool> stop_{false};
  std::thread reader_;
};

}  // namespace VrkBench
