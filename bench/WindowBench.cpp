// The window back end's cost for one frame on SDL's offscreen driver: the idle screen's
// cursor blink (one cell changes) beside a frame in which every cell changes, and the demo
// tour's frames. The counter "cells" is how many cells each frame drew (on the tour, how
// many it changes on average).
//
// Then the window on an X server of its own (Xvfb) beside xterm on the same server shown the
// same frames as the terminal back end's bytes: the demo tour's frames, and frames in which
// every cell changes. Each side's CPU per frame counts the program (every thread) and the X
// server, from the scheduler's own counts; frames go at a pace the server keeps up with, and
// each side's count ends when the server and the program have nothing left to do. The ratio
// is the window's over xterm's, so below 1 is better; main_thread_us is the part of the
// window's program_us spent on the thread that draws (the rest is SDL's own threads').
//
// On a shared virtual machine the window's side costs more from run to run where the server
// and the program land on processors that share no cache (the picture is memory both touch):
// `taskset -c N bench_window` keeps every process of both sides on one processor, and the
// figures then count the work alone.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <vrk/platform/Registers.h>
#include <vrk/platform/Video.h>

#include "Processes.h"
#include "ThreadCpu.h"
#include "TourFrames.h"
#include "XServer.h"
#include "platform/terminal/Renderer.h"
#include "platform/terminal/WriteAll.h"
#include "platform/window/WindowBackend.h"

namespace {

void Screen(std::uint8_t attr) {
  auto video = Platform::VideoMemory();
  for (int cell = 0; cell < Platform::ScreenCells; ++cell) {
    video[cell * 2] = static_cast<std::uint8_t>('A' + cell % 26);
    video[cell * 2 + 1] = attr;
  }
}

// Shows frame after frame, change() making each one's video memory.
template <class Change>
void Frames(benchmark::State& state, int cellsPerFrame, Change change) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Platform::Window::WindowBackend window({});
  Platform::PowerOn({}, window);
  Screen(0x1E);
  long long frame = 0;
  window.ShowFrame(frame);
  for (auto _ : state) {
    change(++frame);
    window.ShowFrame(frame * 8);  // every 8 frames the cursor's blink changes
  }
  state.counters["cells"] = cellsPerFrame;
}

void BM_CursorBlink(benchmark::State& state) {
  Frames(state, 1, [](long long) {});
}

void BM_EveryCellChanges(benchmark::State& state) {
  Frames(state, Platform::ScreenCells, [](long long frame) { Screen(frame % 2 ? 0x1E : 0x71); });
}

BENCHMARK(BM_CursorBlink);
BENCHMARK(BM_EveryCellChanges);

using VrkBench::Frame;

constexpr auto Pace = std::chrono::milliseconds(1);  // between frames, on both sides
constexpr int QuietMs = 100;  // no CPU for this long: a side has shown all it was given

const VrkE2e::XServer& Server() {
  static const VrkE2e::XServer server("1024x768x24");  // the window at scale 1, as xterm's font is
  return server;
}

void Load(const Frame& f) {
  std::memcpy(Platform::VideoMemory().data(), f.video.data(), f.video.size());
  Platform::Registers r;
  r.AH = 0x01, r.CH = f.cursor.top, r.CL = f.cursor.bottom;
  Platform::VideoBios(r);
  r = {};
  r.AH = 0x02, r.DH = static_cast<std::uint8_t>(f.cursor.row - 1);
  r.DL = static_cast<std::uint8_t>(f.cursor.column - 1);
  Platform::VideoBios(r);
}

struct Cost {
  double program = 0, server = 0;  // nanoseconds
  double drawing = 0;              // the program's own thread's part of program
};

// What a program's wait does in the window: the screen drawn, then the events looked at.
void ShowAndLook(Platform::Window::WindowBackend& window) {
  window.ShowFrame(window.FrameNow());
  Platform::Input input;
  window.Await(0, input);
}

