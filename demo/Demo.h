// The demonstration program: start-up, title page, main menu and its pages.
#pragma once

#include <vrk/MenuVRK.h>

namespace Demo {

extern MenuVRK::MenuRecord MainMenu;
extern int Pick;      // highlighted first by the main menu; the pick chosen last
extern int MenuCode;  // the main menu's escape code, never examined

// The start-up order after the run time's console set-up: screen output, windows and screen
// images, keyboard and mouse, input forms, pull-down menus, directory dialog.
void InitUnits();
// The whole program after power-on: console, units, title page and the main loop. It ends
// only by Platform::Halt, through QuitDemo or a unit's fatal error.
[[noreturn]] void RunDemo();
// One pass of the main loop: the menu, then the chosen pick's page.
void MainLoopPass();

bool Colour();  // VideoSegment holds $B800: pages use their colour palettes

void TitlePage();
void InitMainMenu();
void RunPick(int pick);

void ExplainPage();
void ScreenWritingPage();
void WindowPage();
void MenuPage();
void InputFormPage();
void DirectoryPage();
void DocumentationPage();
void SummaryPage();
[[noreturn]] void QuitDemo();

}  // namespace Demo
