// Runs of cells in video memory: which cells of a run lie on the screen, and stores of a run
// at memory speed for the writes without snow (no retrace wait; only their place is told, to
// a back end that shows snow). Inline, so that a row's write costs the row's bytes and not
// the calls around them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <vrk/platform/ScreenGeometry.h>
#include <vrk/platform/Video.h>
#include <vrk/platform/VideoWrites.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform {

// The cells i in [first, last) of a run of count cells from video offset offset that lie
// wholly within video memory. Wide arithmetic, so that no offset or count can overflow it.
struct CellSpan {
  int first = 0;
  int last = 0;
};
constexpr CellSpan CellsInVideo(int offset, int count) {
  const long long from = offset;
  const long long begin = from >= 0 ? 0 : (1 - from) / CellBytes;
  const long long end = std::min<long long>(count, (VideoBytes - from) / CellBytes);
  if (end <= begin) return {};
  return {static_cast<int>(begin), static_cast<int>(end)};
}

// The cells of a run of count cells from cell (x, y) that are on the screen. Past column 80
// the run goes on at column 1 of the next row; column 0 is not on the screen (it is not the
// end of the row above), nor is what lies before row 1 or past row 25. Only RunOnScreen makes
// one, so a store of a ScreenRun never leaves video memory.
class ScreenRun {
 public:
  constexpr ScreenRun() = default;
  constexpr int skip() const { return skip_; }      // cells of the run before its first shown
  constexpr int count() const { return count_; }    // 0 when no cell of the run is shown
  constexpr int offset() const { return offset_; }  // where its first shown cell is

 private:
  friend constexpr ScreenRun RunOnScreen(int x, int y, std::ptrdiff_t count);
  constexpr ScreenRun(int skip, int count, int offset)
      : skip_(skip), count_(count), offset_(offset) {}
  int skip_ = 0, count_ = 0, offset_ = 0;
};

// Coordinates count through their low byte. A count of any size is taken as it is (a
// string's size needs no clamp): it is cut to the cells left before it is added to anything.
constexpr ScreenRun RunOnScreen(int x, int y, std::ptrdiff_t count) {
  x = LowByte(x), y = LowByte(y);
  const int cell = CellOffset(x, y) / CellBytes;           // -81 to 20574
  const int begin = std::max(cell + (x == 0 ? 1 : 0), 0);  // the first cell shown
  const std::ptrdiff_t end = cell + std::min<std::ptrdiff_t>(count, ScreenCells - cell);
  if (end <= begin) return {};
  return {begin - cell, static_cast<int>(end - begin), begin * CellBytes};
}

