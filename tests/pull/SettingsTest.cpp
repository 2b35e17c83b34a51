// The unit's initialisation: default settings with the colours of the adapter.
#include <gtest/gtest.h>

#include <vrk/KeyVRK.h>

#include "PullFixture.h"

namespace PullTest {
namespace {

using namespace PullVRK;

// The members are filled and compared by position, so Current and the expected lists in the tests
// must keep this order.
struct Colours {
  int lo, back, hot, hiBack, hiFore, subHiBack, boxFore;
  bool operator==(const Colours&) const = default;
};

Colours Current() {
  return {PullLoFore, PullBack, PullHotFore, PullHiBack, PullHiFore, PullSubHiBack, PullBoxFore};
}

class SettingsTest : public PullMenuTest {
 protected:
  // Every setting away from its default, as a previous page might leave them.
  void Disturb() {
    // 9 is none of the values that the tests expect after Init.
    PullBarX = PullBarY = PullStyle = PullScreenNo = PullGap = 9;
    PullLoFore = PullBack = PullHotFore = PullHiBack = PullHiFore = PullSubHiBack = 9;
    PullBoxFore = 9;
    PullEscAllowed = PullRestore = false;
    // A hook that does nothing is still a set hook, so the later check shows that Init clears it.
    PullHook = [](unsigned char&, std::uint8_t, std::uint8_t) {};
    KeyVRK::HorizSensitivity = 1;
  }
  void ExpectCommonDefaults() {
    EXPECT_EQ(PullBarX, 1);
    EXPECT_EQ(PullBarY, 1);
    EXPECT_EQ(PullStyle, 1);
    EXPECT_EQ(PullScreenNo, 1);
    EXPECT_EQ(PullGap, 2);
    EXPECT_TRUE(PullEscAllowed);
    EXPECT_TRUE(PullRestore);
    EXPECT_FALSE(PullHook);
    // This setting belongs to the keyboard unit. KeyVRK::Init isn't run again after Disturb, so
    // the 4 comes from the pull-down unit's Init.
    EXPECT_EQ(KeyVRK::HorizSensitivity, 4);
  }
};

TEST_F(SettingsTest, ColourDefaults) {
  // SetUp has already run Init once. Without this step the checks would pass even if a second Init
  // changed nothing.
  Disturb();
  Init();
  ExpectCommonDefaults();
  EXPECT_EQ(Current(), (Colours{14, 1, 11, 4, 14, 4, 3}));
}

TEST_F(SettingsTest, MonochromeDefaults) {
  // Powers on a second time, replacing the default adapter from SetUp. It must come before
  // Disturb, because it runs Init itself.
  PowerOnWith({.adapter = Platform::Adapter::MDA, .videoMode = 7});
  Disturb();
  Init();
  ExpectCommonDefaults();
  EXPECT_EQ(Current(), (Colours{7, 0, 15, 7, 0, 7, 7}));
}

}  // namespace
}  // namespace PullTest
