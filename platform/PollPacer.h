// How long a key-pressed test with no key pending may wait for input, on every back end (the
// presenter applies it; a back end that draws blink wakes for that too).
//
// A program that works between tests (repeat Step until KeyPressed) must never be slowed, so a
// test that follows real work, or a change of the screen, answers at once. Only a test that follows
// the previous one at once, as in a program's own wait loop, may wait: first briefly, then
// longer while nothing happens, so that a program idling in such a loop costs next to nothing.
// Waiting is safe there because the back end's wait ends as soon as input arrives. The waits
// stay short because such a loop may watch the clock between tests; a loop that does nothing
// but wait (GetKey's) uses WaitForInput, whose wait has no end.
#pragma once

#include <chrono>

namespace Platform {

class PollPacer {
 public:
  using Clock = std::chrono::steady_clock;

  // More than this between one test's end and the next one's start is real work.
  static constexpr std::chrono::microseconds WorkGap{50};
  // Tests back to back wait this long at first, twice as long each time nothing came, up to
  // LongestWaitMs: a loop that watches the clock between tests (a timed wait, a clock on
  // screen) is late by no more than that.
  static constexpr int FirstWaitMs = 8;
  static constexpr int LongestWaitMs = 50;
  // A back end on virtual time (headless) lets this much pass at each test that may wait:
  // its tests take no real time, so how long they would wait is no guide.
  static constexpr int VirtualWaitMs = 5;

  // The milliseconds the test starting at now may wait for input: 0 after real work.
  int Begin(Clock::time_point now);
  // The test has ended at now; found tells whether it found input.
  void End(Clock::time_point now, bool found);
  // Something happened besides polling (a delay passed): waits start short.
  void Stir();
  // The program changed the screen since the last test: however short its step, the next
  // test answers at once. A wait loop changes nothing.
  void Worked();

 private:
  bool ended_ = false;  // a test has ended before: the program has polled at all
  Clock::time_point lastEnd_{};
  int nextWaitMs_ = FirstWaitMs;
  bool mayWait_ = false;  // the test under way follows the one before at once
  bool worked_ = false;   // the screen changed since the last test
};

}  // namespace Platform
