// The browser back end: the machine shown on every tab its channel reaches, and driven by the
// tabs that may type. The page draws and blinks by itself; this side sends what changed
// whenever the program waits, and waits in the server's own service.
#pragma once

#include <chrono>

#include <vrk/platform/Machine.h>

#include "Channel.h"
#include "ScreenFeed.h"
#include "platform/PollPacer.h"

namespace Platform::Browser {

class BrowserBackend : public Backend {
 public:
  using Clock = std::chrono::steady_clock;

  explicit BrowserBackend(Channel& channel);
  ~BrowserBackend() override;
  BrowserBackend(const BrowserBackend&) = delete;
  BrowserBackend& operator=(const BrowserBackend&) = delete;

  void Present() override;
  void AwaitInput() override;
  void Delay(int ms) override;
  void Retrace() override;
  void Tone(int hz) override;
  void NoTone() override { Tone(0); }

  // Tells every tab that the program ended with status, and lets that go out, for at most
  // timeoutMs.
  void End(int status, int timeoutMs);

 private:
  void WaitUntil(Clock::time_point end);
  void Receive(std::span<const std::uint8_t> bytes, bool viewOnly);

  Channel& channel_;
  ScreenFeed feed_;
  PollPacer pacer_;
  bool input_ = false;  // a tab's input reached the machine during the last service
  int tone_ = 0;
};

}  // namespace Platform::Browser
