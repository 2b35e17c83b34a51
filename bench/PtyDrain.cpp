#include "PtyDrain.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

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
      if (n > 0) read_ += static_cast<std::size_t>(n);
    }
  });
}

PtyDrain::~PtyDrain() {
  stop_ = true;
  reader_.join();
  close(slave_);
  close(master_);
}

std::size_t PtyDrain::Settle() {
  // The kernel hands written bytes to the master side a moment later: wait until none are in
  // flight and the count has stood still for a while.
  std::size_t last = read_;
  int still = 0;
  while (still < 3) {
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    int pending = 0;
    ioctl(master_, FIONREAD, &pending);
    std::size_t now = read_;
    still = (pending == 0 && now == last) ? still + 1 : 0;
    last = now;
  }
  return last;
}

}  // namespace VrkBench
