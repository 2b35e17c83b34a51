// Terminal output: the back end's renderer against ncurses drawing the same frame sequences,
// those of a scripted tour of the demo, each into its own pseudo-terminal drained by a reader
// thread. ncurses is given only the cells that changed since its previous frame, as a program
// on it would do. Per page of the tour: bytes that reached the terminal and the thread's CPU
// time from the frame to its last byte written, for both alike; the ratios are ours over
// ncurses', so below 1 is better. Each frame's bytes are counted once all have arrived. Both
// draw in 16 colours for xterm-256color. Per frame, side by side: our CPU time and ncurses',
// and of ours the part the renderer takes before the write.
//
// The whole tour once more with each side writing its frames to an in-memory file instead: on
// a pseudo-terminal every frame, whatever makes it, pays the kernel's hand-over of its bytes
// to the terminal, and this compares what is left, the two ways of making and writing a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "CursesFrames.h"
#include "MemoryFile.h"
#include "PtyDrain.h"
#include "ThreadCpu.h"
#include "TourFrames.h"
#include "platform/terminal/Renderer.h"
#include "platform/terminal/WriteAll.h"

namespace {

using VrkBench::Frame;

const std::vector<VrkBench::TourPage>& Tour() {
  static const std::vector<VrkBench::TourPage> tour = VrkBench::RecordTour();
  return tour;
}

using VrkBench::ThreadCpuMicros;

// Where a side's frames go: a pseudo-terminal drained by a reader thread, or an in-memory file
// rewound after each frame. Settle gives the bytes that have arrived in all.
int Fd(VrkBench::PtyDrain& pty) {
  return pty.Slave();
}

struct MemorySink {
  VrkBench::MemoryFile file;
  std::size_t total = 0;
  std::size_t Settle() {
    total += file.Size();
    file.Rewind();
    return total;
  }
};

int Fd(MemorySink& memory) {
  return memory.file.Fd();
}

// One side of the comparison: a way to send a frame, where it goes and its tallies.
template <class Sink>
struct Side {
  Sink sink;
  double cpu = 0;
  std::size_t bytes = 0;
  std::size_t shown = 0;  // bytes read from the terminal when the last frame was settled

  // Sends a frame through draw; returns the bytes it put on the terminal.
  template <class Draw>
  std::size_t Send(Draw&& draw, bool counted) {
    double start = ThreadCpuMicros();
    draw();
    double spent = ThreadCpuMicros() - start;
    std::size_t now = sink.Settle();
    std::size_t sent = now - shown;
    shown = now;
    if (counted) cpu += spent, bytes += sent;
    return sent;
  }
};

template <class Sink>
void Compare(benchmark::State& state, std::size_t first, std::size_t last) {
  const auto& tour = Tour();
  std::vector<const Frame*> frames;
  for (std::size_t p = first; p <= last; ++p)
    for (const Frame& f : tour[p].frames) frames.push_back(&f);
  const Frame* before =
      first > 0 && !tour[first - 1].frames.empty() ? &tour[first - 1].frames.back() : nullptr;

  Side<Sink> ours, theirs;
  Platform::TerminalOutput::Renderer renderer(Platform::TerminalOutput::ColorDepth::Colors16,
                                              true);  // xterm erases in the colour set
  VrkBench::CursesFrames curses(Fd(theirs.sink));
  std::string out;
  double rendering = 0;  // CPU time in the renderer, counted frames only
  bool counting = false;
  auto render = [&](const Frame& f) {
    return [&] {
      double start = ThreadCpuMicros();
      out.clear();
      renderer.Render(f.video, f.cursor, out);
      if (counting) rendering += ThreadCpuMicros() - start;
      Platform::Terminal::WriteAll(Fd(ours.sink), out);
    };
  };
  auto draw = [&](const Frame& f) { return [&] { curses.Draw(f); }; };
  int moreBytes = 0, moreCpu = 0;
  double worst = 0;
  for (auto _ : state) {
    // Both terminals start from a full paint of the screen the page starts on.
    renderer.Invalidate();
    curses.Forget();
    if (before) {
      counting = false;
      ours.Send(render(*before), false);
      theirs.Send(draw(*before), false);
    }
    counting = true;
    for (const Frame* f : frames) {
      double cpuOurs = ours.cpu, cpuTheirs = theirs.cpu;
      std::size_t a = ours.Send(render(*f), true);
      std::size_t b = theirs.Send(draw(*f), true);
      if (a > b) ++moreBytes;
      if (ours.cpu - cpuOurs > theirs.cpu - cpuTheirs) ++moreCpu;
      if (b > 0) worst = std::max(worst, double(a) / double(b));
    }
  }
  double n = static_cast<double>(state.iterations());
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["bytes"] = static_cast<double>(ours.bytes) / n;
  state.counters["nc_bytes"] = static_cast<double>(theirs.bytes) / n;
  state.counters["bytes_ratio"] =
      static_cast<double>(ours.bytes) / static_cast<double>(theirs.bytes);
  state.counters["worst_frame_ratio"] = worst;
  state.counters["frames_more_bytes"] = moreBytes / n;
  state.counters["cpu_us"] = ours.cpu / n;
  state.counters["nc_cpu_us"] = theirs.cpu / n;
  state.counters["cpu_ratio"] = ours.cpu / theirs.cpu;
  state.counters["frames_more_cpu"] = moreCpu / n;
  double counted = n * static_cast<double>(frames.size());
  state.counters["us_per_frame"] = ours.cpu / counted;
  state.counters["nc_us_per_frame"] = theirs.cpu / counted;
  state.counters["render_us_per_frame"] = rendering / counted;
}

// The renderer alone over the whole tour, without a terminal: its own CPU time per frame, out
// of the way of ncurses' and the kernel's.
void RendererAlone(benchmark::State& state) {
  const auto& tour = Tour();
  Platform::TerminalOutput::Renderer renderer(Platform::TerminalOutput::ColorDepth::Colors16, true);
  std::string out;
  std::size_t frames = 0, bytes = 0;
  for (auto _ : state) {
    renderer.Invalidate();
    for (const auto& page : tour) {
      for (const Frame& f : page.frames) {
        out.clear();
        renderer.Render(f.video, f.cursor, out);
        bytes += out.size();
        ++frames;
      }
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
  state.counters["frames"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Registered from main: the tour runs the demo, whose units must be initialised first.
void Register() {
  const auto& tour = Tour();
  for (std::size_t p = 0; p < tour.size(); ++p)
    benchmark::RegisterBenchmark(("TerminalOutput/" + tour[p].name).c_str(),
                                 [p](benchmark::State& s) { Compare<VrkBench::PtyDrain>(s, p, p); })
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(
      "TerminalOutput/whole tour",
      [n = tour.size()](benchmark::State& s) { Compare<VrkBench::PtyDrain>(s, 0, n - 1); })
      ->Iterations(20)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(
      "TerminalOutput/whole tour, written to memory",
      [n = tour.size()](benchmark::State& s) { Compare<MemorySink>(s, 0, n - 1); })
      ->Iterations(20)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("TerminalOutput/renderer alone", RendererAlone)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Register();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
