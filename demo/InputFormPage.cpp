// Main-menu pick 5: what the input-form unit is for, over an inventory form to try it on.
#include "InputFormPage.h"

#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Platform.h>

#include "Demo.h"
#include "PageText.h"

namespace Demo {

// Clears the whole screen, not just its own part, so it has to run before the form is drawn.
void DrawFormIntro() {
  const int accent = Colour() ? 14 : 7;  // frame and title
  const int body = Colour() ? 10 : 15;
  Platform::ClrScr();
  // The frame ends at row 11 and the form's begins at row 13, which leaves row 12 empty between
  // them.
  FastVRK::Box(1, 1, 80, 11, accent, 0, 3);
  FastVRK::WriteCenter(2, accent, 0, "The IOVRK Unit");
  WriteLines(3, body, 0,
             {{4, "A line read through the console can only be typed and rubbed out at its"},
              {5, "end: the user cannot move about the screen to change an earlier answer."},
              {6, "The IOVRK unit exists to give programs real forms instead."},
              {8, "It puts input fields on the screen with format controls: a position may"},
              {9, "take any character, only digits, only letters, or turn letters into"},
              {10, "capitals. The example below shows some of what the unit can do."}});
}

void InputFormPage() {
  WinVRK::SaveScreen(1);
  DrawFormIntro();
  // Returns only when the user ends the form with End, so no further key is awaited before the
  // menu's screen comes back.
  InventoryForm();
  WinVRK::RestoreScreen(1);
  WinVRK::DisposeScreen(1);
}

}  // namespace Demo
