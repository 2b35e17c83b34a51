// The presenter: what each frame hands the back end, and how long each wait may last.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <vrk/platform/Console.h>
#include <vrk/platform/Keyboard.h>
#include <vrk/platform/Registers.h>
#include <vrk/platform/Video.h>
#include <vrk/platform/headless/Headless.h>

#include "platform/PollPacer.h"

namespace {

using Platform::RowSpan;

// The headless back end, keeping what the presenter gives it; with a frame clock when hz is
// set, as a back end that draws blink itself has.
class Spy : public Platform::Headless {
 public:
  int hz = 0;
  std::vector<int> waits;  // every Await's timeout
  std::vector<std::vector<RowSpan>> changes;
  std::vector<int> modes;  // every mode told
  int resting = 0;

  void Show(const Platform::Frame& frame) override {
    changes.emplace_back(frame.changed.begin(), frame.changed.end());
    Headless::Show(frame);
  }
  void Await(int timeoutMs, Platform::Input& input) override {
    waits.push_back(timeoutMs);
    Headless::Await(timeoutMs, input);
  }
  int FrameHz() const override { return hz; }
  void ModeChanged(std::uint8_t mode) override { modes.push_back(mode); }
  void Resting() override { ++resting; }
};

void SetCursorLines(std::uint8_t top, std::uint8_t bottom) {
  Platform::Registers r;
  r.AH = 0x01;
  r.CH = top;
  r.CL = bottom;
  Platform::VideoBios(r);
}

class PresenterTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::PowerOn({}, io); }
  Spy io;
};

TEST_F(PresenterTest, EachFrameCarriesTheRowSpansThatChanged) {
  Platform::Delay(0);  // the first frame: every row is new
  ASSERT_EQ(io.changes.back().size(), 25u);
  EXPECT_EQ(io.changes.back().front(), (RowSpan{1, 1, 80}));
  auto video = Platform::VideoMemory();
  video[Platform::CellOffset(5, 3)] = 'a';
  video[Platform::CellOffset(10, 3) + 1] = 0x1F;  // an attribute alone is a change too
  video[Platform::CellOffset(80, 25)] = 'z';
  Platform::Delay(0);
  EXPECT_EQ(io.changes.back(), (std::vector<RowSpan>{{3, 5, 10}, {25, 80, 80}}));
  Platform::Delay(0);
  EXPECT_TRUE(io.changes.back().empty());
}

TEST_F(PresenterTest, AModeSetIsToldOnceBeforeTheNextFrame) {
  Platform::Delay(0);
  Platform::Registers r;
  r.AL = 7;
  Platform::VideoBios(r);  // function 0: set mode 7
  Platform::Delay(0);
  Platform::Delay(0);
  EXPECT_EQ(io.modes, (std::vector<int>{3, 7}));
}

// A key read, or a unit's key loop (WaitForInput), does nothing until input comes: its wait
// has no end, and the back end is told that the program rests.
TEST_F(PresenterTest, AProgramWaitingForInputAloneWaitsWithoutEnd) {
  io.Wait(1000).Key('x').Wait(500).Key('y');
  EXPECT_EQ(Platform::ReadKey(), 'x');
  while (!Platform::KeyWaiting()) Platform::WaitForInput();
  EXPECT_EQ(Platform::ReadKey(), 'y');
  ASSERT_FALSE(io.waits.empty());
  for (int wait : io.waits) EXPECT_EQ(wait, -1);
  EXPECT_EQ(io.resting, static_cast<int>(io.waits.size()));
  EXPECT_EQ(io.Now(), 1500);
}

TEST_F(PresenterTest, WaitForInputReturnsAtOnceWhenAKeyWaits) {
  io.Key('k');
  EXPECT_TRUE(Platform::KeyPressed());
  const std::size_t waits = io.waits.size();
  Platform::WaitForInput();
  EXPECT_EQ(io.waits.size(), waits);
  EXPECT_EQ(Platform::ReadKey(), 'k');
}

// A program's own loop of key-pressed tests may watch the clock between them: its waits are
// bounded, however long it polls.
TEST_F(PresenterTest, KeyPressedTestsWaitBoundedly) {
  io.Wait(1 << 30);
  for (int test = 0; test < 20; ++test) EXPECT_FALSE(Platform::KeyPressed());
  ASSERT_EQ(io.waits.size(), 20u);
  for (int wait : io.waits) {
    EXPECT_GE(wait, 0);
    EXPECT_LE(wait, Platform::PollPacer::LongestWaitMs);
  }
}

// Where the back end draws blink itself, a rest ends at the next change of what blinks: the
// cursor's every 8 frames, else the characters' every 16; with nothing blinking, never.
TEST_F(PresenterTest, ARestEndsAtTheNextBlinkOfWhatBlinks) {
  io.hz = 70;
  struct Case {
    const char* name;
    bool cursor, blinkingCell;
    int most;  // the longest wait, in ms
  };
  const Case cases[] = {
      {"Nothing", false, false, -1},
      {"Cursor", true, false, 8 * 1000 / 70 + 1},
      {"BlinkingCell", false, true, 16 * 1000 / 70 + 1},
  };
  for (const Case& c : cases) {
    SetCursorLines(c.cursor ? 6 : 0x20, 7);
    Platform::VideoMemory()[Platform::CellOffset(40, 12) + 1] = c.blinkingCell ? 0x87 : 0x07;
    io.Key('k');
    io.waits.clear();
    Platform::ReadKey();
    ASSERT_EQ(io.waits.size(), 1u) << c.name;
    if (c.most < 0) {
      EXPECT_EQ(io.waits[0], -1) << c.name;
    } else {
      EXPECT_GE(io.waits[0], 0) << c.name;
      EXPECT_LE(io.waits[0], c.most) << c.name;
    }
  }
}

}  // namespace
