#include "EventScript.h"

#include <cctype>
#include <charconv>
#include <map>

#include "platform/BiosKeys.h"

namespace VrkPlay {

namespace {

using Platform::KeyStroke;
using Platform::NamedKey;

const std::map<std::string, NamedKey>& NamedKeys() {
  static const std::map<std::string, NamedKey> keys = {
      {"up", NamedKey::Up},       {"down", NamedKey::Down}, {"left", NamedKey::Left},
      {"right", NamedKey::Right}, {"home", NamedKey::Home}, {"end", NamedKey::End},
      {"pgup", NamedKey::PgUp},   {"pgdn", NamedKey::PgDn}, {"ins", NamedKey::Ins},
      {"del", NamedKey::Del},     {"f1", NamedKey::F1},     {"f2", NamedKey::F2},
      {"f3", NamedKey::F3},       {"f4", NamedKey::F4},     {"f5", NamedKey::F5},
      {"f6", NamedKey::F6},       {"f7", NamedKey::F7},     {"f8", NamedKey::F8},
      {"f9", NamedKey::F9},       {"f10", NamedKey::F10},
  };
  return keys;
}

const std::map<std::string, std::uint8_t>& PlainKeys() {
  static const std::map<std::string, std::uint8_t> keys = {
      {"enter", 13}, {"esc", 27}, {"tab", 9}, {"backspace", 8}, {"space", 32},
  };
  return keys;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

int Number(const std::string& word, const std::string& digits) {
  int value = 0;
  auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (err != std::errc() || end != digits.data() + digits.size())
    throw ScriptError("not a number in \"" + word + "\"");
  return value;
}

// "Shift-F1", "Ctrl-Left", "Alt-D", "Ctrl-C", "ShiftTab".
std::optional<KeyStroke> Chord(const std::string& word) {
  std::string w = Lower(word);
  if (w == "shifttab" || w == "shift-tab")
    return Platform::Extended(NamedKey::Tab, {.shift = true});
  Platform::Modifiers mods;
  while (true) {
    if (w.rfind("shift-", 0) == 0)
      mods.shift = true, w.erase(0, 6);
    else if (w.rfind("ctrl-", 0) == 0)
      mods.ctrl = true, w.erase(0, 5);
    else if (w.rfind("alt-", 0) == 0)
      mods.alt = true, w.erase(0, 4);
    else
      break;
  }
  if (auto it = NamedKeys().find(w); it != NamedKeys().end())
    return Platform::Extended(it->second, mods);
  if (auto it = PlainKeys().find(w); it != PlainKeys().end() && !mods.alt && !mods.ctrl)
    return Platform::Typed(it->second);
  if (w.size() == 1 && std::isalnum(static_cast<unsigned char>(w[0]))) {
    if (mods.alt) return Platform::AltOf(static_cast<std::uint8_t>(w[0]));
    if (mods.ctrl && std::isalpha(static_cast<unsigned char>(w[0])))
      return Platform::Typed(static_cast<std::uint8_t>(w[0] - 'a' + 1));
  }
  return std::nullopt;
}

Step Of(Step::Kind kind, KeyStroke key = {}, std::string text = {}, int a = 0, int b = 0) {
  Step s;
  s.kind = kind, s.key = key, s.text = std::move(text), s.a = a, s.b = b;
  return s;
}

Step ParseWord(const std::string& word) {
  std::string w = Lower(word);
  auto after = [&](std::size_t n) { return word.substr(n); };
  if (word.size() >= 2 && word.front() == '"' && word.back() == '"')
    return Of(Step::Text, {}, word.substr(1, word.size() - 2));
  if (w == "click") return Of(Step::Click);
  if (w == "rclick") return Of(Step::RightClick);
  if (w == "press") return Of(Step::Press);
  if (w == "release") return Of(Step::Release);
  if (w.rfind("wait:", 0) == 0) return Of(Step::Wait, {}, {}, Number(word, after(5)));
  if (w.rfind("shot:", 0) == 0 && word.size() > 5) return Of(Step::Shot, {}, after(5));
  if (w.rfind("mouse:", 0) == 0) {
    std::string xy = after(6);
    std::size_t comma = xy.find(',');
    if (comma == std::string::npos) throw ScriptError("mouse needs dx,dy in \"" + word + "\"");
    return Of(Step::MouseBy, {}, {}, Number(word, xy.substr(0, comma)),
              Number(word, xy.substr(comma + 1)));
  }
  if (auto key = Chord(word)) return Of(Step::Key, *key);
  throw ScriptError("unknown event \"" + word + "\"");
}

}  // namespace

std::vector<Step> ParseWords(const std::vector<std::string>& words) {
  std::vector<Step> steps;
  for (const std::string& w : words) steps.push_back(ParseWord(w));
  return steps;
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, comment = false;
  for (char c : text) {
    if (comment) {
      comment = c != '\n';
      continue;
    }
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '#' && word.empty()) {
      comment = true;
      continue;
    }
    if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (quoted) throw ScriptError("a quoted text is not closed");
  if (!word.empty()) words.push_back(word);
  return words;
}

void Feed(Platform::Headless& io, const Step& step) {
  switch (step.kind) {
    case Step::Key:
      io.Stroke(step.key);
      break;
    case Step::Text:
      io.Text(step.text);
      break;
    case Step::MouseBy:
      io.MouseBy(step.a, step.b);
      break;
    case Step::Click:
      io.Click(true);
      break;
    case Step::RightClick:
      io.Click(false);
      break;
    case Step::Press:
      io.Buttons(true, false);
      break;
    case Step::Release:
      io.Buttons(false, false);
      break;
    case Step::Wait:
      io.Wait(step.a);
      break;
    case Step::Shot:
      break;
  }
}

std::string KeyNameHelp() {
  return "  Keys:   Enter Esc Tab ShiftTab Backspace Space Up Down Left Right Home End\n"
         "          PgUp PgDn Ins Del F1..F10, with Shift-, Ctrl- or Alt- in front\n"
         "          (Alt-D, Ctrl-Left, Shift-F1); Ctrl-A..Ctrl-Z; Alt-A..Alt-Z, Alt-0..Alt-9\n"
         "  Text:   \"any text\" is typed character by character; a letter beyond ASCII\n"
         "          comes as its base letter (an accented e as e), other characters not at all\n"
         "  Mouse:  mouse:DX,DY moves the pointer by cells; click, rclick (left, right\n"
         "          button pressed and released); press, release (left button held)\n"
         "  Time:   wait:MS lets MS milliseconds of virtual time pass before the next event\n"
         "  Shots:  shot:FILE writes a screenshot when the program next waits for input;\n"
         "          .txt text, .ans ANSI colours, .html a web page, .png a picture\n";
}

}  // namespace VrkPlay