// The window shows frames[0], then the rest one by one: what they cost.
Cost ShowInWindow(const std::vector<Frame>& frames) {
  setenv("DISPLAY", Server().Display().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Platform::Window::WindowBackend window({});
  Platform::PowerOn({}, window);
  Load(frames[0]);
  ShowAndLook(window);
  // The program's work for a frame is done when Present returns; only the server is waited
  // for (SDL's own threads never rest for long).
  const std::vector<pid_t> server = {Server().Pid()};
  VrkBench::AwaitQuiet(server, QuietMs);
  const Cost start{VrkBench::CpuNanos(getpid()), VrkBench::CpuNanos(server[0]),
                   VrkBench::ThreadCpuNanos()};
  for (std::size_t i = 1; i < frames.size(); ++i) {
    Load(frames[i]);
    ShowAndLook(window);
    std::this_thread::sleep_for(Pace);
  }
  VrkBench::AwaitQuiet(server, QuietMs);
  return {VrkBench::CpuNanos(getpid()) - start.program,
          VrkBench::CpuNanos(server[0]) - start.server, VrkBench::ThreadCpuNanos() - start.drawing};
}

// xterm, reading the terminal back end's bytes for the frames through a pipe, likewise.
Cost ShowInXterm(const std::vector<Frame>& frames) {
  char dir[] = "/tmp/vrk-bench-xterm-XXXXXX";
  if (!mkdtemp(dir)) return {};
  const std::string fifo = std::string(dir) + "/frames";
  mkfifo(fifo.c_str(), 0600);
  Cost cost;
  {
    VrkBench::Child xterm({"xterm", "-geometry", "80x25", "-u8", "-e", "cat", fifo},
                          {"DISPLAY=" + Server().Display(), "LC_ALL=C.UTF-8"});
    const int out = open(fifo.c_str(), O_WRONLY);  // once cat in the xterm opens it
    Platform::TerminalOutput::Renderer renderer(Platform::TerminalOutput::ColorDepth::Colors16,
                                                true);
    std::string bytes;
    const auto send = [&](const Frame& f) {
      bytes.clear();
      renderer.Render(f.video, f.cursor, bytes);
      Platform::Terminal::WriteAll(out, bytes);
    };
    send(frames[0]);
    const std::vector<pid_t> both = {xterm.Pid(), Server().Pid()};
    VrkBench::AwaitQuiet(both, QuietMs);
    const double program = VrkBench::CpuNanos(both[0]), server = VrkBench::CpuNanos(both[1]);
    for (std::size_t i = 1; i < frames.size(); ++i) {
      send(frames[i]);
      std::this_thread::sleep_for(Pace);
    }
    VrkBench::AwaitQuiet(both, QuietMs);
    cost = {VrkBench::CpuNanos(both[0]) - program, VrkBench::CpuNanos(both[1]) - server};
    close(out);
  }
  unlink(fifo.c_str());
  rmdir(dir);
  return cost;
}

void WindowAgainstXterm(benchmark::State& state, const std::vector<Frame>& frames) {
  if (Server().Display().empty() || !VrkBench::OnPath("xterm")) {
    state.SkipWithError("needs Xvfb and xterm");
    return;
  }
  Cost ours, theirs;
  for (auto _ : state) {
    const Cost a = ShowInWindow(frames), b = ShowInXterm(frames);
    ours.program += a.program, ours.server += a.server, ours.drawing += a.drawing;
    theirs.program += b.program, theirs.server += b.server;
  }
  const double n = static_cast<double>(state.iterations()) * double(frames.size() - 1) * 1000;
  state.counters["frames"] = static_cast<double>(frames.size() - 1);
  state.counters["us"] = (ours.program + ours.server) / n;
  state.counters["program_us"] = ours.program / n;
  state.counters["main_thread_us"] = ours.drawing / n;
  state.counters["x_us"] = ours.server / n;
  state.counters["xterm_us"] = (theirs.program + theirs.server) / n;
  state.counters["xterm_program_us"] = theirs.program / n;
  state.counters["xterm_x_us"] = theirs.server / n;
  state.counters["ratio"] = (ours.program + ours.server) / (theirs.program + theirs.server);
}

// The tour's frames, page after page.
std::vector<Frame> TourFrames() {
  std::vector<Frame> frames;
  for (const VrkBench::TourPage& page : VrkBench::RecordTour())
    for (const Frame& f : page.frames)
      if (frames.empty() || !(f == frames.back())) frames.push_back(f);
  return frames;
}

// Frames in which every cell changes: two screens in turn.
std::vector<Frame> EveryCellFrames(int count) {
  std::vector<Frame> frames(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    Screen(i % 2 ? 0x1E : 0x71);
    std::memcpy(frames[i].video.data(), Platform::VideoMemory().data(), Platform::VideoBytes);
    frames[i].cursor = {};
  }
  return frames;
}

// How many cells a frame changes, on average over the frames after the first.
int ChangedCells(const std::vector<Frame>& frames) {
  long long changed = 0;
  for (std::size_t i = 1; i < frames.size(); ++i)
    for (int cell = 0; cell < Platform::ScreenCells; ++cell)
      changed += frames[i].video[2 * cell] != frames[i - 1].video[2 * cell] ||
                 frames[i].video[2 * cell + 1] != frames[i - 1].video[2 * cell + 1];
  return static_cast<int>(changed / static_cast<long long>(frames.size() - 1));
}

// Registered from main: the tour runs the demo, whose units must be initialised first.
void Register() {
  static const std::vector<Frame> tour = TourFrames();
  static const std::vector<Frame> everyCell = EveryCellFrames(400);
  // The tour's frames on the offscreen driver: the window's own work for them, without X.
  benchmark::RegisterBenchmark("BM_TourOffscreen", [](benchmark::State& s) {
    std::size_t i = 0;
    Frames(s, ChangedCells(tour), [&](long long) { Load(tour[i++ % tour.size()]); });
  });
  benchmark::RegisterBenchmark("WindowAgainstXterm/tour",
                               [](benchmark::State& s) { WindowAgainstXterm(s, tour); })
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("WindowAgainstXterm/every cell",
                               [](benchmark::State& s) { WindowAgainstXterm(s, everyCell); })
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Register();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
