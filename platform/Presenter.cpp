#include "Presenter.h"

#include <algorithm>
#include <stdexcept>

#include "MachineState.h"

namespace Platform {

namespace {

bool CursorShows(const CursorState& c) {
  return c.shape() != CursorState::Hidden && c.column >= 1 && c.column <= ScreenColumns &&
         c.row >= 1 && c.row <= ScreenRows;
}

bool AnythingBlinks(std::span<const std::uint8_t, VideoBytes> video) {
  for (int i = 1; i < VideoBytes; i += CellBytes)
    if (video[i] & 0x80) return true;
  return false;
}

bool SameCursor(const CursorState& a, const CursorState& b) {
  return a.column == b.column && a.row == b.row && a.top == b.top && a.bottom == b.bottom;
}

}  // namespace

Presenter& ThePresenter() {
  return State().presenter;
}

void Presenter::Attach(Backend* backend) {
  *this = Presenter{};
  backend_ = backend;
  start_ = Clock::now();
}

void Presenter::Detach(const Backend* backend) {
  if (backend_ == backend) backend_ = nullptr;
}

Backend& Presenter::Current() const {
  if (!backend_) throw std::logic_error("the machine is not powered on");
  return *backend_;
}

long long Presenter::TickNow() const {
  const int hz = backend_ ? backend_->FrameHz() : 0;
  const auto since = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_);
  return hz > 0 ? since.count() * hz / 1000000 : 0;
}

// Milliseconds from now until the frame clock reaches tick (0 when it has, or when the back end
// keeps no frame clock).
int Presenter::MsUntil(long long tick) const {
  const int hz = Current().FrameHz();
  if (hz <= 0) return 0;
  const auto at = start_ + std::chrono::microseconds(tick * 1000000 / hz);
  const auto left = std::chrono::duration_cast<std::chrono::microseconds>(at - Clock::now());
  return left.count() > 0 ? static_cast<int>((left.count() + 999) / 1000) : 0;
}

// The next change of what the back end draws of blink: the cursor's every 8 frames where it
// shows, else the characters' every 16 where any blinks; -1 when nothing does.
int Presenter::MsToBlink(long long tick) const {
  if (Current().FrameHz() <= 0) return -1;
  int period = 0;
  if (CursorShows(cursor_))
    period = CursorBlinkFrames;
  else if (AnythingBlinks(video_))
    period = CharacterBlinkFrames;
  if (period == 0) return -1;
  return MsUntil((tick / period + 1) * period);
}

// One snapshot, compared with the last: the rows' changed spans, the cursor and the mode.
void Presenter::TakeSnapshot() {
  const MachineState& s = State();
  changed_.clear();
  for (int row = 1; row <= ScreenRows; ++row) {
    const int base = CellOffset(1, row);
    int first = 0, last = 0;
    for (int column = 1; column <= ScreenColumns; ++column) {
      const int at = base + (column - 1) * CellBytes;
      if (!first_ && s.video[at] == video_[at] && s.video[at + 1] == video_[at + 1]) continue;
      if (first == 0) first = column;
      last = column;
    }
    if (first != 0) changed_.push_back({row, first, last});
  }
  std::copy(s.video.begin(), s.video.end(), video_.begin());
  const CursorState cursor = Cursor();
  cursorMoved_ = first_ || !SameCursor(cursor, cursor_);
  cursor_ = cursor;
  if (first_ || s.mode != mode_) {
    mode_ = s.mode;
    Current().ModeChanged(mode_);
  }
  first_ = false;
}

void Presenter::Show(long long tick) {
  Backend& backend = Current();
  TakeSnapshot();
  // However short the program's step, a changed screen was work: the next test looks only.
  if (!changed_.empty() || cursorMoved_) pacer_.Worked();
  Frame frame{video_, cursor_, mode_, changed_, cursorMoved_, tick, MsToBlink(tick)};
  backend.Show(frame);
}

void Presenter::Present() {
  Show(TickNow());
}

void Presenter::WaitFor(int timeoutMs) {
  Current().Await(timeoutMs, input_);
}

// The gap the pacer judges ends where the test begins: the frame the test shows first is the
// back end's work, not the program's.
void Presenter::Poll() {
  const Clock::time_point began = Clock::now();
  Present();
  int wait = pacer_.Begin(began);
  if (wait > 0) {
    ++waits_;
    const int blink = MsToBlink(TickNow());
    if (blink >= 0) wait = std::min(wait, blink);
  }
  input_.Take();
  WaitFor(wait);
  pacer_.End(Clock::now(), input_.Take());
}

void Presenter::AwaitInput() {
  Present();
  Current().Resting();
  input_.Take();
  WaitFor(MsToBlink(TickNow()));
  pacer_.Stir();
}

void Presenter::Delay(int ms) {
  Present();
  if (!Current().PassTime(ms)) {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(std::max(ms, 0));
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
      const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - now);
      int wait = static_cast<int>((left.count() + 999) / 1000);
      const int blink = MsToBlink(TickNow());
      if (blink >= 0) wait = std::min(wait, std::max(blink, 1));
      WaitFor(wait);
      Present();
    }
  }
  pacer_.Stir();
}

// Where the back end has a frame clock, the next frame starts with its next retrace; where it
// has none, each step of an animation is shown for a moment, so that a slide is seen as one.
void Presenter::Retrace() {
  Backend& backend = Current();
  if (backend.FrameHz() <= 0) {
    Present();
    if (backend.RetraceMs() > 0) Delay(backend.RetraceMs());
    return;
  }
  const long long next = TickNow() + 1;
  for (int left = MsUntil(next); left > 0; left = MsUntil(next)) WaitFor(left);
  Show(next);
}

}  // namespace Platform
