// Draws video memory through ncurses into a memory file and returns how many bytes that took. Draw
// empties the file, puts the changed cells into the window, refreshes, flushes and then asks the
// file for its size. out_ is on a duplicate of the file's descriptor, which shares its offset, so
// the size covers what ncurses wrote.
#define NCURSES_WIDECHAR 1
#include "CursesReference.h"

#include <curses.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>

#include <vrk/platform/Cp437.h>

namespace {

// The PC numbers its colours blue-green-red; curses red-green-blue.
short CursesColor(int pc) {
  static constexpr short Order[] = {0, 4, 2, 6, 1, 5, 3, 7};
  return static_cast<short>((pc & 8) + Order[pc & 7]);
}

}  // namespace

CursesReference::CursesReference(VrkBench::MemoryFile& file) : file_(file) {
  std::setlocale(LC_ALL, "C.UTF-8");
  // ncurses writes to the file's descriptor itself: an in-memory file measures what it writes.
  out_ = fdopen(dup(file_.Fd()), "w");
  in_ = std::fopen("/dev/null", "r");
  SCREEN* screen = newterm("xterm-256color", out_, in_);
  screen_ = screen;
  set_term(screen);
  start_color();
  for (int pair = 0; pair < 128; ++pair)
    init_pair(static_cast<short>(pair + 1), CursesColor(pair & 15), CursesColor(pair >> 4));
  curs_set(0);
  refresh();
}

CursesReference::~CursesReference() {
  // endwin still writes to the screen's output, so the streams are closed after it.
  endwin();
  delscreen(static_cast<SCREEN*>(screen_));
  std::fclose(out_);
  std::fclose(in_);
}

std::size_t CursesReference::Draw(std::span<const std::uint8_t, Platform::VideoBytes> video,
                                  bool repaintAll) {
  // Anything still buffered has to go out before the file is emptied, or it would count towards
  // this frame.
  std::fflush(out_);
  file_.Empty();
  for (int cell = 0; cell < Platform::ScreenCells; ++cell) {
    if (known_ && video[cell * 2] == last_[cell * 2] && video[cell * 2 + 1] == last_[cell * 2 + 1])
      continue;
    std::uint8_t attr = video[cell * 2 + 1];
    wchar_t glyph[2] = {static_cast<wchar_t>(Platform::Cp437ToUnicode(video[cell * 2])), 0};
    cchar_t c;
    // Bit 7 is blink, the rest plus one is the pair: 0x9F blinks in pair 32.
    setcchar(&c, glyph, (attr & 0x80) ? A_BLINK : A_NORMAL, static_cast<short>((attr & 0x7F) + 1),
             nullptr);
    mvadd_wch(cell / Platform::ScreenColumns, cell % Platform::ScreenColumns, &c);
  }
  std::copy(video.begin(), video.end(), last_.begin());
  known_ = true;
  if (repaintAll) clearok(stdscr, TRUE);
  refresh();
  std::fflush(out_);
  return file_.Size();
}
