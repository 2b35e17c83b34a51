#include "Speaker.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "SdlApi.h"

namespace Platform::Window {

namespace {

// A quarter of full scale: the speaker's tone, loud enough without being harsh.
constexpr std::int16_t Level = 8192;
constexpr int SampleRate = 44100;

}  // namespace

void SquareWave(std::span<std::int16_t> out, int hz, int rate, double& phase) {
  if (hz <= 0 || rate <= 0) {
    std::fill(out.begin(), out.end(), 0);
    return;
  }
  const double step = static_cast<double>(hz) / rate;
  for (std::int16_t& sample : out) {
    sample = phase < 0.5 ? Level : -Level;
    phase += step;
    phase -= std::floor(phase);
  }
}

void Speaker::OpenDevice() {
  // The sound servers, and ALSA only where there is a sound card: without one ALSA fills
  // stderr with complaints. SDL_AUDIODRIVER in the environment still chooses any driver.
  std::error_code ignored;
  Sdl().SDL_SetHint(SDL_HINT_AUDIODRIVER, std::filesystem::exists("/dev/snd", ignored)
                                              ? "pulseaudio,pipewire,alsa"
                                              : "pulseaudio,pipewire");
  audio_ = SdlSubsystem(SDL_INIT_AUDIO);
  if (audio_.Started()) {
    SDL_AudioSpec want{}, have{};
    want.freq = SampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;  // about 12 ms: a tone starts and stops with the program's delays
    want.callback = &Speaker::Fill;
    want.userdata = this;
    device_ = Sdl().SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    rate_ = have.freq;
  }
  if (device_ == 0) {
    audio_ = SdlSubsystem();
    unavailable_ = true;
  }
}

void Speaker::Close() {
  if (device_ != 0) Sdl().SDL_CloseAudioDevice(device_);
  device_ = 0;
  audio_ = SdlSubsystem();
}

// The device plays only while a tone sounds: paused, it waits for the next or for a rest.
void Speaker::Tone(int hz) {
  hz_ = hz;
  if (hz > 0 && device_ == 0 && !unavailable_) OpenDevice();
  if (device_ != 0) Sdl().SDL_PauseAudioDevice(device_, hz > 0 ? 0 : 1);
}

void Speaker::NoTone() {
  Tone(0);
}

void Speaker::Rest() {
  if (hz_ == 0) Close();
}

void Speaker::Fill(void* self, Uint8* stream, int bytes) {
  auto* speaker = static_cast<Speaker*>(self);
  std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                              static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
  SquareWave(out, speaker->hz_, speaker->rate_, speaker->phase_);
}

}  // namespace Platform::Window
