// Adapter detection, the colour/monochrome flag and the snow rule on a CGA.
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/platform/Video.h>

#include "HeadlessFixture.h"
#include "SnowRule.h"

namespace {

using Platform::Adapter;

// Powers the headless machine on with a chosen adapter and video mode, lets FastVRK::Init work out
// its settings, and checks those settings and the memory accesses of later writes. Init has to
// follow each PowerOn, since it detects the machine as it then stands. The snow tests pass a
// recording to CheckSnowRule, whose offsets also show which cells were written and in what order.
class VideoSetupTest : public VrkTest::MachineTest {};

// The adapter and mode are what the machine is given; the other fields are what Init must make of
// them.
struct Detection {
  Adapter adapter;
  std::uint8_t mode;
  std::uint8_t code;
  std::uint16_t segment;
  bool snow;
};

const Detection detections[] = {
    {Adapter::MDA, 7, FastVRK::MonoAdapter, 0xB000, false},
    {Adapter::CGA, 3, FastVRK::CGAAdapter, 0xB800, true},
    {Adapter::EGAColor, 3, FastVRK::EGAAdapter, 0xB800, false},
    {Adapter::EGAMono, 7, FastVRK::EGAAdapter, 0xB000, false},
    // The EGA drives a colour display while mode 7 runs on a second, monochrome adapter.
    {Adapter::EGAColor, 7, FastVRK::MonoAdapter, 0xB000, false},
    // An EGA on a monochrome display while a colour mode runs elsewhere: taken for a CGA.
    {Adapter::EGAMono, 3, FastVRK::CGAAdapter, 0xB800, true},
    {Adapter::MCGA, 3, FastVRK::MCGAAdapter, 0xB800, false},
    {Adapter::MCGA, 7, FastVRK::MCGAAdapter, 0xB000, false},
    {Adapter::VGA, 3, FastVRK::VGAAdapter, 0xB800, false},
    {Adapter::VGA, 7, FastVRK::VGAAdapter, 0xB000, false},
};

TEST_F(VideoSetupTest, DetectsEveryAdapterInBothModes) {
  for (const Detection& d : detections) {
    SCOPED_TRACE("adapter " + std::to_string(int(d.adapter)) + " mode " + std::to_string(d.mode));
    PowerOn({.adapter = d.adapter, .videoMode = d.mode});
    FastVRK::Init();
    EXPECT_EQ(FastVRK::VideoMode(), d.mode);
    EXPECT_EQ(FastVRK::AdapterType(), d.code);
    EXPECT_EQ(FastVRK::VideoSegment, d.segment);
    // The flag follows the segment and so the mode, not the display: EGAMono in mode 3 expects
    // false.
    EXPECT_EQ(FastVRK::IsMonochrome(), d.segment == 0xB000);
    EXPECT_EQ(FastVRK::SnowCheck, d.snow);
  }
}

class SnowTest : public VrkTest::MachineTest {
 protected:
  void SetUp() override {
    PowerOn({.adapter = Adapter::CGA, .videoMode = 3});
    FastVRK::Init();
    // Recording starts after Init, so that only the writes under test are in it.
    Platform::RecordVideoAccesses(true);
  }
  void TearDown() override { Platform::RecordVideoAccesses(false); }
};

TEST_F(SnowTest, FastWriteStoresEachCellInItsOwnRetrace) {
  ASSERT_TRUE(FastVRK::SnowCheck);
  FastVRK::FastWrite(79, 1, 0x1E, "ABCD");
  const auto report = VrkTest::CheckSnowRule(Platform::RecordedVideoAccesses());
  EXPECT_EQ(report.fault, "");
  // Column 79 of row 1 is cell 78, at offset 156. Each cell takes one access, character and
  // attribute together, and the third lands at 160, the start of row 2.
  EXPECT_EQ(report.offsets, (std::vector<int>{156, 158, 160, 162}));
  EXPECT_TRUE(Platform::InterruptsEnabled());
  EXPECT_EQ(VrkTest::RowText(2, 1, 2), "CD");
  EXPECT_EQ(Platform::CellAttr(79, 1), 0x1E);
}

TEST_F(SnowTest, PlainWriteStoresOnlyCharacterBytesInRetraces) {
  FastVRK::FastWrite(1, 5, 0x4F, "....");
  // Switching the recording off and on starts it afresh; otherwise the offsets of the FastWrite
  // above would be in the report too.
  Platform::RecordVideoAccesses(false);
  Platform::RecordVideoAccesses(true);
  FastVRK::PlainWrite(1, 5, "abc");
  const auto report = VrkTest::CheckSnowRule(Platform::RecordedVideoAccesses());
  EXPECT_EQ(report.fault, "");
  EXPECT_EQ(report.offsets, (std::vector<int>{640, 642, 644}));
  EXPECT_EQ(VrkTest::RowText(5, 1, 4), "abc.");
  EXPECT_EQ(Platform::CellAttr(2, 5), 0x4F);
}

TEST_F(SnowTest, BoxesAndClearingFollowTheRuleToo) {
  FastVRK::FBox(1, 1, 10, 5, 15, 1, 2);
  FastVRK::HorizLine(1, 80, 25, 7, 0, 1);
  const auto report = VrkTest::CheckSnowRule(Platform::RecordedVideoAccesses());
  EXPECT_EQ(report.fault, "");
  // The 10 by 5 box takes 50 accesses, so its frame cells are not cleared first and then drawn
  // over; the line adds 80.
  EXPECT_EQ(report.offsets.size(), 50u + 80u);
  EXPECT_EQ(Platform::CellChar(10, 5), 188);
}

TEST(NoSnowTest, OtherAdaptersNeverDisableInterrupts) {
  Platform::Headless io;
  Platform::PowerOn({.adapter = Adapter::EGAColor, .videoMode = 3}, io);
  FastVRK::Init();
  Platform::RecordVideoAccesses(true);
  FastVRK::FastWrite(1, 1, 7, "no snow here");
  for (const auto& access : Platform::RecordedVideoAccesses())
    EXPECT_NE(access.kind, Platform::VideoAccess::InterruptsOff);
  // This test has no fixture to switch the recording off in TearDown, so it does so itself.
  Platform::RecordVideoAccesses(false);
  EXPECT_EQ(VrkTest::RowText(1, 1, 12), "no snow here");
}

}  // namespace
