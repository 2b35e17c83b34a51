// The event language of vrkplay: named keys, text, mouse, waits and screenshot marks.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <vrk/platform/headless/ScriptEvent.h>

namespace VrkPlay {

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One word of a script: input events for the headless machine, or a screenshot to take when
// the program next waits for input after the events before it.
struct Step {
  std::vector<Platform::ScriptEvent> input;  // none for a screenshot
  std::string shot;                          // the screenshot's file, or empty
};

// Parses words such as F3, Enter, Alt-D, Ctrl-C, "text", mouse:0,3, click, wait:500,
// shot:menu.png. Throws ScriptError naming the word it cannot read.
std::vector<Step> ParseWords(const std::vector<std::string>& words);
// Splits a script file into words: blanks separate them, "..." keeps blanks, # starts a comment.
std::vector<std::string> SplitWords(const std::string& text);
// The names ParseWords knows, for --help.
std::string KeyNameHelp();

}  // namespace VrkPlay
