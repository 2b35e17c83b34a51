// Main-menu pick 6: the directory dialog under an explanation box, and the file it returns.
#include <string>

#include <vrk/DirVRK.h>
#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Dos.h>
#include <vrk/platform/Platform.h>

#include "Demo.h"
#include "PageText.h"

namespace Demo {

namespace {

struct DirectoryColours {
  int accent, body, back;  // frame and title, explanation, background
};

// In colour, yellow and light grey on blue; otherwise bright white and black on light grey, so the
// explanation stays readable without colours.
DirectoryColours PageColours() {
  if (Colour()) return {14, 7, 1};
  return {15, 0, 7};
}

void Explanation(const DirectoryColours& c) {
  Platform::ClrScr();
  FastVRK::FBox(1, 1, 80, 10, c.accent, c.back, 2);
  FastVRK::WriteCenter(2, c.accent, c.back, "The DirVRK Unit");
  WriteLines(5, c.body, c.back,
             {{3, " DirVRK has one procedure, which lists a directory in a pop-up box."},
              {4, " A details line can show the size, date and time of the selected file."},
              {5, " Choosing a directory in the list changes to it, so the user can walk"},
              {6, " about the disk. The first list holds only the names matching a mask."},
              {8, " In the example below '*.*' is the mask, use the cursor keys to change"},
              {9, " selections, and select a directory to change to that directory."}});
}

void ReportChoice(const std::string& chosen) {
  Platform::GotoXY(1, 25);
  // An escape comes back as a one-character string holding the Esc code, not as an empty string,
  // so it is tested before the result is shown as a file name.
  if (chosen == std::string(1, char(KeyVRK::EscKey)))
    Platform::Write("You escaped");
  else
    Platform::Write("You selected file " + chosen);
  Platform::Write("   Press any key to return to the menu");
}

}  // namespace

void DirectoryPage() {
  const DirectoryColours colours = PageColours();
  // The menu's screen must be saved before Explanation clears it.
  WinVRK::SaveScreen(1);
  Explanation(colours);

  const std::string savedDir = Platform::GetDir();
  std::string dirPath = savedDir;
  const std::string dirMask = "*.*";
  // These settings belong to the unit, not to the call, so they are set on each visit before the
  // dialog opens. Row 13 keeps the list below the explanation box, which ends at row 10.
  DirVRK::DirColumns = 5;
  DirVRK::DirRows = 8;
  DirVRK::DirTopY = 13;
  DirVRK::DirEscAllowed = false;
  const std::string chosen = DirVRK::DisplayDirectory(dirPath, dirMask);

  ReportChoice(chosen);
  Platform::ChDir(savedDir);  // the dialog leaves the last directory it showed current
  // Without this wait the restored screen would wipe out the report on row 25 at once.
  KeyVRK::GetKey();
  WinVRK::RestoreScreen(1);
  // Image 1 is given up only after it has been put back; the explanation and input-form pages use
  // the same number.
  WinVRK::DisposeScreen(1);
}

}  // namespace Demo
