// Forms of any fields, formats, places and messages, edited by any keys: a wrong set-up ends
// the program (caught here), a form that is set up edits to an end, every field's text stays
// within its field and made of characters its format takes, and ending the form gives back the
// memory it took.
#include <array>
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/IOVRK.h>
#include <vrk/platform/Heap.h>

#include "FuzzMachine.h"

namespace {

using VrkFuzz::Check;
using VrkFuzz::FuzzInput;

std::string Format(FuzzInput& in) {
  static const char* const Known[] = {"(####-###)/ ##", "#####", "!!!!!!!!!!!!!", "@@ / @",
                                      "####",           "",      "no input here", "$###,###.##"};
  switch (in.Byte() % 4) {
    case 0:
      return Known[in.Byte() % std::size(Known)];
    case 1:
      return FastVRK::RepeatChar(in.Range(1, 90), "#@!*"[in.Byte() % 4]);
    case 2: {  // format characters among literals
      std::string f;
      for (int n = in.Range(0, 100); n > 0; --n) f += "#@!*-/. ()x"[in.Byte() % 11];
      return f;
    }
    default:
      return in.Text(120);
  }
}

std::string FormatPositions(const IOVRK::FieldRec& f) {
  std::string positions;
  for (char c : f.Format)
    if (IOVRK::IsFormatChar(c)) positions += c;
  return positions.substr(0, f.InputLen);
}

// True when the text is one the field's format accepts character by character.
bool Fits(const IOVRK::FieldRec& f, const std::string& text) {
  std::string positions = FormatPositions(f);
  if (text.size() > positions.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (IOVRK::AcceptedChar(positions[i], text[i]) != text[i]) return false;
  return true;
}

// What editing can make of a text that fits: no longer than the field, and each character one
// that some input position accepts, or the blank Del leaves in a format with literals. (Del and
// Backspace move the characters after them left, so a character can come to stand under a
// position that would not have taken it.)
bool Editable(const IOVRK::FieldRec& f, const std::string& text) {
  std::string positions = FormatPositions(f);
  if (text.size() > positions.size()) return false;
  for (char c : text) {
    bool taken = c == ' ';
    for (char m : positions) taken = taken || IOVRK::AcceptedChar(m, c) == c;
    if (!taken) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  VrkFuzz::PowerOn<VrkTest::FastUnit | VrkTest::WinUnit | VrkTest::KeyUnit | VrkTest::IOUnit>(in);
  std::size_t freeBefore = Platform::MemAvail();

  std::array<std::string, 256> values;
  std::array<bool, 256> valid{};  // the field's first text is one its format accepts
  int fields = in.Byte() % 8 == 0 ? in.Byte() : in.Range(0, 12);
  bool setUp =
      VrkFuzz::Run([&] {
        IOVRK::IO_SetFields(static_cast<std::uint8_t>(fields));
        for (int defs = in.Range(0, fields + 2); defs > 0 && !in.Empty(); --defs) {
          std::uint8_t id = in.Byte() % 8 == 0 ? in.Byte() : in.Range(1, std::max(1, fields));
          auto link = [&] {
            return static_cast<std::uint8_t>(in.Byte() % 16 == 0 ? in.Byte() : in.Range(0, fields));
          };
          std::uint8_t up = link(), down = link(), left = link(), right = link();
          std::uint8_t x = in.Byte() % 4 == 0 ? in.Byte() : in.Range(1, 80);
          std::uint8_t y = in.Byte() % 4 == 0 ? in.Byte() : in.Range(1, 25);
          std::string format = Format(in);
          values[id] = in.Text(in.Bool() ? 8 : 100);
          IOVRK::IO_DefineStr(id, up, down, left, right, x, y, values[id], format);
          if (id >= 1 && id <= IOVRK::FieldCount)
            valid[id] = Fits(IOVRK::FieldTable[id - 1], values[id]);
          if (in.Byte() % 3 == 0) {
            std::uint8_t mx = in.Byte() % 4 == 0 ? in.Byte() : in.Range(0, 81);
            std::uint8_t my = in.Byte() % 4 == 0 ? in.Byte() : in.Range(1, 25);
            IOVRK::IO_DefineMsg(id, mx, my, in.Text(100));
          }
        }
        IOVRK::IO_AllowEsc(in.Bool());
        IOVRK::IO_SetBeep(in.Bool());
        if (in.Bool())
          IOVRK::IO_SetColors(in.Byte(), in.Byte(), in.Byte(), in.Byte(), in.Byte(), in.Byte());
        if (in.Bool()) IOVRK::IO_ShowFields();
      }) == VrkFuzz::Ending::Returned;
  if (!setUp) return 0;  // a set-up error ended the program

  VrkFuzz::ScriptKeys(in, 300);
  for (int i = 0; i < 3; ++i) VrkFuzz::Io().Scan(79).Key(27);  // End, then Esc: ways out
  int exitCode = -1;
  if (VrkFuzz::Run([&] { IOVRK::IO_EditFields(exitCode); }) == VrkFuzz::Ending::Returned) {
    Check(exitCode == 0 || exitCode == 1,
          "IO_EditFields gave ExitCode " + std::to_string(exitCode));
    for (int id = 1; id <= IOVRK::FieldCount; ++id) {
      const IOVRK::FieldRec& f = IOVRK::FieldTable[id - 1];
      if (f.Value == nullptr || !valid[id]) continue;
      Check(Editable(f, *f.Value), "field " + std::to_string(id) + " with format \"" + f.Format +
                                       "\" holds \"" + *f.Value + "\"");
      Check(f.CursorCol >= 1 && f.CursorCol <= 80, "field " + std::to_string(id) +
                                                       " has its cursor in column " +
                                                       std::to_string(f.CursorCol));
    }
  }
  VrkFuzz::Run([] { IOVRK::IO_ResetFields(); });
  Check(Platform::MemAvail() == freeBefore, "the form ended without giving back its memory");
  return 0;
}
