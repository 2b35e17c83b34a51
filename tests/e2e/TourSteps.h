// Input steps that go to the terminal as a terminal sends them and to the headless machine as
// the BIOS keys and mouse events they stand for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <vrk/platform/Keyboard.h>
#include <vrk/platform/headless/ScriptEvent.h>

#include "Tmux.h"

namespace VrkE2e {

// How keys are typed into the pane: by tmux's own key names (the xterm sequences), or as the
// Linux console sends them (its own F1 to F5).
enum class KeyStyle { Xterm, LinuxConsole };

// How long a screen must stay unchanged to count as the one the program waits on.
constexpr int DefaultQuietMs = 150;

struct Step {
  std::string what;        // for failure messages: "F3", "\"abc\"", "click 30,10"
  std::string tmuxKey;     // a tmux key name, or empty
  std::string text;        // typed literally, or empty
  std::string bytes;       // raw bytes, or empty
  std::string linuxBytes;  // what the Linux console sends instead of tmuxKey, if it differs
  std::vector<Platform::ScriptEvent> headless;  // what the step stands for, headless
  // How long the screen must stay unchanged after the step to be compared.
  int quietMs = DefaultQuietMs;
};

// A key by its name, as Platform::KeyByName reads it ("F3", "PgUp", "Alt-D", "Ctrl-Left",
// "ShiftTab"), spelt as KeyNames.h spells it so that tmux gets its own name for the key.
Step Key(const std::string& name);
// Printable ASCII typed as it is.
Step Type(const std::string& text);
// SGR mouse reports: the pointer moved to a cell; the left or right button pressed and
// released at a cell, where the pointer already is (a move reported with the press would
// override it, as the keyboard unit reads the mouse).
Step MouseTo(int column, int row);
Step Click(int column, int row, bool left = true);
// A notch of the mouse wheel at a cell: the pointer moves a few rows down or up.
Step Wheel(int column, int row, bool down);
// The same step, after which the screen must be quiet for longer: pauses and slides follow.
Step Slow(Step step, int quietMs);

void Send(TmuxSession& tmux, const Step& step, KeyStyle style);

}  // namespace VrkE2e
