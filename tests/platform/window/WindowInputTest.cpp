#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <vrk/KeyVRK.h>
#include <vrk/platform/Keyboard.h>
#include <vrk/platform/Mouse.h>

#include "WindowFixture.h"

namespace {

using VrkTest::WindowTest;

void PushKeyDown(SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = 1;  // pressed in the window, the only one
  e.key.state = SDL_PRESSED;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

void PushText(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  SDL_PushEvent(&e);
}

// Every key code the events left waiting, as GetKey gives them.
std::vector<int> Codes(Platform::Window::WindowBackend& window) {
  Platform::Input input;
  window.Pump(0, input);
  std::vector<int> codes;
  while (Platform::KeyWaiting()) codes.push_back(KeyVRK::GetKey());
  return codes;
}

class WindowInputTest : public WindowTest {
 protected:
  void SetUp() override {
    PowerOn();
    KeyVRK::Init();
    Codes(*window);  // whatever the window's opening left
  }
};

TEST_F(WindowInputTest, KeysReachGetKeyAsThePcKeyboardGivesThem) {
  const struct {
    SDL_Scancode scancode;
    Uint16 mod;
    std::vector<int> codes;
  } cases[] = {
      {SDL_SCANCODE_UP, KMOD_NONE, {KeyVRK::UpKey}},
      {SDL_SCANCODE_F9, KMOD_NONE, {KeyVRK::F1Key + 8}},
      {SDL_SCANCODE_F1, KMOD_LSHIFT, {128 + 84}},
      {SDL_SCANCODE_TAB, KMOD_LSHIFT, {KeyVRK::ShiftTabKey}},
      {SDL_SCANCODE_TAB, KMOD_NONE, {KeyVRK::TabKey}},
      {SDL_SCANCODE_LEFT, KMOD_LCTRL, {KeyVRK::CtrlLeftKey}},
      {SDL_SCANCODE_PAGEDOWN, KMOD_NONE, {KeyVRK::PgDnKey}},
      {SDL_SCANCODE_DELETE, KMOD_NONE, {KeyVRK::DelKey}},
      {SDL_SCANCODE_RETURN, KMOD_NONE, {KeyVRK::EnterKey}},
      {SDL_SCANCODE_KP_ENTER, KMOD_NONE, {KeyVRK::EnterKey}},
      {SDL_SCANCODE_ESCAPE, KMOD_NONE, {KeyVRK::EscKey}},
      {SDL_SCANCODE_BACKSPACE, KMOD_NONE, {KeyVRK::BackspaceKey}},
      {SDL_SCANCODE_A, KMOD_LCTRL, {1}},
      {SDL_SCANCODE_E, KMOD_LALT, {KeyVRK::AltEKey}},
      {SDL_SCANCODE_D, KMOD_LALT, {KeyVRK::AltDKey}},
      {SDL_SCANCODE_Q, KMOD_RALT, {}},                  // AltGr: what it types comes as text
      {SDL_SCANCODE_KP_8, KMOD_NONE, {KeyVRK::UpKey}},  // the keypad without Num Lock
      {SDL_SCANCODE_KP_3, KMOD_NONE, {KeyVRK::PgDnKey}},
      {SDL_SCANCODE_KP_8, KMOD_NUM, {}},     // with it, a digit typed as text
      {SDL_SCANCODE_A, KMOD_NONE, {}},       // typed as text
      {SDL_SCANCODE_RETURN, KMOD_LALT, {}},  // the window's full screen
  };
  for (const auto& c : cases) {
    PushKeyDown(c.scancode, c.mod);
    EXPECT_EQ(Codes(*window), c.codes) << SDL_GetScancodeName(c.scancode) << " mod " << c.mod;
  }
}

TEST_F(WindowInputTest, TypedTextArrivesByTheKeyboardLayersRule) {
  const struct {
    const char* text;
    std::vector<int> codes;
  } cases[] = {
      {"a", {'a'}}, {"A b", {'A', ' ', 'b'}}, {"é", {'e'}}, {"ß", {'s', 's'}}, {"€", {}},
  };
  for (const auto& c : cases) {
    PushText(c.text);
    EXPECT_EQ(Codes(*window), c.codes) << c.text;
  }
  // Alt with a letter is the Alt key's stroke alone, not the letter the host types as well.
  PushKeyDown(SDL_SCANCODE_E, KMOD_LALT);
  PushText("e");
  EXPECT_EQ(Codes(*window), std::vector<int>{KeyVRK::AltEKey});
}

TEST_F(WindowInputTest, AltEnterTogglesFullScreen) {
  const Uint32 before = SDL_GetWindowFlags(SDL_GetWindowFromID(1)) & SDL_WINDOW_FULLSCREEN;
  PushKeyDown(SDL_SCANCODE_RETURN, KMOD_LALT);
  window->Pump(0, input);
  EXPECT_NE(SDL_GetWindowFlags(SDL_GetWindowFromID(1)) & SDL_WINDOW_FULLSCREEN, before);
}

struct DriverState {
  int x, buttons;
};

DriverState Driver() {
  Platform::Registers r;
  r.SetAX(3);
  Platform::MouseDriver(r);
  return {r.CX(), r.BX()};
}

// GetKey for an event already pushed; a key pushed two seconds on ends it should the event
// never reach the machine.
int GetKeyForEvent(SDL_Event& e) {
  SDL_PushEvent(&e);
  SDL_TimerID guard = SDL_AddTimer(
      2000,
      [](Uint32, void*) -> Uint32 {
        PushKeyDown(SDL_SCANCODE_ESCAPE);
        return 0;
      },
      nullptr);
  int code = KeyVRK::GetKey();
  SDL_RemoveTimer(guard);
  return code;
}

TEST_F(WindowInputTest, TheMouseMovesByItsMotionAndItsButtonsAreTheDrivers) {
  const int scale = window->Placement().scale;
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.xrel = 45 * scale;  // five cells of the 720-pixel picture: 40 driver pixels
  SDL_PushEvent(&e);
  const int x = Driver().x;
  window->Pump(0, input);
  EXPECT_EQ(Driver().x, x + 40);
  e.motion.xrel = 27 * scale;  // three cells more, while GetKey waits with the pointer centred
  EXPECT_EQ(GetKeyForEvent(e), KeyVRK::MouseRight);

  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  EXPECT_EQ(GetKeyForEvent(e), KeyVRK::LeftButton);
  EXPECT_EQ(Driver().buttons, 1);
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  window->Pump(0, input);
  EXPECT_EQ(Driver().buttons, 0);
}

TEST_F(WindowInputTest, ClosingTheWindowEndsTheProgramAsAHangUpDoes) {
  EXPECT_EXIT(
      {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
        window->Pump(0, input);
        std::exit(0);  // not reached
      },
      testing::KilledBySignal(SIGHUP), "");
}

// SDL would take SIGINT and SIGTERM for a closed window, and the program would end by a hang-up
// instead. The child starts afresh (threadsafe style), so the window it opens is its first.
TEST_F(WindowInputTest, SigtermEndsTheProgramByItself) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        raise(SIGTERM);
        window->Pump(0, input);
        std::exit(0);  // not reached
      },
      testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
