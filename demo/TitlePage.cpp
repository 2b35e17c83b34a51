// The title page: product title, motto and introduction, then the shaded backdrop that stays
// behind the main menu for the rest of the run.
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Platform.h>

#include "Demo.h"

namespace Demo {

namespace {

const std::string Title = "Didezavuzo Trevask Toolkit";
const std::string Motto = "Windows, menus and forms for text mode";

struct TextLine {
  int x, y;
  const char* text;
};

// Each line fits between its start column and column 80.
constexpr TextLine Introduction[] = {
    {5, 8, "This program shows each unit of the toolkit at work: direct screen writing,"},
    {5, 9, "windows, boxed and pull-down menus, input forms and a directory dialog."},
    {5, 11, "The toolkit is a set of units for programs that run on an 80 by 25 text"},
    {5, 12, "screen. Each unit has a small procedural interface and settings that the"},
    {5, 13, "program may change, with defaults for colour and monochrome displays, so"},
    {5, 14, "the same code looks right on either kind of adapter."},
    {10, 16, "Keys and mouse events arrive as one stream of key codes, so every"},
    {10, 17, "menu, form and dialog is driven the same way by keyboard or mouse."},
    {5, 19, "Pick one with the arrow keys and Enter, with F1 to F9, or with the mouse."},
    {30, 21, "The units: FastVRK, KeyVRK, WinVRK,"},
    {30, 22, "MenuVRK, PullVRK, IOVRK and DirVRK;"},
    {30, 23, "link only the ones your program needs,"},
    {30, 24, "with the units they are built on."},
};

constexpr int White = 15, LightGrey = 7, Black = 0;
constexpr int BlinkingWhite = 143;  // Attr gives 8Fh: bright white, blinking
constexpr char LightShade = static_cast<char>(176);

void ShowTitle() {
  Platform::ClrScr();
  FastVRK::Box(25, 1, 55, 4, White, Black, 1);
  FastVRK::WriteBetween(25, 55, 2, LightGrey, Black, Title);
  FastVRK::WriteBetween(25, 55, 3, LightGrey, Black, "V4.0");
  FastVRK::WriteCenter(6, White, Black, '"' + Motto + '"');
  for (const TextLine& line : Introduction)
    FastVRK::WriteAT(line.x, line.y, White, Black, line.text);
  FastVRK::WriteAT(55, 25, BlinkingWhite, Black, "Press any key to continue");
}

void ShowBackdrop() {
  Platform::ClrScr();
  WinVRK::FillArea(1, 1, 80, 24, White, Black, LightShade);
  WinVRK::HideCursor();
  FastVRK::WriteCenter(25, LightGrey, Black, Title + " v4.0 ");
}

}  // namespace

void TitlePage() {
  ShowTitle();
  KeyVRK::GetKey();  // any key or mouse event ends the wait; it is not passed on
  ShowBackdrop();
  Pick = 1;
  InitMainMenu();
}

}  // namespace Demo
