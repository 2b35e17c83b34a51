/*
 * Turns the machine's frames and tones into messages for the tabs, and the tabs' messages into
 * input for the machine. Await publishes its Input through input_ for the length of one wait.
 * Messages that arrive outside it, as while Show or End services the channel, queue in held_ and
 * are replayed in order at the next Await. The channel is held by reference and used again in the
 * destructor, so it must outlive this object.
 */
#include "BrowserBackend.h"

#include <algorithm>
#include <chrono>

#include "PageMessage.h"

namespace Platform::Browser {

namespace {

// The page's cue of a tone: 'T' and its frequency in hertz, 0 for silence.
std::string ToneMessage(int hz) {
  std::string out = "T";
  // The frequency has 16 bits in the message: 70000 goes out as 65535, and a negative value as 0,
  // silence.
  Put16(out, static_cast<unsigned>(std::clamp(hz, 0, 0xFFFF)));
  return out;
}

}  // namespace

BrowserBackend::BrowserBackend(Channel& channel, const MachineConfig& config)
    : channel_(channel), feed_(config) {
  channel_.Listen(
      [this](const std::function<void(std::string)>& send) {
        for (std::string& message : feed_.Greeting()) send(std::move(message));
        // Tone broadcasts only changes, so a tab that connects during a tone has to be told of it
        // here.
        if (tone_ != 0) send(ToneMessage(tone_));
      },
      [this](std::span<const std::uint8_t> bytes, bool viewOnly) { Receive(bytes, viewOnly); });
}

BrowserBackend::~BrowserBackend() {
  channel_.Listen({}, {});
}

// A viewing tab's input, and a message no page sends, reach nothing; what comes while the
// machine is not waiting is kept for its next wait.
void BrowserBackend::Receive(std::span<const std::uint8_t> bytes, bool viewOnly) {
  if (viewOnly) return;
  if (!input_) {
    held_.emplace_back(bytes.begin(), bytes.end());
    return;
  }
  const std::optional<PageMessage> message = DecodePageMessage(bytes);
  if (!message) return;
  Deliver(*message, *input_);
  delivered_ = true;
  channel_.Wake();
}

void BrowserBackend::Show(const Frame& frame) {
  for (const std::string& message : feed_.Update(frame)) channel_.Broadcast(message);
  channel_.Service(0);
}

void BrowserBackend::Await(int timeoutMs, Input& input) {
  input_ = &input;
  delivered_ = false;
  std::vector<std::string> held = std::move(held_);
  held_.clear();
  for (const std::string& bytes : held)
    Receive(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), false);
  // Input replayed from held_ ends a timed wait at once, but a timeout of 0 still services what is
  // ready. The endless wait below loops because Service can return without any input having been
  // delivered.
  if (timeoutMs >= 0 && (!delivered_ || timeoutMs == 0))
    channel_.Service(delivered_ ? 0 : timeoutMs);
  while (timeoutMs < 0 && !delivered_) channel_.Service(-1);
  input_ = nullptr;
}

void BrowserBackend::Tone(int hz) {
  if (hz == tone_) return;
  tone_ = hz;
  channel_.Broadcast(ToneMessage(hz));
}

void BrowserBackend::End(int status, int timeoutMs) {
  std::string message = "E";
  Put32(message, static_cast<std::uint32_t>(status));
  channel_.Broadcast(message);
  // Slices of 10 ms let Drained be tested again, so the wait ends soon after the last message has
  // gone.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!channel_.Drained() && std::chrono::steady_clock::now() < end) channel_.Service(10);
}

}  // namespace Platform::Browser
