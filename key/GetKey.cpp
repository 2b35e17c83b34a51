// GetKey: the keyboard and the mouse as one stream of key codes, and DelayKey.
#include <vrk/KeyVRK.h>
#include <vrk/platform/Console.h>
#include <vrk/platform/Keyboard.h>

namespace KeyVRK {

namespace {

constexpr int CentreColumn = 40;
constexpr int CentreRow = 13;
constexpr int ButtonPauseMs = 150;

// One look at the mouse. A button gives its code, and movement beyond the dead zones
// overrides it. Returns true when there was an event.
bool PollMouse(unsigned char& code) {
  std::uint8_t button;
  int x, y;
  MouseStatus(button, x, y);
  bool event = false;
  if (button == LeftOnly) {
    code = LeftButton;
    event = true;
  } else if (button == RightOnly) {
    code = RightButton;
    event = true;
  }
  // Counted from the resting reading (39, 12): down needs 3 rows, up 1 row.
  if (y - CentreRow > 1) {
    code = MouseDown;
    event = true;
  } else if (CentreRow - y > 1) {
    code = MouseUp;
    event = true;
  } else if (x - CentreColumn > HorizSensitivity) {
    code = MouseRight;
    event = true;
  } else if (CentreColumn - x > HorizSensitivity) {
    code = MouseLeft;
    event = true;
  }
  return event;
}

// Waits for a mouse event or a waiting key; true with the code for a mouse event. Between
// looks it sleeps until input comes: a program resting in GetKey costs nothing.
bool AwaitMouseOrKey(unsigned char& code) {
  if (MousePresent) MoveMouse(CentreColumn, CentreRow);
  for (;;) {
    if (MousePresent && PollMouse(code)) return true;
    if (Platform::KeyWaiting()) return false;
    Platform::WaitForInput();
  }
}

}  // namespace

unsigned char GetKey() {
  for (;;) {
    unsigned char code = 0;
    if (AwaitMouseOrKey(code)) {
      // A held button repeats at most once per pause.
      if (code == RightButton || code == LeftButton) Platform::Delay(ButtonPauseMs);
      return code;
    }
    const std::uint8_t ch = Platform::ReadKey();
    if (ch != 0) return ch;
    const std::uint8_t scan = Platform::ReadKey();
    if (scan <= 127) return static_cast<unsigned char>(128 + scan);
    // Scan codes above 127 have no code of their own: wait for the next key or event.
  }
}

void DelayKey(int time) {
  for (int step = 1; time / 100 > step; ++step) {
    Platform::Delay(100);
    if (Platform::KeyPressed()) {
      GetKey();
      return;
    }
  }
}

}  // namespace KeyVRK
