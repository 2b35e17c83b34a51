// The machine's back end on the controlling terminal: frames out, keys and mouse in.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <vrk/platform/Machine.h>

#include "KeyDecoder.h"
#include "Renderer.h"
#include "TtySession.h"

namespace Platform::Terminal {

class TerminalBackend : public Backend {
 public:
  // How long one step of an animation is shown, as a person sees it.
  static constexpr int StepMs = 5;

  TerminalBackend(TtySession& tty, TerminalOutput::ColorDepth depth, bool backColorErase,
                  TerminalInput::KeyDecoder decoder, const TerminalOutput::Charset& charset = {});

  void Show(const Frame& frame) override;
  void Await(int timeoutMs, Input& input) override;
  int RetraceMs() const override { return StepMs; }
  void Tone(int hz) override;
  void NoTone() override {}

 private:
  void Service();
  void Draw();
  void CheckSize();
  void Pump(int timeoutMs, Input& input);
  void Read(short revents, Input& input);
  void Deliver(Input& input);
  void Send(std::string_view bytes);

  TtySession& tty_;
  TerminalOutput::Renderer renderer_;
  TerminalInput::KeyDecoder decoder_;
  std::vector<TerminalInput::InputEvent> events_;
  std::string frame_;
  std::array<std::uint8_t, VideoBytes> video_{};  // the last frame shown, drawn again at a resize
  CursorState cursor_;
  bool tooSmall_ = false;
  bool hungUp_ = false;
};

}  // namespace Platform::Terminal
