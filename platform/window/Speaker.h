// The PC speaker as a square wave through SDL audio; silent, without complaint, where no audio
// device opens.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <span>

namespace Platform::Window {

// Fills out with a square wave of hz at rate samples a second (silence for hz 0), going on
// from phase, the fraction of a period already played, which it moves on.
void SquareWave(std::span<std::int16_t> out, int hz, int rate, double& phase);

class Speaker {
 public:
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  void Tone(int hz);
  void NoTone();

 private:
  static void Fill(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
  std::atomic<int> hz_{0};
  double phase_ = 0;  // touched by the audio thread only
};

}  // namespace Platform::Window
