// The terminal input decoder under arbitrary bytes arriving in arbitrary pieces and at
// arbitrary times: every key it gives is a keystroke a PC BIOS delivers, every mouse report
// lands on the screen, nothing is left pending once the timeout has passed, the pieces the
// bytes come in do not change what they mean, and a control string or a broken mouse report
// before them does not either.
#include <algorithm>
#include <string>
#include <vector>

#include "FuzzMachine.h"
#include "platform/terminal/KeyDecoder.h"

namespace {

using Platform::TerminalInput::InputEvent;
using Platform::TerminalInput::KeyDecoder;

KeyDecoder WithOwnStrings() {
  KeyDecoder d;
  d.AddKeyString("\x1bOP", {0, 59});      // F1 as the terminal's own key string
  d.AddKeyString("\x1b[11~", {0, 59});    // an older F1
  d.AddKeyString("\x1b[4~", {0, 79});     // End
  d.AddKeyString("\x1b[1;5D", {0, 115});  // Ctrl-Left
  return d;
}

void CheckEvent(const InputEvent& e) {
  using VrkFuzz::Check;
  std::string at = " (" + std::to_string(e.key.ch) + ", " + std::to_string(e.key.scan) + ", " +
                   std::to_string(e.column) + ", " + std::to_string(e.row) + ", " +
                   std::to_string(e.left) + ", " + std::to_string(e.right) + ", " +
                   std::to_string(e.notches) + ")";
  switch (e.kind) {
    case InputEvent::Key:
      Check(e.key.ch != 0 || e.key.scan != 0, "a key with neither character nor scan code" + at);
      // The BIOS's scan codes end at A6h (Alt-keypad Enter).
      Check(e.key.scan <= 0xA6, "a scan code no keyboard gives" + at);
      Check(e.key.ch != Platform::TerminalInput::PrefixKey || e.key.scan != 0,
            "the prefix key leaked as a key" + at);
      break;
    case InputEvent::MouseCell:
      Check(e.column >= 1 && e.column <= 80 && e.row >= 1 && e.row <= 25,
            "a mouse cell off the screen" + at);
      break;
    case InputEvent::MouseButtons:  // two flags: any pair is a state of the buttons
      break;
    case InputEvent::MouseWheel:
      Check(e.notches == -1 || e.notches == 1, "a wheel turn of neither notch" + at);
      break;
    default:
      VrkFuzz::Fail("an event of no known kind" + at);
  }
}

// Feeds the bytes in the given pieces, all at one moment, then lets the timeout pass.
std::vector<InputEvent> Decode(std::string_view bytes, const std::vector<std::size_t>& cuts) {
  KeyDecoder d = WithOwnStrings();
  std::vector<InputEvent> out;
  std::size_t from = 0;
  for (std::size_t cut : cuts) {
    d.Feed(bytes.substr(from, cut - from), 1000, out);
    from = cut;
  }
  d.Feed(bytes.substr(from), 1000, out);
  d.Expire(1000 + KeyDecoder::SequenceTimeoutMs, out);
  VrkFuzz::Check(d.Deadline() == -1, "bytes still pending after the timeout");
  return out;
}

// Whole and a byte at a time, the bytes decode as the ones they stand for.
void CheckReadAs(const std::string& bytes, std::string_view as, const std::string& what) {
  std::vector<std::size_t> everyByte;
  for (std::size_t i = 1; i < bytes.size(); ++i) everyByte.push_back(i);
  std::vector<InputEvent> expected = Decode(as, {});
  VrkFuzz::Check(Decode(bytes, {}) == expected, what + " changed the keys after it");
  VrkFuzz::Check(Decode(bytes, everyByte) == expected,
                 what + " changed the keys after it when it came a byte at a time");
}

// A control string before the bytes is dropped to its terminator, and an old-style mouse report
// with a byte below 32 is dropped from its bytes on: what follows either reads as it would alone.
void CheckDroppedBefore(std::string_view bytes, std::uint8_t mode) {
  static constexpr char Introducers[] = {']', 'P', '_', '^', 'X'};
  std::size_t split = std::min<std::size_t>(bytes.size(), mode);
  std::string body;
  for (char c : bytes.substr(0, split))
    if (c != '\x1b' && c != '\a') body += c;
  std::string_view after = bytes.substr(split);
  std::string string = std::string("\x1b") + Introducers[mode % 5] + body +
                       ((mode & 8) != 0 ? "\a" : "\x1b\\") + std::string(after);
  CheckReadAs(string, after, "a control string");

  std::string report(bytes.substr(0, 3));
  report.resize(3, ' ');
  report[mode % 3] = static_cast<char>(mode % 32);
  std::string rest = report + std::string(bytes.substr(std::min<std::size_t>(bytes.size(), 3)));
  CheckReadAs("\x1b[M" + rest, rest, "a broken mouse report");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VrkFuzz::FuzzInput in(data, size);
  std::uint8_t mode = in.Byte();
  std::string_view bytes = in.Rest();

  // Pieces and times from the bytes themselves: a piece ends after each byte whose low bits
  // say so, and arrives some milliseconds after the one before, Expire called in between.
  KeyDecoder timed = WithOwnStrings();
  std::vector<InputEvent> events;
  long long now = 0;
  std::size_t from = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (((static_cast<std::uint8_t>(bytes[i]) + mode) & 7) != 0 && i + 1 < bytes.size()) continue;
    timed.Feed(bytes.substr(from, i + 1 - from), now, events);
    from = i + 1;
    now += (mode >> 3) % 40;
    if (timed.Deadline() >= 0 && timed.Deadline() <= now) timed.Expire(now, events);
  }
  timed.Expire(now + KeyDecoder::SequenceTimeoutMs, events);
  VrkFuzz::Check(timed.Deadline() == -1, "bytes still pending after the timeout");
  for (const InputEvent& e : events) CheckEvent(e);

  // With no time passing, whole or byte by byte is the same input.
  std::vector<std::size_t> everyByte;
  for (std::size_t i = 1; i < bytes.size(); ++i) everyByte.push_back(i);
  std::vector<InputEvent> whole = Decode(bytes, {});
  for (const InputEvent& e : whole) CheckEvent(e);
  VrkFuzz::Check(Decode(bytes, everyByte) == whole,
                 "the same bytes decoded differently when they came one at a time");

  CheckDroppedBefore(bytes, mode);
  return 0;
}
