// With SnowCheck off the units write video memory directly, and a CGA shows snow where they do:
// every byte a drawing call changes must be told to whoever watches the direct writes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <vrk/platform/Video.h>
#include <vrk/platform/VideoWrites.h>

#include "WinFixture.h"

namespace {

// Compares video memory before and after each drawing call with the byte ranges reported to the
// watcher. The pattern is painted first, then SnowCheck goes off and the watcher is installed, so
// only the call under test is recorded. The watcher and SnowCheck are global, so they are reset
// after each case and again in TearDown.
class DirectWritesTest : public VrkTest::WinTest {
 protected:
  void TearDown() override {
    // The watcher refers to local variables of the test, so it must not outlive the test even when
    // an exception ends it early.
    Platform::WatchDirectWrites({});
    FastVRK::SnowCheck = true;
  }
};

TEST_F(DirectWritesTest, EveryChangedByteLiesInAReportedWrite) {
  const struct {
    const char* what;
    std::function<void()> draw;
  } cases[] = {
      {"FastWrite", [] { FastVRK::FastWrite(70, 3, 0x1E, std::string(30, 'x')); }},
      {"PlainWrite", [] { FastVRK::PlainWrite(5, 4, "plain"); }},
      {"WriteCenter", [] { FastVRK::WriteCenter(6, 14, 1, "centred"); }},
      {"ClearText", [] { FastVRK::ClearText(10, 5, 20, 7, 7, 1); }},
      {"Box", [] { FastVRK::Box(30, 8, 50, 12, 15, 4, 2); }},
      {"FBox", [] { FastVRK::FBox(30, 8, 50, 12, 15, 4, 1); }},
      {"HorizLine", [] { FastVRK::HorizLine(1, 80, 14, 10, 0, 1); }},
      {"VertLine", [] { FastVRK::VertLine(60, 2, 20, 10, 0, 2); }},
      {"WriteVert", [] { FastVRK::WriteVert(75, 2, 12, 0, "down"); }},
      {"ClearLine", [] { FastVRK::ClearLine(25, 0, 3); }},
      {"FillArea", [] { WinVRK::FillArea(10, 5, 20, 7, 7, 1, '*'); }},
      {"ColorArea", [] { WinVRK::ColorArea(1, 1, 80, 25, 14, 1); }},
  };
  for (const auto& c : cases) {
    PaintPattern();
    FastVRK::SnowCheck = false;
    std::vector<bool> reported(Platform::VideoBytes, false);
    // at() throws for a byte outside video memory, so a report beyond the screen fails the test
    // too.
    Platform::WatchDirectWrites([&](int offset, int bytes) {
      for (int i = offset; i < offset + bytes; ++i) reported.at(i) = true;
    });
    // A copy is needed because VideoMemory shows the live bytes that the call is about to change.
    const std::vector<std::uint8_t> before(Platform::VideoMemory().begin(),
                                           Platform::VideoMemory().end());
    c.draw();
    Platform::WatchDirectWrites({});
    FastVRK::SnowCheck = true;
    int changed = 0, unreported = 0;
    for (int i = 0; i < Platform::VideoBytes; ++i) {
      // Only changed bytes need a report; a reported byte that kept its value is accepted.
      if (Platform::VideoMemory()[i] == before[i]) continue;
      ++changed;
      if (!reported[i]) ++unreported;
    }
    // Without this check a call that drew nothing would pass with no unreported bytes.
    EXPECT_GT(changed, 0) << c.what << " changed nothing";
    EXPECT_EQ(unreported, 0) << c.what << ": " << unreported << " of " << changed
                             << " changed bytes were not reported";
  }
}

}  // namespace
