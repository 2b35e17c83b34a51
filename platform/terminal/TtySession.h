// The controlling terminal while the machine runs on it: raw mode, the alternate screen and
// mouse reporting, taken only as the terminal's foreground job and undone on every way out,
// signals included.
#pragma once

#include <signal.h>
#include <termios.h>

namespace Platform::Terminal {

// The bytes that undo what Enter sends: colours, mouse reporting, cursor shape and the
// alternate screen.
extern const char RestoreSequence[];

class TtySession {
 public:
  // Takes over fd (the controlling terminal, already open) and saves its settings. Only one
  // session runs at a time: the signal handlers restore through it.
  explicit TtySession(int fd);
  ~TtySession();
  TtySession(const TtySession&) = delete;
  TtySession& operator=(const TtySession&) = delete;

  bool Valid() const { return valid_; }  // the settings could be read: fd is a terminal
  int Fd() const { return fd_; }

  // Raw mode, the alternate screen and mouse reporting. A job in the background first waits
  // until it is the foreground one (it stops, as a job that touches its terminal does).
  void Enter();
  // The terminal as it was; does nothing if already restored.
  void Restore();

  // Whether the process was continued (after a stop) or the window resized since last asked.
  bool TakeResumed();
  bool TakeResized();
  // The terminal turned out to belong to another job (found on a read or a write in the
  // background): it is taken again as after a stop, once this process is in the foreground.
  void Lost();

  // Readable once a continue or a resize has been noted, so that a wait on the terminal that
  // watches it too ends at once; Drain empties it.
  int WakeFd() const;
  void DrainWake();

 private:
  void InstallHandlers();
  void RemoveHandlers();

  int fd_;
  bool valid_ = false;
  termios saved_{};
  sigset_t savedMask_{};
};

}  // namespace Platform::Terminal
