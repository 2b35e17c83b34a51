// What a tab sends: keys by KeyboardEvent.code, typed or pasted text, and the mouse. The
// decoder takes any bytes a WebSocket frame may hold and never gives more than a message says.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include <vrk/platform/Backend.h>

namespace Platform::Browser {

// Modifier bits as the page sends them with a key.
constexpr std::uint8_t ShiftBit = 1, CtrlBit = 2, AltBit = 4, NumLockBit = 8;

// 'K' modifiers, code length, code, key: a key pressed, its KeyboardEvent.code and .key.
struct KeyMessage {
  std::uint8_t modifiers = 0;
  std::string code, key;
  bool operator==(const KeyMessage&) const = default;
};
// 'T' UTF-8 bytes: typed or pasted text.
struct TextMessage {
  std::string utf8;
  bool operator==(const TextMessage&) const = default;
};
// 'M' dx dy (signed 16-bit, little-endian) buttons: driver pixels moved under Pointer Lock and
// the buttons held (bit 0 left, bit 1 right).
struct MouseMessage {
  int dx = 0, dy = 0;
  bool left = false, right = false;
  bool operator==(const MouseMessage&) const = default;
};
// 'W' notches (signed byte): the wheel turned, positive away from the user.
struct WheelMessage {
  int notches = 0;
  bool operator==(const WheelMessage&) const = default;
};

using PageMessage = std::variant<KeyMessage, TextMessage, MouseMessage, WheelMessage>;

// The most a tab's message may hold: a paste is cut into pieces of this size by the page.
constexpr std::size_t MaxPageMessage = 4096;

// Empty for a message of no known kind, one cut short, one with bytes left over, or one over
// MaxPageMessage.
std::optional<PageMessage> DecodePageMessage(std::span<const std::uint8_t> bytes);

// Hands one message to the machine's input: keystrokes, typed text by the typed-text rule,
// motion, buttons and the wheel to the mouse driver.
void Deliver(const PageMessage& message, Input& input);

}  // namespace Platform::Browser
