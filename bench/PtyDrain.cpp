/*
 * Drains a pseudo-terminal's master on a thread, so that writers to the slave are not held up by a
 * full buffer. Settle sends a marker down the same path as the data; Count leaves markers out of
 * the byte total and raises markersSeen_, which Settle polls.
 */
#include "PtyDrain.h"

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "platform/terminal/WriteAll.h"

namespace VrkBench {

PtyDrain::PtyDrain() {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
    throw std::runtime_error("openpty failed");
  termios raw{};
  tcgetattr(slave_, &raw);
  cfmakeraw(&raw);  // as the back end sets it: no new-line translation on the way out
  tcsetattr(slave_, TCSANOW, &raw);
  reader_ = std::thread([this] {
    char buffer[65536];
    pollfd p{master_, POLLIN, 0};
    while (!stop_) {
      if (poll(&p, 1, 20) <= 0) continue;
      ssize_t n = read(master_, buffer, sizeof buffer);
      if (n > 0) Count({buffer, static_cast<std::size_t>(n)});
    }
  });
}

PtyDrain::~PtyDrain() {
  // The reader must end before its descriptor is closed; its 20 ms poll timeout lets it notice
  // stop_.
  stop_ = true;
  reader_.join();
  close(slave_);
  close(master_);
}

std::size_t PtyDrain::Settle() {
  if (!Platform::Terminal::WriteAll(slave_, Marker)) throw std::runtime_error("pty write failed");
  ++markersSent_;
  for (auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
       markersSeen_ < markersSent_; std::this_thread::sleep_for(std::chrono::microseconds(20))) {
    if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("pty output lost");
  }
  return read_;
}

void PtyDrain::Count(std::string_view bytes) {
  std::size_t data = 0;
  for (char c : bytes) {
    if (c == Marker[matched_]) {
      if (++matched_ < Marker.size()) continue;
      matched_ = 0;
      // Added before markersSeen_ rises, so that Settle, on seeing the marker, returns a total
      // with these bytes in it.
      read_ += data;
      data = 0;
      ++markersSeen_;
      continue;
    }
    // After Escape, _ and v, an x adds those 3 and then itself; a second Escape adds the 3 and
    // starts a new match.
    data += matched_;  // the start of a marker that was not one
    matched_ = c == Marker[0] ? 1 : 0;
    if (matched_ == 0) ++data;
  }
  read_ += data;
}

}  // namespace VrkBench
