// The terminal back end's key-pressed test on a pseudo-terminal: a test that follows real work
// never waits, by the back end's own count of waits; only tests back to back do.
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include <vrk/platform/Console.h>
#include <vrk/platform/Machine.h>
#include <vrk/platform/Video.h>

#include "platform/terminal/TerminalBackend.h"

namespace {

using Platform::Terminal::TerminalBackend;
using Platform::Terminal::TtySession;

// Work of the program's own between two tests, longer than the pacer's gap.
void Work(std::chrono::microseconds length) {
  auto end = std::chrono::steady_clock::now() + length;
  while (std::chrono::steady_clock::now() < end) {
  }
}

class TerminalPolling : public testing::Test {
 protected:
  void SetUp() override {
    winsize size{25, 80, 0, 0};
    int slave = -1;
    ASSERT_EQ(openpty(&master_, &slave, nullptr, nullptr, &size), 0);
    tty_ = std::make_unique<TtySession>(slave);
    ASSERT_TRUE(tty_->Valid());
    tty_->Enter();  // raw: a key written to the master can be read at once
    backend_ =
        std::make_unique<TerminalBackend>(*tty_, Platform::TerminalOutput::ColorDepth::Colors16,
                                          true, Platform::TerminalInput::KeyDecoder{});
    Platform::PowerOn({}, *backend_);
  }
  void TearDown() override {
    backend_.reset();
    tty_.reset();
    if (master_ >= 0) close(master_);
  }

  int master_ = -1;
  std::unique_ptr<TtySession> tty_;
  std::unique_ptr<TerminalBackend> backend_;
};

TEST_F(TerminalPolling, NoTestAfterRealWorkWaits) {
  for (int step = 0; step < 50; ++step) {
    Work(std::chrono::microseconds(100));
    EXPECT_FALSE(Platform::KeyPressed());
  }
  EXPECT_EQ(backend_->Waits(), 0);
}

// A step that does little but change the screen (a counter shown as it counts) is work too.
TEST_F(TerminalPolling, NoTestAfterAChangeOfTheScreenWaits) {
  for (int step = 0; step < 50; ++step) {
    Platform::VideoMemory()[0] = static_cast<std::uint8_t>('0' + step % 10);
    EXPECT_FALSE(Platform::KeyPressed());
  }
  EXPECT_EQ(backend_->Waits(), 0);
}

TEST_F(TerminalPolling, AKeyTypedWhileTheProgramWorksIsSeenWithoutWaiting) {
  ASSERT_EQ(write(master_, "k", 1), 1);
  bool pressed = false;
  for (int step = 0; step < 2000 && !pressed; ++step) {
    Work(std::chrono::microseconds(100));
    pressed = Platform::KeyPressed();
  }
  ASSERT_TRUE(pressed);
  EXPECT_EQ(Platform::ReadKey(), 'k');
  EXPECT_EQ(backend_->Waits(), 0);
}

TEST_F(TerminalPolling, TestsBackToBackWait) {
  Work(std::chrono::microseconds(100));
  for (int test = 0; test < 5; ++test) EXPECT_FALSE(Platform::KeyPressed());
  // The first follows work; the others follow it at once (a preemption may make one more
  // look like work, never all).
  EXPECT_GE(backend_->Waits(), 1);
  EXPECT_LE(backend_->Waits(), 4);
}

}  // namespace
