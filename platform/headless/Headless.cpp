/*
 * Plays scripted input to the program under a virtual clock. The building calls append to script_
 * and return the object, so they chain; Await takes events from the front and Deliver turns each
 * into calls on Input. Nothing here sleeps: Await and Delay just add to now_, which also stamps
 * the log.
 */
#include <algorithm>

#include <vrk/platform/ScreenGeometry.h>
#include <vrk/platform/headless/Headless.h>

#include "../PollPacer.h"

namespace Platform {

Headless& Headless::Add(ScriptEvent e) {
  script_.push_back(e);
  return *this;
}

Headless& Headless::Add(std::span<const ScriptEvent> events) {
  script_.insert(script_.end(), events.begin(), events.end());
  return *this;
}

Headless& Headless::Key(std::uint8_t ch) {
  return Stroke({ch, 0});
}
Headless& Headless::Scan(std::uint8_t scan) {
  return Stroke({0, scan});
}
Headless& Headless::Stroke(KeyStroke key) {
  return Add(ScriptEvent::Stroke(key));
}

Headless& Headless::Text(std::string_view text) {
  return Add(TextEvents(text));
}

Headless& Headless::MouseBy(int dxCells, int dyCells) {
  return Add(ScriptEvent::MoveBy(dxCells, dyCells));
}

Headless& Headless::MouseToCell(int column, int row) {
  return Add(ScriptEvent::ToCell(column, row));
}

Headless& Headless::Buttons(bool left, bool right) {
  return Add(ScriptEvent::Buttons(left, right));
}

Headless& Headless::Click(bool left) {
  return Add(ScriptEvent::Click(left));
}

Headless& Headless::Wait(int ms) {
  return Add(ScriptEvent::Wait(ms));
}

std::vector<int> Headless::Delays() const {
  std::vector<int> delays;
  for (const LogEntry& e : log_)
    if (e.kind == LogEntry::Delay) delays.push_back(e.value);
  return delays;
}

void Headless::Deliver(const ScriptEvent& e, Input& input) {
  switch (e.kind) {
    case ScriptEvent::Kind::Stroke:
      input.Key(e.key);
      break;
    case ScriptEvent::Kind::Typed:
      input.Typed(e.typed);
      break;
    case ScriptEvent::Kind::MoveBy:
      input.MouseBy(e.column * PixelsPerCell, e.row * PixelsPerCell);
      break;
    case ScriptEvent::Kind::ToCell:
      input.MouseAtCell(e.column, e.row);
      break;
    case ScriptEvent::Kind::Buttons:
      input.MouseButtons(e.left, e.right);
      break;
    case ScriptEvent::Kind::Click:
      // Both changes go out in one delivery, so the program cannot poll between press and release.
      input.MouseButtons(e.left, e.right);
      input.MouseButtons(false, false);
      break;
    case ScriptEvent::Kind::Wait:
      break;
  }
}

void Headless::Await(int timeoutMs, Input& input) {
  // A bounded wait may take several calls, and waiting_ keeps the hook to the first. The script is
  // looked at afterwards, so events the hook adds can be delivered by this same call.
  if (!waiting_) {
    waiting_ = true;
    if (onInputWait) onInputWait();
  }
  while (!script_.empty()) {
    const ScriptEvent e = script_.front();
    if (e.kind == ScriptEvent::Kind::Wait) {
      // With the last event at 100, a Wait of 50 is due at 150. Until then the Wait stays queued
      // and the call returns without input; a negative timeout jumps straight to 150.
      long long until = lastEvent_ + e.ms;
      if (now_ < until) {
        now_ = timeoutMs < 0 ? until : std::min(until, now_ + PollPacer::VirtualWaitMs);
        return;
      }
      // Counting from the due time, not from now_, makes successive Waits add up: 50 and then 30
      // after 100 fall due at 150 and 180.
      lastEvent_ = until;
      script_.pop_front();
      continue;
    }
    script_.pop_front();
    lastEvent_ = now_;
    Deliver(e, input);
    waiting_ = false;
    return;
  }
  waiting_ = false;  // a later run with more script starts a wait of its own
  throw InputExhausted{};
}

void Headless::Delay(int ms) {
  // Logged before the clock moves, so the entry holds the delay's start; a negative delay is
  // logged as given but does not turn the clock back.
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
