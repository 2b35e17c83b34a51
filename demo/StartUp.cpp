// The program body: start-up in its fixed order, the title page and the main loop.
#include <vrk/DirVRK.h>
#include <vrk/FastVRK.h>
#include <vrk/IOVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/PullVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Platform.h>

#include "Demo.h"

namespace Demo {

MenuVRK::MenuRecord MainMenu;
int Pick = 1;
int MenuCode = 0;

bool Colour() {
  return FastVRK::VideoSegment == FastVRK::ColorSegment;
}

void InitUnits() {
  FastVRK::Init();  // first: every later step picks its palette from VideoSegment
  WinVRK::Init();
  KeyVRK::Init();
  IOVRK::Init();
  PullVRK::Init();
  DirVRK::Init();
}

void RunPick(int pick) {
  switch (pick) {
    case 1:
      ExplainPage();
      break;
    case 2:
      ScreenWritingPage();
      break;
    case 3:
      WindowPage();
      break;
    case 4:
      MenuPage();
      break;
    case 5:
      InputFormPage();
      break;
    case 6:
      DirectoryPage();
      break;
    case 7:
      DocumentationPage();
      break;
    case 8:
      SummaryPage();
      break;
    case 9:
      QuitDemo();
    default:
      break;  // any other pick runs nothing
  }
}

void MainLoopPass() {
  MenuVRK::DisplayMenu(MainMenu, false, Pick, MenuCode);
  RunPick(Pick);
}

void RunDemo() {
  Platform::StartConsole();
  InitUnits();
  TitlePage();
  for (;;) MainLoopPass();
}

}  // namespace Demo
