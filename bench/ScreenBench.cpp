// Screen writing and screen images against memcpy of the same bytes, measured side by side:
// each batch times the toolkit call and then a memcpy of the bytes it moves, and the counter
// "vs_memcpy" is how many times longer the toolkit call took.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstring>
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Machine.h>
#include <vrk/platform/ScreenGeometry.h>
#include <vrk/platform/Video.h>
#include <vrk/platform/headless/Headless.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Batch = 64;  // calls per timing, so the clock's own cost does not count

void PowerOnHeadless() {
  static Platform::Headless io;
  Platform::PowerOn({}, io);
  FastVRK::Init();
  WinVRK::Init();
}

// Times Batch runs of call and of copy per iteration; reports the time of call's batch, each
// one's time per call and their ratio.
template <typename Call, typename Copy>
void SideBySide(benchmark::State& state, std::size_t bytes, Call call, Copy copy) {
  double callSeconds = 0, copySeconds = 0;
  benchmark::DoNotOptimize(Platform::VideoMemory().data());
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < Batch; ++i) {
      call();
      benchmark::ClobberMemory();
    }
    const auto t1 = Clock::now();
    for (int i = 0; i < Batch; ++i) {
      copy();
      benchmark::ClobberMemory();
    }
    const auto t2 = Clock::now();
    const double callTime = std::chrono::duration<double>(t1 - t0).count();
    callSeconds += callTime;
    copySeconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(callTime);
  }
  state.SetLabel(std::to_string(Batch) + " calls an iteration");
  state.counters["vs_memcpy"] = copySeconds > 0 ? callSeconds / copySeconds : 0;
  const double calls = double(state.iterations()) * Batch;
  state.counters["call_ns"] = callSeconds * 1e9 / calls;
  state.counters["memcpy_ns"] = copySeconds * 1e9 / calls;
  state.SetBytesProcessed(std::int64_t(state.iterations()) * Batch * std::int64_t(bytes));
}

// The cells FastWrite of text in attribute a leaves in video memory.
template <std::size_t N>
void Cells(const std::string& text, std::uint8_t a, std::array<std::uint8_t, N>& cells) {
  for (std::size_t i = 0; i < N / 2; ++i) {
    cells[2 * i] = static_cast<std::uint8_t>(text[i % text.size()]);
    cells[2 * i + 1] = a;
  }
}

void BM_FastWriteRow(benchmark::State& state) {
  PowerOnHeadless();
  const std::string row(Platform::ScreenColumns, 'R');  // its heap bytes 16-aligned, as cells
  alignas(16) static std::array<std::uint8_t, Platform::RowBytes> cells;
  Cells(row, 0x1E, cells);
  std::uint8_t* video = Platform::VideoMemory().data();
  SideBySide(
      state, cells.size(), [&] { FastVRK::FastWrite(1, 12, 0x1E, row); },
      [&] { std::memcpy(video + Platform::CellOffset(1, 12), cells.data(), cells.size()); });
}

// The whole screen as one run of 2000 cells: past column 80 a run goes on on the next row.
void BM_FastWriteScreen(benchmark::State& state) {
  PowerOnHeadless();
  const std::string screen(Platform::ScreenCells, 'S');
  alignas(16) static std::array<std::uint8_t, Platform::VideoBytes> cells;
  Cells(screen, 0x17, cells);
  std::uint8_t* video = Platform::VideoMemory().data();
  SideBySide(
      state, cells.size(), [&] { FastVRK::FastWrite(1, 1, 0x17, screen); },
      [&] { std::memcpy(video, cells.data(), cells.size()); });
}

// The whole screen row by row: 25 calls against one copy, so each call's own cost shows.
void BM_FastWriteRows(benchmark::State& state) {
  PowerOnHeadless();
  const std::string row(Platform::ScreenColumns, 'S');
  alignas(16) static std::array<std::uint8_t, Platform::VideoBytes> cells;
  Cells(row, 0x17, cells);
  std::uint8_t* video = Platform::VideoMemory().data();
  SideBySide(
      state, cells.size(),
      [&] {
        for (int y = 1; y <= Platform::ScreenRows; ++y) FastVRK::FastWrite(1, y, 0x17, row);
      },
      [&] { std::memcpy(video, cells.data(), cells.size()); });
}

// Character 176 in light grey into every cell.
void BM_FillScreen(benchmark::State& state) {
  PowerOnHeadless();
  alignas(16) static std::array<std::uint8_t, Platform::VideoBytes> cells;
  Cells(std::string(1, '\xB0'), 0x07, cells);
  std::uint8_t* video = Platform::VideoMemory().data();
  SideBySide(
      state, cells.size(), [] { WinVRK::FillArea(1, 1, 80, 25, 7, 0, '\xB0'); },
      [&] { std::memcpy(video, cells.data(), cells.size()); });
}

void BM_SaveScreen(benchmark::State& state) {
  PowerOnHeadless();
  alignas(16) static std::array<std::uint8_t, Platform::VideoBytes> copy;
  benchmark::DoNotOptimize(copy.data());  // the copy's bytes are seen to be used
  const std::uint8_t* video = Platform::VideoMemory().data();
  SideBySide(
      state, copy.size(), [] { WinVRK::SaveScreen(1); },
      [&] { std::memcpy(copy.data(), video, copy.size()); });
}

void BM_RestoreScreen(benchmark::State& state) {
  PowerOnHeadless();
  WinVRK::SaveScreen(1);
  alignas(16) static std::array<std::uint8_t, Platform::VideoBytes> image;
  std::uint8_t* video = Platform::VideoMemory().data();
  std::memcpy(image.data(), video, image.size());
  SideBySide(
      state, image.size(), [] { WinVRK::RestoreScreen(1); },
      [&] { std::memcpy(video, image.data(), image.size()); });
}

BENCHMARK(BM_FastWriteRow)->UseManualTime();
BENCHMARK(BM_FastWriteScreen)->UseManualTime();
BENCHMARK(BM_FastWriteRows)->UseManualTime();
BENCHMARK(BM_FillScreen)->UseManualTime();
BENCHMARK(BM_SaveScreen)->UseManualTime();
BENCHMARK(BM_RestoreScreen)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
