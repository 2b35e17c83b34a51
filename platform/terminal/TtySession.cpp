#include "TtySession.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "WriteAll.h"

namespace Platform::TerminalSetup {

const char RestoreSequence[] =
    "\x1b[0m\x1b[?1006l\x1b[?1003l\x1b[?1000l\x1b[0 q\x1b[?25h\x1b[?1049l";

namespace {

constexpr char EnterSequence[] = "\x1b[?1049h\x1b[?1000h\x1b[?1003h\x1b[?1006h\x1b[?7h";

// What the signal handlers need, set before they are installed.
int ttyFd = -1;
termios savedMode{};
volatile std::sig_atomic_t entered = 0;
volatile std::sig_atomic_t resumed = 0;
volatile std::sig_atomic_t resized = 0;

constexpr std::array EndingSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                      SIGBUS,  SIGFPE, SIGILL, SIGABRT};
constexpr std::array NoticedSignals = {SIGTSTP, SIGCONT, SIGWINCH};
constexpr int HandledCount = EndingSignals.size() + NoticedSignals.size();
std::array<struct sigaction, HandledCount> previous{};

// Async-signal-safe: write(), tcflush() and tcsetattr() only.
void RestoreNow() {
  if (!entered) return;
  entered = 0;
  int savedErrno = errno;
  WriteAll(ttyFd, {RestoreSequence, sizeof RestoreSequence - 1});
  // Mouse reports not yet read would otherwise land on the shell's command line.
  tcflush(ttyFd, TCIFLUSH);
  tcsetattr(ttyFd, TCSANOW, &savedMode);
  errno = savedErrno;
}

// The handler was installed to run once (SA_RESETHAND): raising the signal again ends the
// process with the signal's own default action when the handler returns.
void OnEndingSignal(int sig) {
  RestoreNow();
  raise(sig);
}

void OnStop(int) {
  RestoreNow();
  raise(SIGSTOP);
}

void OnContinue(int) {
  resumed = 1;
}
void OnResize(int) {
  resized = 1;
}

void Install(int index, int sig, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(sig, &action, &previous[index]);
}

}  // namespace

TtySession::TtySession(int fd) : fd_(fd) {
  valid_ = tcgetattr(fd_, &saved_) == 0;
  if (!valid_) return;
  ttyFd = fd_;
  savedMode = saved_;
  InstallHandlers();
}

TtySession::~TtySession() {
  if (valid_) {
    Restore();
    RemoveHandlers();
  }
  close(fd_);
}

void TtySession::InstallHandlers() {
  int i = 0;
  for (int sig : EndingSignals) Install(i++, sig, OnEndingSignal, SA_RESETHAND);
  Install(i++, SIGTSTP, OnStop, SA_RESTART);
  Install(i++, SIGCONT, OnContinue, SA_RESTART);
  Install(i++, SIGWINCH, OnResize, SA_RESTART);
}

void TtySession::RemoveHandlers() {
  int i = 0;
  for (int sig : EndingSignals) sigaction(sig, &previous[i++], nullptr);
  for (int sig : NoticedSignals) sigaction(sig, &previous[i++], nullptr);
}

void TtySession::Enter() {
  sigset_t all, old;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &old);
  entered = 1;
  termios raw = saved_;
  raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~OPOST;
  raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag = (raw.c_cflag & ~(CSIZE | PARENB)) | CS8;
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  tcsetattr(fd_, TCSANOW, &raw);
  WriteAll(fd_, {EnterSequence, sizeof EnterSequence - 1});
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

void TtySession::Restore() {
  // Blocks the handlers meanwhile, so a signal cannot restore half-way through as well.
  sigset_t all, old;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &old);
  RestoreNow();
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

bool TtySession::TakeResumed() {
  bool was = resumed != 0;
  resumed = 0;
  return was;
}

bool TtySession::TakeResized() {
  bool was = resized != 0;
  resized = 0;
  return was;
}

}  // namespace Platform::TerminalSetup
