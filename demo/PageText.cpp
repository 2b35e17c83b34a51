/*
 * Draws a page's prose in list order, adding no wrapping or padding itself.
 */
#include "PageText.h"

#include <vrk/FastVRK.h>

namespace Demo {

void WriteLines(int x, int f, int b, std::initializer_list<PageLine> lines) {
  for (const PageLine& line : lines) FastVRK::WriteAT(x, line.row, f, b, line.text);
}

}  // namespace Demo
