// The browser page's messages under arbitrary bytes, cut into arbitrary frames: the decoder
// takes only whole messages of the kinds a page sends, and what they deliver is what a PC
// keyboard and mouse give: keystrokes the BIOS knows, typed text below 128, a pointer on the
// screen.
#include <vector>

#include <vrk/platform/Mouse.h>

#include "FuzzMachine.h"
#include "platform/MachineState.h"
#include "platform/browser/PageMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Platform::Browser;
  VrkFuzz::FuzzInput in(data, size);
  VrkFuzz::PowerOnMachine(in);
  Platform::MachineState& s = Platform::State();
  // Each frame's length comes first, then its bytes.
  while (!in.Empty()) {
    const std::size_t length = std::min<std::size_t>(in.Range(0, 600), in.Left());
    std::vector<std::uint8_t> frame;
    for (std::size_t i = 0; i < length; ++i) frame.push_back(in.Byte());
    const std::optional<PageMessage> message = DecodePageMessage(frame);
    if (!message) continue;
    VrkFuzz::Check(!frame.empty() && frame.size() <= MaxPageMessage,
                   "a message of no bytes, or of too many, decoded");
    if (const auto* text = std::get_if<TextMessage>(&*message))
      VrkFuzz::Check(text->utf8.size() == frame.size() - 1, "typed text lost or gained bytes");
    s.keys.clear();
    Platform::Input input;
    Deliver(*message, input);
    for (const Platform::KeyStroke& k : s.keys) {
      VrkFuzz::Check(k.ch != 0 || k.scan != 0, "a key with neither character nor scan code");
      VrkFuzz::Check(k.scan <= 0xA6, "a scan code no keyboard gives");
      if (std::holds_alternative<TextMessage>(*message))
        VrkFuzz::Check(k.ch != 0 && k.ch < 128, "typed text became a key code");
    }
    VrkFuzz::Check(s.mouseX >= 0 && s.mouseX <= Platform::MouseMaxX && s.mouseY >= 0 &&
                       s.mouseY <= Platform::MouseMaxY,
                   "the pointer left the screen");
  }
  return 0;
}
