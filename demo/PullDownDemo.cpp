// The pull-down half of the menu page: a menu bar like a programming environment's, and the
// choice reported under it.
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/PullVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Platform.h>

#include "MenuPage.h"

namespace Demo {

namespace {

constexpr char Face = 1;

// One keystroke at the keyboard: an extended key is read whole, mouse events do not count.
void WaitForKeystroke() {
  if (Platform::ReadKey() == 0) Platform::ReadKey();
}

void ReportChoice(std::uint8_t mainPick, std::uint8_t subPick) {
  Platform::GotoXY(1, 20);
  if (mainPick == 0)
    Platform::WriteLn("You escaped ");
  else
    Platform::WriteLn("You selected main menu " + std::to_string(mainPick) + " and sub-topic " +
                      std::to_string(subPick) + " ");
  Platform::WriteLn("The menu can also be displayed with single or double borders!");
  Platform::WriteLn();
  Platform::WriteLn("Press any key to return to main menu.......");
}

}  // namespace

void BuildPullDefinition(PullVRK::PullDefinition& definition) {
  static const char* const Lines[] = {
      "\\File",        "Load        ",   "New         ",  "Save        ",  "Write to    ",
      "Directory   ",  "Change dir  ",   "OS shell    ",  "Quit        ",  "\\Edit ",
      "\\Run ",        "\\Compile     ", "Make         ", "Build        ", "Destination  ",
      "Find Error   ", "Primary file ",  "Find         ", "find/Replace ", "find Next    ",
      "Get Info     ", "\\Options",      "Compiler    ",  "Environment ",  "Directories ",
      "Parameters  ",  "Load Options",   "Save Options",  "\\\\",
  };
  definition.fill("");
  int line = 1;
  for (const char* text : Lines) definition[line++] = text;
}

void PullDownDemo() {
  PullVRK::PullDefinition definition;
  BuildPullDefinition(definition);

  Platform::ClrScr();
  WinVRK::FillArea(1, 1, 80, 23, 15, 0, Face);
  FastVRK::WriteCenter(7, 15, 0, " Use the cursor keys... recognize the menu? ");

  std::uint8_t mainPick = 1;  // File, pulled down with its first pick highlighted
  std::uint8_t subPick = 1;
  PullVRK::PullStyle = 0;
  PullVRK::PullBarX = 1;
  PullVRK::PullBarY = 2;
  PullVRK::PullScreenNo = 3;  // the page holds slot 1
  PullVRK::PullGap = 5;
  PullVRK::PullRestore = false;  // the report goes under the menu as it was left
  PullVRK::PullMenu(definition, mainPick, subPick);

  ReportChoice(mainPick, subPick);
  WaitForKeystroke();
}

}  // namespace Demo
