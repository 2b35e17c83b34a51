// Turns the bytes a terminal sends into BIOS keystrokes and mouse events. Pure: no terminal,
// no clock of its own; the caller passes the time in milliseconds.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <vrk/platform/Keyboard.h>

namespace Platform::TerminalInput {

struct InputEvent {
  enum Kind { Key, MouseCell, MouseButtons, MouseWheel } kind = Key;
  KeyStroke key{};
  int a = 0, b = 0;  // MouseCell: column, row; MouseButtons: left, right; MouseWheel: -1 up, 1 down
  bool operator==(const InputEvent& o) const {
    return kind == o.kind && key.ch == o.key.ch && key.scan == o.key.scan && a == o.a && b == o.b;
  }
};

// The key that stands in for Alt and the F-keys on terminals that lack them (Ctrl-]).
constexpr std::uint8_t PrefixKey = 29;

class KeyDecoder {
 public:
  // A lone ESC (or an unfinished sequence) is taken as typed once this long has passed.
  static constexpr int EscapeTimeoutMs = 25;

  // A key string of the terminal's own (from terminfo); it wins over the built-in table.
  void AddKeyString(std::string_view sequence, KeyStroke key);

  // Decodes bytes that arrived at nowMs, appending what they complete to out.
  void Feed(std::string_view bytes, long long nowMs, std::vector<InputEvent>& out);
  // Settles an unfinished sequence once its timeout has passed.
  void Expire(long long nowMs, std::vector<InputEvent>& out);
  // When Expire should next be called, or -1 when nothing waits.
  long long Deadline() const;

 private:
  enum class Step { Done, NeedMore };
  Step DecodeOne(bool final, std::size_t& used, std::vector<InputEvent>& out);
  void Decode(bool final, std::vector<InputEvent>& out);
  void Emit(KeyStroke key, std::vector<InputEvent>& out);
  void Mouse(int button, int column, int row, bool release, bool sgr, std::vector<InputEvent>& out);
  bool MatchOwnString(bool final, std::size_t& used, std::vector<InputEvent>& out, Step& step);

  std::string pending_;
  long long pendingSince_ = 0;
  bool prefix_ = false;  // the prefix key came and waits for its key
  bool left_ = false, right_ = false;
  std::map<std::string, KeyStroke, std::less<>> own_;
};

}  // namespace Platform::TerminalInput
