// The terminal renderer: bytes sent and CPU time for a full repaint and for moving a menu's
// highlight one pick (a few dozen cells changing colour), at each colour depth, and ncurses
// drawing the same frames in 16 colours (given only the cells that changed, as a program on it
// would). Both sides' times include writing the frame to an in-memory file. The counter
// "bytes" is the size of one frame; "vs_ncurses" is that size over the size of ncurses' frame.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include <vrk/platform/Video.h>

#include "CursesFrames.h"
#include "MemoryFile.h"
#include "platform/terminal/Renderer.h"
#include "platform/terminal/WriteAll.h"

namespace {

using Platform::CursorState;
using Platform::TerminalOutput::ColorDepth;
using Platform::TerminalOutput::Renderer;
using Video = std::array<std::uint8_t, Platform::VideoBytes>;

constexpr int BoxLeft = 20, BoxTop = 3, BoxWidth = 40, Picks = 9;
constexpr std::uint8_t Backdrop = 0x17, BoxText = 0x1F, Highlight = 0x70;

void Put(Video& v, int column, int row, std::uint8_t ch, std::uint8_t attr) {
  int at = Platform::CellOffset(column, row);
  v[at] = ch;
  v[at + 1] = attr;
}

// A menu screen: a shaded backdrop, a framed box of picks with a highlight bar, a status line.
Video MenuScreen(int highlighted) {
  Video v{};
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) Put(v, column, row, 0xB0, Backdrop);
  for (int row = BoxTop; row < BoxTop + Picks + 4; ++row) {
    for (int column = BoxLeft; column < BoxLeft + BoxWidth; ++column) {
      bool edge = row == BoxTop || row == BoxTop + Picks + 3;
      bool side = column == BoxLeft || column == BoxLeft + BoxWidth - 1;
      std::uint8_t ch = edge ? 0xCD : side ? 0xBA : ' ';
      Put(v, column, row, ch, BoxText);
    }
  }
  for (int pick = 1; pick <= Picks; ++pick) {
    int row = BoxTop + 1 + pick;
    std::string number = std::to_string(pick);
    std::string text = std::string("F").append(number).append("    Demonstration page ");
    text.append(number);
    std::uint8_t attr = pick == highlighted ? Highlight : BoxText;
    for (int column = BoxLeft + 2; column < BoxLeft + BoxWidth - 2; ++column) {
      std::size_t i = column - BoxLeft - 4;
      Put(v, column, row, i < text.size() ? text[i] : ' ', attr);
    }
    if (pick == highlighted) Put(v, BoxLeft + 2, row, 0x10, Highlight);
  }
  for (int column = 1; column <= 80; ++column) Put(v, column, 25, ' ', 0x30);
  return v;
}

constexpr CursorState Hidden{1, 1, 0x20, 7};

// The renderer as the back end uses it: each frame rendered, then written; Draw gives the
// bytes written.
class RendererSide {
 public:
  explicit RendererSide(int depth) : renderer_(static_cast<ColorDepth>(depth), true) {}
  void Invalidate() { renderer_.Invalidate(); }
  std::size_t Draw(const Video& screen) {
    out_.clear();
    file_.Rewind();
    renderer_.Render(screen, Hidden, out_);
    Platform::Terminal::WriteAll(file_.Fd(), out_);
    return file_.Size();
  }

 private:
  Renderer renderer_;
  VrkBench::MemoryFile file_;
  std::string out_;
};

// ncurses likewise, given the cells that changed since its previous frame (all of them when
// repaintAll).
class CursesSide {
 public:
  std::size_t Draw(const Video& screen, bool repaintAll) {
    if (repaintAll) curses_.Forget();
    file_.Rewind();
    curses_.Draw({screen, Hidden});
    return file_.Size();
  }

 private:
  VrkBench::MemoryFile file_;
  VrkBench::CursesFrames curses_{file_.Fd()};
};

void FullRepaint(benchmark::State& state) {
  RendererSide ours(static_cast<int>(state.range(0)));
  Video screen = MenuScreen(1);
  std::size_t bytes = 0;
  for (auto _ : state) {
    ours.Invalidate();
    bytes = ours.Draw(screen);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  CursesSide curses;
  state.counters["vs_ncurses"] =
      static_cast<double>(bytes) / static_cast<double>(curses.Draw(screen, true));
}

void HighlightMove(benchmark::State& state) {
  RendererSide ours(static_cast<int>(state.range(0)));
  std::array<Video, 2> screens = {MenuScreen(4), MenuScreen(5)};
  ours.Draw(screens[0]);
  std::size_t bytes = 0, frames = 0;
  for (auto _ : state) bytes += ours.Draw(screens[++frames % 2]);
  state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(frames);
  CursesSide curses;
  curses.Draw(screens[0], true);
  state.counters["vs_ncurses"] =
      state.counters["bytes"] / static_cast<double>(curses.Draw(screens[1], false));
}

void NcursesFullRepaint(benchmark::State& state) {
  CursesSide curses;
  Video screen = MenuScreen(1);
  std::size_t bytes = 0;
  for (auto _ : state) bytes = curses.Draw(screen, true);
  state.counters["bytes"] = static_cast<double>(bytes);
}

void NcursesHighlightMove(benchmark::State& state) {
  CursesSide curses;
  std::array<Video, 2> screens = {MenuScreen(4), MenuScreen(5)};
  curses.Draw(screens[0], true);
  std::size_t bytes = 0, frames = 0;
  for (auto _ : state) bytes += curses.Draw(screens[++frames % 2], false);
  state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(frames);
}

void Depths(benchmark::internal::Benchmark* b) {
  b->ArgName("depth");  // 0 24-bit, 1 256 colours, 2 16 colours, 3 monochrome
  for (int depth = 0; depth < 4; ++depth) b->Arg(depth);
}

BENCHMARK(FullRepaint)->Apply(Depths);
BENCHMARK(HighlightMove)->Apply(Depths);
BENCHMARK(NcursesFullRepaint);
BENCHMARK(NcursesHighlightMove);

}  // namespace

BENCHMARK_MAIN();
