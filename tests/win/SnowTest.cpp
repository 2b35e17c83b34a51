// On a CGA every cell the unit reads or writes waits for its own retrace with interrupts off.
#include <vector>

#include "../fast/SnowRule.h"
#include "WinFixture.h"

namespace {

using VrkTest::CheckSnowRule;
using VrkTest::Difference;
using VrkTest::TakeSnapshot;

// Runs the save, restore, colouring and window routines on a CGA machine and checks the log of
// their video accesses against the snow rule, the expected offsets and the expected loads or
// stores. SetUp paints the pattern before it starts recording, so that the painting stays out of
// the log; TearDown stops the recording.
class WinSnowTest : public VrkTest::WinTest {
 protected:
  void SetUp() override {
    Start({.adapter = Platform::Adapter::CGA});
    ASSERT_TRUE(FastVRK::SnowCheck);
    PaintPattern();
    Platform::RecordVideoAccesses(true);
  }
  void TearDown() override { Platform::RecordVideoAccesses(false); }
  static std::vector<Platform::VideoAccess::Kind> Kinds() {
    std::vector<Platform::VideoAccess::Kind> kinds;
    for (const auto& a : Platform::RecordedVideoAccesses())
      if (a.kind == Platform::VideoAccess::Load || a.kind == Platform::VideoAccess::Store)
        kinds.push_back(a.kind);
    return kinds;
  }
  // A cell is a character byte and an attribute byte, so Cells(0, 2000) runs from 0 to 3998 in
  // steps of two.
  static std::vector<int> Cells(int first, int count) {
    std::vector<int> offsets;
    for (int i = 0; i < count; ++i) offsets.push_back(first + 2 * i);
    return offsets;
  }
};

TEST_F(WinSnowTest, SaveScreenLoadsEveryCellInItsOwnRetrace) {
  WinVRK::SaveScreen(1);
  const auto report = CheckSnowRule(Platform::RecordedVideoAccesses());
  EXPECT_EQ(report.fault, "");
  EXPECT_EQ(report.offsets, Cells(0, 2000));
  EXPECT_EQ(Kinds(), std::vector(2000, Platform::VideoAccess::Load));
  EXPECT_TRUE(Platform::InterruptsEnabled());
}

TEST_F(WinSnowTest, RestoreScreenStoresEveryCellInItsOwnRetrace) {
  const auto shown = TakeSnapshot();
  WinVRK::SaveScreen(1);
  PaintAll('.', 0x4F);
  // Starting again drops the accesses of SaveScreen and PaintAll, which would otherwise stand
  // before the 2000 expected stores.
  Platform::RecordVideoAccesses(true);
  WinVRK::RestoreScreen(1);
  const auto report = CheckSnowRule(Platform::RecordedVideoAccesses());
  EXPECT_EQ(report.fault, "");
  EXPECT_EQ(report.offsets, Cells(0, 2000));
  EXPECT_EQ(Kinds(), std::vector(2000, Platform::VideoAccess::Store));
  EXPECT_EQ(Difference(TakeSnapshot(), shown), "");
}

TEST_F(WinSnowTest, AttributeRunsStoreOnlyAttributeBytes) {
  WinVRK::ColorArea(79, 1, 80, 2, 14, 1);
  const auto report = CheckSnowRule(Platform::RecordedVideoAccesses());
  EXPECT_EQ(report.fault, "");
  // Column 79 of row 1 starts at 2 * 78 = 156, so its attribute is at 157; one row down adds 160.
  EXPECT_EQ(report.offsets, (std::vector<int>{157, 159, 317, 319}));
  EXPECT_EQ(Platform::CellAttr(80, 2), 0x1E);
  EXPECT_EQ(Platform::CellChar(80, 2), 'B');
}

TEST_F(WinSnowTest, WindowsAndFillsFollowTheRule) {
  const auto shown = TakeSnapshot();
  WinVRK::MakeWindow(10, 5, 30, 12, 15, 1, 2);
  WinVRK::FillArea(12, 6, 20, 8, 7, 0, '#');
  WinVRK::RemoveWindow();
  const auto report = CheckSnowRule(Platform::RecordedVideoAccesses());
  EXPECT_EQ(report.fault, "");
  // Saving and putting back 21 columns by 8 rows takes 336 accesses; drawing and filling must add
  // to that.
  EXPECT_GT(report.offsets.size(), 2u * 21 * 8);
  EXPECT_EQ(Difference(TakeSnapshot(), shown), "");
}

}  // namespace
