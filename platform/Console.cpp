/*
 * Runs the console on the machine state that State() returns: keys come from its queue, and text
 * goes straight into its video memory. Write takes the cursor from the BIOS, lets Put move a local
 * copy character by character, and sets the BIOS cursor once at the end. Beside the screen, Put
 * gathers the text into a transcript for ExitLines, which clearing the screen or reading a key
 * empties. StartConsole sets the text attribute and empties the transcript, so it belongs before
 * the first output.
 */
#include <algorithm>

#include <vrk/platform/Console.h>
#include <vrk/platform/Registers.h>
#include <vrk/platform/ScreenGeometry.h>

#include "MachineState.h"

namespace Platform {

namespace {

constexpr int BellHz = 800;

// Console positions count from 1, the BIOS counts from 0.
void SetCursor(int column, int row) {
  Registers r;
  r.AH = 0x02;
  r.DH = static_cast<std::uint8_t>(row - 1);
  r.DL = static_cast<std::uint8_t>(column - 1);
  VideoBios(r);
}

void FillRow(int row, std::uint8_t attr) {
  auto& video = State().video;
  for (int x = 1; x <= ScreenColumns; ++x) {
    video[CellOffset(x, row)] = ' ';
    video[CellOffset(x, row) + 1] = attr;
  }
}

void ScrollUp() {
  auto& video = State().video;
  // The ranges overlap, which std::copy allows because the destination starts first. The bottom
  // row keeps its old text until FillRow blanks it.
  std::copy(video.begin() + RowBytes, video.end(), video.begin());
  FillRow(ScreenRows, State().textAttr);
}

void EndConsoleLine() {
  MachineState& s = State();
  s.consoleLines.push_back(s.consoleLine);
  s.consoleLine.clear();
}

void ForgetConsoleLines() {
  State().consoleLines.clear();
  State().consoleLine.clear();
}

// One character at the cursor, as the PC console writes it; column and row are the cursor.
void Put(std::uint8_t ch, int& column, int& row) {
  MachineState& s = State();
  switch (ch) {
    case '\r':
      column = 1;
      return;
    // A line feed leaves the column alone, which is why WriteLn sends a carriage return as well.
    case '\n':
      EndConsoleLine();
      ++row;
      break;
    case '\b':
      // Only the cursor moves back; the cell and the transcript keep the character.
      if (column > 1) --column;
      return;
    case '\a':
      CurrentBackend().Tone(BellHz);
      CurrentBackend().NoTone();
      return;
    default: {
      int offset = CellOffset(column, row);
      s.video[offset] = ch;
      s.video[offset + 1] = s.textAttr;
      s.consoleLine += static_cast<char>(ch);
      // The wrap happens as soon as column 80 is filled, so a character in the last cell of row 25
      // scrolls at once. The transcript line goes on across the wrap.
      if (++column > ScreenColumns) {
        column = 1;
        ++row;
      }
    }
  }
  if (row > ScreenRows) {
    ScrollUp();
    row = ScreenRows;
  }
}

}  // namespace

void StartConsole() {
  Registers r;
  r.AH = 0x0F;
  VideoBios(r);
  if (r.AL != 7 && r.AL > 3) {
    r = {};
    r.AL = 3;
    VideoBios(r);
  }
  CursorState c = Cursor();
  // Read after any mode change, so that the attribute is the one now on the screen.
  State().textAttr = State().video[CellOffset(c.column, c.row) + 1] & 0x7F;
  ForgetConsoleLines();
}

bool KeyPressed() {
  MachineState& s = State();
  // The second half of an extended key counts as waiting, since ReadKey returns it without
  // blocking.
  if (s.pendingScan >= 0 || !s.keys.empty()) return true;
  s.presenter.Poll();
  return !s.keys.empty();
}

void WaitForInput() {
  if (!KeyWaiting()) State().presenter.AwaitInput();
}

std::uint8_t ReadKey() {
  MachineState& s = State();
  ForgetConsoleLines();
  // An extended key takes two calls: for {0, 72} the first returns 0 and stores 72, the second
  // returns 72 and sets -1, meaning none. This test must come before the queue, or the next key
  // would get in between.
  if (s.pendingScan >= 0) {
    auto scan = static_cast<std::uint8_t>(s.pendingScan);
    s.pendingScan = -1;
    return scan;
  }
  while (s.keys.empty()) s.presenter.AwaitInput();
  KeyStroke k = s.keys.front();
  s.keys.pop_front();
  if (k.ch == 0) s.pendingScan = k.scan;
  return k.ch;
}

void PushKey(KeyStroke key) {
  State().keys.push_back(key);
}
bool KeyWaiting() {
  return State().pendingScan >= 0 || !State().keys.empty();
}

void Delay(int ms) {
  State().presenter.Delay(ms);
}

void Sound(int hz) {
  CurrentBackend().Tone(hz);
}
void NoSound() {
  CurrentBackend().NoTone();
}

void RefusalTone(bool audible) {
  constexpr int Hz = 750, Ms = 150;
  if (audible) Sound(Hz);
  Delay(Ms);
  if (audible) NoSound();
}

void ClrScr() {
  for (int row = 1; row <= ScreenRows; ++row) FillRow(row, State().textAttr);
  SetCursor(1, 1);
  ForgetConsoleLines();
}

void GotoXY(int column, int row) {
  if (column < 1 || column > ScreenColumns || row < 1 || row > ScreenRows) return;
  // Closing the open line keeps texts written at different places apart in the exit lines.
  if (!State().consoleLine.empty()) EndConsoleLine();
  SetCursor(column, row);
}

int WhereX() {
  return Cursor().column;
}
int WhereY() {
  return Cursor().row;
}

void TextColor(std::uint8_t color) {
  // Bits 4 to 6 hold the background: attribute 1Eh with colour 12 becomes 1Ch. A colour without
  // 128 turns blinking off.
  State().textAttr = static_cast<std::uint8_t>((State().textAttr & 0x70) | (color & 0x8F));
}

void TextBackground(std::uint8_t color) {
  State().textAttr = static_cast<std::uint8_t>((State().textAttr & 0x8F) | (color & 0x07) << 4);
}

std::uint8_t TextAttr() {
  return State().textAttr;
}
void SetTextAttr(std::uint8_t attr) {
  State().textAttr = attr;
}

void Write(std::string_view text) {
  CursorState c = Cursor();
  // A cursor placed off the screen by the BIOS writes from the nearest cell on it.
  int column = std::clamp(c.column, 1, ScreenColumns);
  int row = std::clamp(c.row, 1, ScreenRows);
  for (char ch : text) Put(static_cast<std::uint8_t>(ch), column, row);
  SetCursor(column, row);
}

void WriteLn(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void Halt(int code) {
  State().presenter.Present();
  throw ProgramEnd{code};
}

void FatalHalt() {
  State().presenter.Present();
  throw ProgramEnd{1, true};
}

void KeepOnExit(std::string_view line) {
  State().keptLines.emplace_back(line);
}

std::vector<std::string> ExitLines() {
  const MachineState& s = State();
  // Works on a copy, so the transcript stays as it was. Blank lines go from both ends but stay in
  // the middle: "", "A", "", "B", " " becomes "A", "", "B".
  std::vector<std::string> lines = s.consoleLines;
  if (!s.consoleLine.empty()) lines.push_back(s.consoleLine);
  lines.insert(lines.end(), s.keptLines.begin(), s.keptLines.end());
  auto blank = [](const std::string& l) { return l.find_first_not_of(' ') == std::string::npos; };
  while (!lines.empty() && blank(lines.back())) lines.pop_back();
  auto first = std::find_if_not(lines.begin(), lines.end(), blank);
  lines.erase(lines.begin(), first);
  return lines;
}

}  // namespace Platform