namespace CellRuns {

#if defined(__SSE2__)
inline __m128i Load(const void* p) {
  return _mm_loadu_si128(static_cast<const __m128i*>(p));
}
inline void Store(void* p, __m128i v) {
  _mm_storeu_si128(static_cast<__m128i*>(p), v);
}

// Calls step(i) for i = 0, N, 2N ... while a whole step of N cells fits before the last one,
// then once for the step that ends at count: it overlaps the one before it when count is not
// a multiple of N. That rewrites some cells with the same bytes, so it is only for steps that
// can be repeated. Returns how many cells it covered: 0 for a run shorter than one step.
template <int N, typename Step>
int Steps(int count, Step step) {
  if (count < N) return 0;
  for (int i = 0; i < count - N; i += N) step(i);
  step(count - N);
  return count;
}
#endif

// count characters of text, each followed by attribute a.
inline void Cells(std::uint8_t* cells, const char* text, int count, std::uint8_t a) {
  int done = 0;
#if defined(__SSE2__)
  const __m128i attr = _mm_set1_epi8(static_cast<char>(a));
  done = Steps<16>(count, [&](int i) {
    const __m128i chars = Load(text + i);
    Store(cells + 2 * i, _mm_unpacklo_epi8(chars, attr));
    Store(cells + 2 * i + 16, _mm_unpackhi_epi8(chars, attr));
  });
#endif
  // Each cell built as one word, so that the attribute need not sit in a byte register the
  // call would have to save.
  const unsigned cellHigh = unsigned(a) << 8;
  for (int i = done; i < count; ++i) {
    const unsigned cell = cellHigh | static_cast<std::uint8_t>(text[i]);
    cells[2 * i] = static_cast<std::uint8_t>(cell);
    cells[2 * i + 1] = static_cast<std::uint8_t>(cell >> 8);
  }
}

// count characters of text into the character bytes; the attribute bytes stay as they are.
inline void Characters(std::uint8_t* cells, const char* text, int count) {
  int done = 0;
#if defined(__SSE2__)
  const __m128i attributes = _mm_set1_epi16(static_cast<short>(0xFF00));
  const __m128i zero = _mm_setzero_si128();
  done = Steps<16>(count, [&](int i) {
    const __m128i chars = Load(text + i);
    std::uint8_t* low = cells + 2 * i;
    std::uint8_t* high = low + 16;
    Store(low, _mm_or_si128(_mm_and_si128(Load(low), attributes), _mm_unpacklo_epi8(chars, zero)));
    Store(high,
          _mm_or_si128(_mm_and_si128(Load(high), attributes), _mm_unpackhi_epi8(chars, zero)));
  });
#endif
  for (int i = done; i < count; ++i) cells[2 * i] = static_cast<std::uint8_t>(text[i]);
}

// Attribute a into the attribute bytes of count cells; the characters stay as they are.
inline void Attributes(std::uint8_t* cells, int count, std::uint8_t a) {
  int done = 0;
#if defined(__SSE2__)
  const __m128i characters = _mm_set1_epi16(0x00FF);
  const __m128i attr = _mm_set1_epi16(static_cast<short>(a << 8));
  done = Steps<8>(count, [&](int i) {
    std::uint8_t* at = cells + 2 * i;
    Store(at, _mm_or_si128(_mm_and_si128(Load(at), characters), attr));
  });
#endif
  for (int i = done; i < count; ++i) cells[2 * i + 1] = a;
}

// count copies of character ch in attribute a.
inline void Fill(std::uint8_t* cells, int count, char ch, std::uint8_t a) {
  int done = 0;
#if defined(__SSE2__)
  const __m128i cell = _mm_set1_epi16(static_cast<short>(a << 8 | static_cast<std::uint8_t>(ch)));
  const auto store = [&](int i) { Store(cells + 2 * i, cell); };
  // Four stores a step, so that a long fill is not held up by its loop's own instructions.
  done = Steps<32>(count, [&](int i) {
    store(i);
    store(i + 8);
    store(i + 16);
    store(i + 24);
  });
  if (done == 0) done = Steps<8>(count, store);
#endif
  for (int i = done; i < count; ++i) {
    cells[2 * i] = static_cast<std::uint8_t>(ch);
    cells[2 * i + 1] = a;
  }
}

}  // namespace CellRuns

// Writes without snow of the shown cells of run, whose characters text holds from its first
// cell on. Each is a direct write, told to whoever watches them.
inline void VideoStoreCells(ScreenRun run, const char* text, std::uint8_t a) {
  CellRuns::Cells(VideoMemory().data() + run.offset(), text + run.skip(), run.count(), a);
  NoteDirectWrite(run.offset(), run.count() * CellBytes);
}
inline void VideoStoreCharacters(ScreenRun run, const char* text) {  // attributes stay
  CellRuns::Characters(VideoMemory().data() + run.offset(), text + run.skip(), run.count());
  NoteDirectWrite(run.offset(), run.count() * CellBytes);
}
inline void VideoStoreAttributes(ScreenRun run, std::uint8_t a) {  // characters stay
  CellRuns::Attributes(VideoMemory().data() + run.offset(), run.count(), a);
  NoteDirectWrite(run.offset(), run.count() * CellBytes);
}
inline void VideoFillCells(ScreenRun run, char ch, std::uint8_t a) {  // every cell ch in a
  CellRuns::Fill(VideoMemory().data() + run.offset(), run.count(), ch, a);
  NoteDirectWrite(run.offset(), run.count() * CellBytes);
}

}  // namespace Platform
