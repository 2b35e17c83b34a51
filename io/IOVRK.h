// IOVRK: forms of formatted single-line input fields, each bound to one of the caller's own
// string variables, with exit links, a message per field and a key hook.
//
// Set-up: IO_SetFields, then IO_DefineStr for every field 1 to FieldCount and IO_DefineMsg for
// the fields with a message, in any order with the settings; then IO_EditFields as often as
// wanted; IO_ResetFields ends the form. A wrong set-up call is fatal: its message on row 12, a
// wait for a key (left unread) and the program's end with status 1.
//
// Format characters mark input positions: "#" a digit, ".", "-", "e" or "E"; "@" a letter,
// space, ",", ".", ";" or ":"; "!" any character 32 to 126, letters turned to capitals; "*"
// any character 32 to 126. Every other format character is shown as it is.
//
// Cases the set-up does not refuse, and what the unit makes of them:
// - A format without format characters gives a field with no input positions: it shows its
//   format, HomeCol is its own column, it refuses every typed character and Del leaves it
//   unchanged; the keys that change fields and Alt-D / Alt-E work as in any other field.
// - A format that would run past column 80 is cut at column 80 when the field is defined:
//   the positions beyond are not part of the field, so its image never leaves its row.
// - A message that would run past column 80 is cut at column 80; a centred message that is
//   too long to centre starts at column 1. The strip saved under it never leaves its row.
// - A field counted in FieldCount but never given IO_DefineStr shows nothing, takes no text
//   and leaves the cursor where it is; its exit links are 0, so every field-changing key
//   ends the form from it. Its message, if it has one, is shown as any other.
// - IO_EditFields without a form returns at once with ExitCode 0.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace IOVRK {

constexpr int MaxFields = 40;
constexpr int FieldRecBytes = 528;      // what one record is charged to the heap
constexpr std::uint8_t NoMessage = 81;  // MsgX of a field without a message
constexpr std::string_view FormatChars = "!#*@";

struct FieldRec {
  std::uint8_t UpField = 0;  // the field the "up" keys lead to; 0 leaves the form
  std::uint8_t DownField = 0;
  std::uint8_t LeftField = 0;   // Shift-Tab, Ctrl-Left
  std::uint8_t RightField = 0;  // Tab, Enter, Ctrl-Right
  std::uint8_t FieldX = 0;      // column of the format's first character
  std::uint8_t FieldY = 0;
  std::string* Value = nullptr;  // the caller's variable, edited in place; none until defined
  std::uint8_t InputLen = 0;     // number of format characters in Format
  std::string Format;
  std::string Msg;
  std::uint8_t MsgX = NoMessage;  // 0 centres the message when it is first shown
  std::uint8_t MsgY = 0;
  std::uint8_t CursorCol = 0;  // screen column of the cursor in this field
  std::uint8_t HomeCol = 0;    // screen column of the first input position
  std::uint8_t CursorPos = 1;  // cursor position within Value, 1-based
};

// Key, the current field's number, and NewValue (empty on the call): a text left in NewValue,
// cut to the field's InputLen, becomes the field's text before the key is acted on.
using KeyHookProc =
    std::function<void(unsigned char Key, std::uint8_t FieldID, std::string& NewValue)>;

// The form's state. Callers read these; they change them only through the procedures below.
extern std::vector<FieldRec> FieldTable;  // field id is FieldTable[id - 1]
extern int FieldCount;
extern int CurrentField;  // kept between runs of IO_EditFields
extern bool FormActive;
extern bool FieldsShown;
extern bool EscapeAllowed;
extern bool BeepOn;
extern bool InsertMode;

// Called before each key of the form is acted on; empty means no hook.
extern KeyHookProc IO_KeyHook;

extern std::uint8_t ActiveFore, ActiveBack;      // the current field
extern std::uint8_t InactiveFore, InactiveBack;  // every other field
extern std::uint8_t MsgFore, MsgBack;            // the current field's message

// The unit's initialisation: no form, no hook, the default settings, and the monochrome
// field colours on a monochrome display.
void Init();

void IO_SetFields(std::uint8_t MaxInputFields);
void IO_DefineStr(std::uint8_t FieldID, std::uint8_t UpField, std::uint8_t DownField,
                  std::uint8_t LeftField, std::uint8_t RightField, std::uint8_t X, std::uint8_t Y,
                  std::string& Value, const std::string& Format);
void IO_DefineMsg(std::uint8_t FieldID, std::uint8_t X, std::uint8_t Y, const std::string& Msg);
void IO_ResetFields();

void IO_SetColors(std::uint8_t activeFore, std::uint8_t activeBack, std::uint8_t inactiveFore,
                  std::uint8_t inactiveBack, std::uint8_t msgFore, std::uint8_t msgBack);
void IO_AllowEsc(bool On);
void IO_SetBeep(bool On);

// Draws every field in the inactive colours.
void IO_ShowFields();
// Edits the form until End (ExitCode 0), an exit link of 0 (0), or Esc or the right button
// while escape is allowed (1). Edits stay in the caller's variables either way.
void IO_EditFields(int& ExitCode);

bool IsFormatChar(char c);
// The character a format character makes of a typed one (32 to 126), or none when refused.
std::optional<char> AcceptedChar(char formatChar, char typed);
// What a field shows: its format, each input position holding its character of Value or "_".
std::string FieldImage(const FieldRec& field);

}  // namespace IOVRK
