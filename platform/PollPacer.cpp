/*
 * Decides how long a poll may wait, from the gap since the last one and whether the screen
 * changed.
 */
#include "PollPacer.h"

#include <algorithm>

namespace Platform {

int PollPacer::Begin(Clock::time_point now) {
  mayWait_ = ended_ && !worked_ && now - lastEnd_ <= WorkGap;
  worked_ = false;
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
    // Empty waits grow 8, 16, 32, then stay at 50.
    nextWaitMs_ = std::min(nextWaitMs_ * 2, LongestWaitMs);
  }
}

void PollPacer::Stir() {
  nextWaitMs_ = FirstWaitMs;
}

void PollPacer::Worked() {
  worked_ = true;
}

}  // namespace Platform
