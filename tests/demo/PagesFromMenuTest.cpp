// The pages run from the real main menu over the title page's backdrop.
#include <vector>

#include <vrk/WinVRK.h>

#include "Demo.h"
#include "PageFixture.h"

namespace {

using VrkTest::Outcome;

struct PageRun {
  int pick;
  std::vector<Platform::KeyStroke> keys;  // what the page needs to finish
};

constexpr Platform::KeyStroke AnyKey{'x', 45}, Right{0, 77}, Down{0, 80}, Esc{27, 1};

const PageRun Runs[] = {
    {1, {AnyKey}}, {2, {Right, Down, Esc}}, {3, {AnyKey, AnyKey, AnyKey}},
    {7, {AnyKey}}, {8, {AnyKey}},
};

class PagesFromMenuTest : public DemoTest::PageTest, public ::testing::WithParamInterface<bool> {
 protected:
  void PowerOnInPalette() {
    if (GetParam())
      PowerOnMono();
    else
      PowerOn();
  }
};

TEST_P(PagesFromMenuTest, EachPageLeavesTheMenuAsItFoundIt) {
  for (const PageRun& run : Runs) {
    SCOPED_TRACE(testing::Message() << "pick " << run.pick);
    PowerOnInPalette();
    io.Key(' ').Scan(58 + run.pick);  // leave the title page, then F1 to F9
    for (Platform::KeyStroke key : run.keys) io.Stroke(key);
    VrkTest::Snapshot menu;
    ASSERT_EQ(RunFromMenu(menu), Outcome{Outcome::Returned});
    EXPECT_EQ(Demo::Pick, run.pick);
    EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), menu), "");
    EXPECT_FALSE(WinVRK::ScreenSaved(1));
    EXPECT_EQ(WinVRK::WindowCount, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Palettes, PagesFromMenuTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Mono" : "Colour"; });

}  // namespace
