// A walk through the demo: the same steps on the headless machine and in the terminal, with
// the terminal's screen compared to video memory at every point where the program waits.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Demo.h"
#include "DemoInTerminal.h"
#include "ExpectedScreen.h"
#include "HeadlessFixture.h"
#include "Tmux.h"
#include "TourSteps.h"

namespace VrkE2e {

std::string DefaultComparison(const Screen& expected, const Screen& seen);

// The headless run of a program body (the demo's, unless another is given): the screen at
// each step, as the program began to wait for that step's input, and how the run ended.
struct HeadlessTour {
  std::vector<VrkTest::Snapshot> before;  // one per step
  VrkTest::Snapshot last;                 // when the script was spent or the program ended
  VrkTest::Outcome outcome;
};
HeadlessTour RunHeadless(const std::vector<Step>& steps, bool monochrome,
                         const std::function<void()>& program = Demo::RunDemo);

// How a seen screen differs from the expected one ("" when it shows it), as Differences says.
using Comparison = std::function<std::string(const Screen& expected, const Screen& seen)>;

// The demo's steps run headless in directory, where the directory page lists what is there,
// the current directory put back after: the machine reads it at power-on.
HeadlessTour RunHeadlessIn(const std::filesystem::path& directory, const std::vector<Step>& steps,
                           bool monochrome);

// Waits until the pane has been quiet for quietMs and then until it shows expected, at most
// timeoutMs in all. Returns the differences left ("" when the pane shows expected).
std::string AwaitScreen(TmuxSession& tmux, const Screen& expected, int quietMs,
                        int timeoutMs = 8000, const Comparison& compare = DefaultComparison);

// Waits until the pane has been quiet for quietMs, at most timeoutMs; returns its capture.
std::string AwaitQuiet(TmuxSession& tmux, int quietMs, int timeoutMs = 8000);

// Sends the steps one by one, comparing the screen before each with the headless one; adds a
// test failure naming the step for each mismatch and stops at the first. True if all agreed.
bool WalkInTerminal(TmuxSession& tmux, const std::vector<Step>& steps, const HeadlessTour& tour,
                    Depth depth, KeyStyle style, const Comparison& compare = DefaultComparison);

// The demo's steps run headless, then walked in the pane of a terminal of that type, which must
// come to show the headless machine's last screen. That screen, or nothing after a test
// failure for the first mismatch.
std::optional<Screen> WalkAsHeadless(TmuxSession& tmux, const std::vector<Step>& steps,
                                     const TerminalType& type);

}  // namespace VrkE2e
