/*
 * Shows one menu on a scripted machine and returns its pick as text, while the compile-time checks
 * make the build itself fail if the toolkit's headers shadow the consumer's or can be reached by
 * other names.
 */
#include "DrinkMenu.h"

#include <Screen.h>  // the consumer's own, searched after the toolkit's include directory

#include <array>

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

std::string ChooseDrink() {
  Platform::Headless machine;
  machine.Key('B');
  Platform::PowerOn({}, machine);
  Platform::StartConsole();
  FastVRK::Init();
  WinVRK::Init();
  KeyVRK::Init();
  MenuVRK::MenuRecord drinks;
  drinks.Heading1 = "Drinks";
  const std::array<std::string, 3> names = {"Tea", "Coffee", "Water"};
  // Picks count from 1 and the array from 0, so "Coffee" at index 1 becomes PickText[2].
  for (std::size_t i = 0; i < names.size(); ++i) drinks.PickText[i + 1] = names[i];
  drinks.TotalPicks = names.size();
  drinks.PrefixStyle = MenuVRK::LetterPrefix;
  int pick = 1, code = 0;
  try {
    MenuVRK::DisplayMenu(drinks, true, pick, code);
  } catch (const Platform::InputExhausted&) {
    // The script holds a single key, so a menu that wants more input after B ends here instead of
    // waiting.
    return "";
  }
  return code == 0 ? drinks.PickText[pick] : "";
}
