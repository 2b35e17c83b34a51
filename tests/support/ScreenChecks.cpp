/*
 * Reads cells of the live screen and compares them with what a test expects, characters and
 * attributes separately.
 */
#include "ScreenChecks.h"

#include <gtest/gtest.h>

#include <vrk/platform/Cp437.h>
#include <vrk/platform/Screen.h>

namespace VrkTest {

std::string RowText(int row, int x, int count) {
  // Columns count from 1 and string positions from 0. A run that passes the end of the row comes
  // back shorter.
  return Platform::RawRow(row).substr(x - 1, count);
}

void ExpectText(int x, int y, const std::string& text, int attr) {
  const std::string shown = RowText(y, x, int(text.size()));
  // The comparison is on the raw code page 437 bytes; the conversion to UTF-8 just makes the
  // message readable.
  EXPECT_TRUE(shown == text) << "row " << y << ", column " << x << " shows \""
                             << Platform::Cp437ToUtf8(shown) << "\" where \""
                             << Platform::Cp437ToUtf8(text) << "\" belongs";
  for (int i = 0; i < int(text.size()); ++i)
    EXPECT_EQ(Platform::CellAttr(x + i, y), attr) << "cell (" << x + i << ", " << y << ")";
}

void ExpectCell(int x, int y, int ch, int attr) {
  EXPECT_EQ(Platform::CellChar(x, y), ch) << "character of cell (" << x << ", " << y << ")";
  EXPECT_EQ(Platform::CellAttr(x, y), attr) << "attribute of cell (" << x << ", " << y << ")";
}

}  // namespace VrkTest
