// Main-menu pick 8: one line on each unit of the toolkit.
#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/WinVRK.h>

#include "Demo.h"

namespace Demo {

namespace {

struct UnitLine {
  const char* name;  // with the trailing spaces that cover columns 3 up to 11 at most
  const char* description;
};

constexpr UnitLine Units[] = {
    {"FastVRK  ", "Ultra fast Screen writing routines including box drawing"},
    {"WinVRK  ", "Windowing routines together with screen moves, copies & saves"},
    {"MenuVRK  ", "Advanced, but easy to use, menu unit with auto-centering etc."},
    {"KeyVRK  ", "Full keyboard control and a host of mouse related procedures"},
    {"IOVRK  ", "Form or full screen input procedues, with control of input"},
    {"StrngVRK", "Suite of fast string handling procs, including word manipulation"},
    {"PullVRK", "Easy to use procedure for displaying Pull down menus"},
    {"DirVRK", "Pop up directory listing to walk the directories and pick a file"},
    {"ReadVRK", "Single line input control providing user with full editing"},
    {"MiscVRK", "A pot pourri of miscellaneous procedures and functions"},
};

constexpr int FirstUnitRow = 4;  // then every second row

}  // namespace

void SummaryPage() {
  const int names = Colour() ? 14 : 15;  // heading and unit names
  const int desc = Colour() ? 7 : 0;     // descriptions and prompt
  const int back = Colour() ? 1 : 7;

  WinVRK::SaveScreen(1);
  FastVRK::FBox(1, 1, 80, 24, 15, back, 1);
  FastVRK::WriteCenter(2, names, back, "A Summary of the Toolkit Units");
  int row = FirstUnitRow;
  for (const UnitLine& unit : Units) {
    FastVRK::WriteAT(3, row, names, back, unit.name);
    FastVRK::WriteAT(12, row, desc, back, unit.description);
    row += 2;
  }
  FastVRK::WriteAT(50, 23, desc, back, "Press any key to continue....");
  WinVRK::HideCursor();
  KeyVRK::GetKey();
  WinVRK::SlideRestoreScreen(1, 0);  // the menu rises back from the bottom edge
  WinVRK::DisposeScreen(1);
}

}  // namespace Demo
