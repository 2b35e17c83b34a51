// The PC speaker as a square wave through SDL audio; silent, without complaint, where no audio
// device opens. The device is open only from a tone until the program next rests: a program at
// rest has no audio thread waking it.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <span>

#include "SdlApi.h"

namespace Platform::Window {

// Fills out with a square wave of hz at rate samples a second (silence for hz 0), going on
// from phase, the fraction of a period already played, which it moves on.
void SquareWave(std::span<std::int16_t> out, int hz, int rate, double& phase);

class Speaker {
 public:
  Speaker() = default;
  ~Speaker() { Close(); }
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Opens the device first where it is closed.
  void Tone(int hz);
  void NoTone();
  // The program rests (waits for input alone): a silent device closes, SDL's audio with it.
  void Rest();
  bool Open() const { return device_ != 0; }

 private:
  static void Fill(void* self, Uint8* stream, int bytes);
  void OpenDevice();
  void Close();

  SdlSubsystem audio_;
  bool unavailable_ = false;  // no device opened once: none is tried again
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
  std::atomic<int> hz_{0};
  double phase_ = 0;  // touched by the audio thread only
};

}  // namespace Platform::Window
