#include <algorithm>

#include <vrk/platform/Cp437.h>
#include <vrk/platform/Keyboard.h>
#include <vrk/platform/Mouse.h>
#include <vrk/platform/ScreenGeometry.h>
#include <vrk/platform/headless/Headless.h>

namespace Platform {

namespace {
// Virtual time that passes each time the program polls for input with nothing pending, as
// the terminal back end blocks for a few milliseconds.
constexpr int PollQuantumMs = 5;
}  // namespace

Headless& Headless::Add(Event e) {
  script_.push_back(e);
  return *this;
}

Headless& Headless::Key(std::uint8_t ch) {
  return Stroke({ch, 0});
}
Headless& Headless::Scan(std::uint8_t scan) {
  return Stroke({0, scan});
}
Headless& Headless::Stroke(KeyStroke key) {
  return Add({.kind = Event::Kind::Stroke, .key = key});
}

Headless& Headless::Text(std::string_view text) {
  while (!text.empty()) {
    Utf8Char c = NextUtf8(text);
    if (c.state == Utf8Char::Whole) Add({.kind = Event::Kind::Typed, .typed = c.character});
    text.remove_prefix(c.length);
  }
  return *this;
}

Headless& Headless::MouseBy(int dxCells, int dyCells) {
  return Add({.kind = Event::Kind::MoveBy, .column = dxCells, .row = dyCells});
}

Headless& Headless::MouseToCell(int column, int row) {
  return Add({.kind = Event::Kind::ToCell, .column = column, .row = row});
}

Headless& Headless::Buttons(bool left, bool right) {
  return Add({.kind = Event::Kind::Buttons, .left = left, .right = right});
}

Headless& Headless::Click(bool left) {
  return Add({.kind = Event::Kind::Click, .left = left, .right = !left});
}

Headless& Headless::Wait(int ms) {
  return Add({.kind = Event::Kind::Wait, .ms = ms});
}

std::vector<int> Headless::Delays() const {
  std::vector<int> delays;
  for (const LogEntry& e : log_)
    if (e.kind == LogEntry::Delay) delays.push_back(e.value);
  return delays;
}

void Headless::Deliver(const Event& e) {
  switch (e.kind) {
    case Event::Kind::Stroke:
      PushKey(e.key);
      break;
    case Event::Kind::Typed:
      PushTyped(e.typed);
      break;
    case Event::Kind::MoveBy:
      MouseMoveBy(e.column * PixelsPerCell, e.row * PixelsPerCell);
      break;
    case Event::Kind::ToCell:
      MouseReportCell(e.column, e.row);
      break;
    case Event::Kind::Buttons:
      MouseButtons(e.left, e.right);
      break;
    case Event::Kind::Click:
      MouseButtons(e.left, e.right);
      MouseButtons(false, false);
      break;
    case Event::Kind::Wait:
      break;
  }
}

void Headless::AwaitInput() {
  if (!waiting_) {
    waiting_ = true;
    if (onInputWait) onInputWait();
  }
  while (!script_.empty()) {
    Event e = script_.front();
    if (e.kind == Event::Kind::Wait) {
      long long until = lastEvent_ + e.ms;
      if (now_ < until) {
        now_ = std::min(until, now_ + PollQuantumMs);
        return;
      }
      lastEvent_ = until;
      script_.pop_front();
      continue;
    }
    script_.pop_front();
    lastEvent_ = now_;
    Deliver(e);
    waiting_ = false;
    return;
  }
  waiting_ = false;  // a later run with more script starts a wait of its own
  throw InputExhausted{};
}

void Headless::Delay(int ms) {
  log_.push_back({LogEntry::Delay, now_, ms});
  now_ += std::max(ms, 0);
}

void Headless::Tone(int hz) {
  log_.push_back({LogEntry::Tone, now_, hz});
}
void Headless::NoTone() {
  log_.push_back({LogEntry::NoTone, now_, 0});
}

}  // namespace Platform
