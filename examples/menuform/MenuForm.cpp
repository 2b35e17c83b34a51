// The menu offers to edit the card or to quit; the form edits the card's three fields. The
// card stays on the screen behind the menu.
#include "MenuForm.h"

#include <string>

#include <vrk/FastVRK.h>
#include <vrk/IOVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/MenuVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Platform.h>

namespace {

struct Card {
  std::string name, city, born;  // born: digits only, as the form takes them
};

enum Pick { EditPick = 1, QuitPick = 2 };

MenuVRK::MenuRecord CardMenu() {
  MenuVRK::MenuRecord menu;
  menu.Heading1 = "Contact card";
  menu.PickText[EditPick] = "Edit the card";
  menu.PickText[QuitPick] = "Quit";
  menu.TotalPicks = 2;
  menu.PrefixStyle = MenuVRK::NumberPrefix;
  menu.TopY = 4;
  menu.BoxType = 6;  // framed, with a shadow
  return menu;
}

void ShowCard(const Card& card) {
  FastVRK::ClearText(1, 1, 80, 25, 7, 0);
  FastVRK::Box(15, 12, 66, 19, 15, 0, 2);
  FastVRK::WriteAT(18, 14, 7, 0, "Name   " + card.name);
  FastVRK::WriteAT(18, 15, 7, 0, "City   " + card.city);
  FastVRK::WriteAT(18, 16, 7, 0, "Born   " + card.born);
  FastVRK::WriteCenter(25, 7, 0, "Tab and the arrows move, End keeps the card, Esc leaves it");
}

// The form edits copies, so that Esc leaves the card as it was.
void EditCard(Card& card) {
  Card edited = card;
  IOVRK::IO_SetFields(3);
  IOVRK::IO_AllowEsc(true);
  // Up and Shift-Tab lead back, Down, Tab and Enter on, in a ring.
  IOVRK::IO_DefineStr(1, 3, 2, 3, 2, 25, 14, edited.name, std::string(30, '*'));
  IOVRK::IO_DefineStr(2, 1, 3, 1, 3, 25, 15, edited.city, std::string(20, '!'));
  IOVRK::IO_DefineStr(3, 2, 1, 2, 1, 25, 16, edited.born, "####");
  IOVRK::IO_DefineMsg(1, 0, 21, "First name and surname; Alt-D clears the field");
  IOVRK::IO_DefineMsg(2, 0, 21, "Typed in capitals");
  IOVRK::IO_DefineMsg(3, 0, 21, "The year, digits only");
  int exitCode = 0;
  WinVRK::NormalCursor();
  IOVRK::IO_EditFields(exitCode);
  WinVRK::HideCursor();
  IOVRK::IO_ResetFields();
  if (exitCode == 0) card = edited;
}

}  // namespace

void MenuFormExample() {
  Platform::StartConsole();
  FastVRK::Init();
  WinVRK::Init();
  KeyVRK::Init();
  IOVRK::Init();
  WinVRK::HideCursor();
  Card card{"Ada Lovelace", "LONDON", "1815"};
  MenuVRK::MenuRecord menu = CardMenu();
  int pick = EditPick, code = 0;
  for (;;) {
    ShowCard(card);
    MenuVRK::DisplayMenu(menu, true, pick, code);
    if (code != 0 || pick == QuitPick) break;
    EditCard(card);
  }
  Platform::ClrScr();
  Platform::WriteLn("Card kept: " + card.name + ", " + card.city + ", " + card.born);
  Platform::Halt(0);
}
