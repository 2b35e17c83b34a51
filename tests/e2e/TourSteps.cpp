#include "TourSteps.h"

#include <map>
#include <stdexcept>

#include "platform/terminal/TerminalBackend.h"

namespace VrkE2e {

namespace {

struct KeyDef {
  Platform::KeyStroke stroke;
  std::string linuxBytes;  // empty: the Linux console sends what xterm does
};

Platform::KeyStroke Extended(std::uint8_t scan) {
  return {0, scan};
}
Platform::KeyStroke Plain(std::uint8_t ch) {
  return {ch, 0};
}

const std::map<std::string, KeyDef>& KeyTable() {
  static const std::map<std::string, KeyDef> table = {
      {"F1", {Extended(59), "\x1b[[A"}}, {"F2", {Extended(60), "\x1b[[B"}},
      {"F3", {Extended(61), "\x1b[[C"}}, {"F4", {Extended(62), "\x1b[[D"}},
      {"F5", {Extended(63), "\x1b[[E"}}, {"F6", {Extended(64), ""}},
      {"F7", {Extended(65), ""}},        {"F8", {Extended(66), ""}},
      {"F9", {Extended(67), ""}},        {"F10", {Extended(68), ""}},
      {"Up", {Extended(72), ""}},        {"Down", {Extended(80), ""}},
      {"Left", {Extended(75), ""}},      {"Right", {Extended(77), ""}},
      {"Home", {Extended(71), ""}},      {"End", {Extended(79), ""}},
      {"PPage", {Extended(73), ""}},     {"NPage", {Extended(81), ""}},
      {"IC", {Extended(82), ""}},        {"DC", {Extended(83), ""}},
      {"BTab", {Extended(15), ""}},      {"C-Left", {Extended(115), ""}},
      {"C-Right", {Extended(116), ""}},  {"M-d", {Extended(32), ""}},
      {"M-e", {Extended(18), ""}},       {"Enter", {Plain(13), ""}},
      {"Escape", {Plain(27), ""}},       {"Tab", {Plain(9), ""}},
      {"BSpace", {Plain(8), ""}},        {"Space", {Plain(32), ""}},
  };
  return table;
}

std::string Sgr(int button, int column, int row, char final) {
  return "\x1b[<" + std::to_string(button) + ";" + std::to_string(column) + ";" +
         std::to_string(row) + final;
}

}  // namespace

Step Key(const std::string& name) {
  auto it = KeyTable().find(name);
  if (it == KeyTable().end()) throw std::invalid_argument("no such key: " + name);
  Step step;
  step.what = name;
  step.tmuxKey = name;
  step.linuxBytes = it->second.linuxBytes;
  step.headless = {{HeadlessEvent::Stroke, it->second.stroke}};
  return step;
}

Step Type(const std::string& text) {
  Step step;
  step.what = "\"" + text + "\"";
  step.text = text;
  for (char c : text)
    step.headless.push_back({HeadlessEvent::Stroke, Plain(static_cast<std::uint8_t>(c))});
  return step;
}

Step MouseTo(int column, int row) {
  Step step;
  step.what = "mouse to " + std::to_string(column) + "," + std::to_string(row);
  step.bytes = Sgr(35, column, row, 'M');  // motion with no button held
  step.headless = {{HeadlessEvent::ToCell, {}, column, row}};
  return step;
}

Step Click(int column, int row, bool left) {
  Step step;
  int button = left ? 0 : 2;
  step.what = std::string(left ? "click " : "right click ") + std::to_string(column) + "," +
              std::to_string(row);
  step.bytes = Sgr(button, column, row, 'M') + Sgr(button, column, row, 'm');
  step.headless = {{HeadlessEvent::ToCell, {}, column, row},
                   {left ? HeadlessEvent::Click : HeadlessEvent::RightClick}};
  return step;
}

Step Wheel(int column, int row, bool down) {
  using Platform::Terminal::TerminalBackend;
  Step step;
  step.what = std::string(down ? "wheel down " : "wheel up ") + std::to_string(column) + "," +
              std::to_string(row);
  step.bytes = Sgr(down ? 65 : 64, column, row, 'M');
  step.headless = {{HeadlessEvent::MoveBy,
                    {},
                    0,
                    down ? TerminalBackend::WheelRows : -TerminalBackend::WheelRows}};
  return step;
}

Step Slow(Step step, int quietMs) {
  step.quietMs = quietMs;
  return step;
}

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

void Feed(Platform::Headless& io, const Step& step) {
  for (const HeadlessEvent& e : step.headless) {
    switch (e.kind) {
      case HeadlessEvent::Stroke:
        io.Stroke(e.key);
        break;
      case HeadlessEvent::ToCell:
        io.MouseToCell(e.column, e.row);
        break;
      case HeadlessEvent::Click:
        io.Click(true);
        break;
      case HeadlessEvent::RightClick:
        io.Click(false);
        break;
      case HeadlessEvent::MoveBy:
        io.MouseBy(e.column, e.row);
        break;
    }
  }
}

}  // namespace VrkE2e
