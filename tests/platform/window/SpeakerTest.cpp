#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/window/Speaker.h"

namespace {

using Platform::Window::SquareWave;

// Sign changes of the wave over a second of samples, played in blocks as the audio device
// asks for them.
int Changes(int hz, int rate, std::size_t block) {
  std::vector<std::int16_t> second(static_cast<std::size_t>(rate));
  // Lives outside the loop so each block resumes where the last stopped; restarting it would add
  // or lose edges at block borders.
  double phase = 0;
  for (std::size_t at = 0; at < second.size(); at += block)
    SquareWave(std::span(second).subspan(at, std::min(block, second.size() - at)), hz, rate, phase);
  int changes = 0;
  for (std::size_t i = 1; i < second.size(); ++i) changes += (second[i] > 0) != (second[i - 1] > 0);
  for (std::int16_t s : second) EXPECT_EQ(std::abs(s), std::abs(second[0]));
  return changes;
}

TEST(SpeakerTest, TheToneIsASquareWaveOfItsPitchAcrossBlocks) {
  for (int hz : {37, 440, 1000, 4000}) {
    // 441 divides 44100 evenly; 512 leaves a last block of 68 samples.
    for (std::size_t block : {std::size_t{512}, std::size_t{441}}) {
      const int changes = Changes(hz, 44100, block);
      // Two changes a period, less one if an edge falls at the second's border: 879 or 880 for 440
      // Hz.
      EXPECT_GE(changes, 2 * hz - 1) << hz;
      EXPECT_LE(changes, 2 * hz) << hz;
    }
  }
}

TEST(SpeakerTest, NoToneIsSilence) {
  // Filled with 1 so that samples left unwritten fail the test.
  std::vector<std::int16_t> block(256, 1);
  double phase = 0.25;
  SquareWave(block, 0, 44100, phase);
  for (std::int16_t s : block) EXPECT_EQ(s, 0);
}

// The device is open from a tone until the program rests in silence, and opens again for the
// next tone: a resting program has no audio thread.
TEST(SpeakerTest, TheDeviceIsOpenOnlyFromATone) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Platform::Window::Speaker speaker;
  EXPECT_FALSE(speaker.Open());
  speaker.Tone(440);
  ASSERT_TRUE(speaker.Open());
  speaker.Rest();
  EXPECT_TRUE(speaker.Open()) << "closed while it sounds";
  speaker.NoTone();
  EXPECT_TRUE(speaker.Open()) << "closed before the program rests";
  speaker.Rest();
  EXPECT_FALSE(speaker.Open());
  speaker.Tone(880);
  EXPECT_TRUE(speaker.Open());
}

}  // namespace
