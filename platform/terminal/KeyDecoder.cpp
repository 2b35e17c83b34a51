#include "KeyDecoder.h"

#include <algorithm>
#include <optional>

#include <vrk/platform/Cp437.h>
#include <vrk/platform/ScreenGeometry.h>

#include "../BiosKeys.h"
#include "KeySequences.h"

namespace Platform::TerminalInput {

namespace {

constexpr char Esc = 0x1B;
constexpr char Bel = 0x07;
constexpr std::size_t LongestSequence = 40;  // past this an unfinished sequence is noise

// Where an escape sequence that the table does not hold ends. An Invalid one ends before its
// length: the bytes from there on are input of their own. An Overlong one goes on up to its
// final byte, still to come. A Complete one is dropped whole.
struct Sequence {
  enum State { Incomplete, Complete, Invalid, Overlong } state = Incomplete;
  std::size_t length = 0;
};

Sequence Status(Sequence::State state, std::size_t length) {
  return {state, length};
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
  return s[from] == Esc ? Status(Sequence::Invalid, from) : Status(Sequence::Complete, from + 1);
}

// ESC [ M and three bytes of 32 or more is an old-style mouse report (the table reads it); one
// with a byte below 32 is none: ESC [ M is dropped and the bytes after it are input of their
// own.
Sequence OldMouse(std::string_view s) {
  for (std::size_t i = 3; i < 6; ++i) {
    if (i == s.size()) return Status(Sequence::Incomplete, i);
    if (static_cast<std::uint8_t>(s[i]) < 32) return Status(Sequence::Invalid, 3);
  }
  return Status(Sequence::Complete, 6);
}

Sequence Csi(std::string_view s) {
  if (s.size() < 3) return Status(Sequence::Incomplete, s.size());
  if (s[2] == 'M') return OldMouse(s);
  if (s[2] == '[') {  // the Linux console's F-keys, ESC [ [ and a letter
    if (s.size() < 4) return Status(Sequence::Incomplete, s.size());
    return Status(Sequence::Invalid, 3);
  }
  std::size_t i = 2;
  // rxvt ends its Shift forms with $, which is an intermediate byte elsewhere.
  while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x3F && s[i] != '$') ++i;
  if (i == s.size()) return Status(Sequence::Incomplete, i);
  if (!IsFinal(s[i]) && s[i] != '$') return Dropped(s, i);
  return Status(Sequence::Complete, i + 1);
}

Sequence Ss3(std::string_view s) {
  std::size_t i = 2;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;  // an old modifier form: ESC O 5 C
  if (i == s.size()) return Status(Sequence::Incomplete, i);
  if (s[i] < 0x20 || s[i] > 0x7E) return Status(Sequence::Invalid, i);
  return Status(Sequence::Complete, i + 1);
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

// After ESC: an operating system command, device control string, application program command,
// privacy message or start of string, each a control string up to its terminator.
bool IntroducesString(char c) {
  return c == ']' || c == 'P' || c == '_' || c == '^' || c == 'X';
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

KeyDecoder::KeyDecoder() : sequences_(KeySequences()) {}

void KeyDecoder::AddKeyString(std::string_view sequence, KeyStroke key) {
  if (sequence.size() >= 2 && sequence[0] == Esc)
    sequences_.AddLiteral(sequence, {.kind = SequenceMeaning::Stroke, .stroke = key}, Origin::Own);
}

void KeyDecoder::Feed(std::string_view bytes, long long nowMs, std::vector<InputEvent>& out) {
  if (bytes.empty()) return;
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

// Whether the pending bytes open with ESC [ or ESC O (after a second ESC for Alt), or a control
// string: a sequence whose rest may come in a later read.
bool KeyDecoder::SequenceOpened() const {
  if (pending_.size() > 1 && pending_[0] == Esc && IntroducesString(pending_[1])) return true;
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
  for (KeyStroke key : TypedKeys(lead)) Emit(key, out);
  return 1;
}

// ESC: one of the terminal's own key strings, a sequence, Alt with a key, or Esc itself.
KeyDecoder::Taken KeyDecoder::DecodeEscape(bool final, std::vector<InputEvent>& out) {
  SequenceMatch own = sequences_.Find(pending_, Origin::Own);
  if (own.meaning) {
    Emit(own.meaning->stroke, out);
    return own.length;
  }
  if (!final && own.goesOn) return std::nullopt;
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
  if (IntroducesString(pending_[1])) return DecodeString(final, out);
  auto next = static_cast<std::uint8_t>(pending_[1]);
  if (auto key = AltOf(next); key && next != Esc) {
    Emit(*key, out);
    return 2;
  }
  Emit(Typed(27), out);
  return 1;
}

// A sequence opened by ESC [ or ESC O, after a second ESC when alt is set: one the table
// holds, or one that is no key and is dropped.
KeyDecoder::Taken KeyDecoder::DecodeSequence(bool alt, bool final, std::vector<InputEvent>& out) {
  std::size_t start = alt ? 1 : 0;
  std::string_view bytes = std::string_view(pending_).substr(start);
  SequenceMatch known = sequences_.Find(bytes, Origin::BuiltIn);
  if (known.meaning) {
    Act(known, alt, out);
    return start + known.length;
  }
  Sequence s = known.goesOn ? Status(Sequence::Incomplete, bytes.size()) : ParseSequence(bytes);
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
  return start + s.length;
}

// A control string: dropped up to its terminator, BEL or ST (ESC \); an ESC that starts anything
// else ends it too and is read afresh. Nothing after the introducer is Alt with its key, as with
// ESC [. Cut short, it is dropped whole.
KeyDecoder::Taken KeyDecoder::DecodeString(bool final, std::vector<InputEvent>& out) {
  if (pending_.size() == 2) {
    if (!final) return std::nullopt;
    Emit(*AltOf(static_cast<std::uint8_t>(pending_[1])), out);
    return 2;
  }
  for (std::size_t i = 2; i < pending_.size(); ++i) {
    if (pending_[i] == Bel) return i + 1;
    if (pending_[i] != Esc) continue;
    if (i + 1 == pending_.size()) break;
    return pending_[i + 1] == '\\' ? i + 2 : i;
  }
  if (final) return pending_.size();
  // What the string holds is dropped in any case: only its introducer and its last byte (which
  // may be the ESC of its terminator) are kept, so that a string never ended takes no memory.
  if (pending_.size() > LongestKept) pending_.erase(2, pending_.size() - 3);
  return std::nullopt;
}

// What a sequence of the table gives, with Alt when a second ESC came before it.
void KeyDecoder::Act(const SequenceMatch& m, bool alt, std::vector<InputEvent>& out) {
  const SequenceMeaning& meaning = *m.meaning;
  const auto& n = m.numbers;
  switch (meaning.kind) {
    case SequenceMeaning::Named: {
      Modifiers mods = meaning.mods;
      mods.shift = mods.shift || m.mods.shift;
      mods.ctrl = mods.ctrl || m.mods.ctrl;
      mods.alt = mods.alt || m.mods.alt || alt;
      Emit(Extended(meaning.named, mods), out);
      break;
    }
    case SequenceMeaning::Stroke:
      Emit(alt ? AltOf(meaning.stroke.ch).value_or(meaning.stroke) : meaning.stroke, out);
      break;
    case SequenceMeaning::OldMouse:
    case SequenceMeaning::SgrPress:
    case SequenceMeaning::SgrRelease:
      // A report carries its modifiers in its button: an ESC before it is Esc, typed while the
      // mouse moved.
      if (alt) Emit(Typed(27), out);
      Mouse(n[0], n[1], n[2], meaning.kind == SequenceMeaning::SgrRelease,
            meaning.kind != SequenceMeaning::OldMouse, out);
      break;
  }
}

// A character of UTF-8 text, typed by the keyboard layer's rule for text beyond ASCII; a
// broken one is dropped up to the byte that breaks it.
KeyDecoder::Taken KeyDecoder::DecodeUtf8(bool final, std::vector<InputEvent>& out) {
  Utf8Char c = NextUtf8(pending_);
  if (c.state == Utf8Char::Unfinished && !final) return std::nullopt;
  if (c.state == Utf8Char::Whole)
    for (KeyStroke key : TypedKeys(c.character)) Emit(key, out);
  return c.length;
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
