// The terminal back end in a pseudo-terminal: what a program leaves behind on every way out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "VtScreen.h"

namespace {

using TerminalTest::VtScreen;

long long NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

// The settings a fresh pseudo-terminal starts with: cooked, echoing, signals on.
termios FreshSettings() {
  int master = -1, slave = -1;
  termios t{};
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) == 0) {
    tcgetattr(slave, &t);
    close(master);
    close(slave);
  }
  return t;
}

// What the program is given by its parent besides the terminal.
struct Inherited {
  std::vector<int> blocked{};  // signals blocked when it starts
  std::vector<int> ignored{};  // signals ignored when it starts
  bool closedOutput = false;   // standard output a pipe whose reader has gone
  std::vector<std::pair<const char*, const char*>> environment{};  // variables set
};

// The signals the back end relies on: a hang-up and a termination end it, a resize and a
// continue are drawn.
const std::vector<int> ReliedOnSignals = {SIGHUP, SIGTERM, SIGWINCH, SIGCONT};

// In the child before exec: every signal at its default whatever the test runner was given,
// then what the test asks for.
void Inherit(const Inherited& inherited) {
  for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);
  sigset_t blocked;
  sigemptyset(&blocked);
  for (int sig : inherited.blocked) sigaddset(&blocked, sig);
  sigprocmask(SIG_SETMASK, &blocked, nullptr);
  for (int sig : inherited.ignored) signal(sig, SIG_IGN);
  for (const auto& [name, value] : inherited.environment) setenv(name, value, 1);
  if (inherited.closedOutput) {
    int out[2];
    if (pipe(out) != 0) _exit(126);
    close(out[0]);
    dup2(out[1], STDOUT_FILENO);
    close(out[1]);
  }
}

