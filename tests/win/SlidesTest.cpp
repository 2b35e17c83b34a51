// SlideRestoreScreen: what each step puts back, its pauses, and the cursor at the end.
#include <string>
#include <vector>

#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Console.h>
#include <vrk/platform/ScreenGeometry.h>
#include <vrk/platform/Video.h>

#include "../fast/SnowRule.h"
#include "HeadlessFixture.h"

namespace {

using VrkTest::Difference;
using VrkTest::FastUnit;
using VrkTest::Snapshot;
using VrkTest::StartUnits;
using VrkTest::TakeSnapshot;
using VrkTest::WinUnit;

// The headless back end, keeping the screen as it is at every pause.
class CapturingBackend : public Platform::Headless {
 public:
  std::vector<Snapshot> atDelay;
  void Delay(int ms) override {
    atDelay.push_back(TakeSnapshot());
    Headless::Delay(ms);
  }
};

class SlidesTest : public ::testing::Test {
 protected:
  CapturingBackend io;
  Snapshot image;

  void SetUp() override { Start({}); }
  void Start(const Platform::MachineConfig& config) {
    Platform::PowerOn(config, io);
    StartUnits<FastUnit | WinUnit>();
    // The image: the character tells the row, the attribute the column.
    for (int row = 1; row <= 25; ++row)
      for (int x = 1; x <= 80; ++x)
        FastVRK::FastWrite(x, row, std::uint8_t(x), std::string(1, char('A' + row - 1)));
    WinVRK::PlaceCursor(33, 7);
    WinVRK::BigCursor();
    image = TakeSnapshot();
    WinVRK::SaveScreen(1);
    for (int row = 1; row <= 25; ++row) FastVRK::FastWrite(1, row, 0x4F, std::string(80, '.'));
    WinVRK::PlaceCursor(2, 2);
    WinVRK::HideCursor();
  }
  // Row r of a snapshot holds image row imageRow (0: still the old screen).
  static std::string RowFault(const Snapshot& s, int r, int imageRow) {
    for (int x = 1; x <= 80; ++x) {
      const int at = Platform::CellOffset(x, r);
      const int ch = imageRow ? 'A' + imageRow - 1 : '.';
      const int attr = imageRow ? x : 0x4F;
      if (s.cells[at] != ch || s.cells[at + 1] != attr)
        return "row " + std::to_string(r) + " column " + std::to_string(x) +
               ": expected image row " + std::to_string(imageRow);
    }
    return "";
  }
};

TEST_F(SlidesTest, WayZeroRisesFromTheBottomEdge) {
  WinVRK::SlideRestoreScreen(1, 0);
  ASSERT_EQ(io.atDelay.size(), 25u);
  for (int step = 0; step < 25; ++step) {
    const int top = 25 - step;  // screen rows top to 25 hold image rows 1 to 26 - top
    for (int r = 1; r <= 25; ++r)
      EXPECT_EQ(RowFault(io.atDelay[step], r, r >= top ? r - top + 1 : 0), "") << "step " << step;
  }
  EXPECT_EQ(io.Delays(), std::vector<int>(25, 50));
  EXPECT_EQ(Difference(TakeSnapshot(), image), "");
}

TEST_F(SlidesTest, WayOneComesDownFromTheTopEdge) {
  WinVRK::SlideRestoreScreen(1, 1);
  ASSERT_EQ(io.atDelay.size(), 25u);
  for (int step = 0; step < 25; ++step) {
    const int bottom = step + 1;  // screen rows 1 to bottom hold image rows 26 - bottom to 25
    for (int r = 1; r <= 25; ++r)
      EXPECT_EQ(RowFault(io.atDelay[step], r, r <= bottom ? r + 25 - bottom : 0), "")
          << "step " << step;
  }
  EXPECT_EQ(io.Delays(), std::vector<int>(25, 50));
  EXPECT_EQ(Difference(TakeSnapshot(), image), "");
}

TEST_F(SlidesTest, SidewaysSlidesHaveNoPausesButShowEveryStep) {
  for (int way : {2, 3}) {
    SCOPED_TRACE(way);
    SetUp();
    const int presents = io.Presents();
    WinVRK::SlideRestoreScreen(1, way);
    EXPECT_TRUE(io.atDelay.empty());
    EXPECT_EQ(io.Presents() - presents, 80) << "one frame per column step";
    EXPECT_EQ(Difference(TakeSnapshot(), image), "");
  }
}

// On a CGA every cell is stored on its own, so the order of the steps shows in the recording.
TEST_F(SlidesTest, SidewaysSlidesStartAtTheirEdgeAndWidenStepByStep) {
  struct Case {
    int way, firstColumn;
  } cases[] = {{2, 80}, {3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    Start({.adapter = Platform::Adapter::CGA});
    ASSERT_TRUE(FastVRK::SnowCheck);
    Platform::RecordVideoAccesses(true);
    WinVRK::SlideRestoreScreen(1, c.way);
    const auto report = VrkTest::CheckSnowRule(Platform::RecordedVideoAccesses());
    Platform::RecordVideoAccesses(false);
    EXPECT_EQ(report.fault, "");
    ASSERT_EQ(report.offsets.size(), 25u * (80 * 81 / 2)) << "steps of 1 to 80 columns";
    for (int row = 1; row <= 25; ++row)  // the first step: one column of every row
      EXPECT_EQ(report.offsets[row - 1], Platform::CellOffset(c.firstColumn, row));
    EXPECT_EQ(report.offsets[25], c.way == 2 ? 156 : 0) << "the second step is two columns";
    EXPECT_EQ(Difference(TakeSnapshot(), image), "");
  }
}

TEST_F(SlidesTest, OtherWaysOnlySetTheCursor) {
  for (int way : {4, 5, 255, -1}) {
    SCOPED_TRACE(way);
    SetUp();
    Snapshot expected = TakeSnapshot();
    expected.column = image.column, expected.row = image.row;
    expected.top = image.top, expected.bottom = image.bottom;
    WinVRK::SlideRestoreScreen(1, way);
    EXPECT_EQ(Difference(TakeSnapshot(), expected), "");
    EXPECT_TRUE(io.atDelay.empty());
  }
}

}  // namespace
