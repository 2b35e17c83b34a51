/*
 * Repeats the header checks of the drinks menu in a second source file, so that they hold in a
 * separate compile, and steers its menu by moving through the picks instead of typing a letter.
 */
#include "FruitMenu.h"

#include <Screen.h>

#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/MenuVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Platform.h>
#include <vrk/platform/headless/Headless.h>

static_assert(__cplusplus >= 202002L, "the toolkit's targets carry C++20");
static_assert(Consumer::OwnScreenHeader, "<Screen.h> is the consumer's own");
#if __has_include(<Console.h>) || __has_include(<Machine.h>) || __has_include(<Video.h>) || \
    __has_include(<Keyboard.h>)
#error "the toolkit's headers are reachable by their bare names"
#endif
#if __has_include(<vrk/platform/terminal/Renderer.h>) || __has_include("platform/terminal/Renderer.h")
#error "an internal header of the platform is reachable"
#endif

std::string ChooseFruit() {
  Platform::Headless machine;
  // Scan code 80 is Down and 13 is Enter; one step down from the first pick is "Pear".
  machine.Scan(80).Key(13);
  Platform::PowerOn({}, machine);
  Platform::StartConsole();
  FastVRK::Init();
  WinVRK::Init();
  KeyVRK::Init();
  MenuVRK::MenuRecord fruit;
  fruit.Heading1 = "Fruit";
  fruit.PickText[1] = "Apple";
  fruit.PickText[2] = "Pear";
  fruit.TotalPicks = 2;
  int pick = 1, code = 0;
  try {
    MenuVRK::DisplayMenu(fruit, true, pick, code);
  } catch (const Platform::InputExhausted&) {
    // Running out of scripted keys counts as no choice.
    return "";
  }
  return code == 0 ? fruit.PickText[pick] : "";
}
