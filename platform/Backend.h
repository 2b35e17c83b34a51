// What a back end does for the machine, and the one way its input reaches the machine.
//
// A back end shows the screen, waits for input and makes the speaker's tone; it decides
// nothing else. The platform's presenter (platform/Presenter.h) does the deciding, once for
// every back end:
//
//   - when the program stops to wait (a key-pressed test, a key read, a delay, a retrace, the
//     program's end) it takes one snapshot of video memory and the cursor, compares it with the
//     last one and calls Show with the snapshot and the row spans that changed;
//   - it tells the back end of a mode set (ModeChanged) before the first frame in the new mode;
//   - it decides how long a key-pressed test may wait (none after real work by the program,
//     longer while the program only polls) and calls Await with that time, shortened to the
//     next change of blink or cursor where the back end draws them itself (FrameHz);
//   - where the program waits for input and nothing else (a key read, GetKey's loop) it calls
//     Resting, then Await with -1: the back end sleeps until input, or until that next blink;
//   - it runs delays and retraces on the real clock, unless the back end keeps virtual time.
//
// So a new back end implements Show, Await, Tone and NoTone, and FrameHz when it draws blink
// and the cursor itself. Everything it reads (keys, text, the mouse, a hang-up) it hands to the
// Input given to Await, and to nothing else. A back end that goes away leaves the machine
// without one.
//
// Running a program on it is RunOnDisplay's (platform/ProgramRun.h): power-on, the program's
// end, giving the display back and the exit lines. A back end linked into a program offers its
// display to VRK_DISPLAY by defining the function DisplayChoice.h declares weakly for it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include <vrk/platform/Keyboard.h>
#include <vrk/platform/ScreenGeometry.h>
#include <vrk/platform/Video.h>

namespace Platform {

// The adapter's blink, in frames of the back end's clock: blinking characters change every 16,
// the cursor every 8.
constexpr int CharacterBlinkFrames = 16;
constexpr int CursorBlinkFrames = 8;

// Columns first to last (1-based, both included) of one row whose cells changed.
struct RowSpan {
  int row, first, last;
  bool operator==(const RowSpan&) const = default;
};

// One frame as the presenter hands it over.
struct Frame {
  std::span<const std::uint8_t, VideoBytes> video;  // the snapshot of video memory
  CursorState cursor;
  std::uint8_t mode = 3;             // the BIOS video mode
  std::span<const RowSpan> changed;  // what changed since the last frame handed over
  bool cursorMoved = false;          // the cursor's place or shape changed since then
  long long tick = 0;                // the back end's frame clock (FrameHz) at this frame
  // Milliseconds from this frame to the next change of blink or cursor the back end draws, or
  // -1 when nothing on the screen blinks.
  int msToBlink = -1;
};

// The machine's input, as every back end delivers it.
class Input {
 public:
  void Key(KeyStroke key);
  // UTF-8 text typed on the host, by the keyboard's rule for text beyond ASCII (Keyboard.h);
  // broken sequences are dropped.
  void Text(std::string_view utf8);
  void Typed(char32_t character);
  // The pointer's cell as a terminal reports it (1-based), or a move in the driver's pixels.
  void MouseAtCell(int column, int row);
  void MouseBy(int dxPixels, int dyPixels);
  void MouseButtons(bool left, bool right);
  // Notches of the wheel, towards the user positive: the pointer moves WheelRows a notch.
  void MouseWheel(int notches);
  // The user has gone (the terminal hung up, the window was closed): ends the program as
  // SIGHUP does.
  void HangUp();

  static constexpr int WheelRows = 3;

  // Whether anything was delivered since the last Take.
  bool Take();

 private:
  bool delivered_ = false;
};

class Backend {
 public:
  virtual ~Backend();

  // Draw frame. Called at every wait of the program, with or without changes.
  virtual void Show(const Frame& frame) = 0;
  // Wait up to timeoutMs for input (0: only look; -1: until input arrives) and deliver what
  // comes to input. May return early, for input or for a reason of the back end's own.
  virtual void Await(int timeoutMs, Input& input) = 0;
  virtual void Tone(int hz) = 0;
  virtual void NoTone() = 0;

  // The frame rate of the blink and cursor this back end draws itself, and of its retrace;
  // 0 when the display blinks by itself (a terminal) or nothing is shown.
  virtual int FrameHz() const { return 0; }
  // How long one step of an animation is shown where the back end has no retrace of its own.
  virtual int RetraceMs() const { return 0; }
  // A back end on a clock of its own lets ms pass at once and returns true.
  virtual bool PassTime(int /*ms*/) { return false; }
  // The BIOS set a new video mode.
  virtual void ModeChanged(std::uint8_t /*mode*/) {}
  // The program waits for input and does nothing else until it comes (the Await that follows
  // ends only for input or blink): a back end lets go of what only a working program needs.
  virtual void Resting() {}
};

}  // namespace Platform
