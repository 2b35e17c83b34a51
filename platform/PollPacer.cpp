#include "PollPacer.h"

#include <algorithm>

namespace Platform {

int PollPacer::Begin(Clock::time_point now) {
  mayWait_ = ended_ && now - lastEnd_ <= WorkGap;
  if (!mayWait_) {
    Stir(now);
    return 0;
  }
  return now - quietSince_ >= QuietSpell ? IdleWaitMs : nextWaitMs_;
}

void PollPacer::End(Clock::time_point now, bool found) {
  ended_ = true;
  lastEnd_ = now;
  if (found) {
    Stir(now);
  } else if (mayWait_) {
    nextWaitMs_ = std::min(nextWaitMs_ * 2, ShortWaitMs);
  }
}

void PollPacer::Stir(Clock::time_point now) {
  quietSince_ = now;
  nextWaitMs_ = FirstWaitMs;
}

}  // namespace Platform
