// The field table on the heap budget and the set-up calls that fill and free it.
#include <algorithm>

#include <vrk/platform/Heap.h>

#include "FormInternal.h"

namespace IOVRK {

// Builds a form in two stages: one call creates empty records, later calls fill them in by ID, and
// a reset drops them all. The set-up calls test their order and arguments first and leave through
// IOFatal, so the code after the tests can index the table directly. FormActive tells whether a
// form exists, and FieldCount bounds both IDs and exit links.
std::vector<FieldRec> FieldTable;

namespace {

std::vector<Platform::HeapCharge> RecordCharges;  // one record's worth per field

// Link 0 passes because it leaves the form. The test is against FieldCount, not the fields defined
// so far, so a link may name a field that is defined later.
bool InLinks(std::uint8_t link) {
  return link <= FieldCount;
}

}  // namespace

FieldRec& Field(int id) {
  return FieldTable[id - 1];
}

void FreeFields() {
  FieldTable.clear();
  RecordCharges.clear();
}

void IO_SetFields(std::uint8_t MaxInputFields) {
  // Records are appended below, so a second form would otherwise land behind the records of the
  // first.
  if (FormActive) IOFatal(11);
  if (MaxInputFields < 1 || MaxInputFields > MaxFields) IOFatal(1, MaxInputFields);
  FieldTable.reserve(MaxInputFields);
  for (int id = 1; id <= MaxInputFields; ++id) {
    auto charge = Platform::HeapCharge::Take(FieldRecBytes);
    if (!charge) IOFatal(2, static_cast<int>(Platform::MaxAvail()));
    RecordCharges.push_back(std::move(*charge));
    FieldTable.emplace_back();
  }
  FieldCount = MaxInputFields;
  FormActive = true;
}

void IO_DefineStr(std::uint8_t FieldID, std::uint8_t UpField, std::uint8_t DownField,
                  std::uint8_t LeftField, std::uint8_t RightField, std::uint8_t X, std::uint8_t Y,
                  std::string& Value, const std::string& Format) {
  if (!FormActive) IOFatal(3);
  if (FieldID < 1 || FieldID > FieldCount) IOFatal(4, FieldID);
  if (!InLinks(UpField) || !InLinks(DownField) || !InLinks(LeftField) || !InLinks(RightField))
    IOFatal(5, FieldID);
  if (X < 1 || X > ScreenColumns || Y < 1 || Y > ScreenRows) IOFatal(6, FieldID);

  FieldRec& f = Field(FieldID);
  f.UpField = UpField;
  f.DownField = DownField;
  f.LeftField = LeftField;
  f.RightField = RightField;
  f.FieldX = X;
  f.FieldY = Y;
  // Only the address is kept: the caller's variable must outlive the form.
  f.Value = &Value;
  // At X = 78 three characters remain, for columns 78 to 80.
  f.Format =
      Format.substr(0, ScreenColumns + 1 - X);  // what would run past column 80 is not part of it
  // Counted in the cut format, so positions lost at the edge do not add to InputLen.
  f.InputLen =
      static_cast<std::uint8_t>(std::count_if(f.Format.begin(), f.Format.end(), IsFormatChar));
  const auto first = std::find_if(f.Format.begin(), f.Format.end(), IsFormatChar);
  f.HomeCol =
      static_cast<std::uint8_t>(first == f.Format.end() ? X : X + (first - f.Format.begin()));
  f.CursorCol = f.HomeCol;
}

void IO_DefineMsg(std::uint8_t FieldID, std::uint8_t X, std::uint8_t Y, const std::string& Msg) {
  if (!FormActive) IOFatal(7);
  if (FieldID < 1 || FieldID > FieldCount) IOFatal(8, FieldID);
  // Unlike a field's X, 0 is allowed here, as it asks for centring.
  if (X > ScreenColumns || Y < 1 || Y > ScreenRows) IOFatal(9, FieldID);
  FieldRec& f = Field(FieldID);
  f.MsgX = X;
  f.MsgY = Y;
  f.Msg = Msg;
}

// The colours stay as they are, but the hook, escape and beep settings return to their defaults
// and must be made again for the next form.
void IO_ResetFields() {
  if (!FormActive) IOFatal(10);
  IO_KeyHook = nullptr;
  FreeFields();
  ForgetMessage();
  FormActive = false;
  FieldCount = 0;
  EscapeAllowed = false;
  FieldsShown = false;
  BeepOn = true;
  InsertMode = false;
  CurrentField = 1;
}

}  // namespace IOVRK
