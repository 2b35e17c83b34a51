/*
 * Turns what a back end receives into buffered keystrokes and mouse movement, marking each
 * delivery; the presenter clears the mark with Take before it waits and reads it again afterwards
 * to learn whether input came.
 */
#include <signal.h>

#include <vrk/platform/Backend.h>
#include <vrk/platform/Mouse.h>

#include "Utf8Text.h"

namespace Platform {

void Input::Key(KeyStroke key) {
  PushKey(key);
  delivered_ = true;
}

void Input::Text(std::string_view utf8) {
  for (char32_t c : WholeCharacters(utf8)) Typed(c);
}

void Input::Typed(char32_t character) {
  PushTyped(character);
  delivered_ = true;
}

void Input::MouseAtCell(int column, int row) {
  MouseReportCell(column, row);
  delivered_ = true;
}

void Input::MouseBy(int dxPixels, int dyPixels) {
  MouseMoveBy(dxPixels, dyPixels);
  delivered_ = true;
}

void Input::MouseButtons(bool left, bool right) {
  // Qualified, because the plain name would find this method and not the free function.
  Platform::MouseButtons(left, right);
  delivered_ = true;
}

void Input::MouseWheel(int notches) {
  MouseBy(0, notches * WheelRows * PixelsPerCell);
}

void Input::HangUp() {
  raise(SIGHUP);
}

bool Input::Take() {
  const bool delivered = delivered_;
  delivered_ = false;
  return delivered;
}

}  // namespace Platform
