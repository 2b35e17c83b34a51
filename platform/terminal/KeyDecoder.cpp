#include "KeyDecoder.h"

#include <algorithm>
#include <optional>

#include <vrk/platform/Cp437.h>
#include <vrk/platform/ScreenGeometry.h>

#include "../BiosKeys.h"

namespace Platform::TerminalInput {

namespace {

constexpr char Esc = 0x1B;
constexpr std::size_t LongestSequence = 40;  // past this an unfinished sequence is noise
constexpr int LargestParameter = 9999;       // more than any key number, modifier or cell

// What one escape sequence means. An Invalid one ends before its length: the bytes from there
// on are input of their own. An Overlong one goes on up to its final byte, still to come.
struct Sequence {
  enum State { Incomplete, Complete, Invalid, Overlong } state = Incomplete;
  std::size_t length = 0;
  enum Meaning { Nothing, Named, Stroke, Mouse } meaning = Nothing;
  NamedKey named = NamedKey::Up;
  Modifiers mods;
  KeyStroke stroke;
  int button = 0, column = 0, row = 0;
  bool release = false, sgr = false;
};

Sequence Status(Sequence::State state, std::size_t length) {
  Sequence s;
  s.state = state;
  s.length = length;
  return s;
}

Sequence NamedAs(std::size_t length, NamedKey key, Modifiers mods = {}) {
  Sequence s = Status(Sequence::Complete, length);
  s.meaning = Sequence::Named;
  s.named = key;
  s.mods = mods;
  return s;
}

Sequence StrokeAs(std::size_t length, KeyStroke key) {
  Sequence s = Status(Sequence::Complete, length);
  s.meaning = Sequence::Stroke;
  s.stroke = key;
  return s;
}

Sequence Ignored(std::size_t length) {
  return Status(Sequence::Complete, length);
}

// Final letters shared by CSI and SS3 forms: xterm, VT220, screen/tmux, the Linux console.
std::optional<NamedKey> LetterKey(char final) {
  switch (final) {
    case 'A':
      return NamedKey::Up;
    case 'B':
      return NamedKey::Down;
    case 'C':
      return NamedKey::Right;
    case 'D':
      return NamedKey::Left;
    case 'H':
      return NamedKey::Home;
    case 'F':
      return NamedKey::End;
    case 'P':
      return NamedKey::F1;
    case 'Q':
      return NamedKey::F2;
    case 'R':
      return NamedKey::F3;
    case 'S':
      return NamedKey::F4;
    default:
      return std::nullopt;
  }
}

// rxvt's lower-case arrows: Shift with CSI, Ctrl with SS3.
std::optional<NamedKey> RxvtArrow(char final) {
  if (final < 'a' || final > 'd') return std::nullopt;
  return LetterKey(static_cast<char>(final - 'a' + 'A'));
}

// The numbered keys of "ESC [ n ~": VT220, xterm, rxvt, screen/tmux, the Linux console. rxvt
// and the Linux console send Shift-F3 to Shift-F10 as F13 to F20.
std::optional<Sequence> TildeKey(std::size_t length, int number, Modifiers mods) {
  static constexpr NamedKey Fs[] = {NamedKey::F1, NamedKey::F2, NamedKey::F3, NamedKey::F4,
                                    NamedKey::F5, NamedKey::F6, NamedKey::F7, NamedKey::F8,
                                    NamedKey::F9, NamedKey::F10};
  switch (number) {
    case 1:
    case 7:
      return NamedAs(length, NamedKey::Home, mods);
    case 2:
      return NamedAs(length, NamedKey::Ins, mods);
    case 3:
      return NamedAs(length, NamedKey::Del, mods);
    case 4:
    case 8:
      return NamedAs(length, NamedKey::End, mods);
    case 5:
      return NamedAs(length, NamedKey::PgUp, mods);
    case 6:
      return NamedAs(length, NamedKey::PgDn, mods);
    case 23:
      return NamedAs(length, NamedKey::F11, mods);
    case 24:
      return NamedAs(length, NamedKey::F12, mods);
    default:
      break;
  }
  if (number >= 11 && number <= 15) return NamedAs(length, Fs[number - 11], mods);
  if (number >= 17 && number <= 21) return NamedAs(length, Fs[number - 12], mods);
  static constexpr int Shifted[] = {25, 26, 28, 29, 31, 32, 33, 34};  // Shift-F3 .. Shift-F10
  for (int i = 0; i < 8; ++i) {
    if (Shifted[i] != number) continue;
    mods.shift = true;
    return NamedAs(length, Fs[i + 2], mods);
  }
  return std::nullopt;
}

bool IsParam(char c) {
  return (c >= '0' && c <= '9') || c == ';' || c == ':';
}

// The byte that ends a control sequence.
bool IsFinal(char c) {
  return c >= 0x40 && c <= 0x7E;
}

// Where a sequence that is no key ends: at its final byte, or, should an ESC come first, just
// before it (a terminal starts a new sequence there). None of its bytes are text.
Sequence Dropped(std::string_view s, std::size_t from) {
  while (from < s.size() && !IsFinal(s[from]) && s[from] != Esc) ++from;
  if (from == s.size()) return Status(Sequence::Incomplete, from);
  return s[from] == Esc ? Status(Sequence::Invalid, from) : Ignored(from + 1);
}

// A control sequence's bytes, ESC [ parameters intermediates final. The parameters are read
// as numbers only when they are digits and separators after an optional private marker.
struct ControlSequence {
  bool privateForm = false;
  std::string_view params, intermediates;
  char final = 0;
  bool wellFormed = false;
};

ControlSequence Split(std::string_view s, std::size_t finalAt) {
  ControlSequence c;
  std::size_t i = 2;
  c.privateForm = s[i] >= '<' && s[i] <= '?';  // replies and private forms
  if (c.privateForm) ++i;
  std::size_t paramsStart = i;
  while (i < finalAt && IsParam(s[i])) ++i;
  c.params = s.substr(paramsStart, i - paramsStart);
  std::size_t intermediatesStart = i;
  while (i < finalAt && s[i] >= 0x20 && s[i] <= 0x2F) ++i;
  c.intermediates = s.substr(intermediatesStart, i - intermediatesStart);
  c.final = s[finalAt];
  c.wellFormed = i == finalAt;
  return c;
}

// Numbers of a parameter string "1;5"; an empty field counts as 0, and one too large to be
// any key or cell as -1.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> out(1, 0);
  for (char c : params) {
    if (c == ';' || c == ':') {
      out.push_back(0);
    } else if (out.back() >= 0) {
      out.back() = out.back() * 10 + (c - '0');
      if (out.back() > LargestParameter) out.back() = -1;
    }
  }
  return out;
}

bool InRange(const std::vector<int>& numbers) {
  return std::none_of(numbers.begin(), numbers.end(), [](int n) { return n < 0; });
}

Sequence SgrMouse(std::size_t length, const ControlSequence& c) {  // ESC [ < b ; x ; y M|m
  std::vector<int> n = Numbers(c.params);
  if (n.size() != 3 || !InRange(n)) return Ignored(length);
  Sequence m = Status(Sequence::Complete, length);
  m.meaning = Sequence::Mouse;
  m.button = n[0];
  m.column = n[1];
  m.row = n[2];
  m.release = c.final == 'm';
  m.sgr = true;
  return m;
}

Sequence X10Mouse(std::string_view s) {  // ESC [ M b x y, each byte offset by 32
  if (s.size() < 6) return Status(Sequence::Incomplete, s.size());
  Sequence m = Status(Sequence::Complete, 6);
  m.meaning = Sequence::Mouse;
  m.button = static_cast<std::uint8_t>(s[3]) - 32;
  m.column = static_cast<std::uint8_t>(s[4]) - 32;
  m.row = static_cast<std::uint8_t>(s[5]) - 32;
  return m;
}

// The keys of a well-formed control sequence: the cursor and F-keys of xterm, VT220, rxvt,
// screen/tmux and the Linux console.
Sequence CsiKey(std::size_t length, const ControlSequence& c) {
  std::vector<int> n = Numbers(c.params);
  if (c.privateForm || !c.intermediates.empty() || !InRange(n)) return Ignored(length);
  Modifiers mods = ModifiersFromParameter(n.size() > 1 ? n[1] : 1);
  if (auto key = LetterKey(c.final)) return NamedAs(length, *key, mods);
  if (c.final == 'Z') {
    mods.shift = true;
    return NamedAs(length, NamedKey::Tab, mods);
  }
  if (auto key = RxvtArrow(c.final)) return NamedAs(length, *key, {.shift = true});
  // rxvt marks modifiers with the final byte: $ Shift, ^ Ctrl, @ Ctrl and Shift.
  if (c.final == '$') mods = {.shift = true};
  if (c.final == '^') mods = {.ctrl = true};
  if (c.final == '@') mods = {.shift = true, .ctrl = true};
  if (c.final == '~' || c.final == '$' || c.final == '^' || c.final == '@')
    if (auto key = TildeKey(length, n[0], mods)) return *key;
  return Ignored(length);
}

Sequence Csi(std::string_view s) {
  if (s.size() < 3) return Status(Sequence::Incomplete, s.size());
  if (s[2] == 'M') return X10Mouse(s);
  if (s[2] == '[') {  // the Linux console's F1 to F5: ESC [ [ A .. E
    if (s.size() < 4) return Status(Sequence::Incomplete, s.size());
    if (s[3] >= 'A' && s[3] <= 'E')
      return NamedAs(4, static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + s[3] - 'A'));
    return Status(Sequence::Invalid, 3);
  }
  std::size_t i = 2;
  // rxvt ends its Shift forms with $, which is an intermediate byte elsewhere.
  while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x3F && s[i] != '$') ++i;
  if (i == s.size()) return Status(Sequence::Incomplete, i);
  if (!IsFinal(s[i]) && s[i] != '$') return Dropped(s, i);
  ControlSequence c = Split(s, i);
  if (!c.wellFormed) return Ignored(i + 1);
  if (c.privateForm && s[2] == '<' && (c.final == 'M' || c.final == 'm')) return SgrMouse(i + 1, c);
  return CsiKey(i + 1, c);
}

