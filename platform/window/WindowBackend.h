// The window back end: the machine's display in a window of its own, as the adapter draws it,
// with the speaker, the keyboard and the mouse of the host.
#pragma once

#include <SDL.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <vrk/platform/Machine.h>
#include <vrk/platform/ScreenGeometry.h>

#include "SdlApi.h"
#include "Speaker.h"
#include "WindowOutput.h"
#include "XEventWait.h"
#include "platform/raster/Raster.h"

namespace Platform::Window {

// The display the environment names, as NAME=value (WAYLAND_DISPLAY, DISPLAY, then
// SDL_VIDEODRIVER); empty when it names none.
std::string NamedDisplay();

class WindowBackend : public Backend {
 public:
  // Snow cells a write past the retrace shows, and the most a frame holds.
  static constexpr int SnowPerWrite = 3;
  static constexpr std::size_t MaxSnow = 64;

  // Opens the window for the adapter config names and loads its font. Throws NoDisplay, or
  // std::runtime_error when no console font can be read.
  explicit WindowBackend(const MachineConfig& config);
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  void Show(const Frame& frame) override;
  void Await(int timeoutMs, Input& input) override;
  int FrameHz() const override { return display_.frameHz; }
  void ModeChanged(std::uint8_t mode) override;
  // A silent speaker closes while the program rests.
  void Resting() override { speaker_.Rest(); }
  void Tone(int hz) override { speaker_.Tone(hz); }
  void NoTone() override { speaker_.NoTone(); }

  // The frame of the adapter's clock now: blink and snow go by it.
  long long FrameNow() const;
  // Draws the machine's screen as it shows at frame and puts it on the window.
  void ShowFrame(long long frame);
  // The window's pixels as 0xRRGGBB, as the frames shown left them; throws
  // std::runtime_error when SDL cannot give them.
  Raster::Frame ReadBack();
  Viewport Placement() const { return viewport_; }
  bool MouseCaptured() const { return captured_; }
  // Handles every event SDL holds, waiting up to timeoutMs (-1: without end) for the first.
  void Pump(int timeoutMs, Input& input);

 private:
  const Raster::CellFont& FontFor(int height);
  void Resize(const Raster::Display& display);
  void Draw(std::span<const std::uint8_t, VideoBytes> video, const CursorState& cursor,
            long long frame);
  bool Place();
  bool NextEvent(int timeoutMs, SDL_Event& e);
  void Handle(const SDL_Event& e, Input& input);
  void Key(const SDL_KeyboardEvent& key, Input& input);
  void Button(const SDL_MouseButtonEvent& button, Input& input);
  void Motion(int dx, int dy, Input& input);
  bool Capture(bool on);  // true when the capture is as asked
  void TakeHeldKeys();
  void Snow(int offset, int bytes);

  MachineConfig config_;
  SdlSubsystem videoSystem_;  // ends after the window and the picture
  SdlWindow window_;
  std::unique_ptr<WindowOutput> output_;  // ends before the window
  XEventWait xWait_;
  Speaker speaker_;
  std::map<int, Raster::CellFont> fonts_;
  Raster::Display display_{};
  Raster::Frame frame_;  // the picture at the adapter's resolution
  Raster::Looks shown_{};
  bool redraw_ = true;  // the window no longer shows shown_: every cell is drawn anew
  Viewport viewport_;
  std::array<std::uint8_t, VideoBytes> video_{};  // the last frame's, drawn again on exposure
  CursorState cursor_;
  long long tick_ = 0;

  struct SnowCell {
    int cell;
    std::uint8_t attr;
    std::uint32_t bits;
  };
  std::vector<SnowCell> snow_;
  long long snowFrame_ = -1;  // the frame that showed snow_, -1 while it waits to be shown
  std::minstd_rand noise_;

  bool captured_ = false;
  Uint8 captureButton_ = 0;  // the button whose press captured the pointer, until released
  std::bitset<SDL_NUM_SCANCODES> ownKeys_;  // keys down that are the window's, not the program's
  bool left_ = false, right_ = false;
  bool swallowText_ = false;          // the key just handled typed its own text
  double mickeyX_ = 0, mickeyY_ = 0;  // motion not yet a whole driver pixel
};

}  // namespace Platform::Window
