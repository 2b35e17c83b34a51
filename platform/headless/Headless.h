// The headless back end: input from a script, virtual time, logs of delays and tones.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include <vrk/platform/Keyboard.h>
#include <vrk/platform/Machine.h>
#include <vrk/platform/headless/ScriptEvent.h>

namespace Platform {

struct LogEntry {
  // Scoped, so that they do not shadow the console's Delay and the like; named as members.
  enum class Kind { Delay, Tone, NoTone } kind;
  using enum Kind;
  long long at;  // virtual milliseconds since power-on
  int value;     // milliseconds for Delay, hertz for Tone, 0 for NoTone
  bool operator==(const LogEntry&) const = default;
};

class Headless : public Backend {
 public:
  // Script building; events are delivered in order, one each time the program polls for input
  // with nothing pending.
  Headless& Key(std::uint8_t ch);
  Headless& Scan(std::uint8_t scan);  // an extended key: 0, then the scan code
  Headless& Stroke(KeyStroke key);
  // UTF-8 text, typed a character at a time by the keyboard's rule for text beyond ASCII.
  Headless& Text(std::string_view text);
  Headless& MouseBy(int dxCells, int dyCells);
  Headless& MouseToCell(int column, int row);  // as a terminal reports it
  Headless& Buttons(bool left, bool right);
  Headless& Click(bool left = true);  // press and release; the driver reports the press once
  Headless& Wait(int ms);  // the next event comes ms of virtual time after the one before
  Headless& Add(ScriptEvent e);
  Headless& Add(std::span<const ScriptEvent> events);  // each in order

  // Called once each time the program begins to wait for input with nothing pending.
  std::function<void()> onInputWait;

  long long Now() const { return now_; }
  const std::vector<LogEntry>& Log() const { return log_; }
  std::vector<int> Delays() const;  // the milliseconds of every Delay, in order
  void ClearLog() { log_.clear(); }
  bool ScriptSpent() const { return script_.empty(); }
  int Presents() const { return presents_; }

  void Show(const Frame&) override { ++presents_; }
  // Delivers the next event, after the virtual time a Wait in the script asks for: a wait that
  // may last until input passes it whole, a bounded one a quantum of it (PollPacer).
  void Await(int timeoutMs, Input& input) override;
  bool PassTime(int ms) override {
    Delay(ms);
    return true;
  }
  // Logs the delay and moves the clock on.
  virtual void Delay(int ms);
  void Tone(int hz) override;
  void NoTone() override;

 private:
  void Deliver(const ScriptEvent& e, Input& input);

  std::deque<ScriptEvent> script_;
  long long now_ = 0;
  long long lastEvent_ = 0;  // when the last event was delivered: a Wait counts from there
  bool waiting_ = false;     // the hook ran for the present wait
  int presents_ = 0;
  std::vector<LogEntry> log_;
};

}  // namespace Platform
