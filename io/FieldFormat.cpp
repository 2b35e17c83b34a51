// Formats: which positions take input, what each accepts, and how a field looks.
#include <algorithm>

#include "FormInternal.h"

namespace IOVRK {

namespace {

// Interprets a field's format string, where some characters stand for input positions and the rest
// are literals. Counting the format characters ties each character of the caller's text to a place
// in the format and so to a screen column. The image and the cursor column both rest on that
// count.
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool OneOf(std::string_view set, char c) {
  return set.find(c) != std::string_view::npos;
}

}  // namespace

bool IsFormatChar(char c) {
  return OneOf(FormatChars, c);
}

std::optional<char> AcceptedChar(char formatChar, char typed) {
  switch (formatChar) {
    case '#':
      if ((typed >= '0' && typed <= '9') || OneOf(".-eE", typed)) return typed;
      return std::nullopt;
    case '@':
      if (IsLetter(typed) || OneOf(" ,.;:", typed)) return typed;
      return std::nullopt;
    case '!':
      return typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
    case '*':
      return typed;
    // Literals take no input, nor does the blank that Type passes when the cursor lies outside the
    // format.
    default:
      return std::nullopt;
  }
}

std::string FieldImage(const FieldRec& field) {
  const std::string empty;
  const std::string& value = field.Value ? *field.Value : empty;
  std::string image = field.Format;
  std::size_t k = 0;  // format characters so far
  for (char& c : image) {
    // Literals do not advance k: "##/##" with the value "123" gives "12/3_".
    if (!IsFormatChar(c)) continue;
    c = k < value.size() ? value[k] : '_';
    ++k;
  }
  return image;
}

std::string& ValueOf(FieldRec& field) {
  static std::string none;  // what a field never defined edits: it stays empty
  if (field.Value) return *field.Value;
  none.clear();
  return none;
}

bool Defined(const FieldRec& field) {
  return field.Value != nullptr;
}
bool HasMessage(const FieldRec& field) {
  return field.MsgX <= ScreenColumns;
}

// With "##/##" at column 10, position 3 is found at index 3, which is column 13.
int ColumnOf(const FieldRec& field, int pos) {
  int k = 0;
  for (std::size_t i = 0; i < field.Format.size(); ++i)
    if (IsFormatChar(field.Format[i]) && ++k == pos) return field.FieldX + static_cast<int>(i);
  return field.HomeCol;
}

void SettleCursor(FieldRec& field) {
  const int textEnd = static_cast<int>(ValueOf(field).size()) + 1;
  // One place past the text is allowed so that typing can append. The lower limit of 1 keeps the
  // clamp's range valid when InputLen is 0.
  const int last = std::max(1, std::min<int>(field.InputLen, textEnd));
  field.CursorPos = static_cast<std::uint8_t>(std::clamp<int>(field.CursorPos, 1, last));
  field.CursorCol = static_cast<std::uint8_t>(ColumnOf(field, field.CursorPos));
}

}  // namespace IOVRK
