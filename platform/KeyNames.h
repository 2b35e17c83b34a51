// The PC's keys by the names people write in scripts and tests: "F3", "Enter", "PgUp",
// "Alt-D", "Ctrl-Left", "Shift-F1", "ShiftTab".
#pragma once

#include <optional>
#include <string_view>

#include <vrk/platform/Keyboard.h>

namespace Platform {

// The BIOS keystroke a key name stands for, in any mix of case, or none for a name it is not.
// Named keys: Up Down Left Right Home End PgUp PgDn Ins Del F1..F10, with any of Shift-, Ctrl-
// and Alt- in front. Plain keys: Enter Esc Tab Backspace Space, with Shift- at most. A letter
// or digit with Alt- (Alt-D, Alt-7), a letter with Ctrl- (Ctrl-C); ShiftTab or Shift-Tab.
std::optional<KeyStroke> KeyByName(std::string_view name);

}  // namespace Platform
