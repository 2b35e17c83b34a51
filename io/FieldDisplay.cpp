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
// showing to its taking down, also from one run of the editor to the next: a message left up
// by End is then the screen itself, and saving it again would keep it up for good.
struct MessageStrip {
  bool up = false;
  int x1 = 0, x2 = 0, y = 0;
  std::array<std::uint8_t, Platform::RowBytes> cells{};  // MsgArea
  std::array<std::uint8_t, Platform::RowBytes> shown{};  // the message's cells as written
  int shownCells = 0;
};
MessageStrip Strip;

// The strip up is this message's and the screen still shows the message there as written.
bool StillShown(int x1, int x2, int y, int shownCells) {
  if (!Strip.up || Strip.x1 != x1 || Strip.x2 != x2 || Strip.y != y) return false;
  if (Strip.shownCells != shownCells) return false;
  std::array<std::uint8_t, Platform::RowBytes> now{};
  WinVRK::SaveArea(x1, y, x2, y, now.data());
  const auto bytes = static_cast<std::ptrdiff_t>(2 * shownCells);
  return std::equal(now.begin(), now.begin() + bytes, Strip.shown.begin());
}

// Saves what is under the message about to be shown. Where the last run's message is still up
// in that place, the cells it covers keep what was saved under it; the rest of the strip is
// read again, as the caller may have written there since.
void SaveStrip(int x1, int x2, int y, int shownCells) {
  const bool reuse = StillShown(x1, x2, y, shownCells);
  std::array<std::uint8_t, Platform::RowBytes> under{};
  WinVRK::SaveArea(x1, y, x2, y, under.data());
  if (reuse) std::copy(Strip.cells.begin(), Strip.cells.begin() + 2 * shownCells, under.begin());
  Strip = {true, x1, x2, y, under, {}, shownCells};
}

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
  const int shownCells = static_cast<int>(shown.size());
  SaveStrip(field.MsgX, std::min(field.MsgX + length, ScreenColumns), field.MsgY, shownCells);
  FastVRK::WriteAT(field.MsgX, field.MsgY, MsgFore, MsgBack, shown);
  if (shownCells > 0)
    WinVRK::SaveArea(Strip.x1, Strip.y, Strip.x1 + shownCells - 1, Strip.y, Strip.shown.data());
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
