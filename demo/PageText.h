// Lines of prose that a page writes one below another at a fixed column.
#pragma once

#include <initializer_list>

namespace Demo {

struct PageLine {
  int row;
  const char* text;
};

// Each line with WriteAT at its row, from column x, in foreground f on background b.
void WriteLines(int x, int f, int b, std::initializer_list<PageLine> lines);

}  // namespace Demo
