// The event language of vrkplay: named keys, text, mouse, waits and screenshot marks.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <vrk/platform/headless/Headless.h>

namespace VrkPlay {

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One step of a script: an input event for the headless machine, or a screenshot to take when
// the program next waits for input after the events before it.
struct Step {
  enum Kind { Key, Text, MouseBy, Click, RightClick, Press, Release, Wait, Shot } kind;
  Platform::KeyStroke key{};
  std::string text;  // Text, or the screenshot's file for Shot
  int a = 0, b = 0;
};

// Parses words such as F3, Enter, Alt-D, Ctrl-C, "text", mouse:0,3, click, wait:500,
// shot:menu.png. Throws ScriptError naming the word it cannot read.
std::vector<Step> ParseWords(const std::vector<std::string>& words);
// Splits a script file into words: blanks separate them, "..." keeps blanks, # starts a comment.
std::vector<std::string> SplitWords(const std::string& text);
// Appends an input step to the headless script (not Shot).
void Feed(Platform::Headless& io, const Step& step);
// The names ParseWords knows, for --help.
std::string KeyNameHelp();

}  // namespace VrkPlay