// The keypad in application mode: ESC O j .. y, M, X.
std::optional<KeyStroke> KeypadKey(char final) {
  static constexpr std::string_view Keys = "*+,-./0123456789";
  if (final >= 'j' && final <= 'y') return Typed(static_cast<std::uint8_t>(Keys[final - 'j']));
  if (final == 'M') return Typed(13);
  if (final == 'X') return Typed('=');
  return std::nullopt;
}

Sequence Ss3(std::string_view s) {
  std::size_t i = 2;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;  // an old modifier form: ESC O 5 C
  if (i == s.size()) return Status(Sequence::Incomplete, i);
  char final = s[i];
  std::size_t length = i + 1;
  Modifiers mods = ModifiersFromParameter(i > 2 ? Numbers(s.substr(2, i - 2))[0] : 1);
  if (auto key = LetterKey(final)) return NamedAs(length, *key, mods);
  if (auto key = RxvtArrow(final)) return NamedAs(length, *key, {.ctrl = true});
  if (auto key = KeypadKey(final)) return StrokeAs(length, *key);
  if (final < 0x20 || final > 0x7E) return Status(Sequence::Invalid, i);
  return Ignored(length);
}

Sequence ParseOpened(std::string_view s) {
  return s[1] == '[' ? Csi(s) : Ss3(s);
}

