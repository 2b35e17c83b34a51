// DelayKey: steps of 100 ms that a key ends.
#include <vector>

#include <vrk/KeyVRK.h>
#include <vrk/platform/Keyboard.h>

#include "HeadlessFixture.h"

namespace {

class DelayKeyTest : public VrkTest::MachineTest {
 protected:
  void SetUp() override {
    PowerOn();
    KeyVRK::Init();
  }
};

// The steps are time / 100 in whole numbers, less one and not below zero: 299 gives 2 - 1 = 1, and
// 150 gives 1 - 1 = 0.
TEST_F(DelayKeyTest, WaitsOneStepLessThanTimeDivHundred) {
  struct Case {
    int time, steps;
  } cases[] = {{4000, 39}, {3000, 29}, {150, 0}, {199, 0}, {200, 1}, {299, 1}, {0, 0}, {-500, 0}};
  for (const Case& c : cases) {
    SetUp();
    // Delays made while the machine was set up must not count.
    io.ClearLog();
    io.Wait(1000000);  // nothing happens meanwhile
    KeyVRK::DelayKey(c.time);
    EXPECT_EQ(io.Delays(), std::vector<int>(c.steps, 100)) << "DelayKey(" << c.time << ")";
  }
}

TEST_F(DelayKeyTest, AKeyEndsTheWaitAndIsConsumed) {
  io.Wait(250).Key('a').Key('b');  // 'a' comes 250 ms in, during the third step
  KeyVRK::DelayKey(4000);
  // The key is noticed after the third step, at 300 ms.
  EXPECT_EQ(io.Delays(), (std::vector<int>{100, 100, 100}));
  EXPECT_FALSE(Platform::KeyWaiting());
  EXPECT_EQ(KeyVRK::GetKey(), 'b');
}

TEST_F(DelayKeyTest, AnExtendedKeyIsConsumedWhole) {
  io.Scan(59).Key('b');
  KeyVRK::DelayKey(1000);
  EXPECT_EQ(io.Delays(), std::vector<int>{100});
  // Had half of the extended key stayed behind, it would come before the 'b'.
  EXPECT_EQ(KeyVRK::GetKey(), 'b');
}

}  // namespace
