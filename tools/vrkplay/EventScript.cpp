/*
 * Turns the text of a script into steps for the player. SplitWords cuts a file into words and
 * leaves the quotes on them, and ParseWords makes one step of each word, in order. A step holds
 * either input events or the name of a screenshot file. Whatever cannot be read ends in a
 * ScriptError, so no partial list is returned.
 */
#include "EventScript.h"

#include <cctype>
#include <charconv>

#include <vrk/platform/KeyNames.h>

namespace VrkPlay {

namespace {

using Platform::ScriptEvent;

std::string Lower(std::string s) {
  // The cast comes first because tolower is undefined for negative values, which a plain char
  // beyond ASCII can have.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The digits must be used up to the last character: "12x", an empty string and a value too large
// for int all throw. A minus sign is accepted, so mouse:-3,0 works. The whole word is passed only
// for the message.
int Number(const std::string& word, const std::string& digits) {
  int value = 0;
  auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (err != std::errc() || end != digits.data() + digits.size())
    throw ScriptError("not a number in \"" + word + "\"");
  return value;
}

Step Input(std::vector<ScriptEvent> events) {
  Step step;
  step.input = std::move(events);
  return step;
}

Step Shot(std::string file) {
  Step step;
  step.shot = std::move(file);
  return step;
}

Step ParseWord(const std::string& word) {
  std::string w = Lower(word);
  // Names are matched in lower case, but arguments are cut from the word as written, so that
  // shot:Menu.PNG keeps its file name. Lower keeps the length, so positions agree.
  auto after = [&](std::size_t n) { return word.substr(n); };
  // Tested first, so that "click" in quotes is typed as text. The size test keeps a lone quote,
  // which is both front and back, from counting as a pair.
  if (word.size() >= 2 && word.front() == '"' && word.back() == '"')
    return Input(Platform::TextEvents(word.substr(1, word.size() - 2)));
  if (w == "click") return Input({ScriptEvent::Click(true)});
  if (w == "rclick") return Input({ScriptEvent::Click(false)});
  if (w == "press") return Input({ScriptEvent::Buttons(true, false)});
  if (w == "release") return Input({ScriptEvent::Buttons(false, false)});
  if (w.rfind("wait:", 0) == 0) return Input({ScriptEvent::Wait(Number(word, after(5)))});
  // With no file name the word falls through and ends as an unknown event; an empty name would
  // mark the step as input.
  if (w.rfind("shot:", 0) == 0 && word.size() > 5) return Shot(after(5));
  if (w.rfind("mouse:", 0) == 0) {
    std::string xy = after(6);
    std::size_t comma = xy.find(',');
    if (comma == std::string::npos) throw ScriptError("mouse needs dx,dy in \"" + word + "\"");
    return Input({ScriptEvent::MoveBy(Number(word, xy.substr(0, comma)),
                                      Number(word, xy.substr(comma + 1)))});
  }
  if (auto key = Platform::KeyByName(word)) return Input({ScriptEvent::Stroke(*key)});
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
    // The quote only switches the state and is still added to the word below, because ParseWord
    // knows text by its quotes.
    if (c == '"') quoted = !quoted;
    // A # inside a word is kept, as in shot:a#b.txt; only one at the start of a word opens a
    // comment.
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
  // The last word has no blank after it when the text ends without a newline.
  if (!word.empty()) words.push_back(word);
  return words;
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
