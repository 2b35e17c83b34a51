#include "PageMessage.h"

#include <string_view>

#include <vrk/platform/Cp437.h>

#include "PageKeys.h"

namespace Platform::Browser {

namespace {

// Reads a message's fields in order; any read past the end marks it short.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint8_t Byte() {
    if (at_ >= bytes_.size()) return short_ = true, 0;
    return bytes_[at_++];
  }
  int Int16() {
    const std::uint16_t low = Byte(), high = Byte();
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
  }
  std::string Bytes(std::size_t count) {
    if (count > bytes_.size() - at_) return short_ = true, std::string();
    std::string out(reinterpret_cast<const char*>(bytes_.data() + at_), count);
    at_ += count;
    return out;
  }
  std::string Rest() { return Bytes(bytes_.size() - at_); }
  // Every byte read, none missing.
  bool Whole() const { return !short_ && at_ == bytes_.size(); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool short_ = false;
};

std::optional<PageMessage> Decode(Reader& in, std::uint8_t kind) {
  switch (kind) {
    case 'K': {
      KeyMessage key;
      key.modifiers = in.Byte();
      key.code = in.Bytes(in.Byte());
      key.key = in.Rest();
      return key;
    }
    case 'T':
      return TextMessage{in.Rest()};
    case 'M': {
      MouseMessage mouse;
      mouse.dx = in.Int16();
      mouse.dy = in.Int16();
      const std::uint8_t buttons = in.Byte();
      mouse.left = (buttons & 1) != 0;
      mouse.right = (buttons & 2) != 0;
      return mouse;
    }
    case 'W':
      return WheelMessage{static_cast<std::int8_t>(in.Byte())};
    default:
      return std::nullopt;
  }
}

// A NUL would reach the buffer as a keystroke of neither character nor scan code: no key
// types one, so none is taken.
void Type(std::string_view text, Input& input) {
  while (!text.empty()) {
    const Utf8Char c = NextUtf8(text);
    if (c.state == Utf8Char::Whole && c.character != 0) input.Typed(c.character);
    text.remove_prefix(c.length);
  }
}

// A .key that names a character rather than a key ("a", "é", not "Shift" or "Dead").
bool OneCharacter(std::string_view key) {
  if (key.empty()) return false;
  const Utf8Char c = NextUtf8(key);
  return c.state == Utf8Char::Whole && c.length == key.size();
}

struct Deliverer {
  Input& input;
  // A key the BIOS has no stroke for types its character, unless Ctrl or Alt is held with it.
  void operator()(const KeyMessage& m) const {
    if (std::optional<KeyStroke> stroke = KeyOfCode(m.code, m.key, m.modifiers))
      input.Key(*stroke);
    else if ((m.modifiers & (CtrlBit | AltBit)) == 0 && OneCharacter(m.key))
      Type(m.key, input);
  }
  void operator()(const TextMessage& m) const { Type(m.utf8, input); }
  void operator()(const MouseMessage& m) const {
    if (m.dx != 0 || m.dy != 0) input.MouseBy(m.dx, m.dy);
    input.MouseButtons(m.left, m.right);
  }
  // The page counts notches away from the user; the machine's input, towards.
  void operator()(const WheelMessage& m) const { input.MouseWheel(-m.notches); }
};

}  // namespace

std::optional<PageMessage> DecodePageMessage(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > MaxPageMessage) return std::nullopt;
  Reader in(bytes.subspan(1));
  std::optional<PageMessage> message = Decode(in, bytes[0]);
  if (!message || !in.Whole()) return std::nullopt;
  return message;
}

void Deliver(const PageMessage& message, Input& input) {
  std::visit(Deliverer{input}, message);
}

}  // namespace Platform::Browser
