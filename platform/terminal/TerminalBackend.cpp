#include "TerminalBackend.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <vrk/platform/ScreenGeometry.h>

#include "JobControl.h"
#include "WriteAll.h"

namespace Platform::Terminal {

namespace {

long long NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

void SleepMs(int ms) {
  timespec t{ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&t, nullptr);
}

}  // namespace

TerminalBackend::TerminalBackend(TtySession& tty, TerminalOutput::ColorDepth depth,
                                 bool backColorErase, TerminalInput::KeyDecoder decoder,
                                 const TerminalOutput::Charset& charset)
    : tty_(tty), renderer_(depth, backColorErase, charset), decoder_(std::move(decoder)) {
  CheckSize();
}

void TerminalBackend::Show(const Frame& frame) {
  std::copy(frame.video.begin(), frame.video.end(), video_.begin());
  cursor_ = frame.cursor;
  Service();
  Draw();
}

// The frame in one write, unless the notice of a too small terminal stands in for it.
void TerminalBackend::Draw() {
  if (tooSmall_) return;
  frame_.clear();
  renderer_.Render(video_, cursor_, frame_);
  if (!frame_.empty()) Send(frame_);
}

void TerminalBackend::Await(int timeoutMs, Input& input) {
  Service();
  Pump(timeoutMs, input);
  Service();
}

void TerminalBackend::Tone(int) {
  Send("\a");
}

// Acts on what the signal handlers noted: a resumed process takes the terminal back, and a
// resized one is measured again; either way the whole screen is drawn anew.
void TerminalBackend::Service() {
  bool redraw = false;
  if (tty_.TakeResumed()) {
    tty_.Enter();
    redraw = true;
  }
  if (tty_.TakeResized()) redraw = true;
  if (!redraw) return;
  CheckSize();
  Draw();
}

void TerminalBackend::CheckSize() {
  winsize size{};
  bool known = ioctl(tty_.Fd(), TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0;
  renderer_.Invalidate();
  tooSmall_ = known && (size.ws_col < ScreenColumns || size.ws_row < ScreenRows);
  if (!tooSmall_) return;
  std::string notice("Terminal too small: ");
  notice.append(std::to_string(size.ws_col)).append("x").append(std::to_string(size.ws_row));
  notice.append(", needs 80x25");
  notice.resize(std::min<std::size_t>(notice.size(), size.ws_col));
  Send(std::string("\x1b[0m\x1b[?25l\x1b[H\x1b[2J").append(notice));
}

// Waits up to timeoutMs (-1: without end) for input, less when an escape sequence is due to
// be settled, and delivers whatever it completes.
void TerminalBackend::Pump(int timeoutMs, Input& input) {
  long long deadline = decoder_.Deadline();
  if (deadline >= 0) {
    const long long settle = std::max(deadline - NowMs(), 0LL);
    timeoutMs = static_cast<int>(timeoutMs < 0 ? settle : std::min<long long>(settle, timeoutMs));
  }
  if (hungUp_) {
    // Nothing more will come (the hang-up is ignored): a wait without end sleeps a second at a
    // time, so that the program's own wait does not spin.
    SleepMs(timeoutMs < 0 ? 1000 : timeoutMs);
    return;
  }
  // The signal handlers' wake-up ends the wait too, so that a resize or a resume noted just
  // before it is acted on at once.
  pollfd p[2] = {{tty_.Fd(), POLLIN, 0}, {tty_.WakeFd(), POLLIN, 0}};
  if (poll(p, 2, timeoutMs) > 0) {
    if (p[1].revents != 0) tty_.DrainWake();
    if (p[0].revents != 0) Read(p[0].revents, input);
  }
  // Input still waiting belongs to the sequence before it: none is timed out until the
  // terminal has nothing more to read.
  if ((p[0].revents & POLLIN) == 0) decoder_.Expire(NowMs(), events_);
  Deliver(input);
}

void TerminalBackend::Read(short revents, Input& input) {
  char buffer[4096];
  ssize_t n = read(tty_.Fd(), buffer, sizeof buffer);
  if (n > 0) {
    decoder_.Feed({buffer, static_cast<std::size_t>(n)}, NowMs(), events_);
  } else if (n < 0 && errno == EIO && InBackground(tty_.Fd())) {
    // Refused to a job in the background (where SIGTTIN does not stop it): not a hang-up.
    tty_.Lost();
  } else if ((revents & (POLLHUP | POLLERR)) != 0 || (n < 0 && errno == EIO)) {
    // The terminal has gone: end as a hang-up does; if that is ignored, stop reading.
    hungUp_ = true;
    input.HangUp();
  }
}

void TerminalBackend::Deliver(Input& input) {
  using TerminalInput::InputEvent;
  for (const InputEvent& e : events_) {
    switch (e.kind) {
      case InputEvent::Key:
        input.Key(e.key);
        break;
      case InputEvent::MouseCell:
        input.MouseAtCell(e.column, e.row);
        break;
      case InputEvent::MouseButtons:
        input.MouseButtons(e.left, e.right);
        break;
      case InputEvent::MouseWheel:
        input.MouseWheel(e.notches);
        break;
    }
  }
  events_.clear();
}

// Nothing goes to a terminal that another job holds (continued in the background meanwhile):
// the screen is drawn whole once the terminal is taken again.
void TerminalBackend::Send(std::string_view bytes) {
  if (InBackground(tty_.Fd())) {
    tty_.Lost();
    return;
  }
  WriteAll(tty_.Fd(), bytes);
}

}  // namespace Platform::Terminal
