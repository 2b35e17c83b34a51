// The window's key-pressed test: one after the program's own work, or after it changed the
// screen, answers at once, by the back end's own count of waits; only tests back to back sleep.
#include <chrono>
#include <cstdint>

#include <vrk/platform/Console.h>
#include <vrk/platform/Video.h>

#include "WindowFixture.h"

namespace {

using VrkTest::WindowTest;

void Work(std::chrono::microseconds length) {
  const auto end = std::chrono::steady_clock::now() + length;
  while (std::chrono::steady_clock::now() < end) {
  }
}

class WindowPollingTest : public WindowTest {
 protected:
  void SetUp() override {
    PowerOn();
    Platform::KeyPressed();  // the first frame and whatever the window's opening left
  }
};

TEST_F(WindowPollingTest, NoTestAfterWorkOrAChangeOfTheScreenWaits) {
  const int before = window->Waits();
  for (int step = 0; step < 50; ++step) {
    Work(std::chrono::microseconds(100));
    EXPECT_FALSE(Platform::KeyPressed());
  }
  for (int step = 0; step < 50; ++step) {
    Platform::VideoMemory()[0] = static_cast<std::uint8_t>('0' + step % 10);
    EXPECT_FALSE(Platform::KeyPressed());
  }
  EXPECT_EQ(window->Waits(), before);
}

TEST_F(WindowPollingTest, TestsBackToBackWait) {
  const int before = window->Waits();
  for (int test = 0; test < 3; ++test) EXPECT_FALSE(Platform::KeyPressed());
  EXPECT_GE(window->Waits() - before, 1);
}

}  // namespace
