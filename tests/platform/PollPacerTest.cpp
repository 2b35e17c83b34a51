// The polling rule, on a clock of the test's own: how long each key-pressed test may wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PollPacer.h"

namespace {

using Platform::PollPacer;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// One key-pressed test: how long after the previous one ended it starts, and whether it finds
// input; or, instead of a test, a delay that passed or a changed frame that went out.
struct Poll {
  microseconds after;
  bool found = false;
  enum Kind { Test, Delay, Frame } kind = Test;
};

struct Case {
  const char* name;
  std::vector<Poll> polls;
  std::vector<int> waits;  // what the pacer allows each test (delays and frames give none)
};
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// Each test waits as long as the pacer allows and finds its input only at the end of the wait.
std::vector<int> Waits(const std::vector<Poll>& tests) {
  PollPacer pacer;
  PollPacer::Clock::time_point now{std::chrono::hours(1)};
  std::vector<int> waits;
  for (const Poll& t : tests) {
    now += t.after;
    if (t.kind != Poll::Test) {
      t.kind == Poll::Delay ? pacer.Stir() : pacer.Worked();
      continue;
    }
    int wait = pacer.Begin(now);
    waits.push_back(wait);
    now += milliseconds(wait);
    pacer.End(now, t.found);
  }
  return waits;
}

constexpr microseconds AtOnce{1};
constexpr microseconds Work{100};
constexpr microseconds JustWork = PollPacer::WorkGap + microseconds(1);

class PollPacerRule : public testing::TestWithParam<Case> {};

TEST_P(PollPacerRule, WaitsOnlyBackToBack) {
  EXPECT_EQ(Waits(GetParam().polls), GetParam().waits);
}

const Case Cases[] = {
    {"FirstTestAnswersAtOnce", {{AtOnce}}, {0}},
    {"BackToBackBacksOffToTheShortCeiling",
     {{AtOnce}, {AtOnce}, {AtOnce}, {AtOnce}, {AtOnce}, {AtOnce}},
     {0, 8, 16, 32, 50, 50}},
    {"EveryTestAfterWorkAnswersAtOnce", {{Work}, {Work}, {Work}, {Work}}, {0, 0, 0, 0}},
    {"WorkJustOverTheGapCounts", {{AtOnce}, {AtOnce}, {JustWork}, {JustWork}}, {0, 8, 0, 0}},
    {"AGapWithinTheLimitIsBackToBack",
     {{AtOnce}, {PollPacer::WorkGap}, {PollPacer::WorkGap}},
     {0, 8, 16}},
    {"WorkBetweenWaitsStartsTheBackOffAgain",
     {{AtOnce}, {AtOnce}, {AtOnce}, {Work}, {AtOnce}, {AtOnce}},
     {0, 8, 16, 0, 8, 16}},
    {"InputStartsTheBackOffAgain",
     {{AtOnce}, {AtOnce}, {AtOnce, true}, {AtOnce}, {AtOnce}},
     {0, 8, 16, 8, 16}},
    {"ADelayStartsTheBackOffAgain",
     {{AtOnce}, {AtOnce}, {AtOnce}, {AtOnce, false, Poll::Delay}, {AtOnce}},
     {0, 8, 16, 8}},
    // A step too short to count as work that changed the screen: the program is at work.
    {"ATestAfterAChangedFrameAnswersAtOnce",
     {{AtOnce},
      {AtOnce},
      {AtOnce, false, Poll::Frame},
      {AtOnce},
      {AtOnce, false, Poll::Frame},
      {AtOnce},
      {AtOnce}},
     {0, 8, 0, 0, 8}},
    // More than a second of quiet: a loop that watches the clock is still never later than that.
    {"ALongQuietKeepsTheCeiling",
     std::vector<Poll>(25, Poll{AtOnce}),
     {0,  8,  16, 32, 50, 50, 50, 50, 50, 50, 50, 50, 50,
      50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}},
};
INSTANTIATE_TEST_SUITE_P(Sequences, PollPacerRule, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PollPacerRule, InputAfterALongIdleMakesTheWaitsShortAgain) {
  std::vector<Poll> tests(24, Poll{AtOnce});
  tests.push_back(Poll{AtOnce, true});
  tests.insert(tests.end(), 2, Poll{AtOnce});
  std::vector<int> waits = Waits(tests);
  ASSERT_EQ(waits.size(), 27u);
  EXPECT_EQ(waits[23], PollPacer::LongestWaitMs);
  EXPECT_EQ(waits[24], PollPacer::LongestWaitMs);  // the test that found the input
  EXPECT_EQ(waits[25], PollPacer::FirstWaitMs);
  EXPECT_EQ(waits[26], 2 * PollPacer::FirstWaitMs);
}

}  // namespace
