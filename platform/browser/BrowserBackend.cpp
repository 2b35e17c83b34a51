#include "BrowserBackend.h"

#include <algorithm>

#include "PageMessage.h"

namespace Platform::Browser {

namespace {

// The page's cue of a tone: 'T' and its frequency in hertz, 0 for silence.
std::string ToneMessage(int hz) {
  std::string out = "T";
  Put16(out, static_cast<unsigned>(std::clamp(hz, 0, 0xFFFF)));
  return out;
}

}  // namespace

BrowserBackend::BrowserBackend(Channel& channel) : channel_(channel) {
  channel_.Listen(
      [this](const std::function<void(std::string)>& send) {
        for (std::string& message : feed_.Greeting()) send(std::move(message));
        if (tone_ != 0) send(ToneMessage(tone_));
      },
      [this](std::span<const std::uint8_t> bytes, bool viewOnly) { Receive(bytes, viewOnly); });
}

BrowserBackend::~BrowserBackend() {
  channel_.Listen({}, {});
}

// A viewing tab's input, and a message no page sends, reach nothing.
void BrowserBackend::Receive(std::span<const std::uint8_t> bytes, bool viewOnly) {
  if (viewOnly) return;
  const std::optional<PageMessage> message = DecodePageMessage(bytes);
  if (!message) return;
  Deliver(*message);
  input_ = true;
  channel_.Wake();
}

void BrowserBackend::Present() {
  channel_.Service(0);
  const std::vector<std::string> changes = feed_.Update();
  for (const std::string& message : changes) channel_.Broadcast(message);
  if (!changes.empty()) {
    pacer_.Worked();
    channel_.Service(0);
  }
}

// A test after real work only looks; tests back to back wait as the pacer says, in the
// server's service, which input ends.
void BrowserBackend::AwaitInput() {
  input_ = false;
  const int wait = pacer_.Begin(PollPacer::Clock::now());
  channel_.Service(wait);
  pacer_.End(PollPacer::Clock::now(), input_);
}

void BrowserBackend::WaitUntil(Clock::time_point end) {
  for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now).count();
    channel_.Service(static_cast<int>(std::max<long long>(left, 1)));
  }
}

void BrowserBackend::Delay(int ms) {
  WaitUntil(Clock::now() + std::chrono::milliseconds(std::max(ms, 0)));
  pacer_.Stir();
}

// The page shows each frame as it comes; an animation's steps are paced as a VGA's retraces.
void BrowserBackend::Retrace() {
  Present();
  constexpr auto Frame = std::chrono::microseconds(1000000 / 70);
  const auto since = Clock::now().time_since_epoch();
  WaitUntil(Clock::time_point(since - since % Frame + Frame));
}

void BrowserBackend::Tone(int hz) {
  if (hz == tone_) return;
  tone_ = hz;
  channel_.Broadcast(ToneMessage(hz));
}

void BrowserBackend::End(int status, int timeoutMs) {
  Present();
  std::string message = "E";
  Put32(message, static_cast<std::uint32_t>(status));
  channel_.Broadcast(message);
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!channel_.Drained() && Clock::now() < end) channel_.Service(10);
}

}  // namespace Platform::Browser
