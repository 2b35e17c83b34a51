// A program that works between key-pressed tests (repeat Step until KeyPressed) on the terminal
// back end, against the same loop without the tests, side by side in one run: 2,000 steps of
// 100 µs of work each, or of 10 µs of work that shows a counter on the screen. The ratio is the
// loop with the tests over the loop alone, so 1 means the tests cost nothing (the counter's
// frames, drawn and written by the tests, are theirs); waits counts the tests that waited for
// input instead of answering.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>

#include <vrk/platform/Console.h>
#include <vrk/platform/Machine.h>
#include <vrk/platform/Video.h>

#include "PtyDrain.h"
#include "platform/Presenter.h"
#include "platform/terminal/TerminalBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Steps = 2000;

void Work(std::chrono::microseconds length) {
  for (Clock::time_point end = Clock::now() + length; Clock::now() < end;) {
  }
}

// The step state.range(0) names: plain work, or a shorter step that changes the screen.
std::function<void()> StepOf(const benchmark::State& state) {
  if (state.range(0) == 0) return [] { Work(std::chrono::microseconds(100)); };
  return [count = 0]() mutable {
    Work(std::chrono::microseconds(10));
    Platform::VideoMemory()[0] = static_cast<std::uint8_t>('0' + ++count % 10);
  };
}

template <class Step>
double LoopMicros(Step step) {
  Clock::time_point start = Clock::now();
  for (int i = 0; i < Steps; ++i) step();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void WorkThenKeyPressed(benchmark::State& state) {
  VrkBench::PtyDrain pty;
  Platform::Terminal::TtySession tty(dup(pty.Slave()));
  tty.Enter();
  Platform::Terminal::TerminalBackend backend(tty, Platform::TerminalOutput::ColorDepth::Colors16,
                                              true, {});
  Platform::PowerOn({}, backend);
  Platform::KeyPressed();  // the first frame goes out before the timing starts
  const std::function<void()> step = StepOf(state);
  double alone = 0, tested = 0;
  int pressed = 0;
  for (auto _ : state) {
    alone += LoopMicros(step);
    tested += LoopMicros([&] {
      step();
      pressed += Platform::KeyPressed();
    });
  }
  double n = static_cast<double>(state.iterations());
  state.counters["alone_ms"] = alone / n / 1000;
  state.counters["with_tests_ms"] = tested / n / 1000;
  state.counters["ratio"] = tested / alone;
  state.counters["waits"] = Platform::ThePresenter().Waits() / n;
  state.counters["keys_seen"] = pressed;
}

}  // namespace

BENCHMARK(WorkThenKeyPressed)
    ->ArgName("draws")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
