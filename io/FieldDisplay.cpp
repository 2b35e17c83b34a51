// Drawing fields and the current field's message, the cursor, and the feedback tone.
#include <algorithm>
#include <array>

#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Console.h>

#include "FormInternal.h"

namespace IOVRK {

namespace {

// What the screen showed under the message that is up, and where. It lives from the message's
// showing to its taking down, also from one run of the editor to the next.
struct MessageStrip {
  bool up = false;
  int x1 = 0, x2 = 0, y = 0;
  std::array<std::uint8_t, Platform::RowBytes> cells{};  // MsgArea
};
MessageStrip Strip;

}  // namespace

void ShowField(int id, bool active) {
  const FieldRec& f = Field(id);
  if (!Defined(f)) return;
  if (active)
    FastVRK::WriteAT(f.FieldX, f.FieldY, ActiveFore, ActiveBack, FieldImage(f));
  else
    FastVRK::WriteAT(f.FieldX, f.FieldY, InactiveFore, InactiveBack, FieldImage(f));
}

void IO_ShowFields() {
  for (int id = 1; id <= FieldCount; ++id) ShowField(id, false);
  FieldsShown = true;
}

void PlaceCursor(const FieldRec& field) {
  if (Defined(field)) Platform::GotoXY(field.CursorCol, field.FieldY);
}

// The strip saved is one cell wider than the message, both cut at column 80.
void ShowMessage(FieldRec& field) {
  if (!HasMessage(field)) return;
  const int length = static_cast<int>(field.Msg.size());
  if (field.MsgX == 0)
    field.MsgX = static_cast<std::uint8_t>(std::max(1, (ScreenColumns - length) / 2));
  const std::string shown = field.Msg.substr(0, ScreenColumns + 1 - field.MsgX);
  if (!Strip.up) {
    Strip = {true, field.MsgX, std::min(field.MsgX + length, ScreenColumns), field.MsgY, {}};
    WinVRK::SaveArea(Strip.x1, Strip.y, Strip.x2, Strip.y, Strip.cells.data());
  }
  FastVRK::WriteAT(field.MsgX, field.MsgY, MsgFore, MsgBack, shown);
}

void HideMessage() {
  if (!Strip.up) return;
  WinVRK::RestoreArea(Strip.x1, Strip.y, Strip.x2, Strip.y, Strip.cells.data());
  Strip.up = false;
}

void ForgetMessage() {
  Strip.up = false;
}

void Feedback() {
  Platform::RefusalTone(BeepOn);
}

}  // namespace IOVRK
