// The text routines: fitting names into cells, the details of a file and the parent path.
#include <gtest/gtest.h>

#include <vrk/DirVRK.h>

namespace {

using DirVRK::CenterText;
using DirVRK::PadText;

// One text fitted to a width in both ways. PadText keeps the start of a text that is too long,
// CenterText its middle: "ABCDEF" in 3 cells gives ABC and BCD.
struct TextCase {
  std::string text;
  int width;
  std::string padded, centred;
};

const TextCase TextCases[] = {
    {"ABCDEFGHIJ", 13, "ABCDEFGHIJ...", ".ABCDEFGHIJ.."},  // odd surplus: the extra fill right
    {"ABCDEFGHIJKLMNOPQRST", 13, "ABCDEFGHIJKLM", "DEFGHIJKLMNOP"},  // characters 4 to 16
    {"ABCD", 8, "ABCD....", "..ABCD.."},
    {"ABCDEFGHIJKLM", 13, "ABCDEFGHIJKLM", "ABCDEFGHIJKLM"},
    {"ABCDEF", 3, "ABC", "BCD"},
    {"", 4, "....", "...."},
    {"AB", 0, "", ""},
};

// Both results must be exactly width characters long, down to an empty string for width 0.
TEST(DirTextTest, PadAndCentre) {
  for (const TextCase& c : TextCases) {
    SCOPED_TRACE(c.text + " in " + std::to_string(c.width));
    EXPECT_EQ(PadText(c.text, c.width, '.'), c.padded);
    EXPECT_EQ(CenterText(c.text, c.width, '.'), c.centred);
  }
}

// The date is written month, day, year, and the seconds are dropped, as the 58 in the second case
// shows. The third case has the largest signed 32-bit size.
TEST(DirTextTest, FileDetailsWriteNumbersWithoutLeadingZeros) {
  DirVRK::DirEntry e{"A.TXT", 1234, Platform::PackTime({1991, 3, 5, 9, 7, 0}), 32};
  EXPECT_EQ(DirVRK::FileDetails(e), "1234  3-5-91  9:7");
  e = {"B.TXT", 0, Platform::PackTime({2005, 12, 31, 23, 59, 58}), 32};
  EXPECT_EQ(DirVRK::FileDetails(e), "0  12-31-5  23:59") << "the year's last two digits, 05";
  e = {"C.TXT", 2147483647, Platform::PackTime({1980, 1, 1, 0, 0, 0}), 32};
  EXPECT_EQ(DirVRK::FileDetails(e), "2147483647  1-1-80  0:0");
}

// A closing backslash on the input makes no difference, and the result keeps one only when the
// parent is the root.
TEST(DirTextTest, ParentPath) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\DIR\\SUB\\", "C:\\DIR"},
      {"C:\\DIR\\", "C:\\"},
      {"C:\\A\\B\\C\\", "C:\\A\\B"},
      {"C:\\DIR", "C:\\"},
  };
  for (const auto& [path, parent] : cases) EXPECT_EQ(DirVRK::ParentPath(path), parent) << path;
}

TEST(DirTextTest, EntriesFillTheGridRowByRow) {
  DirVRK::DirColumns = 4;
  // Each row is entry, column, row. For entry 11, ten entries come before it: two full rows of 4
  // and two more, hence column 3 of row 3.
  const int expected[][3] = {{1, 1, 1}, {4, 4, 1}, {5, 1, 2}, {11, 3, 3}, {60, 4, 15}};
  for (const auto& [n, column, row] : expected) {
    EXPECT_EQ(DirVRK::SlotColumn(n), column) << n;
    EXPECT_EQ(DirVRK::SlotRow(n), row) << n;
  }
  DirVRK::DirColumns = 1;
  EXPECT_EQ(DirVRK::SlotColumn(7), 1);
  EXPECT_EQ(DirVRK::SlotRow(7), 7);
}

}  // namespace