// A sequence still open after LongestSequence bytes is noise however its bytes arrive: seen
// whole, it is given up at the byte where it would have been given up one byte at a time, and
// dropped from there up to its final byte.
Sequence ParseSequence(std::string_view s) {
  if (s.size() <= LongestSequence) return ParseOpened(s);
  Sequence head = ParseOpened(s.substr(0, LongestSequence + 1));
  if (head.state != Sequence::Incomplete) return head;
  Sequence rest = Dropped(s, LongestSequence + 1);
  return rest.state == Sequence::Incomplete ? Status(Sequence::Overlong, s.size()) : rest;
}

bool Introduces(char c) {
  return c == '[' || c == 'O';
}

KeyStroke Prefixed(KeyStroke key) {
  if (key.ch >= '1' && key.ch <= '9')
    return Extended(static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + key.ch - '1'));
  if (key.ch == '0') return Extended(NamedKey::F10);
  if (key.ch == 9) return Extended(NamedKey::Tab, {.shift = true});
  if (auto ctrl = CtrlOf(key)) return *ctrl;
  if (key.ch > 32 && key.ch < 127)
    if (auto alt = AltOf(key.ch)) return *alt;
  return key;
}

}  // namespace

void KeyDecoder::AddKeyString(std::string_view sequence, KeyStroke key) {
  if (sequence.size() >= 2 && sequence[0] == Esc) own_[std::string(sequence)] = key;
}

