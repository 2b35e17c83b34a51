// The presenter: the one part of the platform that decides when and what a back end shows and
// how long it waits (Backend.h says what is left to the back end).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include <vrk/platform/Backend.h>

#include "PollPacer.h"

namespace Platform {

class Presenter {
 public:
  using Clock = std::chrono::steady_clock;

  // At power-on: the back end to show on, or none; the clocks and the last frame start anew.
  void Attach(Backend* backend);
  void Detach(const Backend* backend);  // when that back end goes away
  bool Attached() const { return backend_ != nullptr; }
  // Throws std::logic_error when the machine is not powered on.
  Backend& Current() const;

  // The program waits: one snapshot goes to the back end.
  void Present();
  // A key-pressed test with nothing pending: present, then wait as the pacing rule allows.
  void Poll();
  // The program does nothing until input comes (a key read): present, then wait for input,
  // waking only when something on the screen blinks.
  void AwaitInput();
  // Let ms milliseconds pass, showing frames as blink changes and taking input.
  void Delay(int ms);
  // Wait for the next vertical retrace and show the frame that starts there.
  void Retrace();

  // The back end's frame clock (FrameHz) now.
  long long TickNow() const;
  // Key-pressed tests that waited rather than answering at once.
  int Waits() const { return waits_; }

 private:
  void Show(long long tick);
  void TakeSnapshot();
  int MsToBlink(long long tick) const;
  int MsUntil(long long tick) const;
  void WaitFor(int timeoutMs);

  Backend* backend_ = nullptr;
  Input input_;
  PollPacer pacer_;
  Clock::time_point start_{};
  std::array<std::uint8_t, VideoBytes> video_{};
  CursorState cursor_;
  std::uint8_t mode_ = 0;
  bool first_ = true;  // nothing shown yet: every row counts as changed
  bool cursorMoved_ = false;
  std::vector<RowSpan> changed_;
  int waits_ = 0;
};

// The machine's one presenter.
Presenter& ThePresenter();

}  // namespace Platform
