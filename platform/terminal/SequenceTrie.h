// Key sequences searched as a trie: the built-in table and the terminal's own key strings in
// one tree, each entry marked with where it came from.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <vrk/platform/Keyboard.h>

#include "../BiosKeys.h"

namespace Platform::TerminalInput {

// What a sequence gives.
struct SequenceMeaning {
  enum Kind { Named, Stroke, OldMouse, SgrPress, SgrRelease } kind = Named;
  NamedKey named = NamedKey::Up;  // Named, with mods and any the sequence carries
  Modifiers mods{};
  KeyStroke stroke{};  // Stroke
};

// The built-in table, or the terminal's own key strings, which win over it.
enum class Origin { BuiltIn, Own };

struct SequenceMatch {
  std::optional<SequenceMeaning> meaning;  // the longest entry the bytes begin with, if any
  std::size_t length = 0;                  // its bytes
  Modifiers mods{};                        // from its modifier number
  std::array<int, 3> numbers{};            // its numbers and report bytes, in order
  bool goesOn = false;                     // all the bytes begin a longer entry
};

class SequenceTrie {
 public:
  // The largest number a sequence may carry: more than any key number, modifier or cell.
  static constexpr int LargestNumber = 9999;

  // A pattern is the sequence's bytes, where '#' stands for a number (no digits or some, taken
  // in numbers), '%' for a number that gives the modifiers as xterm codes them (2 Shift, 3
  // Alt, 5 Ctrl ...) and '*' for one byte of 32 or more (taken less 32: a mouse report's cell).
  void AddPattern(std::string_view pattern, SequenceMeaning meaning, Origin origin);
  // Every byte stands for itself.
  void AddLiteral(std::string_view bytes, SequenceMeaning meaning, Origin origin);

  // The entries of one origin that the bytes begin with, or that they may be the start of.
  SequenceMatch Find(std::string_view bytes, Origin origin) const;

 private:
  enum Edge { Number, Modifier, Byte, Wildcards };
  struct Node {
    std::vector<std::pair<char, int>> next;  // by literal byte
    std::array<int, Wildcards> wild{-1, -1, -1};
    std::array<std::optional<SequenceMeaning>, 2> meaning;  // by origin
    std::array<bool, 2> below{};  // an entry of that origin lies further on
  };
  struct Capture {
    Modifiers mods{};
    std::array<int, 3> numbers{};
    std::size_t count = 0;
  };

  void Add(std::string_view pattern, bool literal, SequenceMeaning meaning, Origin origin);
  int Child(int node, char byte, bool literal);
  void Walk(int node, std::string_view bytes, std::size_t at, int origin, Capture capture,
            SequenceMatch& found) const;
  void WalkNumber(int node, Edge edge, std::string_view bytes, std::size_t at, int origin,
                  Capture capture, SequenceMatch& found) const;

  std::vector<Node> nodes_ = std::vector<Node>(1);
};

}  // namespace Platform::TerminalInput