void KeyDecoder::Feed(std::string_view bytes, long long nowMs, std::vector<InputEvent>& out) {
  if (bytes.empty()) return;
  Expire(nowMs, out);  // what waited too long for these bytes is settled without them
  if (pending_.empty()) pendingSince_ = nowMs;
  lastInput_ = nowMs;
  pending_.append(bytes);
  std::size_t before = pending_.size();
  Decode(false, out);
  if (pending_.size() != before) pendingSince_ = nowMs;
}

void KeyDecoder::Expire(long long nowMs, std::vector<InputEvent>& out) {
  if (skipping_ && pending_.empty() && nowMs >= Deadline()) skipping_ = false;
  // What is left after settling one item arrived as early, so it is settled as well.
  while (!pending_.empty() && nowMs >= Deadline()) Decode(true, out);
}

long long KeyDecoder::Deadline() const {
  if (pending_.empty()) return skipping_ ? lastInput_ + SequenceTimeoutMs : -1;
  return SequenceOpened() ? lastInput_ + SequenceTimeoutMs : pendingSince_ + EscapeTimeoutMs;
}

// Whether the pending bytes open with ESC [ or ESC O (after a second ESC for Alt): a sequence
// whose rest may come in a later read.
bool KeyDecoder::SequenceOpened() const {
  std::size_t introducer = pending_.starts_with("\x1b\x1b") ? 2 : 1;
  return pending_[0] == Esc && pending_.size() > introducer && Introduces(pending_[introducer]);
}

// Decodes what it can; with final set, the first unfinished item is settled as it stands.
void KeyDecoder::Decode(bool final, std::vector<InputEvent>& out) {
  if (skipping_) SkipOverlong();
  while (!pending_.empty()) {
    Taken used = DecodeOne(final, out);
    if (!used) return;
    pending_.erase(0, std::max<std::size_t>(*used, 1));
    final = false;
  }
}

// Drops the rest of an overlong sequence, up to its final byte or the ESC that cuts it short.
void KeyDecoder::SkipOverlong() {
  auto end =
      std::find_if(pending_.begin(), pending_.end(), [](char c) { return IsFinal(c) || c == Esc; });
  if (end == pending_.end()) {
    pending_.clear();
    return;
  }
  skipping_ = false;
  pending_.erase(pending_.begin(), *end == Esc ? end : end + 1);
}

KeyDecoder::Taken KeyDecoder::DecodeOne(bool final, std::vector<InputEvent>& out) {
  auto lead = static_cast<std::uint8_t>(pending_[0]);
  if (lead == Esc) return DecodeEscape(final, out);
  if (lead >= 0x80) return DecodeUtf8(final, out);
  Emit(Typed(lead), out);
  return 1;
}

// ESC: one of the terminal's own key strings, a sequence, Alt with a key, or Esc itself.
KeyDecoder::Taken KeyDecoder::DecodeEscape(bool final, std::vector<InputEvent>& out) {
  if (const auto* own = LongestOwnString()) {
    Emit(own->second, out);
    return own->first.size();
  }
  if (!final && OwnStringGoesOn()) return std::nullopt;
  if (pending_.size() == 1) {
    if (!final) return std::nullopt;
    Emit(Typed(27), out);
    return 1;
  }
  // ESC ESC and a sequence: rxvt and others send Alt with a key this way.
  bool alt = pending_[1] == Esc;
  std::size_t start = alt ? 1 : 0;
  if (alt && pending_.size() == 2 && !final) return std::nullopt;
  if (pending_.size() > start + 1 && Introduces(pending_[start + 1]))
    return DecodeSequence(alt, final, out);
  auto next = static_cast<std::uint8_t>(pending_[1]);
  if (auto key = AltOf(next); key && next != Esc) {
    Emit(*key, out);
    return 2;
  }
  Emit(Typed(27), out);
  return 1;
}

