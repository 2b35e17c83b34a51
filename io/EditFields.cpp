// The editing loop: keys act on the current field's text in the caller's variable, move the
// cursor within it and move between fields along their exit links.
#include <vrk/KeyVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Console.h>

#include "FormInternal.h"

namespace IOVRK {

namespace {

using namespace KeyVRK;

struct Editor {
  int& exitCode;
  bool done = false;

  FieldRec& Current() { return Field(CurrentField); }

  void Finish(int code) {
    done = true;
    exitCode = code;
  }

  void ToggleInsert() {
    InsertMode = !InsertMode;
    if (InsertMode)
      WinVRK::BigCursor();
    else
      WinVRK::NormalCursor();
  }

  void GoToField(int n) {
    ShowField(CurrentField, false);
    HideMessage();
    if (n == 0) return Finish(0);
    CurrentField = n;
    if (InsertMode) ToggleInsert();  // every field is entered in overwrite mode
    SettleCursor(Current());
    ShowField(n, true);
    ShowMessage(Current());
    PlaceCursor(Current());
    Feedback();
  }

  // Moves to the next input position, not past the text's end nor the last position.
  void CursorRight() {
    FieldRec& f = Current();
    if (f.CursorPos <= ValueOf(f).size() && f.CursorPos < f.InputLen) {
      ++f.CursorPos;
      f.CursorCol = static_cast<std::uint8_t>(ColumnOf(f, f.CursorPos));
    }
    PlaceCursor(f);
  }

  void CursorLeft() {
    FieldRec& f = Current();
    if (f.CursorPos >= 2) {
      --f.CursorPos;
      f.CursorCol = static_cast<std::uint8_t>(ColumnOf(f, f.CursorPos));
    }
  }

  void EraseField(FieldRec& f) {
    ValueOf(f).clear();
    f.CursorCol = f.HomeCol;
    f.CursorPos = 1;
  }

  void EraseAllFields() {
    HideMessage();
    for (FieldRec& f : FieldTable) EraseField(f);
    IO_ShowFields();
    CurrentField = 1;
    ShowMessage(Current());
  }

  // The hook's text replaces the field's, the cursor after its end or on the last position.
  void TakeHookText(const std::string& text) {
    FieldRec& f = Current();
    ValueOf(f) = text.substr(0, f.InputLen);
    f.CursorCol = f.HomeCol;
    f.CursorPos = 1;
    for (int col = -1; col != f.CursorCol;) {
      col = f.CursorCol;
      CursorRight();
    }
  }

  void Type(char c) {
    FieldRec& f = Current();
    std::string& value = ValueOf(f);
    const std::size_t at = f.CursorPos - 1;
    const int formatIndex = f.CursorCol - f.FieldX;
    const char m = formatIndex >= 0 && formatIndex < static_cast<int>(f.Format.size())
                       ? f.Format[formatIndex]
                       : ' ';
    const std::optional<char> accepted = AcceptedChar(m, c);
    if (!accepted || (InsertMode && value.size() >= f.InputLen)) return Feedback();
    if (!InsertMode && at < value.size()) value.erase(at, 1);
    value.insert(at, 1, *accepted);
    CursorRight();
  }

  void Backspace() {
    FieldRec& f = Current();
    if (f.CursorPos <= 1) return;
    CursorLeft();
    ValueOf(f).erase(f.CursorPos - 1, 1);
  }

  // With literals in the format a blank takes the deleted character's place, so the
  // characters after it keep their positions.
  void Del() {
    FieldRec& f = Current();
    if (f.CursorPos > f.InputLen) return;  // a field without input positions
    std::string& value = ValueOf(f);
    const std::size_t at = f.CursorPos - 1;
    if (at < value.size()) value.erase(at, 1);
    if (f.InputLen < f.Format.size()) value.insert(at, 1, ' ');
  }

  void Act(unsigned char key) {
    FieldRec& f = Current();
    if (key >= 32 && key <= 126) return Type(static_cast<char>(key));
    switch (key) {
      case EscKey:
      case RightButton:
        if (EscapeAllowed) return Finish(1);
        return Feedback();
      case EndKey:
        return Finish(0);
      case TabKey:
      case EnterKey:
      case CtrlRightKey:
      case MouseRight:
      case LeftButton:
        return GoToField(f.RightField);
      case ShiftTabKey:
      case CtrlLeftKey:
      case MouseLeft:
        return GoToField(f.LeftField);
      case UpKey:
      case MouseUp:
        return GoToField(f.UpField);
      case DownKey:
      case MouseDown:
        return GoToField(f.DownField);
      case LeftKey:
        return CursorLeft();
      case RightKey:
        return CursorRight();
      case BackspaceKey:
        return Backspace();
      case DelKey:
        return Del();
      case InsKey:
        return ToggleInsert();
      case AltDKey:
        return EraseField(f);
      case AltEKey:
        return EraseAllFields();
      default:
        return Feedback();
    }
  }

  void HandleKey() {
    const unsigned char key = GetKey();
    if (IO_KeyHook) {
      std::string newValue;
      IO_KeyHook(key, static_cast<std::uint8_t>(CurrentField), newValue);
      SettleCursor(Current());  // the hook may have changed the caller's variable itself
      if (!newValue.empty()) TakeHookText(newValue);
    }
    Act(key);
    ShowField(CurrentField, true);
    PlaceCursor(Current());
  }
};

}  // namespace

void IO_EditFields(int& ExitCode) {
  if (!FormActive) {
    ExitCode = 0;
    return;
  }
  if (!FieldsShown) IO_ShowFields();
  Editor editor{ExitCode};
  SettleCursor(editor.Current());
  ShowField(CurrentField, true);
  ShowMessage(editor.Current());
  PlaceCursor(editor.Current());
  while (!editor.done) editor.HandleKey();
}

}  // namespace IOVRK
