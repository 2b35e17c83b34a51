#define NCURSES_WIDECHAR 1
#include "CursesFrames.h"

#include <curses.h>
#include <unistd.h>

#include <clocale>

#include <vrk/platform/Cp437.h>

namespace VrkBench {

namespace {

// The PC numbers its colours blue-green-red; curses red-green-blue.
short CursesColor(int pc) {
  static constexpr short Order[] = {0, 4, 2, 6, 1, 5, 3, 7};
  return static_cast<short>((pc & 8) + Order[pc & 7]);
}

// The BIOS cursor as curs_set sees it: 0 hidden, 1 normal, 2 very visible.
int Visibility(const Platform::CursorState& c) {
  switch (c.shape()) {
    case Platform::CursorState::Hidden:
      return 0;
    case Platform::CursorState::Big:
      return 2;
    default:
      return 1;
  }
}

}  // namespace

CursesFrames::CursesFrames(int fd) {
  std::setlocale(LC_ALL, "C.UTF-8");
  out_ = fdopen(dup(fd), "w");
  in_ = std::fopen("/dev/null", "r");
  SCREEN* screen = newterm("xterm-256color", out_, in_);
  screen_ = screen;
  set_term(screen);
  // A file that is no terminal has no size: ncurses would take terminfo's 24 lines.
  resizeterm(Platform::ScreenRows, Platform::ScreenColumns);
  typeahead(-1);  // every refresh goes out whole: no pending input to break it off for
  start_color();
  for (int pair = 0; pair < 128; ++pair)
    init_pair(static_cast<short>(pair + 1), CursesColor(pair & 15), CursesColor(pair >> 4));
  refresh();
}

CursesFrames::~CursesFrames() {
  set_term(static_cast<SCREEN*>(screen_));
  endwin();
  delscreen(static_cast<SCREEN*>(screen_));
  std::fclose(out_);
  std::fclose(in_);
}

void CursesFrames::Forget() {
  set_term(static_cast<SCREEN*>(screen_));
  clearok(stdscr, TRUE);
  known_ = false;
}

void CursesFrames::Draw(const Frame& frame) {
  set_term(static_cast<SCREEN*>(screen_));
  for (int cell = 0; cell < Platform::ScreenCells; ++cell) {
    if (known_ && frame.video[cell * 2] == last_.video[cell * 2] &&
        frame.video[cell * 2 + 1] == last_.video[cell * 2 + 1])
      continue;
    std::uint8_t attr = frame.video[cell * 2 + 1];
    wchar_t glyph[2] = {static_cast<wchar_t>(Platform::Cp437ToUnicode(frame.video[cell * 2])), 0};
    cchar_t c;
    setcchar(&c, glyph, (attr & 0x80) ? A_BLINK : A_NORMAL, static_cast<short>((attr & 0x7F) + 1),
             nullptr);
    mvadd_wch(cell / Platform::ScreenColumns, cell % Platform::ScreenColumns, &c);
  }
  curs_set(Visibility(frame.cursor));
  move(frame.cursor.row - 1, frame.cursor.column - 1);
  refresh();
  std::fflush(out_);
  last_ = frame;
  known_ = true;
}

}  // namespace VrkBench
