#include "PollPacer.h"

#include <algorithm>

namespace Platform {

int PollPacer::Begin(Clock::time_point now) {
  mayWait_ = ended_ && now - lastEnd_ <= WorkGap;
  if (!mayWait_) {
    Stir();
    return 0;
  }
  return nextWaitMs_;
}

void PollPacer::End(Clock::time_point now, bool found) {
  ended_ = true;
  lastEnd_ = now;
  if (found) {
    Stir();
  } else if (mayWait_) {
    nextWaitMs_ = std::min(nextWaitMs_ * 2, LongestWaitMs);
  }
}

void PollPacer::Stir() {
  nextWaitMs_ = FirstWaitMs;
}

}  // namespace Platform
