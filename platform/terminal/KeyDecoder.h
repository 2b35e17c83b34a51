// Turns the bytes a terminal sends into BIOS keystrokes and mouse events. Pure: no terminal,
// no clock of its own; the caller passes the time in milliseconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <vrk/platform/Keyboard.h>

#include "SequenceTrie.h"

namespace Platform::TerminalInput {

struct InputEvent {
  enum Kind { Key, MouseCell, MouseButtons, MouseWheel } kind = Key;
  KeyStroke key{};                   // Key
  int column = 0, row = 0;           // MouseCell: the pointer's cell, from 1
  bool left = false, right = false;  // MouseButtons: which buttons are held
  int notches = 0;                   // MouseWheel: -1 up, 1 down
  bool operator==(const InputEvent& o) const {
    return kind == o.kind && key.ch == o.key.ch && key.scan == o.key.scan && column == o.column &&
           row == o.row && left == o.left && right == o.right && notches == o.notches;
  }
};

// The key that stands in for Alt and the F-keys on terminals that lack them (Ctrl-]).
constexpr std::uint8_t PrefixKey = 29;

class KeyDecoder {
 public:
  // A lone ESC is taken as typed once this long has passed with nothing after it.
  static constexpr int EscapeTimeoutMs = 25;
  // Once ESC [ or ESC O has come, the rest of the sequence is awaited this long after each
  // byte (a mouse report may come in pieces over a slow link); then it is dropped whole.
  static constexpr int SequenceTimeoutMs = 500;

  // The most a control string (OSC, DCS, APC, PM, SOS) keeps waiting while its terminator is
  // awaited: what it holds is dropped, so a string never ended takes no more.
  static constexpr std::size_t LongestKept = 64;

  KeyDecoder();

  // A key string of the terminal's own (from terminfo); it wins over the built-in table.
  void AddKeyString(std::string_view sequence, KeyStroke key);

  // Decodes bytes read at nowMs, appending what they complete to out. They go on from what is
  // pending however late they are read: bytes that waited in the terminal while the program
  // was busy belong to the sequence before them.
  void Feed(std::string_view bytes, long long nowMs, std::vector<InputEvent>& out);
  // Settles an unfinished sequence once its timeout has passed, counted from when its bytes
  // were read. Called only when no more input is waiting to be read.
  void Expire(long long nowMs, std::vector<InputEvent>& out);
  // When Expire should next be called, or -1 when nothing waits.
  long long Deadline() const;
  // The bytes held for the rest of a sequence.
  std::size_t PendingBytes() const { return pending_.size(); }

 private:
  // The bytes that decoding the item at the front of the pending ones took; empty when the
  // item may go on and its next bytes are awaited.
  using Taken = std::optional<std::size_t>;

  void Decode(bool final, std::vector<InputEvent>& out);
  bool SequenceOpened() const;
  void SkipOverlong();
  Taken DecodeOne(bool final, std::vector<InputEvent>& out);
  Taken DecodeEscape(bool final, std::vector<InputEvent>& out);
  Taken DecodeSequence(bool alt, bool final, std::vector<InputEvent>& out);
  Taken DecodeString(bool final, std::vector<InputEvent>& out);
  Taken DecodeUtf8(bool final, std::vector<InputEvent>& out);
  void Act(const SequenceMatch& m, bool alt, std::vector<InputEvent>& out);
  void Emit(KeyStroke key, std::vector<InputEvent>& out);
  void Mouse(int button, int column, int row, bool release, bool sgr, std::vector<InputEvent>& out);

  std::string pending_;
  long long pendingSince_ = 0;
  long long lastInput_ = 0;  // when the last bytes came
  bool skipping_ = false;    // an overlong sequence is being dropped up to its final byte
  bool prefix_ = false;      // the prefix key came and waits for its key
  bool left_ = false, right_ = false;
  SequenceTrie sequences_;  // the built-in table and the terminal's own key strings
};

}  // namespace Platform::TerminalInput
