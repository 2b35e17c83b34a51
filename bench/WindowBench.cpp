// The window back end's cost for one frame on SDL's offscreen driver: the idle screen's
// cursor blink (one cell changes) beside a frame in which every cell changes. The counter
// "cells" is how many cells each frame drew.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <vrk/platform/Video.h>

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

}  // namespace

BENCHMARK_MAIN();
