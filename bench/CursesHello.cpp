// The smallest ncurses program that shows a screen and waits: the start-up benchmark's floor
// for a program drawing a terminal screen.
#include <curses.h>

int main() {
  initscr();
  cbreak();
  noecho();
  mvaddstr(12, 35, "Hello");
  refresh();
  getch();
  endwin();
}
