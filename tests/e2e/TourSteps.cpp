/*
 * Builds the steps of a tour, each holding one input in two forms: what the terminal is sent and
 * the script events the headless machine gets. Key, Type, MouseTo, Click and Wheel fill both forms
 * together, so the two runs receive matching input. Send later picks a single terminal form from
 * the step, depending on the key style and on which fields are filled.
 */
#include "TourSteps.h"

#include <cctype>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include <vrk/platform/Backend.h>
#include <vrk/platform/KeyNames.h>

namespace VrkE2e {

using Platform::ScriptEvent;

namespace {

Platform::KeyStroke Plain(std::uint8_t ch) {
  return {ch, 0};
}

// What the Linux console sends for the keys where it differs from xterm: its own F1 to F5.
std::string LinuxConsoleBytes(const std::string& name) {
  static const std::map<std::string, std::string> bytes = {
      {"F1", "\x1b[[A"}, {"F2", "\x1b[[B"}, {"F3", "\x1b[[C"}, {"F4", "\x1b[[D"}, {"F5", "\x1b[[E"},
  };
  auto it = bytes.find(name);
  return it == bytes.end() ? "" : it->second;
}

// tmux's name for a key: Shift-, Ctrl- and Alt- as S-, C- and M-, a letter in lower case, and
// tmux's own words for the keys it names otherwise.
std::string TmuxKeyName(std::string name) {
  static const std::map<std::string, std::string> words = {
      {"Esc", "Escape"}, {"Backspace", "BSpace"}, {"ShiftTab", "BTab"}, {"Ins", "IC"},
      {"Del", "DC"},     {"PgUp", "PPage"},       {"PgDn", "NPage"},
  };
  static const std::pair<std::string, std::string> modifiers[] = {
      {"Shift-", "S-"}, {"Ctrl-", "C-"}, {"Alt-", "M-"}};
  std::string prefix;
  // Each modifier found restarts the search, so the prefix keeps the order of the name:
  // "Alt-Ctrl-Left" becomes "M-C-Left", and "Alt-D" becomes "M-d" once the single letter below is
  // lowered.
  for (auto mod = std::begin(modifiers); mod != std::end(modifiers);) {
    if (name.starts_with(mod->first)) {
      prefix += mod->second;
      name.erase(0, mod->first.size());
      mod = std::begin(modifiers);  // modifiers come in any order
    } else {
      ++mod;
    }
  }
  if (name.size() == 1) return prefix + char(std::tolower(static_cast<unsigned char>(name[0])));
  auto it = words.find(name);
  return prefix + (it == words.end() ? name : it->second);
}

// A final 'M' reports a press or a motion and 'm' a release. Sgr(0, 30, 10, 'M') gives ESC [
// <0;30;10M, with the column before the row, both counted from 1.
std::string Sgr(int button, int column, int row, char final) {
  return "\x1b[<" + std::to_string(button) + ";" + std::to_string(column) + ";" +
         std::to_string(row) + final;
}

}  // namespace

// An unknown name throws while the tour is being built, before anything is sent.
Step Key(const std::string& name) {
  const std::optional<Platform::KeyStroke> key = Platform::KeyByName(name);
  if (!key) throw std::invalid_argument("no such key: " + name);
  Step step;
  step.what = name;
  step.tmuxKey = TmuxKeyName(name);
  step.linuxBytes = LinuxConsoleBytes(name);
  step.headless = {ScriptEvent::Stroke(*key)};
  return step;
}

// Makes one stroke per byte, so text must be ASCII: a two-byte UTF-8 letter would become two
// strokes.
Step Type(const std::string& text) {
  Step step;
  step.what = "\"" + text + "\"";
  step.text = text;
  for (char c : text)
    step.headless.push_back(ScriptEvent::Stroke(Plain(static_cast<std::uint8_t>(c))));
  return step;
}

Step MouseTo(int column, int row) {
  Step step;
  step.what = "mouse to " + std::to_string(column) + "," + std::to_string(row);
  step.bytes = Sgr(35, column, row, 'M');  // motion with no button held
  step.headless = {ScriptEvent::ToCell(column, row)};
  return step;
}

Step Click(int column, int row, bool left) {
  Step step;
  int button = left ? 0 : 2;
  step.what = std::string(left ? "click " : "right click ") + std::to_string(column) + "," +
              std::to_string(row);
  // Press and release are two reports to the terminal, but a single Click event to the headless
  // machine.
  step.bytes = Sgr(button, column, row, 'M') + Sgr(button, column, row, 'm');
  step.headless = {ScriptEvent::ToCell(column, row), ScriptEvent::Click(left)};
  return step;
}

// Buttons 64 and 65 are the wheel's up and down. The cell goes only into the terminal's report;
// the headless pointer moves by WheelRows from wherever it is.
Step Wheel(int column, int row, bool down) {
  Step step;
  step.what = std::string(down ? "wheel down " : "wheel up ") + std::to_string(column) + "," +
              std::to_string(row);
  step.bytes = Sgr(down ? 65 : 64, column, row, 'M');
  step.headless = {
      ScriptEvent::MoveBy(0, down ? Platform::Input::WheelRows : -Platform::Input::WheelRows)};
  return step;
}

Step Slow(Step step, int quietMs) {
  step.quietMs = quietMs;
  return step;
}

// The first filled form wins, in this order: console bytes, key name, text, raw bytes. A step
// meant to go out as raw bytes must therefore leave tmuxKey and text empty.
void Send(TmuxSession& tmux, const Step& step, KeyStyle style) {
  if (style == KeyStyle::LinuxConsole && !step.linuxBytes.empty())
    tmux.SendBytes(step.linuxBytes);
  else if (!step.tmuxKey.empty())
    tmux.SendKey(step.tmuxKey);
  else if (!step.text.empty())
    tmux.SendText(step.text);
  else
    tmux.SendBytes(step.bytes);
}

}  // namespace VrkE2e