// The probe program (or another command) running on the slave side of a pseudo-terminal of
// its own.
class PtyRun {
 public:
  explicit PtyRun(const char* mode, int columns = 80, int rows = 25, Inherited inherited = {})
      : PtyRun({TERMINAL_PROBE, mode}, columns, rows, std::move(inherited)) {}
  PtyRun(std::vector<const char*> command, int columns, int rows, Inherited inherited)
      : vt(rows, columns) {
    settings = FreshSettings();
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
    pid = forkpty(&master, nullptr, &settings, &size);
    if (pid == 0) {
      rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      unsetenv("COLORTERM");
      unsetenv("NO_COLOR");
      Inherit(inherited);
      command.push_back(nullptr);
      execv(command[0], const_cast<char* const*>(command.data()));
      _exit(127);
    }
  }
  ~PtyRun() {
    if (!reaped && pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (master >= 0) close(master);
    if (slave_ >= 0) close(slave_);
  }

  // Reads until text appears after position from, or the program has gone, or 5 s pass.
  bool ReadUntil(std::string_view text, std::size_t from = 0) {
    return ReadWhile([&] { return output.find(text, from) == std::string::npos; });
  }
  // The same for text on the emulator's screen at the start of a row, however it got there.
  bool ReadUntilRow(int row, std::u32string_view text) {
    return ReadWhile([&] { return vt.Row(row).substr(0, text.size()) != text; });
  }
  void Send(std::string_view bytes) {
    ASSERT_EQ(write(master, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }

  // Reads all the program writes until it ends, then returns its wait status.
  // (The output ends when the slave side closes, or, while the test holds it open, once the
  // program has ended and nothing more is pending.)
  int Finish() {
    long long end = NowMs() + 5000;
    int status = 0;
    while (NowMs() < end && ReadSome(50)) {
      if (waitpid(pid, &status, WNOHANG) == pid) {
        reaped = true;
        while (ReadSome(20) && pending_) {
        }
        return status;
      }
    }
    if (NowMs() >= end) kill(pid, SIGKILL);  // still running: the test sees it killed
    if (waitpid(pid, &status, 0) == pid) reaped = true;
    return status;
  }

  // Opens the slave side as well, so its unread input outlives the program.
  int HoldSlave() {
    slave_ = open(ptsname(master), O_RDWR | O_NOCTTY);
    return slave_;
  }
  int UnreadInput() const {
    int count = -1;
    ioctl(slave_, FIONREAD, &count);
    return count;
  }

  termios Current() const {
    termios t{};
    tcgetattr(master, &t);
    return t;
  }

  int master = -1;
  pid_t pid = -1;
  bool reaped = false;
  termios settings{};
  std::string output;
  VtScreen vt;

 private:
  int slave_ = -1;
  bool pending_ = false;  // the last read found output

  template <typename Condition>
  bool ReadWhile(Condition waiting) {
    long long end = NowMs() + 5000;
    while (waiting()) {
      if (NowMs() > end || !ReadSome(50)) return false;
    }
    return true;
  }

  // False once the slave side is closed by everyone.
  bool ReadSome(int timeoutMs) {
    pollfd p{master, POLLIN, 0};
    pending_ = false;
    if (poll(&p, 1, timeoutMs) <= 0) return true;
    pending_ = true;
    char buffer[8192];
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) return false;
    output.append(buffer, static_cast<std::size_t>(n));
    vt.Feed({buffer, static_cast<std::size_t>(n)});
    return true;
  }
};

// How a process ended, from its wait status.
std::string Ending(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("ended by SIG") + sigabbrev_np(WTERMSIG(status));
  return "wait status " + std::to_string(status);
}
// The process exited with code, or ended by the signal sig.
testing::AssertionResult Exited(int status, int code) {
  if (WIFEXITED(status) && WEXITSTATUS(status) == code) return testing::AssertionSuccess();
  return testing::AssertionFailure() << Ending(status) << ", not status " << code;
}
testing::AssertionResult KilledBy(int status, int sig) {
  if (WIFSIGNALED(status) && WTERMSIG(status) == sig) return testing::AssertionSuccess();
  return testing::AssertionFailure() << Ending(status) << ", not by SIG" << sigabbrev_np(sig);
}

bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag;
}

// The alternate screen left, mouse reporting off, the cursor shown, the settings as they were.
void ExpectRestored(PtyRun& run) {
  EXPECT_FALSE(run.vt.altScreen);
  EXPECT_EQ(run.vt.mouse, 0);
  EXPECT_TRUE(run.vt.cursorVisible);
  EXPECT_TRUE(SameSettings(run.Current(), run.settings));
  std::size_t entered = run.output.rfind("\x1b[?1049h");
  std::size_t left = run.output.rfind("\x1b[?1049l");
  ASSERT_NE(entered, std::string::npos);
  ASSERT_NE(left, std::string::npos);
  EXPECT_LT(entered, left);
  EXPECT_LT(run.output.rfind("\x1b[?1003h"), run.output.rfind("\x1b[?1003l"));
}

// What the program wrote once the terminal was restored.
std::string After(const PtyRun& run) {
  std::size_t left = run.output.rfind("\x1b[?1049l");
  return left == std::string::npos ? "" : run.output.substr(left + 8);
}

// The program's last console lines, on the user's screen once the terminal is restored: in
// UTF-8, or where the locale's text is not UTF-8 in each character's nearest ASCII look, as the
// screen was drawn. The new line comes out as CR LF: output processing was back on by then.
struct ExitLinesCase {
  const char* name;
  const char* mode;    // the probe's
  const char* locale;  // LC_ALL
  int code;
  const char* lines;
};
void PrintTo(const ExitLinesCase& c, std::ostream* out) {
  *out << c.name;
}

class ExitLines : public testing::TestWithParam<ExitLinesCase> {};

TEST_P(ExitLines, AreLeftOnTheUsersScreen) {
  const ExitLinesCase& c = GetParam();
  PtyRun run(c.mode, 80, 25, {.environment = {{"LC_ALL", c.locale}}});
  ASSERT_TRUE(Exited(run.Finish(), c.code));
  ExpectRestored(run);
  EXPECT_EQ(After(run), c.lines);
}

const ExitLinesCase ExitLinesCases[] = {
    {"FatalError", "halt", "C.UTF-8", 1, "probe running Fatal error 7: probe\r\n"},
    {"FatalHalt", "fatal", "C.UTF-8", 1, "probe running Fatal error 7: probe\r\n"},
    {"QuitAsUtf8", "quit", "C.UTF-8", 0, "\u2554\u2550\u2550\u2557 Bye\r\n"},
    {"QuitAsAsciiWithoutUtf8", "quit", "C", 0, "+==+ Bye\r\n"},
};
INSTANTIATE_TEST_SUITE_P(Ends, ExitLines, testing::ValuesIn(ExitLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program's standard output captured by a shell (x=$(program)), its standard error in a
// file: standard output holds only what the program wrote there, and a fatal error's message
// goes to standard error. Other exit lines stay on standard output.
TEST(TerminalRestore, AFatalErrorIsNotTheOutputOfAProgramWhoseOutputIsCaptured) {
  struct Case {
    const char* mode;
    int code;
    std::string out, err;
  };
  const Case cases[] = {
      {"fatal", 1, "", "probe running Fatal error 7: probe\n"},
      {"quit", 0, "\u2554\u2550\u2550\u2557 Bye", ""},
  };
  char dir[] = "/tmp/vrk-captured-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string out = std::string(dir) + "/out", err = std::string(dir) + "/err";
  for (const Case& c : cases) {
    PtyRun run(
        {"/bin/sh", "-c", "x=$(\"$0\" \"$1\" 2>\"$2\"); s=$?; printf %s \"$x\" >\"$3\"; exit $s",
         TERMINAL_PROBE, c.mode, err.c_str(), out.c_str()},
        80, 25, {});
    EXPECT_TRUE(Exited(run.Finish(), c.code)) << c.mode;
    EXPECT_EQ(FileText(out), c.out) << c.mode;
    EXPECT_EQ(FileText(err), c.err) << c.mode;
  }
  unlink(out.c_str());
  unlink(err.c_str());
  rmdir(dir);
}

TEST(TerminalRestore, OtherExceptionsRestoreFirstAndPassThrough) {
  PtyRun run("throw");
  ASSERT_TRUE(Exited(run.Finish(), 42));
  ExpectRestored(run);
}

// The probe at work gets sig: it ends by that signal, the terminal restored.
void ExpectEndedBy(int sig, Inherited inherited = {}) {
  PtyRun run("keys", 80, 25, std::move(inherited));
  ASSERT_TRUE(run.ReadUntil("probe running"));
  kill(run.pid, sig);
  ASSERT_TRUE(KilledBy(run.Finish(), sig));
  ExpectRestored(run);
}

class SignalRestore : public testing::TestWithParam<int> {};

TEST_P(SignalRestore, RestoresAndEndsByTheSignal) {
  ExpectEndedBy(GetParam());
}

std::string SignalName(const testing::TestParamInfo<int>& info) {
  if (info.param == SIGRTMIN) return "RTMIN";
  if (info.param == SIGRTMAX) return "RTMAX";
  return sigabbrev_np(info.param);
}

// Every signal whose default action ends the process, the first and last real-time ones for
// all of theirs.
INSTANTIATE_TEST_SUITE_P(Signals, SignalRestore,
                         testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE,
                                         SIGILL, SIGABRT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                                         SIGPROF, SIGXCPU, SIGXFSZ, SIGSYS, SIGTRAP, SIGPWR,
                                         SIGSTKFLT, SIGPIPE, SIGIO, SIGRTMIN, SIGRTMAX),
                         SignalName);

class BlockedAtStart : public testing::TestWithParam<int> {};

TEST_P(BlockedAtStart, EndingSignalRestoresAndEndsAllTheSame) {
  ExpectEndedBy(GetParam(), {.blocked = ReliedOnSignals});
}

INSTANTIATE_TEST_SUITE_P(Signals, BlockedAtStart, testing::Values(SIGHUP, SIGTERM), SignalName);

// The program's end, or nothing after timeoutMs.
std::optional<int> AwaitEnd(pid_t pid, int timeoutMs) {
  for (long long end = NowMs() + timeoutMs; NowMs() < end;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    usleep(10000);
  }
  return std::nullopt;
}

TEST(BlockedAtStart, ATerminalThatClosesEndsTheProgramByItsHangUp) {
  PtyRun run("keys", 80, 25, {.blocked = ReliedOnSignals});
  ASSERT_TRUE(run.ReadUntil("probe running"));
  close(run.master);
  run.master = -1;
  std::optional<int> status = AwaitEnd(run.pid, 5000);
  ASSERT_TRUE(status.has_value()) << "still running after its terminal closed";
  run.reaped = true;
  ASSERT_TRUE(KilledBy(*status, SIGHUP));
}

// nohup, or a job a script starts in the background: the signals it was given ignored do not
// end it.
TEST(TerminalRestore, SignalsIgnoredAtStartStayIgnored) {
  PtyRun run("keys", 80, 25, {.ignored = {SIGHUP, SIGINT, SIGUSR1}});
  ASSERT_TRUE(run.ReadUntil("probe running"));
  for (int sig : {SIGHUP, SIGINT, SIGUSR1}) kill(run.pid, sig);
  run.Send("7q");
  ASSERT_TRUE(Exited(run.Finish(), 0));
  EXPECT_NE(run.output.find("55 "), std::string::npos);
  ExpectRestored(run);
}

class CrashRestore : public testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(CrashRestore, RestoresAndEndsByTheSignal) {
  PtyRun run(GetParam().first);
  ASSERT_TRUE(KilledBy(run.Finish(), GetParam().second));
  ExpectRestored(run);
}

INSTANTIATE_TEST_SUITE_P(Crashes, CrashRestore,
                         testing::Values(std::pair{"segv", SIGSEGV}, std::pair{"abort", SIGABRT}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST(TerminalRestore, InputNotYetReadIsDiscarded) {
  // Mouse reports still queued when the program ends must not reach the shell.
  PtyRun run("keys");
  ASSERT_GE(run.HoldSlave(), 0);
  ASSERT_TRUE(run.ReadUntil("probe running"));
  kill(run.pid, SIGSTOP);
  int status = 0;
  ASSERT_EQ(waitpid(run.pid, &status, WUNTRACED), run.pid);
  run.Send("\x1b[<35;10;10M\x1b[<35;11;10M");
  kill(run.pid, SIGTERM);  // pending until the program runs again, and handled first
  kill(run.pid, SIGCONT);
  ASSERT_TRUE(KilledBy(run.Finish(), SIGTERM));
  ExpectRestored(run);
  EXPECT_EQ(run.UnreadInput(), 0);
}

// The resize and continue tests, as started by an ordinary parent and by one that blocked the
// signals the back end relies on.
class AsInherited : public testing::TestWithParam<bool> {
 protected:
  Inherited Given() const { return GetParam() ? Inherited{ReliedOnSignals} : Inherited{}; }
};
std::string InheritedName(const testing::TestParamInfo<bool>& info) {
  return info.param ? "ReliedOnSignalsBlocked" : "Unblocked";
}

TEST_P(AsInherited, StopGivesTheTerminalBackAndContinueTakesItAgain) {
  PtyRun run("keys", 80, 25, Given());
  ASSERT_TRUE(run.ReadUntil("probe running"));
  kill(run.pid, SIGTSTP);
  int status = 0;
  ASSERT_EQ(waitpid(run.pid, &status, WUNTRACED), run.pid);
  ASSERT_TRUE(WIFSTOPPED(status));
  ASSERT_TRUE(run.ReadUntil("\x1b[?1049l"));
  EXPECT_TRUE(SameSettings(run.Current(), run.settings));

  std::size_t mark = run.output.size();
  kill(run.pid, SIGCONT);
  ASSERT_TRUE(run.ReadUntil("probe running", mark));  // the whole screen drawn again
  EXPECT_TRUE(run.vt.altScreen);
  EXPECT_EQ(run.Current().c_lflag & (ICANON | ECHO), 0u);
  run.Send("q");
  ASSERT_TRUE(Exited(run.Finish(), 0));
  ExpectRestored(run);
}

// An interactive shell with job control, prompt "$ ", nothing of the user's.
const Inherited ShellEnv = {.environment = {{"PS1", "$ "}, {"HISTFILE", "/dev/null"}}};

// The probe as a job of that shell.
class JobControl : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(shell.ReadUntil("$ ")); }
  // Starts the probe as a background job (after the shell command prelude).
  void StartInBackground(const std::string& prelude = "") {
    std::size_t mark = shell.output.size();
    shell.Send(prelude + TERMINAL_PROBE " keys &\n");
    ASSERT_TRUE(shell.ReadUntil("$ ", mark));
    std::size_t job = shell.output.find("[1] ", mark);
    ASSERT_NE(job, std::string::npos);
    probe = std::atoi(shell.output.c_str() + job + 4);
    ASSERT_GT(probe, 0);
  }
  void TearDown() override {
    if (probe > 0) kill(probe, SIGKILL);
  }

  // Whether the probe is stopped, once it is or 5 s have passed.
  bool AwaitStopped() {
    for (long long end = NowMs() + 5000; NowMs() < end; usleep(10000)) {
      if (ProbeState() == 'T') return true;
    }
    return false;
  }
  char ProbeState() const {
    std::ifstream stat("/proc/" + std::to_string(probe) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::size_t name = line.rfind(')');
    return name == std::string::npos || name + 2 >= line.size() ? '?' : line[name + 2];
  }
  // Whether the probe drew anything (or took the screen) since position from.
  bool DrewSince(std::size_t from) const {
    return shell.output.find("\x1b[?1049h", from) != std::string::npos ||
           shell.output.find("probe running", from) != std::string::npos;
  }
  // fg: the probe takes the terminal, in raw mode, and draws its whole screen anew.
  void BringToForeground(std::u32string_view screen) {
    std::size_t mark = shell.output.size();
    shell.Send("fg\n");
    ASSERT_TRUE(shell.ReadUntil("\x1b[?1049h", mark));
    ASSERT_TRUE(shell.ReadUntilRow(1, screen));
    EXPECT_TRUE(shell.vt.altScreen);
    EXPECT_NE(shell.vt.mouse, 0);
    EXPECT_EQ(shell.Current().c_lflag & (ICANON | ECHO), 0u);
  }
  // q ends the probe, with status 0, and the shell has the terminal back as it was.
  void Quit() {
    std::size_t mark = shell.output.size();
    shell.Send("q");
    ASSERT_TRUE(shell.ReadUntil("$ ", mark));
    probe = -1;
    EXPECT_FALSE(shell.vt.altScreen);
    EXPECT_EQ(shell.vt.mouse, 0);
    mark = shell.output.size();
    shell.Send("echo status $?\n");
    EXPECT_TRUE(shell.ReadUntil("status 0", mark));
  }

  PtyRun shell{{"/bin/bash", "--norc", "--noprofile", "-i"}, 80, 25, ShellEnv};
  pid_t probe = -1;
};

TEST_F(JobControl, AJobStartedInTheBackgroundWaitsUntilBroughtToTheForeground) {
  std::size_t started = shell.output.size();
  ASSERT_NO_FATAL_FAILURE(StartInBackground());
  ASSERT_TRUE(AwaitStopped());
  EXPECT_FALSE(DrewSince(started));
  EXPECT_FALSE(shell.vt.altScreen);
  BringToForeground(U"probe running");
  shell.Send("\x1bOP7");  // F1 and 7, read in raw mode
  ASSERT_TRUE(shell.ReadUntilRow(1, U"probe running 0,59 55 "));
  Quit();
}

// With SIGTTOU ignored nothing stops it: it waits, running, for the terminal.
TEST_F(JobControl, AJobThatCannotBeStoppedWaitsAllTheSame) {
  std::size_t started = shell.output.size();
  ASSERT_NO_FATAL_FAILURE(StartInBackground("trap '' TTOU; "));
  usleep(300000);
  EXPECT_NE(ProbeState(), 'T');
  shell.Send("echo check$((1 + 1))\n");
  ASSERT_TRUE(shell.ReadUntil("check2", started));
  EXPECT_FALSE(DrewSince(started));
  BringToForeground(U"probe running");
  shell.Send("7");
  ASSERT_TRUE(shell.ReadUntilRow(1, U"probe running 55 "));
  Quit();
}

TEST_F(JobControl, StoppedThenContinuedInTheBackgroundItLeavesTheTerminalAlone) {
  ASSERT_NO_FATAL_FAILURE(StartInBackground());
  ASSERT_TRUE(AwaitStopped());
  BringToForeground(U"probe running");
  shell.Send("7");
  ASSERT_TRUE(shell.ReadUntilRow(1, U"probe running 55 "));

  std::size_t mark = shell.output.size();
  kill(probe, SIGTSTP);
  ASSERT_TRUE(AwaitStopped());
  ASSERT_TRUE(shell.ReadUntil("$ ", mark));
  EXPECT_FALSE(shell.vt.altScreen);
  EXPECT_EQ(shell.vt.mouse, 0);

  mark = shell.output.size();
  shell.Send("bg\n");
  ASSERT_TRUE(shell.ReadUntil("$ ", mark));
  ASSERT_TRUE(AwaitStopped());  // continued, and stopped again as it went for the terminal
  // Stopped, it writes no more: once the shell's answer is in, all it wrote is.
  shell.Send("echo check$((1 + 1))\n");
  ASSERT_TRUE(shell.ReadUntil("check2", mark));
  EXPECT_FALSE(DrewSince(mark));
  EXPECT_FALSE(shell.vt.altScreen);

  BringToForeground(U"probe running 55 ");
  Quit();
}

TEST(TerminalKeys, ArriveAsTheProgramsKeyCodes) {
  PtyRun run("keys");
  ASSERT_TRUE(run.ReadUntil("probe running"));
  // F1, e acute (typed as its base letter e), Ctrl-Right, Backspace 127, Alt-D, then a lone
  // Esc told apart by its timeout.
  run.Send(
      "\x1bOP\xc3\xa9\x1b[1;5C\x7f\x1b"
      "d");
  ASSERT_TRUE(run.ReadUntilRow(1, U"probe running 0,59 101 0,116 8 0,32 "));
  run.Send("\x1b");
  EXPECT_TRUE(run.ReadUntilRow(1, U"probe running 0,59 101 0,116 8 0,32 27 "));
  run.Send("q");
  ASSERT_TRUE(Exited(run.Finish(), 0));
}

TEST(TerminalKeys, TypedDuringADelayWaitInTheKeyboardBuffer) {
  PtyRun run("delay");
  ASSERT_TRUE(run.ReadUntil("probe running"));
  run.Send("ab");
  ASSERT_TRUE(run.ReadUntilRow(1, U"probe running keys waiting 97 98 "));
  run.Send("q");
  ASSERT_TRUE(Exited(run.Finish(), 0));
}

// More input than one read takes, waiting while the program works: a read ends just after the
// ESC of a Down arrow (the terminal's input buffer holds 4095 bytes), and the program goes on
// working for longer than any sequence is waited for before it reads the rest. The arrow is
// still one key, however the reads cut it.
TEST(TerminalKeys, ASequenceCutByAFullReadIsOneKey) {
  PtyRun run("busy");
  ASSERT_TRUE(run.ReadUntil("busy"));
  std::string input = "xx";
  for (int i = 0; i < 1365; ++i) input += "\x1b[B";
  run.Send(input + "q");
  ASSERT_TRUE(run.ReadUntilRow(2, U"0,80*1365 120*2 "));
  run.Send("q");
  ASSERT_TRUE(Exited(run.Finish(), 0));
}

TEST(TerminalMouse, ReportsMoveThePointerAndSetTheButtons) {
  PtyRun run("mouse");
  ASSERT_TRUE(run.ReadUntilRow(2, U"B0 X320 Y100"));  // where the driver puts it at power-on
  // The first report only says where the pointer is; the next moves it by the difference.
  run.Send("\x1b[<35;10;5M\x1b[<35;12;8M");
  ASSERT_TRUE(run.ReadUntilRow(2, U"B0 X336 Y124"));
  run.Send("\x1b[<0;12;8M");
  ASSERT_TRUE(run.ReadUntilRow(2, U"B1 X336 Y124"));
  run.Send("\x1b[<2;12;8M\x1b[<0;12;8m");
  ASSERT_TRUE(run.ReadUntilRow(2, U"B2 X336 Y124"));
  run.Send("\x1b[<2;12;8m\x1b[<65;12;8M");  // release, then the wheel: three rows down
  ASSERT_TRUE(run.ReadUntilRow(2, U"B0 X336 Y148"));
  run.Send("q");
  ASSERT_TRUE(Exited(run.Finish(), 0));
}

TEST_P(AsInherited, TooSmallShowsANoticeThenTheWholeScreen) {
  PtyRun run("keys", 60, 20, Given());
  ASSERT_TRUE(run.ReadUntil("Terminal too small"));
  EXPECT_EQ(run.output.find("probe running"), std::string::npos);
  std::size_t mark = run.output.size();
  winsize size{25, 80, 0, 0};
  run.vt.Resize(25, 80);
  ASSERT_EQ(ioctl(run.master, TIOCSWINSZ, &size), 0);  // the program gets SIGWINCH
  ASSERT_TRUE(run.ReadUntil("probe running", mark));
  EXPECT_EQ(run.vt.Row(1).substr(0, 14), U"probe running ");
  EXPECT_EQ(run.vt.Row(2).substr(0, 18), U"                  ");
  run.Send("q");
  ASSERT_TRUE(Exited(run.Finish(), 0));
}

INSTANTIATE_TEST_SUITE_P(Starts, AsInherited, testing::Bool(), InheritedName);

// vrkdemo | true: the exit lines meet a closed pipe, and the program's own status stands.
class ClosedOutput : public testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(ClosedOutput, EndsWithTheProgramsOwnStatus) {
  PtyRun run(GetParam().first, 80, 25, {.closedOutput = true});
  ASSERT_TRUE(Exited(run.Finish(), GetParam().second));
  ExpectRestored(run);
}

INSTANTIATE_TEST_SUITE_P(Ends, ClosedOutput,
                         testing::Values(std::pair{"quit", 0}, std::pair{"halt", 1}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST(TerminalMissing, NoControllingTerminalIsStatusTwoWithOneLine) {
  int errors[2];
  ASSERT_EQ(pipe(errors), 0);
  pid_t pid = fork();
  if (pid == 0) {
    setsid();  // a new session has no controlling terminal
    dup2(errors[1], STDERR_FILENO);
    execl(TERMINAL_PROBE, TERMINAL_PROBE, "quit", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(errors[1]);
  std::string message;
  char buffer[512];
  for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  close(errors[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(Exited(status, 2));
  EXPECT_NE(message.find("no controlling terminal"), std::string::npos) << message;
  EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
}

}  // namespace
