#include "KeyDecoder.h"

#include <algorithm>
#include <optional>

#include <vrk/platform/Cp437.h>
#include <vrk/platform/Video.h>

#include "../BiosKeys.h"

namespace Platform::TerminalInput {

namespace {

constexpr char Esc = 0x1B;
constexpr std::size_t LongestSequence = 40;  // past this an unfinished sequence is noise

// What one escape sequence means.
struct Sequence {
  enum State { Incomplete, Complete, Invalid } state = Incomplete;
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

// Numbers of a parameter string "1;5"; an empty field counts as 0.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> out(1, 0);
  for (char c : params) {
    if (c == ';' || c == ':') {
      out.push_back(0);
    } else {
      out.back() = std::min(out.back() * 10 + (c - '0'), 100000);
    }
  }
  return out;
}

bool IsParam(char c) {
  return (c >= '0' && c <= '9') || c == ';' || c == ':';
}

Sequence SgrMouse(std::string_view s) {  // ESC [ < b ; x ; y M|m
  std::size_t i = 3;
  while (i < s.size() && IsParam(s[i])) ++i;
  if (i == s.size())
    return Status(s.size() > LongestSequence ? Sequence::Invalid : Sequence::Incomplete, i);
  if (s[i] != 'M' && s[i] != 'm') return Status(Sequence::Invalid, i);
  std::vector<int> n = Numbers(s.substr(3, i - 3));
  if (n.size() != 3) return Ignored(i + 1);
  Sequence m = Status(Sequence::Complete, i + 1);
  m.meaning = Sequence::Mouse;
  m.button = n[0];
  m.column = n[1];
  m.row = n[2];
  m.release = s[i] == 'm';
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

Sequence Csi(std::string_view s) {
  if (s.size() < 3) return Status(Sequence::Incomplete, s.size());
  if (s[2] == '<') return SgrMouse(s);
  if (s[2] == 'M') return X10Mouse(s);
  if (s[2] == '[') {  // the Linux console's F1 to F5: ESC [ [ A .. E
    if (s.size() < 4) return Status(Sequence::Incomplete, s.size());
    if (s[3] >= 'A' && s[3] <= 'E')
      return NamedAs(4, static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + s[3] - 'A'));
    return Status(Sequence::Invalid, 3);
  }
  std::size_t i = 2;
  bool privateForm = s[i] >= '<' && s[i] <= '?';  // replies and private forms: not keys
  if (privateForm) ++i;
  std::size_t paramsStart = i;
  while (i < s.size() && IsParam(s[i])) ++i;
  std::size_t paramsEnd = i;
  while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x2F && s[i] != '$') ++i;
  if (i == s.size())
    return Status(s.size() > LongestSequence ? Sequence::Invalid : Sequence::Incomplete, i);
  char final = s[i];
  std::size_t length = i + 1;
  if ((final < 0x40 || final > 0x7E) && final != '$') return Status(Sequence::Invalid, i);
  if (privateForm || paramsEnd != i) return Ignored(length);

  std::vector<int> n = Numbers(s.substr(paramsStart, paramsEnd - paramsStart));
  Modifiers mods = ModifiersFromParameter(n.size() > 1 ? n[1] : 1);
  if (auto key = LetterKey(final)) return NamedAs(length, *key, mods);
  if (final == 'Z') {
    mods.shift = true;
    return NamedAs(length, NamedKey::Tab, mods);
  }
  if (auto key = RxvtArrow(final)) return NamedAs(length, *key, {.shift = true});
  // rxvt marks modifiers with the final byte: $ Shift, ^ Ctrl, @ Ctrl and Shift.
  if (final == '$') mods = {.shift = true};
  if (final == '^') mods = {.ctrl = true};
  if (final == '@') mods = {.shift = true, .ctrl = true};
  if (final == '~' || final == '$' || final == '^' || final == '@')
    if (auto key = TildeKey(length, n[0], mods)) return *key;
  return Ignored(length);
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
// whole, it is given up at the byte where it would have been given up one byte at a time.
Sequence ParseSequence(std::string_view s) {
  if (s.size() <= LongestSequence) return ParseOpened(s);
  Sequence head = ParseOpened(s.substr(0, LongestSequence + 1));
  return head.state == Sequence::Incomplete ? Status(Sequence::Invalid, LongestSequence + 1) : head;
}

bool Introduces(char c) {
  return c == '[' || c == 'O';
}

// The byte count of a UTF-8 sequence from its lead byte; 0 for a byte that cannot lead.
std::size_t Utf8Length(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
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
  if (pending_.empty()) pendingSince_ = nowMs;
  pending_.append(bytes);
  std::size_t before = pending_.size();
  Decode(false, out);
  if (pending_.size() != before) pendingSince_ = nowMs;
}

void KeyDecoder::Expire(long long nowMs, std::vector<InputEvent>& out) {
  // What is left after settling one item arrived as early, so it is settled as well.
  while (!pending_.empty() && nowMs - pendingSince_ >= EscapeTimeoutMs) Decode(true, out);
}

long long KeyDecoder::Deadline() const {
  return pending_.empty() ? -1 : pendingSince_ + EscapeTimeoutMs;
}

// Decodes what it can; with final set, the first unfinished item is settled as it stands.
void KeyDecoder::Decode(bool final, std::vector<InputEvent>& out) {
  while (!pending_.empty()) {
    Taken used = DecodeOne(final, out);
    if (!used) return;
    pending_.erase(0, std::max<std::size_t>(*used, 1));
    final = false;
  }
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
    // Nothing more came: the ESC was typed alone, or as Alt with the next key.
    if (alt) {
      Emit(Typed(27), out);
      return 1;
    }
    Emit(*AltOf(static_cast<std::uint8_t>(pending_[1])), out);
    return 2;
  }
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

// A character of UTF-8 text; a broken one is dropped up to the byte that breaks it.
KeyDecoder::Taken KeyDecoder::DecodeUtf8(bool final, std::vector<InputEvent>& out) {
  std::size_t length = Utf8Length(static_cast<std::uint8_t>(pending_[0]));
  if (length == 0) return 1;  // not text: dropped
  for (std::size_t i = 1; i < length; ++i) {
    if (i == pending_.size()) return final ? Taken(i) : std::nullopt;
    if ((static_cast<std::uint8_t>(pending_[i]) & 0xC0) != 0x80) return i;
  }
  char32_t cp = static_cast<std::uint8_t>(pending_[0]) & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) cp = cp << 6 | (pending_[i] & 0x3F);
  if (auto code = UnicodeToCp437(cp)) Emit({*code, 0}, out);
  return length;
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
