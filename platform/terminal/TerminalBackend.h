// The machine's back end on the controlling terminal: frames out, keys and mouse in.
#pragma once

#include <string>
#include <vector>

#include <vrk/platform/Machine.h>

#include "KeyDecoder.h"
#include "Renderer.h"
#include "TtySession.h"

namespace Platform::TerminalSetup {

class TerminalBackend : public Backend {
 public:
  // How long the key-pressed test waits on the terminal when no input is pending.
  static constexpr int PollMs = 8;
  static constexpr int IdlePollMs = 50;
  static constexpr int RetraceMs = 5;  // one animation step as a person sees it  // the longest
                                       // wait once a program has been idle
  // Rows the pointer moves for one notch of the mouse wheel.
  static constexpr int WheelRows = 3;

  TerminalBackend(TtySession& tty, TerminalOutput::ColorDepth depth, bool backColorErase,
                  TerminalInput::KeyDecoder decoder);

  void Present() override;
  void AwaitInput() override;
  void Delay(int ms) override;
  void Retrace() override;
  void Tone(int hz) override;
  void NoTone() override {}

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
  int quietPolls_ = 0;  // polls in a row that found no input and drew nothing
  std::string frame_;
  bool tooSmall_ = false;
  bool hungUp_ = false;
};

}  // namespace Platform::TerminalSetup
