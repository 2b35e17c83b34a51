#include "EventScript.h"

#include <cctype>
#include <charconv>

#include <vrk/platform/KeyNames.h>

namespace VrkPlay {

namespace {

using Platform::KeyStroke;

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
  if (auto key = Platform::KeyByName(word)) return Of(Step::Key, *key);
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
