// The browser back end: the machine shown on every tab its channel reaches, and driven by the
// tabs that may type. The page draws, blinks and keeps its cursor by itself: this side sends
// each frame's changes and waits in the channel's own service.
#pragma once

#include <string>
#include <vector>

#include <vrk/platform/Backend.h>
#include <vrk/platform/Machine.h>

#include "Channel.h"
#include "ScreenFeed.h"

namespace Platform::Browser {

class BrowserBackend : public Backend {
 public:
  // Animations are paced as a VGA's 70 Hz retrace paces them.
  static constexpr int StepMs = 1000 / 70;

  BrowserBackend(Channel& channel, const MachineConfig& config);
  ~BrowserBackend() override;
  BrowserBackend(const BrowserBackend&) = delete;
  BrowserBackend& operator=(const BrowserBackend&) = delete;

  void Show(const Frame& frame) override;
  void Await(int timeoutMs, Input& input) override;
  void Tone(int hz) override;
  void NoTone() override { Tone(0); }
  int RetraceMs() const override { return StepMs; }

  // Tells every tab that the program ended with status, and lets that go out, for at most
  // timeoutMs.
  void End(int status, int timeoutMs);

 private:
  void Receive(std::span<const std::uint8_t> bytes, bool viewOnly);

  Channel& channel_;
  ScreenFeed feed_;
  Input* input_ = nullptr;         // while a wait is under way
  bool delivered_ = false;         // a tab's input reached it during this wait
  std::vector<std::string> held_;  // tabs' messages that came while none was
  int tone_ = 0;
};

}  // namespace Platform::Browser
