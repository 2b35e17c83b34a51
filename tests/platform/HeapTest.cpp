// The heap budget: charges, refunds and the out-of-memory answer.
#include <vrk/platform/Heap.h>

#include "HeadlessFixture.h"

namespace {

// Each test starts with a budget of 10000 bytes, takes charges or buffers from it and reads the
// remainder through MemAvail. A handle gives its bytes back when destroyed, so scopes and reset()
// decide when refunds happen. SetHeapSize and a second PowerOn change the budget under handles
// still held.
class HeapTest : public VrkTest::MachineTest {
 protected:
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
    EXPECT_FALSE(Platform::HeapCharge::Take(1001));
    // The moved-from charge is destroyed at the brace too, yet the 4000 bytes must be refunded
    // just once.
    Platform::HeapCharge moved = std::move(*a);
    EXPECT_EQ(Platform::MemAvail(), 1000u);
  }
  EXPECT_EQ(Platform::MemAvail(), 10000u);
}

TEST_F(HeapTest, ShrinkingBelowWhatIsChargedLeavesNothingFree) {
  auto a = Platform::HeapCharge::Take(6000);
  Platform::SetHeapSize(5000);
  // 5000 - 6000 would wrap in an unsigned result, so the answer stops at 0.
  EXPECT_EQ(Platform::MemAvail(), 0u);
  EXPECT_FALSE(Platform::HeapCharge::Take(1));
}

TEST_F(HeapTest, AChargeFromBeforePowerOnIsNotRefundedToTheNewMachine) {
  auto old = Platform::HeapCharge::Take(3000);
  PowerOn({.heapBytes = 10000});
  auto fresh = Platform::HeapCharge::Take(2000);
  old.reset();
  // 10000 - 2000: the 3000 from the earlier machine must not count.
  EXPECT_EQ(Platform::MemAvail(), 8000u);
}

TEST_F(HeapTest, ARenewedBufferKeepsItsBytesAndItsCharge) {
  auto b = Platform::HeapBuffer::Take(6000);
  ASSERT_TRUE(b);
  b->data()[5999] = 42;
  ASSERT_TRUE(b->Renew());
  EXPECT_EQ(b->data()[5999], 42);
  EXPECT_EQ(b->size(), 6000u);
  EXPECT_EQ(Platform::MemAvail(), 4000u);
}

TEST_F(HeapTest, ABufferTheShrunkenBudgetCannotHoldIsEmptiedByRenew) {
  auto b = Platform::HeapBuffer::Take(6000);
  ASSERT_TRUE(b);
  Platform::SetHeapSize(5999);
  EXPECT_FALSE(b->Renew());
  EXPECT_EQ(b->data(), nullptr);
  EXPECT_EQ(b->size(), 0u);
  // The failed renewal also gave up its charge, leaving all 5999 bytes free.
  EXPECT_EQ(Platform::MemAvail(), 5999u);
}

TEST_F(HeapTest, ABufferFromBeforePowerOnIsChargedToTheNewMachineWhenRenewed) {
  auto b = Platform::HeapBuffer::Take(3000);
  ASSERT_TRUE(b);
  PowerOn({.heapBytes = 10000});
  ASSERT_TRUE(b->Renew());
  EXPECT_EQ(Platform::MemAvail(), 7000u);
  b.reset();
  EXPECT_EQ(Platform::MemAvail(), 10000u);
}

}  // namespace
