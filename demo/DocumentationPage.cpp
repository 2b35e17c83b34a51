// Main-menu pick 7: how to print the manual, in one window.
#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/WinVRK.h>

#include "Demo.h"
#include "PageText.h"

namespace Demo {

void DocumentationPage() {
  // White on red on every adapter.
  constexpr int fore = 15;
  constexpr int back = 4;

  WinVRK::MakeWindow(10, 8, 70, 18, fore, back, 1);
  WinVRK::HideCursor();
  WriteLines(15, fore, back,
             {{10, "The manual comes packed on the distribution disk."},
              {11, "Unpack it into a directory of its own: it is plain"},
              {12, "text, 80 characters wide and 66 lines to a page, so"},
              {13, "any printer that prints 80 columns can print it."},
              {15, "It runs to more than 100 pages: make sure that the"},
              {16, "printer has enough paper before you start."}});
  FastVRK::WriteAT(50, 18, fore, back, " press any key .... ");  // over the bottom edge
  KeyVRK::GetKey();
  WinVRK::RemoveWindow();
}

}  // namespace Demo
