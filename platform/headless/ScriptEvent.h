// One input event of a headless script: what tests, tours and vrkplay give the machine, in
// order, one each time the program polls for input with nothing pending.
#pragma once

#include <string_view>
#include <vector>

#include <vrk/platform/Keyboard.h>

namespace Platform {

struct ScriptEvent {
  // Scoped, and made by the functions below of the same names.
  enum class Kind { Stroke, Typed, MoveBy, ToCell, Buttons, Click, Wait } kind;
  KeyStroke key{};                   // Stroke
  char32_t typed = 0;                // Typed: a character, by the keyboard's rule for text
  int column = 0, row = 0;           // ToCell: the cell; MoveBy: the columns and rows moved
  bool left = false, right = false;  // Buttons: held; Click: the button clicked
  int ms = 0;                        // Wait: virtual milliseconds after the event before

  static constexpr ScriptEvent Stroke(KeyStroke key) { return {.kind = Kind::Stroke, .key = key}; }
  static constexpr ScriptEvent Typed(char32_t c) { return {.kind = Kind::Typed, .typed = c}; }
  static constexpr ScriptEvent MoveBy(int dxCells, int dyCells) {
    return {.kind = Kind::MoveBy, .column = dxCells, .row = dyCells};
  }
  // A pointer report at a cell, as a terminal gives it.
  static constexpr ScriptEvent ToCell(int column, int row) {
    return {.kind = Kind::ToCell, .column = column, .row = row};
  }
  static constexpr ScriptEvent Buttons(bool left, bool right) {
    return {.kind = Kind::Buttons, .left = left, .right = right};
  }
  // Press and release of one button; the driver reports the press once.
  static constexpr ScriptEvent Click(bool left = true) {
    return {.kind = Kind::Click, .left = left, .right = !left};
  }
  static constexpr ScriptEvent Wait(int ms) { return {.kind = Kind::Wait, .ms = ms}; }
};

// UTF-8 text as typed events, a character each; bytes that are no whole character are dropped.
std::vector<ScriptEvent> TextEvents(std::string_view text);

}  // namespace Platform
