// The bar has File (Open, Quit) and View (Details on or off); Open shows the directory dialog
// at the current directory and reports the file picked under the bar.
#include "PullDir.h"

#include <string>

#include <vrk/DirVRK.h>
#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/PullVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Dos.h>
#include <vrk/platform/Platform.h>

namespace {

enum Main { FileMenu = 1, ViewMenu = 2 };
enum FileSub { OpenPick = 1, QuitPick = 2 };

// Lines are filled from index 1. A leading backslash marks a heading on the bar and the lines
// after it are its picks; their order must match Main and FileSub, which the loop compares with.
PullVRK::PullDefinition BarDefinition() {
  PullVRK::PullDefinition definition;
  definition.fill("");
  int line = 1;
  for (const char* text :
       {"\\File", "Open...", "Quit", "\\View", "Details on", "Details off", "\\\\"})
    definition[line++] = text;
  return definition;
}

void ShowReport(const std::string& report) {
  // Clearing starts at row 3, so the rows of the bar above stay as they are.
  FastVRK::ClearText(1, 3, 80, 25, 7, 0);
  FastVRK::WriteCenter(12, 15, 0, report);
  FastVRK::WriteCenter(25, 7, 0, "Left, Right, Down and Enter choose; Esc leaves the bar");
}

// The file picked, or why there is none.
std::string OpenFile() {
  std::string path = Platform::GetDir();
  std::string picked = DirVRK::DisplayDirectory(path, "*.*");
  if (picked.empty()) return "The directory cannot be read";
  // Escape comes back as this one-character string, also when a key is pressed on an empty page.
  if (picked == std::string(1, char(KeyVRK::EscKey))) return "No file picked";
  return "Picked " + path + picked;
}

}  // namespace

void PullDirExample() {
  Platform::StartConsole();
  FastVRK::Init();
  WinVRK::Init();
  KeyVRK::Init();
  PullVRK::Init();
  DirVRK::Init();
  WinVRK::HideCursor();
  const PullVRK::PullDefinition bar = BarDefinition();
  std::string report = "Pull down File and open a file";
  std::uint8_t mainPick = FileMenu, subPick = 0;
  for (;;) {
    ShowReport(report);
    PullVRK::PullMenu(bar, mainPick, subPick);
    if (mainPick == 0 || (mainPick == FileMenu && subPick == QuitPick)) break;
    if (mainPick == FileMenu) report = OpenFile();
    if (mainPick == ViewMenu) {
      // The setting outlasts this pass: the next dialog reads it, and CheckDirSettings then raises
      // DirColumns to at least 4 when details are on.
      DirVRK::DirShowDetails = subPick == 1;
      report = DirVRK::DirShowDetails ? "Details are shown" : "Details are not shown";
    }
    // mainPick is kept for the next pass, while subPick starts again from 0.
    subPick = 0;
  }
  Platform::ClrScr();
  Platform::WriteLn(report);
  Platform::Halt(0);
}
