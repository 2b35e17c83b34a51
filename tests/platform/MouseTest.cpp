// The mouse driver over its virtual pointer.
#include <vrk/platform/Mouse.h>

#include "HeadlessFixture.h"

namespace {

// Calls the driver with a function number in AX and returns the registers as it left them, so a
// call that nobody answers gives back the values passed in.
Platform::Registers Mouse(std::uint16_t ax, std::uint16_t cx = 0, std::uint16_t dx = 0) {
  Platform::Registers r;
  r.SetAX(ax);
  r.SetCX(cx);
  r.SetDX(dx);
  Platform::MouseDriver(r);
  return r;
}

class MouseTest : public VrkTest::MachineTest {
 protected:
  void SetUp() override { PowerOn(); }
};

TEST_F(MouseTest, ResetAnswersAndStatusReportsPointerAndButtons) {
  EXPECT_NE(Mouse(0).AX(), 0);
  // Function 4 places the pointer, and function 3 reads it with the buttons.
  Mouse(4, 319, 103);
  Platform::MouseButtons(false, true);
  Platform::Registers s = Mouse(3);
  // The left button is bit 0 and the right one bit 1, so the right alone reads as 2.
  EXPECT_EQ(s.BX(), 2);
  EXPECT_EQ(s.CX(), 319);
  EXPECT_EQ(s.DX(), 103);
}

TEST_F(MouseTest, TerminalReportsMoveThePointerByTheirDifference) {
  Mouse(4, 319, 103);
  Platform::MouseReportCell(10, 10);  // the first report only sets the reference
  EXPECT_EQ(Mouse(3).DX(), 103);
  Platform::MouseReportCell(11, 13);
  // One column and three rows further at 8 units a cell: 319 + 8 = 327 and 103 + 24 = 127.
  Platform::Registers s = Mouse(3);
  EXPECT_EQ(s.CX(), 327);
  EXPECT_EQ(s.DX(), 127);
}

TEST_F(MouseTest, ThePointerStaysOnTheScreen) {
  Platform::MouseMoveBy(-5000, 5000);
  Platform::Registers s = Mouse(3);
  EXPECT_EQ(s.CX(), 0);
  EXPECT_EQ(s.DX(), Platform::MouseMaxY);
}

TEST_F(MouseTest, AShortClickIsReportedOnce) {
  // The button is down and up again before any status call; the press is held for the next call
  // and then forgotten.
  Platform::MouseButtons(true, false);
  Platform::MouseButtons(false, false);
  EXPECT_EQ(Mouse(3).BX(), 1);
  EXPECT_EQ(Mouse(3).BX(), 0);
}

TEST_F(MouseTest, WithoutADriverTheRegistersAreLeftAlone) {
  PowerOn({.mouse = false});
  EXPECT_EQ(Mouse(0).AX(), 0);
  Platform::MouseButtons(true, true);
  // AX still holds the function number because no driver replaced it.
  EXPECT_EQ(Mouse(3).AX(), 3);
  EXPECT_EQ(Mouse(3).BX(), 0);
}

}  // namespace
