/*
 * Grows a tree of byte sequences and finds the longest entry that some input begins with. Adding
 * marks the nodes on the way with the entry's origin, so a search for one origin skips branches
 * only the other uses. The search backtracks, since a byte may fit a literal edge and a wildcard
 * at once. Captures travel by value, so branches cannot disturb each other, while all of them
 * update one shared result.
 */
#include "SequenceTrie.h"

#include <algorithm>

namespace Platform::TerminalInput {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

void SequenceTrie::AddPattern(std::string_view pattern, SequenceMeaning meaning, Origin origin) {
  Add(pattern, false, meaning, origin);
}

void SequenceTrie::AddLiteral(std::string_view bytes, SequenceMeaning meaning, Origin origin) {
  Add(bytes, true, meaning, origin);
}

void SequenceTrie::Add(std::string_view pattern, bool literal, SequenceMeaning meaning,
                       Origin origin) {
  const auto o = static_cast<std::size_t>(origin);
  int node = 0;
  for (char byte : pattern) {
    // Set on every node of the path but the last, so an entry's own end does not claim that longer
    // input could follow.
    nodes_[node].below[o] = true;
    node = Child(node, byte, literal);
  }
  // Adding the same pattern again for this origin replaces its meaning.
  nodes_[node].meaning[o] = meaning;
}

// The node a byte of a pattern leads to, made when it is new.
int SequenceTrie::Child(int node, char byte, bool literal) {
  int* slot = nullptr;
  if (!literal && byte == '#') slot = &nodes_[node].wild[Number];
  if (!literal && byte == '%') slot = &nodes_[node].wild[Modifier];
  if (!literal && byte == '*') slot = &nodes_[node].wild[Byte];
  if (!slot) {
    auto& next = nodes_[node].next;
    auto it =
        std::find_if(next.begin(), next.end(), [byte](const auto& e) { return e.first == byte; });
    if (it != next.end()) return it->second;
    const int made = static_cast<int>(nodes_.size());
    next.emplace_back(byte, made);
    nodes_.emplace_back();
    return made;
  }
  if (*slot < 0) {
    *slot = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
  }
  return *slot;
}

SequenceMatch SequenceTrie::Find(std::string_view bytes, Origin origin) const {
  SequenceMatch found;
  Walk(0, bytes, 0, static_cast<int>(origin), {}, found);
  return found;
}

// Follows every way through the tree the bytes allow, keeping the longest entry met.
void SequenceTrie::Walk(int node, std::string_view bytes, std::size_t at, int origin,
                        Capture capture, SequenceMatch& found) const {
  const Node& n = nodes_[node];
  // At equal length the entry met first stays, and literal edges are tried before wildcards.
  if (n.meaning[origin] && (!found.meaning || at > found.length)) {
    found.meaning = n.meaning[origin];
    found.length = at;
    found.mods = capture.mods;
    found.numbers = capture.numbers;
  }
  if (!n.below[origin]) return;
  if (at == bytes.size()) {
    found.goesOn = true;
    return;
  }
  for (const auto& [byte, child] : n.next)
    if (byte == bytes[at]) Walk(child, bytes, at + 1, origin, capture, found);
  WalkNumber(n.wild[Number], Number, bytes, at, origin, capture, found);
  WalkNumber(n.wild[Modifier], Modifier, bytes, at, origin, capture, found);
  // Compared unsigned, so bytes from 128 up pass too; '!' (33) is captured as 1.
  if (n.wild[Byte] >= 0 && static_cast<unsigned char>(bytes[at]) >= 32) {
    if (capture.count < capture.numbers.size())
      capture.numbers[capture.count++] = static_cast<unsigned char>(bytes[at]) - 32;
    Walk(n.wild[Byte], bytes, at + 1, origin, capture, found);
  }
}

// A number's digits, then on from the node after it; one too large to mean anything is no
// match, and one that runs to the end of the bytes may go on.
void SequenceTrie::WalkNumber(int node, Edge edge, std::string_view bytes, std::size_t at,
                              int origin, Capture capture, SequenceMatch& found) const {
  if (node < 0) return;
  int value = 0;
  for (; at < bytes.size() && IsDigit(bytes[at]); ++at) {
    // The limit is checked after each digit, so value never exceeds 99999 and cannot overflow.
    value = value * 10 + (bytes[at] - '0');
    if (value > LargestNumber) return;
  }
  // More digits could still come, so even an entry that ends with this number is not reported as a
  // match yet.
  if (at == bytes.size()) {
    const Node& n = nodes_[node];
    found.goesOn = found.goesOn || n.below[origin] || n.meaning[origin].has_value();
    return;
  }
  if (edge == Modifier) {
    capture.mods = ModifiersFromParameter(value);
  } else if (capture.count < capture.numbers.size()) {
    capture.numbers[capture.count++] = value;
  }
  // Without digits value is 0 and at has not moved. The pattern "[#;%u" on "[97;5u" captures 97,
  // takes the modifiers from 5 and matches 6 bytes.
  Walk(node, bytes, at, origin, capture, found);
}

}  // namespace Platform::TerminalInput
