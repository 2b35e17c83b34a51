// Main-menu pick 4: the boxed-menu unit explained, the main menu shown three more ways by
// changing its record, and then the pull-down menu.
#include "MenuPage.h"

#include <algorithm>
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Platform.h>

#include "Demo.h"
#include "PageText.h"

namespace Demo {

namespace {

constexpr int TextFore = 15;
// Notes fill columns 9 to 77 (9 + 69 - 1), which keeps them inside the frame that MenuPage draws
// from column 1 to 80.
constexpr int NoteColumn = 9;
constexpr std::size_t NoteWidth = 69;  // a note covers the one before it

struct PageColours {
  int accent;   // frames, title, lead-in lines and prompts
  int winBack;  // the closing window
};

// Chosen once per visit, when MenuPage starts, and passed to each drawing step. Without a colour
// display both values are 7, so the closing window is told from the black screen by its background
// alone.
PageColours Colours() {
  if (Colour()) return {12, 4};
  return {7, 7};
}

void Explanation(const PageColours& c) {
  FastVRK::Box(1, 1, 80, 25, c.accent, 0, 1);
  FastVRK::WriteCenter(3, c.accent, 0, "The MenuVRK Unit");
  WriteLines(3, TextFore, 0,
             {{5, "The toolkit has two menu units: PullVRK draws pull-down menus and MenuVRK"},
              {6, "draws boxed menus. Whichever kind a program uses, its users should meet"},
              {7, "the same keys everywhere: the cursor keys and the mouse move, Enter and"},
              {8, "the left button choose, Esc and the right button escape where allowed."},
              {10, "The main menu of this demonstration is built with MenuVRK. The program"},
              {11, "fills in a menu record and calls DisplayMenu, the one procedure it needs,"},
              {12, "which draws the menu, runs it and returns the pick that was chosen."},
              {14, "The record holds the heading lines, the number of picks and their texts,"},
              {15, "the number of picks on each line (typically 1), the box's place on the"},
              {16, "screen, its border and colours, the prefix that selects each pick, and"},
              {17, "whether Esc is enabled to leave the menu without a choice."},
              {19, "DisplayMenu checks the record before drawing and corrects bad values:"},
              {20, "for example, a box that does not fit on the screen is moved until it"},
              {21, "fits, and pick texts too wide for the screen are shortened."}});
  WriteLines(3, c.accent, 0,
             {{23, "To illustrate how easy it is to modify and change menus, lets display the "},
              {24, "main menu a few different ways by simply changing the menu record.        "}});
  // The prompt is 20 characters long and fills columns 60 to 79 of the bottom border, leaving the
  // corner at column 80 intact.
  FastVRK::WriteAT(60, 25, c.accent, 0, " press any key .... ");
}

// Each menu stays on screen and the next is drawn over it; the changes add up.
void ThreeVariations(int& localPick, int& localCode) {
  // A reference, not a copy: each change lands in the shared MainMenu and lasts until MenuPage
  // calls InitMainMenu.
  MenuVRK::MenuRecord& m = MainMenu;
  m.PicksPerLine = 2;
  m.TopX = 1;
  // Besides writing the note, this puts localPick back to 1, so a pick made in one menu does not
  // carry over to the next. The picks made here run no page.
  ShowVariationNote(1, localPick);
  MenuVRK::DisplayMenu(MainMenu, false, localPick, localCode);

  // Has to be set back explicitly, since the record still holds the 2 of the first variation.
  m.PicksPerLine = 1;
  m.TopX = 55;  // too far right: DisplayMenu moves the box left until it fits
  m.TopY = 6;
  m.PrefixStyle = MenuVRK::LetterPrefix;
  ShowVariationNote(2, localPick);
  MenuVRK::DisplayMenu(MainMenu, false, localPick, localCode);

  m.TopX = 15;
  m.TopY = 5;
  m.PrefixStyle = MenuVRK::NumberPrefix;
  // The commas join all five assignments into one statement, so the if governs every one of them.
  // On a monochrome display the colours stay as they were.
  if (Colour()) m.HiFore = 14, m.HiBack = 2, m.LoFore = 10, m.LoBack = 4, m.BoxFore = 15;
  ShowVariationNote(3, localPick);
  MenuVRK::DisplayMenu(MainMenu, false, localPick, localCode);
}

// Leaves its window open: MenuPage waits for the key and then removes it. The prompt sits on the
// bottom border in columns 50 to 69, just short of the corner at column 70.
void ClosingWindow(const PageColours& c) {
  WinVRK::MakeWindow(5, 10, 70, 17, TextFore, c.winBack, 2);
  WinVRK::HideCursor();
  WriteLines(15, TextFore, c.winBack,
             {{12, "All these modifications were effected by making"},
              {13, "simple changes to the menu record.             "},
              {15, "Now lets check out the pull menu option.       "}});
  FastVRK::WriteAT(50, 17, TextFore, c.winBack, " press any key .... ");
}

// Only ever lengthens: a 45-character note gains 24 spaces to reach 69, while a note longer than
// NoteWidth would be kept whole. The spaces wipe out what is left of a longer note written before
// on the same row.
std::string PadNote(std::string note) {
  note.resize(std::max(note.size(), NoteWidth), ' ');
  return note;
}

}  // namespace

void ShowVariationNote(int variation, int& localPick) {
  static const char* const Notes[3][2] = {
      {"This is a mock up of the Main menu but changed to two picks per line,",
       "and moved to the left. Play with the cursor and select an option."},
      {"Now the menu has been changed back to one pick per line and the",
       "prefix has changed to a letter. Press a letter or move & Enter."},
      {"Last one I promise! Now the prefix is a number and we've changed",
       "the colors. Select an option and press Enter."},
  };
  // Comes before the range check, so that a number without a note still resets the pick.
  localPick = 1;
  if (variation < 1 || variation > 3) return;
  FastVRK::WriteAT(NoteColumn, 23, TextFore, 0, PadNote(Notes[variation - 1][0]));
  FastVRK::WriteAT(NoteColumn, 24, TextFore, 0, PadNote(Notes[variation - 1][1]));
}

// Slot 1 holds the main-menu screen from the first step to the last, so nothing called in between
// may reuse it; PullDownDemo takes slot 3 for that reason. The variations alter the global menu
// record, which must be reset before the page returns, because the main loop displays that same
// record next.
void MenuPage() {
  const PageColours c = Colours();
  int localPick = 1;
  int localCode = 0;
  WinVRK::SaveScreen(1);
  Platform::ClrScr();
  WinVRK::HideCursor();
  Explanation(c);
  KeyVRK::GetKey();

  Platform::ClrScr();
  WinVRK::HideCursor();
  // Covers rows 22 to 25, leaving rows 23 and 24 free for the two note lines. It is drawn once, as
  // the notes overwrite only the inside.
  FastVRK::Box(1, 22, 80, 25, c.accent, 0, 1);  // the frame of the notes
  ThreeVariations(localPick, localCode);

  ClosingWindow(c);
  InitMainMenu();  // the main menu gets its standard record back
  KeyVRK::GetKey();
  // Closes the window from ClosingWindow before PullDownDemo clears the screen for its own
  // display.
  WinVRK::RemoveWindow();

  PullDownDemo();
  // Restoring must come before disposing, which gives up the saved copy.
  WinVRK::RestoreScreen(1);
  WinVRK::DisposeScreen(1);
  WinVRK::HideCursor();
}

}  // namespace Demo
