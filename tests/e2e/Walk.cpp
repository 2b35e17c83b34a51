/*
 * Runs the same steps on the headless machine and in a real terminal and checks that the screens
 * agree. RunHeadless plays the whole tour first and keeps a snapshot from before each step and one
 * from the end. WalkInTerminal then takes the steps one at a time, sending each only after
 * AwaitScreen has seen the terminal settle on the matching snapshot. WalkAsHeadless joins the two
 * and also checks the screen after the last step.
 */
#include "Walk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <vrk/platform/headless/Headless.h>

namespace VrkE2e {

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto PollInterval = std::chrono::milliseconds(20);
}  // namespace

HeadlessTour RunHeadless(const std::vector<Step>& steps, bool monochrome,
                         const std::function<void()>& program) {
  Platform::Headless io;
  // The hook runs once before each event is delivered: the screen the step starts from is
  // the one taken before the step's first event.
  std::vector<std::size_t> firstEvent;
  // Index of the next event over all steps. Steps of 1, 3 and 2 events give firstEvent 0, 1 and 4,
  // which are also the places of their snapshots in waits.
  std::size_t events = 0;
  for (const Step& step : steps) {
    firstEvent.push_back(events);
    io.Add(step.headless);
    events += step.headless.size();
  }
  std::vector<VrkTest::Snapshot> waits;
  // Must be set before the program runs, since waits[k] has to be the screen just before event k.
  io.onInputWait = [&] { waits.push_back(VrkTest::TakeSnapshot()); };
  Platform::MachineConfig config;
  if (monochrome) config = {.adapter = Platform::Adapter::MDA, .videoMode = 7};
  Platform::PowerOn(config, io);
  HeadlessTour tour;
  tour.outcome = VrkTest::Run(program);
  tour.last = VrkTest::TakeSnapshot();
  // A program that ended early leaves later events undelivered; their steps get the final screen
  // instead.
  for (std::size_t first : firstEvent)
    tour.before.push_back(first < waits.size() ? waits[first] : tour.last);
  return tour;
}

HeadlessTour RunHeadlessIn(const std::filesystem::path& directory, const std::vector<Step>& steps,
                           bool monochrome) {
  // The working directory belongs to the whole process, so it is put back before the result is
  // returned.
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  HeadlessTour tour = RunHeadless(steps, monochrome);
  std::filesystem::current_path(old);
  return tour;
}

std::string DefaultComparison(const Screen& expected, const Screen& seen) {
  return Differences(expected, seen);
}

// Returns an empty string as soon as a settled screen matches, otherwise the differences found at
// the deadline. Any change in the screen or cursor starts the quiet time again, so a matching
// frame that is soon replaced does not count.
std::string AwaitScreen(TmuxSession& tmux, const Screen& expected, int quietMs, int timeoutMs,
                        const Comparison& compare) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string last = tmux.CaptureWithCursor();
  auto quietSince = Clock::now();
  bool quiet = false;
  for (;;) {
    std::this_thread::sleep_for(PollInterval);
    std::string now = tmux.CaptureWithCursor();
    if (now != last) {
      last = now;
      quietSince = Clock::now();
      quiet = false;
    } else if (Clock::now() - quietSince >= std::chrono::milliseconds(quietMs)) {
      quiet = true;
    }
    // A quiet screen that is not yet the expected one may be a pause in an animation, or a
    // program slowed by a loaded machine: keep looking until the deadline.
    if (quiet || Clock::now() >= deadline) {
      // Reached on each poll while the screen stays quiet, and once at the deadline even if it is
      // still changing, so the caller always gets a comparison of the latest capture.
      std::string differences = compare(expected, ParseCapture(last));
      if (differences.empty() || Clock::now() >= deadline) return differences;
    }
  }
}

// For screens with no expected content to compare with. At the deadline it returns the latest
// capture, quiet or not.
std::string AwaitQuiet(TmuxSession& tmux, int quietMs, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string last = tmux.Capture();
  auto quietSince = Clock::now();
  while (Clock::now() - quietSince < std::chrono::milliseconds(quietMs) &&
         Clock::now() < deadline) {
    std::this_thread::sleep_for(PollInterval);
    std::string now = tmux.Capture();
    if (now != last) last = now, quietSince = Clock::now();
  }
  return last;
}

bool WalkInTerminal(TmuxSession& tmux, const std::vector<Step>& steps, const HeadlessTour& tour,
                    Depth depth, KeyStyle style, const Comparison& compare) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Screen expected = ExpectedScreen(tour.before[i], depth);
    // What is awaited here is the outcome of the step before, so that step's quietMs applies:
    // after Slow(step, 600) the screen must hold still for 600 ms before the next input goes out.
    std::string differences =
        AwaitScreen(tmux, expected, i > 0 ? steps[i - 1].quietMs : DefaultQuietMs, 8000, compare);
    if (!differences.empty()) {
      const std::string after =
          i > 0 ? "after step " + std::to_string(i) + " (" + steps[i - 1].what + ")" : "at start";
      ADD_FAILURE() << "before step " << i + 1 << " (" << steps[i].what << "), " << after
                    << ", the terminal differs from video memory:\n"
                    << differences << "expected:\n"
                    << Text(expected) << "seen:\n"
                    << Text(ParseCapture(tmux.CaptureWithCursor()));
      // Stops at the first mismatch, since later steps would start from a screen the tour does not
      // expect.
      return false;
    }
    Send(tmux, steps[i], style);
  }
  return true;
}

std::optional<Screen> WalkAsHeadless(TmuxSession& tmux, const std::vector<Step>& steps,
                                     const TerminalType& type) {
  HeadlessTour headless = RunHeadless(steps, type.depth == Depth::Monochrome);
  // The failure is already recorded by WalkInTerminal, so an empty result only tells the caller to
  // stop.
  if (!WalkInTerminal(tmux, steps, headless, type.depth, type.keys)) return std::nullopt;
  Screen last = ExpectedScreen(headless.last, type.depth);
  std::string differences = AwaitScreen(tmux, last, DefaultQuietMs);
  if (!differences.empty()) {
    ADD_FAILURE() << "after the last step the terminal differs from video memory:\n" << differences;
    return std::nullopt;
  }
  return last;
}

}  // namespace VrkE2e
