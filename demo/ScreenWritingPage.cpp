// Main-menu pick 2: an introduction to the screen-writing unit and a browser over its
// procedures.
#include "ScreenWritingPage.h"

#include <string>

#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Platform.h>

#include "Demo.h"
#include "PageText.h"

namespace Demo {

namespace {

// The same colours on every adapter.
constexpr int FrameFore = 14, RuleFore = 4, IntroFore = 15, DescFore = 14, Back = 0;
constexpr int LoFore = 7, LoBack = 0, HiFore = 15, HiBack = 4;

// Labels start 18 columns apart, so a width of 17 leaves one blank column between neighbouring
// highlights.
constexpr int LabelWidth = 17;
constexpr int DescColumn = 7;
constexpr int DescWidth = 68;  // covers the longest line of any entry, columns 7 to 74
// Matched by index with the four lines of a BrowserEntry; row 21 stays empty, setting the first
// line apart from the rest.
constexpr int DescRows[] = {20, 22, 23, 24};
constexpr int EntriesPerRow = 4;

bool ValidEntry(int entry) {
  return entry >= 1 && entry <= BrowserEntryCount;
}

// Text already at or over the width is returned uncut.
std::string PadRight(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

unsigned char UpCase(unsigned char key) {
  return key >= 'a' && key <= 'z' ? static_cast<unsigned char>(key - 'a' + 'A') : key;
}

// The entry highlighted after key; Esc and End are handled by the loop.
int Moved(int entry, unsigned char key) {
  switch (key) {
    case KeyVRK::UpKey:
      // From entry 7 this gives 3; entries 1 to 4 are on the top row and stay put.
      return entry > EntriesPerRow ? entry - EntriesPerRow : entry;
    case KeyVRK::DownKey:
      // The limit is 14 - 4 = 10: entry 10 moves to 14, but 11 stays, as there is no entry 15
      // below it.
      return entry <= BrowserEntryCount - EntriesPerRow ? entry + EntriesPerRow : entry;
    case KeyVRK::SpaceKey:
    case KeyVRK::RightKey:
      // Wraps at the end without a special case: 5 gives 6, and 14 gives 14 % 14 + 1 = 1.
      return entry % BrowserEntryCount + 1;
    case KeyVRK::LeftKey:
      return entry == 1 ? BrowserEntryCount : entry - 1;
    default:
      return entry;  // any other key or mouse event
  }
}

void WriteIntroduction() {
  WriteLines(6, IntroFore, Back,
             {{4, "The FastVRK unit writes text straight into the memory of the display"},
              {5, "adapter, so the screen is brought up to date very fast."},
              {7, "It is much faster than writing through the run time's own console"},
              {8, "output, and especially so on colour adapters prone to snow, where it"},
              {9, "still keeps the screen free of flicker by waiting for the retrace."},
              {11, "The unit is meant for IBM PCs and compatibles."},
              {12, "Listed below are some of the main Fastwrit procedures, move the cursor"},
              {13, "to see a fuller description. Press [End] or [Esc] to return to the menu."}});
}

}  // namespace

// Entries fill the grid row by row. Entry 7 has index 6, so it stands at column 6 + 18 * 2 = 42 on
// row 15 + 1 = 16. The last entry, 14, lands on row 18, just above the rule that ScreenWritingPage
// draws on row 19.
void DrawEntry(int entry, int fore, int back) {
  if (!ValidEntry(entry)) return;
  const int x = 6 + 18 * ((entry - 1) % EntriesPerRow);
  const int y = 15 + (entry - 1) / EntriesPerRow;
  const std::string label = "    " + std::string(BrowserEntries[entry - 1].name);
  FastVRK::WriteAT(x, y, fore, back, PadRight(label, LabelWidth));
}

void ShowSyntax(int entry) {
  if (!ValidEntry(entry)) return;
  const BrowserEntry& e = BrowserEntries[entry - 1];
  // Empty lines are written too, as 68 spaces; otherwise the text of the entry shown before would
  // remain on that row.
  for (std::size_t i = 0; i < e.lines.size(); ++i)
    FastVRK::WriteAT(DescColumn, DescRows[i], DescFore, Back, PadRight(e.lines[i], DescWidth));
}

// Draws the whole grid in ordinary colours and then highlights entry 1. The description is written
// only after a key arrives, so the caller has to show that of entry 1 beforehand.
void BrowseEntries() {
  for (int entry = 1; entry <= BrowserEntryCount; ++entry) DrawEntry(entry, LoFore, LoBack);
  int current = 1;
  DrawEntry(current, HiFore, HiBack);
  bool done = false;
  while (!done) {
    const unsigned char key = UpCase(KeyVRK::GetKey());
    // Only marks the loop for ending; the rest of this pass still runs.
    done = key == KeyVRK::EscKey || key == KeyVRK::EndKey;
    const int next = Moved(current, key);
    // The labels are redrawn only when the highlight moves, so a key that leads nowhere leaves the
    // grid untouched.
    if (next != current) {
      DrawEntry(current, LoFore, LoBack);
      DrawEntry(next, HiFore, HiBack);
      current = next;
    }
    ShowSyntax(current);
  }
}

// Saves the menu screen in slot 1 before clearing, and puts it back before giving the slot up.
// ShowSyntax(1) precedes the browser because its loop waits for a key before it writes a
// description.
void ScreenWritingPage() {
  WinVRK::SaveScreen(1);
  Platform::ClrScr();
  WinVRK::HideCursor();
  FastVRK::Box(1, 1, 80, 25, FrameFore, Back, 1);
  FastVRK::HorizLine(3, 77, 19, RuleFore, Back, 1);
  FastVRK::WriteCenter(2, FrameFore, Back, "FastVRK Unit");
  WriteIntroduction();
  ShowSyntax(1);
  BrowseEntries();
  WinVRK::RestoreScreen(1);
  WinVRK::DisposeScreen(1);
}

}  // namespace Demo
