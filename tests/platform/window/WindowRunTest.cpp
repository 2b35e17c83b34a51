/*
 * Runs small programs through the window's entry points and checks the exit status and the text
 * left on standard output or standard error. Environment variables choose the back end and the SDL
 * drivers, so each case builds its own Environment before the call and drops it at the end of the
 * loop body, which restores the process-wide values before the next case.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <vrk/platform/Console.h>
#include <vrk/platform/Video.h>
#include <vrk/platform/terminal/Terminal.h>

#include "platform/window/Window.h"

namespace {

// Sets environment variables for one test and puts the old values back after it.
class Environment {
 public:
  // A null value removes the variable. The old value is copied before the change, since the
  // pointer from getenv may not survive setenv.
  void Set(const char* name, const char* value) {
    const char* old = getenv(name);
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~Environment() {
    // Undone in reverse, so that a name set twice ends with the value it had before the first Set.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
  }

 private:
  // An empty optional means the variable was not set, which differs from being set to an empty
  // string.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(WindowRunTest, VrkDisplayRunsTheProgramInTheWindowThroughRunOnTerminal) {
  // The exit lines are written as on the terminal: UTF-8, or their nearest ASCII without it.
  const struct {
    const char* locale;
    const char* lines;
  } cases[] = {{"C.UTF-8", "\u2554\u2550\u2550\u2557 Bye\n"}, {"C", "+==+ Bye\n"}};
  for (const auto& c : cases) {
    Environment env;
    env.Set("SDL_VIDEODRIVER", "offscreen");
    env.Set("SDL_AUDIODRIVER", "dummy");
    env.Set("VRK_DISPLAY", "window");
    env.Set("LC_ALL", c.locale);
    // Starts as something other than the expected VGA, so the check below also proves that the
    // callback ran.
    Platform::Adapter adapter = Platform::Adapter::MDA;
    testing::internal::CaptureStdout();
    int code = Platform::RunOnTerminal([&] {
      adapter = Platform::Config().adapter;
      // These bytes are code page 437 box-drawing characters: a corner, two double lines and a
      // corner.
      Platform::WriteLn("\xC9\xCD\xCD\xBB Bye");
      Platform::Halt(3);
    });
    EXPECT_EQ(code, 3);
    EXPECT_EQ(adapter, Platform::Adapter::VGA);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.lines) << "the exit lines, " << c.locale;
  }
}

TEST(WindowRunTest, WithoutADisplayItSaysSoInOneLineAndEndsWithStatusTwo) {
  const struct {
    const char* display;
    const char* driver;
    const char* said;
  } cases[] = {
      {nullptr, nullptr, "DISPLAY and WAYLAND_DISPLAY are not set"},
      {":4711", nullptr, "DISPLAY=:4711 does not open"},  // one that is not there
  };
  for (const auto& c : cases) {
    Environment env;
    env.Set("DISPLAY", c.display);
    env.Set("WAYLAND_DISPLAY", nullptr);
    // Null here removes any driver choice inherited from the caller, such as the offscreen one,
    // which would open without a display.
    env.Set("SDL_VIDEODRIVER", c.driver);
    bool ran = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Platform::Window::RunInWindow([&] { ran = true; }), 2);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ran);
    EXPECT_NE(said.find("needs a display for its window: " + std::string(c.said)),
              std::string::npos)
        << said;
    // The first newline is also the last character, so the message is a single finished line.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  }
}

}  // namespace
