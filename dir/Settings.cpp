// The unit's settings, their defaults, and the corrections that make the box fit the screen.
#include <algorithm>

#include <vrk/DirVRK.h>
#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>

namespace DirVRK {

std::uint8_t DirTopX, DirTopY, DirColumns, DirRows;
bool DirShowDetails, DirSkipParent;
std::uint8_t DirSearchAttr;
std::uint8_t DirBoxFore, DirBack, DirFileFore, DirDirFore, DirHiFore, DirHiBack;
bool DirEscAllowed;

// FastVRK::Init must have run before this, because the colours depend on IsMonochrome, which reads
// the VideoSegment set there.
void Init() {
  DirTopX = 15;
  DirTopY = 5;
  DirColumns = 4;
  DirRows = 15;
  DirShowDetails = true;
  DirSkipParent = true;
  DirSearchAttr = Platform::AnyFileAttr;
  DirEscAllowed = true;
  if (FastVRK::IsMonochrome()) {
    DirBoxFore = 15, DirBack = 0, DirFileFore = 15, DirDirFore = 7, DirHiFore = 0, DirHiBack = 7;
  } else {
    DirBoxFore = 4, DirBack = 7, DirFileFore = 0, DirDirFore = 14, DirHiFore = 15, DirHiBack = 1;
  }
  KeyVRK::HorizSensitivity = 3;
}

// Columns and rows are settled first, since the limits on the box's corner are worked out from
// them.
void CheckDirSettings() {
  const int d = DirShowDetails ? 1 : 0;
  if (DirShowDetails && DirColumns < 4) DirColumns = 4;
  if (DirColumns < 1 || DirColumns > MaxDirColumns) DirColumns = MaxDirColumns;
  if (DirRows < 1 || DirRows + d > MaxDirRows) DirRows = std::uint8_t(MaxDirRows - d);
  const int width = 13 * DirColumns;
  // Four columns give a width of 52, so DirTopX may be 1 to 27; any other value becomes 40 - 27 =
  // 13.
  if (DirTopX < 1 || DirTopX > 79 - width)
    DirTopX = std::uint8_t(std::max(1, 40 - (width + 2) / 2));
  // With 15 rows and the details line, DirTopY may be 1 to 8; otherwise it becomes (23 - 16) / 2 =
  // 3.
  if (DirTopY < 1 || DirTopY > 24 - DirRows - d)
    DirTopY = std::uint8_t(std::max(1, (23 - DirRows - d) / 2));
}

}  // namespace DirVRK
