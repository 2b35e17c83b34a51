// The machine's back end on the controlling terminal: frames out, keys and mouse in.
#pragma once

#include <string>
#include <vector>

#include <vrk/platform/Machine.h>

#include "../PollPacer.h"
#include "KeyDecoder.h"
#include "Renderer.h"
#include "TtySession.h"

namespace Platform::Terminal {

class TerminalBackend : public Backend {
 public:
  // How long one step of an animation is shown, as a person sees it.
  static constexpr int RetraceMs = 5;
  // Rows the pointer moves for one notch of the mouse wheel.
  static constexpr int WheelRows = 3;

  TerminalBackend(TtySession& tty, TerminalOutput::ColorDepth depth, bool backColorErase,
                  TerminalInput::KeyDecoder decoder, const TerminalOutput::Charset& charset = {});

  void Present() override;
  void AwaitInput() override;
  void Delay(int ms) override;
  void Retrace() override;
  void Tone(int hz) override;
  void NoTone() override {}

  // Key-pressed tests that waited for input rather than answering at once.
  int Waits() const { return waits_; }

 private:
  void Service();
  void Draw();
  void CheckSize();
  bool Pump(int timeoutMs);  // true when it delivered input
  void Read(short revents);
  void Deliver();
  void Send(std::string_view bytes);

  TtySession& tty_;
  TerminalOutput::Renderer renderer_;
  TerminalInput::KeyDecoder decoder_;
  std::vector<TerminalInput::InputEvent> events_;
  PollPacer pacer_;
  int waits_ = 0;
  std::string frame_;
  bool tooSmall_ = false;
  bool hungUp_ = false;
};

}  // namespace Platform::Terminal
