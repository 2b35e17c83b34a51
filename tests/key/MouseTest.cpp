// The mouse in GetKey: detection, dead zones, button codes and their priority, the pause.
#include <functional>
#include <string>

#include <vrk/KeyVRK.h>
#include <vrk/platform/Mouse.h>

#include "HeadlessFixture.h"

namespace {

using VrkTest::Outcome;

// The machine is powered on with a mouse here. A test without the driver calls PowerOn again and
// then Init, which looks for the driver anew.
class MouseTest : public VrkTest::MachineTest {
 protected:
  void SetUp() override {
    PowerOn();
    KeyVRK::Init();
  }
  // Runs action once, when the program first waits for input; a short script wait keeps the
  // script from being spent at that moment.
  void AtFirstWait(std::function<void()> action) {
    // The hook stays in place for later waits, so the flag is kept inside the lambda, which has to
    // be mutable to change it.
    io.onInputWait = [action, done = false]() mutable {
      if (!done) action();
      done = true;
    };
    io.Wait(1);
  }
};

TEST_F(MouseTest, InitFindsTheDriverAndSetsSensitivityOne) {
  // Any value other than 1 would do; it shows that Init writes the setting.
  KeyVRK::HorizSensitivity = 7;
  KeyVRK::Init();
  EXPECT_TRUE(KeyVRK::MousePresent);
  EXPECT_TRUE(KeyVRK::MouseInstalled());
  EXPECT_EQ(KeyVRK::HorizSensitivity, 1);
}

TEST_F(MouseTest, WithoutADriverSensitivityIsLeftAlone) {
  PowerOn({.mouse = false});
  KeyVRK::HorizSensitivity = 7;
  KeyVRK::Init();
  EXPECT_FALSE(KeyVRK::MousePresent);
  EXPECT_FALSE(KeyVRK::MouseInstalled());
  EXPECT_EQ(KeyVRK::HorizSensitivity, 7);
}

TEST_F(MouseTest, WithoutADriverGetKeyReadsOnlyTheKeyboard) {
  PowerOn({.mouse = false});
  KeyVRK::Init();
  // The movement and both clicks come before the key and must be passed over without a code or a
  // pause.
  io.MouseBy(0, 5).Click().Click(false).Key('k');
  EXPECT_EQ(KeyVRK::GetKey(), 'k');
  EXPECT_TRUE(io.Delays().empty());
}

TEST_F(MouseTest, MoveMouseAndStatusCountCellsFromZero) {
  std::uint8_t button = 9;
  int x = -1, y = -1;
  // MoveMouse counts cells from 1 and MouseStatus from 0. With cells of 8 pixels, 319 / 8 gives
  // column 39 and 103 / 8 gives row 12.
  KeyVRK::MoveMouse(40, 13);  // pixel (319, 103)
  KeyVRK::MouseStatus(button, x, y);
  EXPECT_EQ(button, KeyVRK::NoButton);
  EXPECT_EQ(x, 39);
  EXPECT_EQ(y, 12);
  KeyVRK::MoveMouse(80, 25);
  KeyVRK::MouseStatus(button, x, y);
  EXPECT_EQ(x, 79);
  EXPECT_EQ(y, 24);
}

TEST_F(MouseTest, StatusGivesTheButtonCodes) {
  struct Case {
    bool left, right;
    std::uint8_t code;
  } cases[] = {{true, false, KeyVRK::LeftOnly},
               {false, true, KeyVRK::RightOnly},
               {true, true, KeyVRK::BothButtons},
               {false, false, KeyVRK::NoButton}};
  for (const Case& c : cases) {
    Platform::MouseButtons(c.left, c.right);
    std::uint8_t button = 9;
    int x, y;
    KeyVRK::MouseStatus(button, x, y);
    EXPECT_EQ(button, c.code) << c.left << c.right;
  }
}

struct Zone {
  int sensitivity, dx, dy;  // cells moved from the resting reading (39, 12)
  int code;                 // -1: no event, GetKey keeps waiting
};

// With sensitivity s, MouseRight needs s + 2 cells and MouseLeft s cells: 5 and 3 for s = 3, 3 and
// 1 for s = 1. Downwards it takes 3 cells and upwards 1. Rows are tested first, so (5, 3) gives
// MouseDown, while (30, 2) stays within the row zone and gives MouseRight.
const Zone zones[] = {
    {3, 0, 3, KeyVRK::MouseDown},
    {3, 0, 2, -1},
    {3, 0, -1, KeyVRK::MouseUp},
    {3, 5, 0, KeyVRK::MouseRight},  // reading column 44
    {3, 4, 0, -1},
    {3, -3, 0, KeyVRK::MouseLeft},  // reading column 36
    {3, -2, 0, -1},
    {1, 3, 0, KeyVRK::MouseRight},
    {1, 2, 0, -1},
    {1, -1, 0, KeyVRK::MouseLeft},
    {3, 5, 3, KeyVRK::MouseDown},
    {3, -3, -1, KeyVRK::MouseUp},  // rows before columns
    {3, 30, 2, KeyVRK::MouseRight},
    {3, -30, 12, KeyVRK::MouseDown},
};

TEST_F(MouseTest, DeadZonesAroundTheRestingReading) {
  for (const Zone& z : zones) {
    SCOPED_TRACE("sensitivity " + std::to_string(z.sensitivity) + " moved by (" +
                 std::to_string(z.dx) + ", " + std::to_string(z.dy) + ")");
    // Every case needs the pointer at rest and an empty log, so the machine is set up again.
    SetUp();
    KeyVRK::HorizSensitivity = z.sensitivity;
    io.MouseBy(z.dx, z.dy);
    if (z.code < 0) io.Key('k');  // no event: the key that follows is read
    EXPECT_EQ(KeyVRK::GetKey(), z.code < 0 ? 'k' : z.code);
    EXPECT_TRUE(io.ScriptSpent());
    EXPECT_TRUE(io.Delays().empty()) << "movement has no pause";
  }
}

TEST_F(MouseTest, PointerIsRecentredAtEveryCall) {
  // Three cells down is just enough for one MouseDown. If the second call measured from the same
  // centre without moving the pointer back, it would report the movement again.
  io.MouseBy(0, 3).Key('k');
  EXPECT_EQ(KeyVRK::GetKey(), KeyVRK::MouseDown);
  EXPECT_EQ(KeyVRK::GetKey(), 'k') << "the pointer left below is not another event";
}

TEST_F(MouseTest, ButtonsGiveTheirCodesWithAPause) {
  io.Click(true).Click(false);
  EXPECT_EQ(KeyVRK::GetKey(), KeyVRK::LeftButton);
  EXPECT_EQ(io.Delays(), std::vector<int>{150});
  EXPECT_EQ(KeyVRK::GetKey(), KeyVRK::RightButton);
  EXPECT_EQ(io.Delays(), (std::vector<int>{150, 150}));
}

TEST_F(MouseTest, HeldButtonRepeatsAtEveryCall) {
  // Buttons sets a lasting state, so the second call finds the button still down and pauses again.
  io.Buttons(true, false);
  EXPECT_EQ(KeyVRK::GetKey(), KeyVRK::LeftButton);
  EXPECT_EQ(KeyVRK::GetKey(), KeyVRK::LeftButton);
  EXPECT_EQ(io.Delays(), (std::vector<int>{150, 150}));
}

// Both buttons together have no key code of their own, so GetKey passes them over without a pause
// and takes the key.
TEST_F(MouseTest, BothButtonsAtRestKeepWaiting) {
  io.Buttons(true, true).Key('k');
  EXPECT_EQ(KeyVRK::GetKey(), 'k');
  io.Buttons(true, true);
  EXPECT_EQ(VrkTest::Run([] { KeyVRK::GetKey(); }).kind, Outcome::InputExhausted);
  EXPECT_TRUE(io.Delays().empty());
}

TEST_F(MouseTest, MovementOverridesAButtonOfTheSamePoll) {
  // The button and the movement are set inside one wait, so the next poll finds both at once.
  AtFirstWait([] {
    Platform::MouseButtons(true, false);
    Platform::MouseMoveBy(0, 3 * Platform::PixelsPerCell);
  });
  EXPECT_EQ(KeyVRK::GetKey(), KeyVRK::MouseDown);
  EXPECT_TRUE(io.Delays().empty()) << "no button pause for a movement code";
}

TEST_F(MouseTest, RightButtonWhileMovingLeftGivesMouseLeft) {
  // Three cells to the left are just enough for MouseLeft at this sensitivity.
  KeyVRK::HorizSensitivity = 3;
  AtFirstWait([] {
    Platform::MouseButtons(false, true);
    Platform::MouseMoveBy(-3 * Platform::PixelsPerCell, 0);
  });
  EXPECT_EQ(KeyVRK::GetKey(), KeyVRK::MouseLeft);
}

TEST_F(MouseTest, MouseEventWinsOverAWaitingKeyWhichWaitsForTheNextCall) {
  // The key and the button are set directly and not through the script, so both are there before
  // GetKey looks for the first time.
  Platform::PushKey({'k', 0});
  Platform::MouseButtons(true, false);  // held: re-centring does not undo it
  EXPECT_EQ(KeyVRK::GetKey(), KeyVRK::LeftButton);
  EXPECT_TRUE(Platform::KeyWaiting());
  // The button has to be let go, or the second call would report it again in place of the key.
  Platform::MouseButtons(false, false);
  EXPECT_EQ(KeyVRK::GetKey(), 'k');
  EXPECT_EQ(io.Delays(), std::vector<int>{150});
}

}  // namespace
