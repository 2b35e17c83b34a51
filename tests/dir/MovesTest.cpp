// How the arrow keys and the mouse move the selection over a grid of 4 columns.
#include <gtest/gtest.h>

#include <vrk/DirVRK.h>
#include <vrk/KeyVRK.h>

namespace {

// One step and its expected result. With 11 entries in 4 columns, going up from 1 wraps to the
// foot of the column before, taken round to column 4, whose last entry is 8; going down from 10
// leads to the top of column 3. Mouse moves do not wrap: down from 8 gives 0 because there is no
// entry 12, and left from 5 gives 0 because 5 begins its row.
struct Move {
  unsigned char key;
  int count, from, to;  // to 0: the move is not allowed
};

// 11 entries: rows 1 to 4, 5 to 8 and 9 to 11.
const Move Moves[] = {
    {KeyVRK::UpKey, 11, 1, 8},      {KeyVRK::UpKey, 11, 3, 10},     {KeyVRK::UpKey, 11, 4, 11},
    {KeyVRK::UpKey, 11, 9, 5},      {KeyVRK::UpKey, 11, 2, 9},      {KeyVRK::UpKey, 3, 1, 3},
    {KeyVRK::UpKey, 3, 2, 1},       {KeyVRK::UpKey, 1, 1, 1},       {KeyVRK::UpKey, 60, 1, 60},
    {KeyVRK::DownKey, 11, 10, 3},   {KeyVRK::DownKey, 11, 8, 1},    {KeyVRK::DownKey, 11, 11, 4},
    {KeyVRK::DownKey, 11, 2, 6},    {KeyVRK::DownKey, 11, 7, 11},   {KeyVRK::DownKey, 3, 3, 1},
    {KeyVRK::DownKey, 3, 2, 3},     {KeyVRK::DownKey, 1, 1, 1},     {KeyVRK::LeftKey, 11, 1, 11},
    {KeyVRK::LeftKey, 11, 5, 4},    {KeyVRK::RightKey, 11, 11, 1},  {KeyVRK::RightKey, 11, 4, 5},
    {KeyVRK::MouseUp, 11, 5, 1},    {KeyVRK::MouseUp, 11, 4, 0},    {KeyVRK::MouseDown, 11, 7, 11},
    {KeyVRK::MouseDown, 11, 8, 0},  {KeyVRK::MouseLeft, 11, 6, 5},  {KeyVRK::MouseLeft, 11, 5, 0},
    {KeyVRK::MouseRight, 11, 6, 7}, {KeyVRK::MouseRight, 11, 8, 0}, {KeyVRK::MouseRight, 11, 11, 0},
};

// Keys other than the four arrows go to MouseMove, which is handed the key itself and so must tell
// the mouse directions apart.
int MoveBy(unsigned char key, int from, int count) {
  switch (key) {
    case KeyVRK::UpKey:
      return DirVRK::ArrowUp(from, count);
    case KeyVRK::DownKey:
      return DirVRK::ArrowDown(from, count);
    case KeyVRK::LeftKey:
      return DirVRK::ArrowLeft(from, count);
    case KeyVRK::RightKey:
      return DirVRK::ArrowRight(from, count);
    default:
      return DirVRK::MouseMove(key, from, count);
  }
}

TEST(MovesTest, FourColumns) {
  // Four columns of 15 rows make 60 places, the largest count in the table.
  DirVRK::DirColumns = 4;
  DirVRK::DirRows = 15;
  for (const Move& m : Moves) {
    EXPECT_EQ(MoveBy(m.key, m.from, m.count), m.to)
        << "key " << int(m.key) << " from " << m.from << " of " << m.count;
  }
}

}  // namespace
