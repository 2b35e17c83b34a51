// The defaults of the settings and the corrections that make the box fit.
#include <vrk/DirVRK.h>
#include <vrk/KeyVRK.h>

#include "DirFixture.h"

namespace {

using namespace DirVRK;

class SettingsTest : public DirTest::DirTest {};

TEST_F(SettingsTest, ColourDefaults) {
  KeyVRK::HorizSensitivity = 1;
  DirVRK::Init();
  EXPECT_EQ(KeyVRK::HorizSensitivity, 3);
  EXPECT_EQ(DirTopX, 15);
  EXPECT_EQ(DirTopY, 5);
  EXPECT_EQ(DirColumns, 4);
  EXPECT_EQ(DirRows, 15);
  EXPECT_TRUE(DirShowDetails);
  EXPECT_TRUE(DirSkipParent);
  EXPECT_EQ(DirSearchAttr, 63);
  EXPECT_TRUE(DirEscAllowed);
  const int colours[] = {DirBoxFore, DirBack, DirFileFore, DirDirFore, DirHiFore, DirHiBack};
  EXPECT_EQ(std::vector<int>(std::begin(colours), std::end(colours)),
            (std::vector<int>{4, 7, 0, 14, 15, 1}));
}

TEST_F(SettingsTest, MonochromeDefaults) {
  PowerOnUnits(true);
  const int colours[] = {DirBoxFore, DirBack, DirFileFore, DirDirFore, DirHiFore, DirHiBack};
  EXPECT_EQ(std::vector<int>(std::begin(colours), std::end(colours)),
            (std::vector<int>{15, 0, 15, 7, 0, 7}));
  EXPECT_EQ(DirColumns, 4);
  EXPECT_EQ(KeyVRK::HorizSensitivity, 3);
}

struct Correction {
  bool details;
  int columns, rows, topX, topY;    // as set
  int toColumns, toRows, toX, toY;  // as corrected
};

const Correction Corrections[] = {
    {true, 4, 15, 15, 5, 4, 15, 15, 5},  // the defaults fit: box 15 to 69, rows 5 to 22
    {true, 5, 8, 15, 13, 5, 8, 7, 13},   // the demonstration's: moved to column 7
    {true, 0, 15, 15, 5, 4, 15, 15, 5},  // details need 4 columns
    {true, 2, 15, 15, 5, 4, 15, 15, 5},
    {false, 0, 15, 15, 5, 6, 15, 1, 5},  // 0 columns become 6, which only fit at column 1
    {false, 2, 15, 15, 5, 2, 15, 15, 5},
    {true, 7, 15, 15, 5, 6, 15, 1, 5},
    {false, 7, 15, 15, 5, 6, 15, 1, 5},
    {true, 4, 30, 15, 5, 4, 22, 15, 1},  // 22 rows with details, then moved up to fit
    {false, 4, 30, 15, 5, 4, 23, 15, 1},
    {false, 4, 0, 15, 5, 4, 23, 15, 1},
    {true, 4, 22, 15, 1, 4, 22, 15, 1},
    {true, 4, 15, 0, 5, 4, 15, 13, 5},  // centred: 33, 26, 20, 13, 7, 1 for 1 to 6 columns
    {false, 1, 15, 0, 5, 1, 15, 33, 5},
    {false, 2, 15, 54, 5, 2, 15, 26, 5},
    {false, 3, 15, 41, 5, 3, 15, 20, 5},
    {true, 5, 15, 14, 5, 5, 15, 14, 5},  // the last column that fits: 79 - 65
    {true, 6, 15, 2, 5, 6, 15, 1, 5},
    {false, 1, 15, 66, 5, 1, 15, 66, 5},
    {true, 4, 15, 15, 8, 4, 15, 15, 8},  // the lowest top row that fits: 24 - 15 - 1
    {true, 4, 15, 15, 9, 4, 15, 15, 3},
    {false, 4, 15, 15, 0, 4, 15, 15, 4},
    {false, 4, 1, 15, 23, 4, 1, 15, 23},
};

TEST_F(SettingsTest, CheckDirSettingsCorrections) {
  for (const Correction& c : Corrections) {
    SCOPED_TRACE(testing::Message() << "details " << c.details << ", " << c.columns << " x "
                                    << c.rows << " at (" << c.topX << ", " << c.topY << ")");
    DirShowDetails = c.details;
    DirColumns = std::uint8_t(c.columns);
    DirRows = std::uint8_t(c.rows);
    DirTopX = std::uint8_t(c.topX);
    DirTopY = std::uint8_t(c.topY);
    CheckDirSettings();
    EXPECT_EQ(DirColumns, c.toColumns);
    EXPECT_EQ(DirRows, c.toRows);
    EXPECT_EQ(DirTopX, c.toX);
    EXPECT_EQ(DirTopY, c.toY);
  }
}

}  // namespace
