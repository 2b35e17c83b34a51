// The demo program itself on a pseudo-terminal: how long from a key arriving to the changed
// screen having been written (a main-menu move, a character typed into a form field), the CPU
// it uses per key and while it waits at the main menu (and how often it wakes up there), and
// how long from exec to the title page's first frame (beside dialog and an ncurses hello).
// Times are medians and 99th percentiles over many keys.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DemoPty.h"

namespace {

using VrkBench::Burst;
using VrkBench::Clock;
using VrkBench::DemoPty;

constexpr int SettleMs = 300;  // a page is drawn once the terminal has been quiet this long
constexpr int FrameQuietMs = 20;

double Micros(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// The demo at its main menu, past the title page.
void ToMainMenu(DemoPty& demo) {
  demo.ReadUntilQuiet(SettleMs);
  demo.Send(" ");
  demo.ReadUntilQuiet(SettleMs);
}

// Sends keys one at a time, each once the screen has answered the one before; reports the
// time to the last byte of each answer, and the program's CPU per key.
void KeyToFrame(benchmark::State& state, DemoPty& demo, const std::vector<std::string>& keys) {
  std::vector<double> latency;
  double total = 0;
  double cpuBefore = demo.CpuMicros();
  int unanswered = 0;
  for (auto _ : state) {
    for (const std::string& key : keys) {
      Clock::time_point sent = Clock::now();
      demo.Send(key);
      Burst answer = demo.ReadUntilQuiet(FrameQuietMs, 1000);
      if (answer.bytes == 0) {
        ++unanswered;
        continue;
      }
      latency.push_back(Micros(answer.last - sent));
      total += latency.back();
    }
    state.SetIterationTime(total / 1e6);  // all keys together; the counters give each key's
  }
  double cpu = demo.CpuMicros() - cpuBefore;
  state.counters["keys"] = static_cast<double>(latency.size());
  state.counters["unanswered"] = unanswered;
  if (latency.empty()) return;
  state.counters["median_us"] = Percentile(latency, 0.5);
  state.counters["p99_us"] = Percentile(latency, 0.99);
  state.counters["cpu_per_key_us"] = cpu / static_cast<double>(keys.size() * state.iterations());
}

void MainMenuMove(benchmark::State& state) {
  DemoPty demo;
  ToMainMenu(demo);
  std::vector<std::string> keys;
  for (int i = 0; i < 200; ++i) keys.push_back(i % 2 ? "\x1b[A" : "\x1b[B");  // Down, Up
  KeyToFrame(state, demo, keys);
}

void FormTyping(benchmark::State& state) {
  DemoPty demo;
  ToMainMenu(demo);
  demo.Send("\x1b[15~");  // F5: the input form, its first field current
  demo.ReadUntilQuiet(SettleMs);
  // Digits into the catalogue number; once it is full the last position takes each one.
  std::vector<std::string> keys;
  for (int i = 0; i < 200; ++i) keys.push_back(i % 2 ? "2" : "1");
  KeyToFrame(state, demo, keys);
}

void IdleAtMainMenu(benchmark::State& state) {
  constexpr int Seconds = 10;
  for (auto _ : state) {
    DemoPty demo;
    ToMainMenu(demo);
    double before = demo.CpuMicros();
    long wakeupsBefore = demo.Wakeups();
    Burst idle = demo.ReadUntilQuiet(Seconds * 1000, Seconds * 1000);
    double used = demo.CpuMicros() - before;
    state.counters["wakeups_per_s"] = static_cast<double>(demo.Wakeups() - wakeupsBefore) / Seconds;
    state.SetIterationTime(used / 1e6);
    state.counters["cpu_percent"] = used / (Seconds * 1e6) * 100.0;
    state.counters["bytes_while_idle"] = static_cast<double>(idle.bytes);
  }
}

// The title page's first frame beside dialog's message box and an ncurses hello, started in
// turn, each on its own terminal: from exec to the first byte and to the last of the frame.
void StartUp(benchmark::State& state) {
  struct Program {
    const char* name;
    std::vector<std::string> argv;
    std::vector<double> firstByte, wholeFrame;
  } programs[] = {
      {"demo", {VRK_DEMO}, {}, {}},
      {"dialog", {"dialog", "--msgbox", "Hello", "10", "40"}, {}, {}},
      {"hello", {VRK_CURSES_HELLO}, {}, {}},
  };
  int turn = 0;
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i) {
      Program& p = programs[(turn + i) % 3];
      DemoPty program(p.argv);
      Burst frame = program.ReadUntilQuiet(100, 5000);
      if (frame.bytes == 0) continue;
      p.firstByte.push_back(Micros(frame.first - program.Started()));
      p.wholeFrame.push_back(Micros(frame.last - program.Started()));
      if (&p == &programs[0]) state.SetIterationTime(p.wholeFrame.back() / 1e6);
    }
    ++turn;
  }
  for (const Program& p : programs) {
    if (p.firstByte.empty()) continue;
    const std::string name = p.name;
    state.counters[name + "_first_byte_us"] = Percentile(p.firstByte, 0.5);
    state.counters[name + "_frame_us"] = Percentile(p.wholeFrame, 0.5);
    state.counters[name + "_frame_min_us"] = Percentile(p.wholeFrame, 0);
    state.counters[name + "_frame_max_us"] = Percentile(p.wholeFrame, 1.0);
  }
  const auto ratio = [&](int a, int b) {
    return Percentile(programs[a].wholeFrame, 0.5) / Percentile(programs[b].wholeFrame, 0.5);
  };
  if (!programs[1].wholeFrame.empty()) state.counters["vs_dialog"] = ratio(0, 1);
  if (!programs[2].wholeFrame.empty()) state.counters["vs_hello"] = ratio(0, 2);
}

}  // namespace

BENCHMARK(MainMenuMove)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FormTyping)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleAtMainMenu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartUp)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
