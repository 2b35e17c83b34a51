// How the selection moves over the grid: the arrow keys wrap round, the mouse stops at the
// edges.
#include <vrk/DirVRK.h>
#include <vrk/KeyVRK.h>

namespace DirVRK {

// Up out of the first row lands on the lowest entry of the column to the left, from column 1
// on the lowest entry of the last column, or on the last entry when the first row is short.
int ArrowUp(int selected, int count) {
  if (selected > DirColumns) return selected - DirColumns;
  int t = selected == 1 ? DirColumns * DirRows : selected - 1 + DirColumns * (DirRows - 1);
  while (t > count) t -= DirColumns;
  return t == 0 ? count : t;
}

// Down out of the last entry of a column lands on the top entry of the next column, from the
// last column on entry 1.
int ArrowDown(int selected, int count) {
  if (selected + DirColumns <= count) return selected + DirColumns;
  const int t = selected % DirColumns == 0 ? 1 : SlotColumn(selected) + 1;
  return t > count ? 1 : t;
}

int ArrowLeft(int selected, int count) {
  return selected == 1 ? count : selected - 1;
}
int ArrowRight(int selected, int count) {
  return selected == count ? 1 : selected + 1;
}

int MouseMove(unsigned char key, int selected, int count) {
  switch (key) {
    case KeyVRK::MouseUp:
      return selected > DirColumns ? selected - DirColumns : 0;
    case KeyVRK::MouseDown:
      return selected + DirColumns <= count ? selected + DirColumns : 0;
    case KeyVRK::MouseLeft:
      return SlotColumn(selected) != 1 ? selected - 1 : 0;
    case KeyVRK::MouseRight:
      return selected % DirColumns != 0 && selected < count ? selected + 1 : 0;
    default:
      return 0;
  }
}

}  // namespace DirVRK
