/*
 * Shows a two-entry numbered menu on the terminal, prints the choice or that there was none, then
 * halts.
 */
#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/MenuVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Platform.h>
#include <vrk/platform/terminal/Terminal.h>

int main() {
  return Platform::RunOnTerminal([] {
    Platform::StartConsole();
    FastVRK::Init();
    WinVRK::Init();
    KeyVRK::Init();
    MenuVRK::MenuRecord fruit;
    fruit.Heading1 = "Fruit";
    fruit.PickText[1] = "Apple";
    fruit.PickText[2] = "Pear";
    fruit.TotalPicks = 2;
    fruit.PrefixStyle = MenuVRK::NumberPrefix;
    int pick = 1, code = 0;
    MenuVRK::DisplayMenu(fruit, true, pick, code);
    // Only a code of 0 makes pick a choice; it indexes PickText directly, as both count from 1.
    Platform::WriteLn(code == 0 ? "You chose " + fruit.PickText[pick] : "Nothing chosen");
    Platform::Halt(0);
  });
}
