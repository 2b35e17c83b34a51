// What the unit's own sources share: the fatal report, the field records and the drawing
// of fields, messages and the cursor.
#pragma once

#include <string>

#include <vrk/IOVRK.h>
#include <vrk/platform/ScreenGeometry.h>

namespace IOVRK {

using Platform::ScreenColumns;
using Platform::ScreenRows;

// Writes the error's text on row 12, waits for a key (left unread) and ends the program.
[[noreturn]] void IOFatal(int number, int reported = 0);

FieldRec& Field(int id);
void FreeFields();  // the records and their heap charge

// The caller's variable, or an empty text for a field never defined.
std::string& ValueOf(FieldRec& field);
bool Defined(const FieldRec& field);
bool HasMessage(const FieldRec& field);

// Screen column of input position pos (1-based); HomeCol when there is none.
int ColumnOf(const FieldRec& field, int pos);
// Brings CursorPos back within the field's text and input positions, and CursorCol onto it.
void SettleCursor(FieldRec& field);

void ShowField(int id, bool active);
void PlaceCursor(const FieldRec& field);
void ShowMessage(FieldRec& field);
void HideMessage();
void ForgetMessage();  // the form is over: whatever the strip held stays on the screen

void Feedback();

}  // namespace IOVRK
