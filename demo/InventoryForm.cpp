// The inventory form of the input-form page and its help window on F1.
#include <vrk/FastVRK.h>
#include <vrk/IOVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Platform.h>

#include "Demo.h"
#include "InputFormPage.h"
#include "PageText.h"

namespace Demo {

namespace {

constexpr char Diamond = 4;

// Through the console, in the console's text colour.
void ConsoleChar(int x, int y, char ch) {
  Platform::GotoXY(x, y);
  Platform::Write(std::string(1, ch));
}

void DrawFormFrame() {
  FastVRK::Box(3, 13, 78, 25, 15, 0, 1);
  FastVRK::HorizLine(4, 77, 15, 15, 0, 1);
  Platform::TextColor(15);
  ConsoleChar(3, 15, '\xC3');  // the tees joining the line to the frame
  ConsoleChar(78, 15, '\xB4');
  Platform::TextColor(12);
  for (int x : {20, 57, 22, 59}) ConsoleChar(x, 14, Diamond);
  Platform::TextColor(14);  // stays yellow for the console's later messages
  for (int x : {21, 58}) ConsoleChar(x, 14, Diamond);
  WinVRK::HideCursor();
  FastVRK::WriteCenter(14, 7, 0, "Didezavuzo Inventory Control");
  FastVRK::WriteAT(22, 17, 15, 0, "Catalogue/Part Number");
  FastVRK::WriteAT(10, 19, 15, 0, "Description");
  FastVRK::WriteAT(10, 21, 15, 0, "Quantity");
  FastVRK::WriteAT(50, 21, 15, 0, "Units");
  FastVRK::WriteAT(10, 23, 15, 0, "Shelf");
  FastVRK::WriteAT(50, 23, 15, 0, "Bin No.");
  FastVRK::WriteAT(66, 16, 15, 0, "F1 for HELP");
}

}  // namespace

void InventoryForm() {
  DrawFormFrame();
  std::string catalogue, description, quantity, units, shelf, bin = "0001";
  int exitCode = 0;  // not examined: the form only ends with End
  IOVRK::IO_SetFields(6);
  IOVRK::IO_SetBeep(false);
  IOVRK::IO_AllowEsc(false);  // as the help window says: only End finishes the example
  IOVRK::IO_KeyHook = HelpHook;
  // Up and Left lead to the previous field, Down and Right to the next, in a ring.
  IOVRK::IO_DefineStr(1, 6, 2, 6, 2, 45, 17, catalogue, "(####-###)/ ##");
  IOVRK::IO_DefineStr(2, 1, 3, 1, 3, 23, 19, description, FastVRK::RepeatChar(50, '*'));
  IOVRK::IO_DefineStr(3, 2, 4, 2, 4, 23, 21, quantity, "#####");
  IOVRK::IO_DefineStr(4, 3, 5, 3, 5, 60, 21, units, "!!!!!!!!!!!!!");
  IOVRK::IO_DefineStr(5, 4, 6, 4, 6, 23, 23, shelf, "@@ / @");
  IOVRK::IO_DefineStr(6, 5, 1, 5, 1, 60, 23, bin, "####");
  IOVRK::IO_DefineMsg(1, 13, 25, "Enter the VRK catalogue number (letters not accepted)");
  IOVRK::IO_DefineMsg(2, 15, 25, "Enter the item description from the Purchase Order");
  IOVRK::IO_DefineMsg(4, 25, 25, "(note: Units converted to capitals)");
  IOVRK::IO_DefineMsg(5, 20, 25, "Only letters and punctuation chars allowed");
  IOVRK::IO_DefineMsg(6, 20, 25, "Check details and press [End] to update");
  WinVRK::NormalCursor();
  IOVRK::IO_EditFields(exitCode);
  WinVRK::HideCursor();
  IOVRK::IO_ResetFields();
}

void HelpHook(unsigned char key, std::uint8_t, std::string&) {
  if (key != KeyVRK::F1Key) return;
  const int frame = Colour() ? 11 : 15;
  const int text = Colour() ? 15 : 0;
  const int back = Colour() ? 1 : 7;
  WinVRK::MakeWindow(40, 1, 80, 25, frame, back, 2);
  FastVRK::WriteBetween(40, 80, 2, frame, back, "IO Editing Keys");
  WriteLines(42, text, back,
             {{3, "The editing keys are defined in the"},
              {4, "IOVRK unit's source, where they may"},
              {5, "be changed to suit. The defaults are:"},
              {7, "Move Up      \x18"},
              {8, "Move Down    \x19"},
              {9, "Move Right   Ctrl -\x10, Tab or Enter"},
              {10, "Move Left    Ctrl \x11- or ShiftTab"},
              {12, "Insert       Press [Ins] to toggle"},
              {14, "Del Char     [Del]  or  [Backspace]"},
              {15, "Del Field    Alt-D"},
              {16, "Del Global   Alt-E"},
              {18, "Update       [End]"},
              {19, "Abort        [Esc]"},
              {21, "Note the abort key can be disabled,"},
              {22, "as it is in this example. Just press"},
              {23, "[End] to finish the example."}});
  KeyVRK::GetKey();  // any key closes the help; it does not reach the form
  WinVRK::RemoveWindow();
}

}  // namespace Demo
