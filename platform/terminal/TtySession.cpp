#include "TtySession.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "JobControl.h"
#include "WriteAll.h"

namespace Platform::Terminal {

const char RestoreSequence[] =
    "\x1b[0m\x1b[?1006l\x1b[?1003l\x1b[?1000l\x1b[0 q\x1b[?25h\x1b[?1049l";

namespace {

// How often a job in the background that nothing stops looks whether it is in the foreground.
constexpr int ForegroundCheckMs = 100;

constexpr char EnterSequence[] = "\x1b[?1049h\x1b[?1000h\x1b[?1003h\x1b[?1006h\x1b[?7h";

// What the signal handlers need, set before they are installed.
int ttyFd = -1;
termios savedMode{};
int wakeRead = -1, wakeWrite = -1;
volatile std::sig_atomic_t entered = 0;
volatile std::sig_atomic_t resumed = 0;
volatile std::sig_atomic_t resized = 0;

// Every signal whose default action ends the process, besides the real-time ones (which end
// it too): each restores the terminal first, then ends the process as it would have.
constexpr std::array EndingSignals = {SIGHUP,    SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,
                                      SIGBUS,    SIGFPE,    SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE,
                                      SIGALRM,   SIGSTKFLT, SIGIO,   SIGTERM, SIGXCPU, SIGXFSZ,
                                      SIGVTALRM, SIGPROF,   SIGPWR,  SIGSYS};
constexpr std::array NoticedSignals = {SIGTSTP, SIGCONT, SIGWINCH};
// What the back end cannot do without: a hang-up and a termination end it, a resize and a
// continue are drawn. A program started with them blocked has them unblocked while it runs.
constexpr std::array ReliedOnSignals = {SIGHUP, SIGTERM, SIGWINCH, SIGCONT};

std::array<struct sigaction, NSIG> previous{};

template <class Action>
void ForEachEndingSignal(Action action) {
  for (int sig : EndingSignals) action(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) action(sig);
}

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

void Wake() {
  int savedErrno = errno;
  char byte = 0;
  [[maybe_unused]] ssize_t n = write(wakeWrite, &byte, 1);  // a full pipe is awake already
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
  Wake();
}
void OnResize(int) {
  resized = 1;
  Wake();
}

void Install(int sig, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(sig, &action, &previous[sig]);
}

// A signal the program was started with ignored (nohup, a job of a script) stays ignored.
void InstallEnding(int sig) {
  sigaction(sig, nullptr, &previous[sig]);
  if (previous[sig].sa_handler != SIG_IGN) Install(sig, OnEndingSignal, SA_RESETHAND);
}

// Every signal but those the kernel stops a background job with, which must still stop it.
sigset_t AllButJobStops() {
  sigset_t set;
  sigfillset(&set);
  sigdelset(&set, SIGTTOU);
  sigdelset(&set, SIGTTIN);
  return set;
}

}  // namespace

TtySession::TtySession(int fd) : fd_(fd) {
  valid_ = tcgetattr(fd_, &saved_) == 0;
  if (!valid_) return;
  int wake[2];
  if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    valid_ = false;
    return;
  }
  wakeRead = wake[0];
  wakeWrite = wake[1];
  ttyFd = fd_;
  savedMode = saved_;
  InstallHandlers();
}

TtySession::~TtySession() {
  if (valid_) {
    Restore();
    RemoveHandlers();
    close(wakeRead);
    close(wakeWrite);
    wakeRead = wakeWrite = -1;
  }
  close(fd_);
}

void TtySession::InstallHandlers() {
  ForEachEndingSignal(InstallEnding);
  Install(SIGTSTP, OnStop, SA_RESTART);
  Install(SIGCONT, OnContinue, SA_RESTART);
  Install(SIGWINCH, OnResize, SA_RESTART);
  sigset_t reliedOn;
  sigemptyset(&reliedOn);
  for (int sig : ReliedOnSignals) sigaddset(&reliedOn, sig);
  sigprocmask(SIG_UNBLOCK, &reliedOn, &savedMask_);
}

// The handlers and the blocked signals as they were before.
void TtySession::RemoveHandlers() {
  ForEachEndingSignal([](int sig) { sigaction(sig, &previous[sig], nullptr); });
  for (int sig : NoticedSignals) sigaction(sig, &previous[sig], nullptr);
  sigset_t reblock;
  sigemptyset(&reblock);
  for (int sig : ReliedOnSignals)
    if (sigismember(&savedMask_, sig)) sigaddset(&reblock, sig);
  sigprocmask(SIG_BLOCK, &reblock, nullptr);
}

void TtySession::Enter() {
  while (InBackground(fd_)) {
    StopAsBackgroundJob();
    // Not stopped after all: wait for a continue, and look again now and then, as a shell's
    // fg sends no continue to a job that runs.
    if (InBackground(fd_)) {
      pollfd p[2] = {{fd_, 0, 0}, {wakeRead, POLLIN, 0}};  // a hang-up ends the wait too
      poll(p, 2, ForegroundCheckMs);
      DrainWake();
    }
  }
  // No handler may restore half-way through; a stop for the background still may.
  sigset_t handled = AllButJobStops(), old;
  sigprocmask(SIG_BLOCK, &handled, &old);
  resumed = 0;  // whatever stop came before, the terminal is taken anew here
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

void TtySession::Lost() {
  resumed = 1;
}

int TtySession::WakeFd() const {
  return wakeRead;
}

void TtySession::DrainWake() {
  char bytes[64];
  while (read(wakeRead, bytes, sizeof bytes) > 0) {
  }
}

}  // namespace Platform::Terminal
