// The key-pressed test on every back end: a test that follows real work by the program, or a
// change of the screen, answers at once, by the presenter's count of waits; only tests back to
// back wait.
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <vrk/platform/Console.h>
#include <vrk/platform/Machine.h>
#include <vrk/platform/Video.h>
#include <vrk/platform/headless/Headless.h>

#include "platform/Presenter.h"
#include "platform/terminal/TerminalBackend.h"
#ifdef VRK_TEST_WINDOW
#include <SDL.h>

#include "platform/window/WindowBackend.h"

// Under the sanitizers: the system libraries' own leaks are not reported.
extern "C" const char* __lsan_default_options() {
  return "suppressions=" VRK_SYSTEM_LEAKS;
}
#endif

namespace {

using Platform::Terminal::TerminalBackend;
using Platform::Terminal::TtySession;

// Work of the program's own between two tests, longer than the pacer's gap.
void Work(std::chrono::microseconds length) {
  auto end = std::chrono::steady_clock::now() + length;
  while (std::chrono::steady_clock::now() < end) {
  }
}

// A back end with the machine powered on over it, and a way to type a key at it.
class Machine {
 public:
  virtual ~Machine() = default;
  virtual void TypeKey(char key) = 0;
};

class OnTerminal : public Machine {
 public:
  OnTerminal() {
    winsize size{25, 80, 0, 0};
    int slave = -1;
    if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0)
      throw std::runtime_error("openpty");
    tty_ = std::make_unique<TtySession>(slave);
    if (!tty_->Valid()) throw std::runtime_error("the pty is not a terminal");
    tty_->Enter();  // raw: a key written to the master can be read at once
    backend_ =
        std::make_unique<TerminalBackend>(*tty_, Platform::TerminalOutput::ColorDepth::Colors16,
                                          true, Platform::TerminalInput::KeyDecoder{});
    Platform::PowerOn({}, *backend_);
  }
  ~OnTerminal() override {
    backend_.reset();
    tty_.reset();
    close(master_);
  }
  void TypeKey(char key) override {
    if (write(master_, &key, 1) != 1) ADD_FAILURE() << "the key was not written";
  }

 private:
  int master_ = -1;
  std::unique_ptr<TtySession> tty_;
  std::unique_ptr<TerminalBackend> backend_;
};

// Its script waits for ever unless a key is typed.
class OnHeadless : public Machine {
 public:
  OnHeadless() {
    io_.Wait(1 << 30);
    Platform::PowerOn({}, io_);
  }
  void TypeKey(char key) override {
    io_ = Platform::Headless{};  // the key comes first, the long wait after it
    io_.Key(static_cast<std::uint8_t>(key)).Wait(1 << 30);
  }

 private:
  Platform::Headless io_;
};

#ifdef VRK_TEST_WINDOW
class InWindow : public Machine {
 public:
  InWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    window_ = std::make_unique<Platform::Window::WindowBackend>(Platform::MachineConfig{});
    Platform::PowerOn({}, *window_);
    Platform::KeyPressed();  // the first frame and whatever the window's opening left
  }
  void TypeKey(char key) override {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.text[0] = key;
    SDL_PushEvent(&e);
  }

 private:
  std::unique_ptr<Platform::Window::WindowBackend> window_;
};
#endif

struct BackendCase {
  const char* name;
  std::function<std::unique_ptr<Machine>()> make;
};
void PrintTo(const BackendCase& c, std::ostream* out) {
  *out << c.name;
}

const BackendCase Backends[] = {
    {"Terminal", [] { return std::make_unique<OnTerminal>(); }},
    {"Headless", [] { return std::make_unique<OnHeadless>(); }},
#ifdef VRK_TEST_WINDOW
    {"Window", [] { return std::make_unique<InWindow>(); }},
#endif
};

class Polling : public testing::TestWithParam<BackendCase> {
 protected:
  void SetUp() override {
    machine_ = GetParam().make();
    before_ = Platform::ThePresenter().Waits();
  }
  void TearDown() override { machine_.reset(); }
  int Waits() const { return Platform::ThePresenter().Waits() - before_; }

  std::unique_ptr<Machine> machine_;
  int before_ = 0;
};

TEST_P(Polling, NoTestAfterRealWorkWaits) {
  for (int step = 0; step < 50; ++step) {
    Work(std::chrono::microseconds(100));
    EXPECT_FALSE(Platform::KeyPressed());
  }
  EXPECT_EQ(Waits(), 0);
}

// A step that does little but change the screen (a counter shown as it counts) is work too.
TEST_P(Polling, NoTestAfterAChangeOfTheScreenWaits) {
  for (int step = 0; step < 50; ++step) {
    Platform::VideoMemory()[0] = static_cast<std::uint8_t>('0' + step % 10);
    EXPECT_FALSE(Platform::KeyPressed());
  }
  EXPECT_EQ(Waits(), 0);
}

TEST_P(Polling, AKeyTypedWhileTheProgramWorksIsSeenWithoutWaiting) {
  machine_->TypeKey('k');
  bool pressed = false;
  for (int step = 0; step < 2000 && !pressed; ++step) {
    Work(std::chrono::microseconds(100));
    pressed = Platform::KeyPressed();
  }
  ASSERT_TRUE(pressed);
  EXPECT_EQ(Platform::ReadKey(), 'k');
  EXPECT_EQ(Waits(), 0);
}

TEST_P(Polling, TestsBackToBackWait) {
  Work(std::chrono::microseconds(100));
  for (int test = 0; test < 5; ++test) EXPECT_FALSE(Platform::KeyPressed());
  // The first follows work; the others follow it at once (a preemption may make one more
  // look like work, never all).
  EXPECT_GE(Waits(), 1);
  EXPECT_LE(Waits(), 4);
}

INSTANTIATE_TEST_SUITE_P(EveryBackend, Polling, testing::ValuesIn(Backends),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
