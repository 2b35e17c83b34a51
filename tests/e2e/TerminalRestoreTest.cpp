// The terminal is given back as it was on every way out of a program: Quit, each unit's fatal
// error and the ending signals. The pane's own readings tell: its termios settings, the
// alternate screen, mouse reporting and the cursor.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "DemoInTerminal.h"
#include "DemoTour.h"
#include "Walk.h"

namespace VrkE2e {
namespace {

// What tmux knows of the pane's modes: alternate screen, any-motion and SGR mouse reporting,
// the cursor shown. Any-motion reporting replaces the standard mode in tmux.
std::string Modes(TmuxSession& tmux) {
  return tmux.Format(
      "alternate #{alternate_on} mouse-any #{mouse_any_flag} mouse-sgr #{mouse_sgr_flag} "
      "mouse-standard #{mouse_standard_flag} cursor #{cursor_flag}");
}
const std::string ModesOfAShell = "alternate 0 mouse-any 0 mouse-sgr 0 mouse-standard 0 cursor 1";
const std::string ModesOfTheDemo = "alternate 1 mouse-any 1 mouse-sgr 1 mouse-standard 0 cursor 0";

// The pane's screen as text, for finding the messages left on it.
std::string ScreenText(TmuxSession& tmux) {
  return Text(ParseCapture("0 0 1\n" + tmux.Capture()));
}

class TerminalRestore : public TmuxTest<> {
 protected:
  // The demo started and taken past the title page to the main menu, as the headless
  // machine shows it.
  ProgramRun& StartDemoAtMainMenu() {
    run_ = std::make_unique<ProgramRun>(PlainXterm, work_.Path(), DemoPath());
    EXPECT_TRUE(WalkAsHeadless(run_->Tmux(), ToMainMenu(), PlainXterm));
    EXPECT_EQ(Modes(run_->Tmux()), ModesOfTheDemo);
    return *run_;
  }

  // The program has ended with status; the pane is back in the modes it had and its
  // termios settings are those from before the program.
  void ExpectRestored(ProgramRun& run, int status) {
    std::optional<int> ended = run.AwaitExit();
    ASSERT_TRUE(ended.has_value()) << "the program did not end";
    EXPECT_EQ(*ended, status);
    EXPECT_EQ(Modes(run.Tmux()), ModesOfAShell);
    EXPECT_FALSE(run.SttyBefore().empty());
    EXPECT_EQ(run.SttyAfter(), run.SttyBefore());
  }

  ScratchDirectory work_;
  std::unique_ptr<ProgramRun> run_;
};

TEST_F(TerminalRestore, AfterQuitWithTheTitleOnTheNormalScreen) {
  ProgramRun& run = StartDemoAtMainMenu();
  run.Tmux().SendKey("F9");
  ExpectRestored(run, 0);
  EXPECT_NE(ScreenText(run.Tmux()).find("Didezavuzo Trevask Toolkit"), std::string::npos)
      << ScreenText(run.Tmux());
}

struct FatalCase {
  const char* name;
  const char* unit;     // the fault program's argument
  const char* message;  // readable on the normal screen afterwards
  bool waitsForKey;
};
void PrintTo(const FatalCase& c, std::ostream* out) {
  *out << c.name;
}

class FatalErrorRestore : public TerminalRestore,
                          public ::testing::WithParamInterface<FatalCase> {};

TEST_P(FatalErrorRestore, EndsWithStatusOneAndTheMessageLeftReadable) {
  const FatalCase& c = GetParam();
  ProgramRun run(PlainXterm, work_.Path(), FaultProgramPath(), {c.unit});
  ASSERT_GT(run.Pid(), 0);
  if (c.waitsForKey) {
    // The message is on the screen while the unit waits for a key.
    for (int i = 0; i < 200 && ScreenText(run.Tmux()).find(c.message) == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Modes(run.Tmux()).substr(0, 11), "alternate 1");
    run.Tmux().SendKey("Space");
  }
  ExpectRestored(run, 1);
  EXPECT_NE(ScreenText(run.Tmux()).find(c.message), std::string::npos) << ScreenText(run.Tmux());
}

const FatalCase FatalCases[] = {
    {"WinVRKRestoreWithoutSave", "win",
     "Fatal Error (WinVRK No. 2) -- Screen not previously saved, cannot Restore.", false},
    {"PullVRKFirstLineNotAMainPick", "pull",
     "Menu definiton must start with a Main (\"\\\") description", false},
    {"IOVRKTooManyFields", "io", "Fatal Error 1: Invalid value of 41 in IO_SetFields", true},
};
INSTANTIATE_TEST_SUITE_P(Units, FatalErrorRestore, ::testing::ValuesIn(FatalCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SignalCase {
  const char* name;
  int signal;
};
void PrintTo(const SignalCase& c, std::ostream* out) {
  *out << c.name;
}

class SignalRestore : public TerminalRestore, public ::testing::WithParamInterface<SignalCase> {};

// The back end restores the terminal and raises the signal again with its default action:
// the program dies of that very signal, as the shell's status 128 + N shows.
TEST_P(SignalRestore, RestoresAndDiesOfTheSignal) {
  ProgramRun& run = StartDemoAtMainMenu();
  pid_t pid = run.Pid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, GetParam().signal), 0);
  ExpectRestored(run, 128 + GetParam().signal);
}

const SignalCase SignalCases[] = {
    {"Sigterm", SIGTERM}, {"Sighup", SIGHUP},   {"Sigint", SIGINT},
    {"Sigquit", SIGQUIT}, {"Sigsegv", SIGSEGV},
};
INSTANTIATE_TEST_SUITE_P(Signals, SignalRestore, ::testing::ValuesIn(SignalCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace VrkE2e