// A sequence opened by ESC [ or ESC O, after a second ESC when alt is set.
KeyDecoder::Taken KeyDecoder::DecodeSequence(bool alt, bool final, std::vector<InputEvent>& out) {
  std::size_t start = alt ? 1 : 0;
  Sequence s = ParseSequence(std::string_view(pending_).substr(start));
  if (s.state == Sequence::Incomplete) {
    if (!final) return std::nullopt;
    // Nothing came after ESC [ or ESC O: that is what Alt with [ or O sends. Any more is a
    // sequence cut short, dropped whole.
    if (s.length > 2) return pending_.size();
    if (alt) {
      Emit(Typed(27), out);
      return 1;
    }
    Emit(*AltOf(static_cast<std::uint8_t>(pending_[1])), out);
    return 2;
  }
  if (s.state == Sequence::Overlong) skipping_ = true;
  if (s.state != Sequence::Complete) return start + s.length;
  switch (s.meaning) {
    case Sequence::Mouse:
      Mouse(s.button, s.column, s.row, s.release, s.sgr, out);
      break;
    case Sequence::Named:
      s.mods.alt = s.mods.alt || alt;
      Emit(Extended(s.named, s.mods), out);
      break;
    case Sequence::Stroke:
      Emit(alt ? AltOf(s.stroke.ch).value_or(s.stroke) : s.stroke, out);
      break;
    case Sequence::Nothing:
      break;
  }
  return start + s.length;
}

// A character of UTF-8 text, typed by the keyboard layer's rule for text beyond ASCII; a
// broken one is dropped up to the byte that breaks it.
KeyDecoder::Taken KeyDecoder::DecodeUtf8(bool final, std::vector<InputEvent>& out) {
  Utf8Char c = NextUtf8(pending_);
  if (c.state == Utf8Char::Unfinished && !final) return std::nullopt;
  if (c.state == Utf8Char::Whole)
    for (char ascii : TypedAscii(c.character)) Emit(Typed(static_cast<std::uint8_t>(ascii)), out);
  return c.length;
}

const std::pair<const std::string, KeyStroke>* KeyDecoder::LongestOwnString() const {
  const std::pair<const std::string, KeyStroke>* best = nullptr;
  for (const auto& own : own_)
    if (pending_.starts_with(own.first) && (!best || own.first.size() > best->first.size()))
      best = &own;
  return best;
}

// Whether the pending bytes may be the start of one of the terminal's own key strings.
bool KeyDecoder::OwnStringGoesOn() const {
  return std::any_of(own_.begin(), own_.end(), [this](const auto& own) {
    return own.first.size() > pending_.size() && own.first.starts_with(pending_);
  });
}

void KeyDecoder::Emit(KeyStroke key, std::vector<InputEvent>& out) {
  if (prefix_) {
    prefix_ = false;
    key = Prefixed(key);
  } else if (key.ch == PrefixKey) {
    prefix_ = true;
    return;
  }
  out.push_back({InputEvent::Key, key});
}

// A mouse report: the pointer's cell, then any change of the buttons or a wheel turn.
void KeyDecoder::Mouse(int button, int column, int row, bool release, bool sgr,
                       std::vector<InputEvent>& out) {
  out.push_back({.kind = InputEvent::MouseCell,
                 .column = std::clamp(column, 1, ScreenColumns),
                 .row = std::clamp(row, 1, ScreenRows)});
  if ((button & 64) != 0) {  // the wheel: 64 up, 65 down; sideways turns are ignored
    if ((button & 3) < 2)
      out.push_back({.kind = InputEvent::MouseWheel, .notches = (button & 1) ? 1 : -1});
    return;
  }
  if ((button & 32) != 0) return;  // motion
  bool down = !release;
  switch (button & 3) {
    case 0:
      left_ = down;
      break;
    case 2:
      right_ = down;
      break;
    case 3:
      if (sgr) return;
      left_ = right_ = false;  // the old form's release names no button
      break;
    default:
      return;  // the middle button
  }
  out.push_back({.kind = InputEvent::MouseButtons, .left = left_, .right = right_});
}

}  // namespace Platform::TerminalInput
