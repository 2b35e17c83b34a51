// The heap budget: charges, refunds and the out-of-memory answer.
#include <vrk/platform/Heap.h>

#include "HeadlessFixture.h"

namespace {

class HeapTest : public VrkTest::MachineTest {
 protected:
  // A small round budget lets each test state the exact number of bytes left.
  void SetUp() override { PowerOn({.heapBytes = 10000}); }
};

TEST_F(HeapTest, ChargesLastAsLongAsTheirOwner) {
  {
    auto a = Platform::HeapCharge::Take(4000);
    auto b = Platform::HeapBuffer::Take(5000);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Platform::MemAvail(), 1000u);
    EXPECT_EQ(Platform::MaxAvail(), 1000u);
    EXPECT_EQ(b->data()[4999], 0);
    // 10000 - 4000 - 5000 leaves 1000, so a request for 1001 is refused and comes back empty.
    EXPECT_FALSE(Platform::HeapCharge::Take(1001));
    // A move hands the charge on without taking or refunding bytes, and the end of the block
    // refunds it just once.
    Platform::HeapCharge moved = std::move(*a);
    EXPECT_EQ(Platform::MemAvail(), 1000u);
  }
  EXPECT_EQ(Platform::MemAvail(), 10000u);
}

TEST_F(HeapTest, ShrinkingBelowWhatIsChargedLeavesNothingFree) {
  auto a = Platform::HeapCharge::Take(6000);
  Platform::SetHeapSize(5000);
  // 5000 - 6000 would wrap round in an unsigned count; the answer is 0 instead.
  EXPECT_EQ(Platform::MemAvail(), 0u);
  EXPECT_FALSE(Platform::HeapCharge::Take(1));
}

TEST_F(HeapTest, AChargeFromBeforePowerOnIsNotRefundedToTheNewMachine) {
  auto old = Platform::HeapCharge::Take(3000);
  PowerOn({.heapBytes = 10000});
  auto fresh = Platform::HeapCharge::Take(2000);
  old.reset();
  // Only the 2000 of the fresh charge is missing; the old 3000 belonged to the machine before.
  EXPECT_EQ(Platform::MemAvail(), 8000u);
}

}  // namespace
