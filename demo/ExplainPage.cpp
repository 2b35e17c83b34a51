// Main-menu pick 1: what the toolkit is, what it is for and who it is for.
#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/WinVRK.h>

#include "Demo.h"
#include "PageText.h"

namespace Demo {

void ExplainPage() {
  // Light green with a yellow body in colour; without colour both are bright white, and only
  // position sets the heading apart.
  const int accent = Colour() ? 10 : 15;  // frame, heading, "Enjoy" line and prompt
  const int body = Colour() ? 14 : 15;

  WinVRK::SaveScreen(1);
  // The box covers rows 1 to 24 and the page does not clear the screen first, so row 25 keeps what
  // the menu left there. It is drawn before the heading and the prompt because both are written
  // over its edges.
  FastVRK::FBox(1, 1, 80, 24, accent, 0, 4);
  WinVRK::HideCursor();
  FastVRK::WriteCenter(1, accent, 0, " THE TOOLKIT EXPLAINED ");
  // Text starts in column 4, inside the frame: the first line's 70 characters end in column 73.
  // The row numbers skip 6, 11 and 16 to leave blank lines between paragraphs.
  WriteLines(4, body, 0,
             {{3, "The Didezavuzo Trevask Toolkit is a set of units for writing text-mode"},
              {4, "programs on IBM PCs and compatibles. Each unit has a plain procedural"},
              {5, "interface and settings with defaults for colour and monochrome screens."},
              {7, "It looks after the parts of a program that every user sees: fast screen"},
              {8, "writing, boxes and lines, pop-up windows and saved screens, boxed and"},
              {9, "pull-down menus, input forms of formatted fields, a directory dialog,"},
              {10, "and one way of reading keys that also carries mouse moves and buttons."},
              {12, "It is meant for programmers who want a program to look finished without"},
              {13, "writing the screen handling themselves. A program uses only the units"},
              {14, "it needs, and every colour and position is a setting that the program"},
              {15, "may change between calls."},
              {17, "This demonstration shows the units at work. Pick an item from the main"},
              {18, "menu to see one of them in action; every page puts the screen back as"},
              {19, "it found it, and the last item of the menu returns you to DOS."}});
  FastVRK::WriteAT(18, 21, accent, 0, "Enjoy.....");
  FastVRK::WriteAT(29, 23, 15, 0, "The Didezavuzo Trevask Toolkit developers");
  // The 19 characters fill columns 60 to 78, so the frame's corner at column 80 stays whole.
  FastVRK::WriteAT(60, 24, accent, 0, " press any key ... ");  // over the bottom edge
  KeyVRK::GetKey();
  // Puts the menu back before its image is disposed of; the other order would leave nothing to
  // restore.
  WinVRK::RestoreScreen(1);
  WinVRK::DisposeScreen(1);
}

}  // namespace Demo
