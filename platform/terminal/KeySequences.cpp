#include "KeySequences.h"

#include <string>
#include <string_view>

namespace Platform::TerminalInput {

namespace {

using enum NamedKey;

constexpr Modifiers Shift{.shift = true}, Ctrl{.ctrl = true};
constexpr Modifiers CtrlShift{.shift = true, .ctrl = true};

constexpr SequenceMeaning Key(NamedKey key, Modifiers mods = {}) {
  return {.kind = SequenceMeaning::Named, .named = key, .mods = mods};
}

// Patterns as SequenceTrie reads them: '#' a number, '%' the modifier number, '*' a byte of a
// mouse report.
struct Entry {
  std::string_view pattern;
  SequenceMeaning meaning;
};

// The keys with a final letter of their own ...
struct LetterKey {
  char letter;
  NamedKey key;
};
constexpr LetterKey LetterKeys[] = {{'A', Up},  {'B', Down}, {'C', Right}, {'D', Left}, {'H', Home},
                                    {'F', End}, {'P', F1},   {'Q', F2},    {'R', F3},   {'S', F4}};
// ... come in these forms (L is the letter): xterm in normal and application mode, VT220,
// screen/tmux and the Linux console, with xterm's modifier ("ESC [ 1 ; 5 D") or the old one
// ("ESC O 5 D").
constexpr std::string_view LetterForms[] = {"\x1b[#L", "\x1b[#;%L", "\x1bO%L"};

// The numbered keys ...
struct NumberedKey {
  std::string_view number;
  NamedKey key;
  Modifiers mods = {};
};
constexpr NumberedKey NumberedKeys[] = {
    {"1", Home},
    {"7", Home},
    {"2", Ins},
    {"3", Del},
    {"4", End},
    {"8", End},
    {"5", PgUp},
    {"6", PgDn},
    {"11", F1},
    {"12", F2},
    {"13", F3},
    {"14", F4},
    {"15", F5},
    {"17", F6},
    {"18", F7},
    {"19", F8},
    {"20", F9},
    {"21", F10},
    {"23", F11},
    {"24", F12},
    // rxvt and the Linux console send Shift-F3 to Shift-F10 as F13 to F20.
    {"25", F3, Shift},
    {"26", F4, Shift},
    {"28", F5, Shift},
    {"29", F6, Shift},
    {"31", F7, Shift},
    {"32", F8, Shift},
    {"33", F9, Shift},
    {"34", F10, Shift}};
// ... come in these forms (N is the number): VT220, xterm, rxvt, screen/tmux and the Linux
// console; xterm adds the modifier ("ESC [ 5 ; 5 ~"), rxvt marks Shift, Ctrl and both with
// the final byte.
struct NumberedForm {
  std::string_view pattern;
  Modifiers mods = {};
};
constexpr NumberedForm NumberedForms[] = {
    {"\x1b[N~"}, {"\x1b[N;%~"}, {"\x1b[N$", Shift}, {"\x1b[N^", Ctrl}, {"\x1b[N@", CtrlShift}};

// The keypad in application mode: "ESC O" and these finals type these characters.
constexpr std::string_view KeypadFinals = "jklmnopqrstuvwxyMX";
constexpr std::string_view KeypadTyped = "*+,-./0123456789\r=";

// Sequences of their own.
constexpr Entry OtherSequences[] = {
    {"\x1b[#Z", Key(Tab, Shift)},  // Shift-Tab
    {"\x1b[#;%Z", Key(Tab, Shift)},
    {"\x1b[#a", Key(Up, Shift)},  // rxvt: Shift with the arrows
    {"\x1b[#b", Key(Down, Shift)},
    {"\x1b[#c", Key(Right, Shift)},
    {"\x1b[#d", Key(Left, Shift)},
    {"\x1bO#a", Key(Up, Ctrl)},  // rxvt: Ctrl with the arrows
    {"\x1bO#b", Key(Down, Ctrl)},
    {"\x1bO#c", Key(Right, Ctrl)},
    {"\x1bO#d", Key(Left, Ctrl)},
    {"\x1b[[A", Key(F1)},  // the Linux console's F1 to F5
    {"\x1b[[B", Key(F2)},
    {"\x1b[[C", Key(F3)},
    {"\x1b[[D", Key(F4)},
    {"\x1b[[E", Key(F5)},
    {"\x1b[M***", {.kind = SequenceMeaning::OldMouse}},  // button, column, row, each + 32
    {"\x1b[<#;#;#M", {.kind = SequenceMeaning::SgrPress}},
    {"\x1b[<#;#;#m", {.kind = SequenceMeaning::SgrRelease}},
};

Modifiers Both(Modifiers a, Modifiers b) {
  return {.shift = a.shift || b.shift, .alt = a.alt || b.alt, .ctrl = a.ctrl || b.ctrl};
}

std::string Substituted(std::string_view form, char placeholder, std::string_view by) {
  std::string pattern(form);
  pattern.replace(pattern.find(placeholder), 1, by);
  return pattern;
}

SequenceTrie Built() {
  SequenceTrie trie;
  for (const LetterKey& k : LetterKeys)
    for (std::string_view form : LetterForms)
      trie.AddPattern(Substituted(form, 'L', {&k.letter, 1}), Key(k.key), Origin::BuiltIn);
  for (const NumberedKey& k : NumberedKeys)
    for (const NumberedForm& form : NumberedForms)
      trie.AddPattern(Substituted(form.pattern, 'N', k.number), Key(k.key, Both(k.mods, form.mods)),
                      Origin::BuiltIn);
  for (std::size_t i = 0; i < KeypadFinals.size(); ++i) {
    SequenceMeaning typed{.kind = SequenceMeaning::Stroke,
                          .stroke = Typed(static_cast<std::uint8_t>(KeypadTyped[i]))};
    trie.AddPattern(std::string("\x1bO#") + KeypadFinals[i], typed, Origin::BuiltIn);
  }
  for (const Entry& e : OtherSequences) trie.AddPattern(e.pattern, e.meaning, Origin::BuiltIn);
  return trie;
}

}  // namespace

SequenceTrie KeySequences() {
  static const SequenceTrie built = Built();
  return built;
}

}  // namespace Platform::TerminalInput
