#include "WindowBackend.h"

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include <vrk/platform/Cp437.h>
#include <vrk/platform/Keyboard.h>
#include <vrk/platform/Mouse.h>
#include <vrk/platform/Video.h>
#include <vrk/platform/VideoWrites.h>

#include "HostWindowSize.h"
#include "SdlKeys.h"

namespace Platform::Window {

namespace {

Uint64 Micros() {
  return Sdl().SDL_GetPerformanceCounter() * 1000000 / Sdl().SDL_GetPerformanceFrequency();
}

// The largest whole-number scale at which the picture fits the desktop, at least 1.
int DesktopScale(const Raster::Display& display) {
  SDL_Rect usable;
  if (Sdl().SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return std::max(1, std::min(usable.w / display.Width(), usable.h / display.Height()));
}

}  // namespace

std::string NamedDisplay() {
  for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* value = std::getenv(name); value && *value)
      return std::string(name) + "=" + value;
  return "";
}

WindowBackend::WindowBackend(const MachineConfig& config)
    : config_(config), display_(Raster::DisplayOf(config.adapter, config.videoMode)) {
  FontFor(display_.cellHeight);
  // A desktop's display or none: SDL would fall back to drawing off the screen, and Wayland's
  // library complains on stderr where there is no Wayland. SDL_VIDEODRIVER in the environment
  // still chooses any driver.
  Sdl().SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  if (Sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    const std::string named = NamedDisplay();
    throw NoDisplay((named.empty() ? "the display" : named) +
                    " does not open (SDL: " + Sdl().SDL_GetError() + ")");
  }
  // The window's own surface, drawn by the CPU, rather than a renderer: an idle screen changes
  // a cell or two at a blink, and only those reach the display. Without this hint SDL may back
  // the surface with a GPU renderer, which costs a frame's work (on a software GL, tens of
  // times more) at every blink.
  Sdl().SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int scale = DesktopScale(display_);
  window_ = Sdl().SDL_CreateWindow("VRK", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   display_.Width() * scale, display_.Height() * scale,
                                   SDL_WINDOW_RESIZABLE);
  if (!window_ || !Sdl().SDL_GetWindowSurface(window_)) {
    std::string why = Sdl().SDL_GetError();
    if (window_) Sdl().SDL_DestroyWindow(window_);
    Sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw NoDisplay(why);
  }
  viewport_.scale = scale;
  Resize(display_);
  Sdl().SDL_StartTextInput();
  start_ = lastPoll_ = Micros();
  WatchDirectWrites([this](int offset, int bytes) { Snow(offset, bytes); });
}

WindowBackend::~WindowBackend() {
  WatchDirectWrites({});
  Sdl().SDL_FreeSurface(picture_);
  Sdl().SDL_DestroyWindow(window_);
  Sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const Raster::CellFont& WindowBackend::FontFor(int height) {
  auto it = fonts_.find(height);
  if (it == fonts_.end()) it = fonts_.emplace(height, Raster::LoadConsoleFont(height)).first;
  return it->second;
}

// A new picture size (a mode set between colour and monochrome): a surface over the new
// frame, and the window at the same scale as before.
void WindowBackend::Resize(const Raster::Display& display) {
  const bool resized = picture_ != nullptr;
  display_ = display;
  frame_ = {display.Width(), display.Height(), {}};
  frame_.pixels.assign(static_cast<std::size_t>(frame_.width) * frame_.height, 0);
  Sdl().SDL_FreeSurface(picture_);
  picture_ = Sdl().SDL_CreateRGBSurfaceWithFormatFrom(
      frame_.pixels.data(), frame_.width, frame_.height, 32,
      frame_.width * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_RGB888);
  if (resized)
    Sdl().SDL_SetWindowSize(window_, display.Width() * viewport_.scale,
                            display.Height() * viewport_.scale);
  redraw_ = true;
}

long long WindowBackend::FrameNow() const {
  return static_cast<long long>((Micros() - start_) * display_.frameHz / 1000000);
}

void WindowBackend::Present() {
  presentedAt_ = Micros();
  const std::span<const std::uint8_t> video = VideoMemory();
  if (!std::equal(video.begin(), video.end(), presentedVideo_.begin())) {
    drew_ = true;
    std::copy(video.begin(), video.end(), presentedVideo_.begin());
  }
  Pump(0);
  ShowFrame(FrameNow());
}

// Only the cells whose look changed are drawn again, and only the rows' spans of them go to
// the display; an unchanged picture is not put out at all.
void WindowBackend::ShowFrame(long long frame) {
  SDL_Surface* surface = Sdl().SDL_GetWindowSurface(window_);
  if (!surface) return;  // a window being resized has none for a moment: drawn when it has
  Raster::Display display = Raster::MachineDisplay();
  if (display.Width() != display_.Width() || display.Height() != display_.Height() ||
      display.mono != display_.mono)
    Resize(display);
  if (snowFrame_ >= 0 && frame > snowFrame_) snow_.clear();
  if (!snow_.empty()) snowFrame_ = frame;
  Raster::Looks looks;
  Raster::MachineLooks(display_, Raster::PhaseAt(frame), looks);
  for (const SnowCell& s : snow_) {
    looks[s.cell].attr = s.attr;
    looks[s.cell].snow = s.bits;
  }
  const bool whole = redraw_;
  if (whole) {
    Place(surface);
    Sdl().SDL_FillRect(surface, nullptr, 0);
  }
  const Raster::CellFont& font = FontFor(display_.cellHeight);
  std::vector<SDL_Rect> spans;
  for (int row = 0; row < ScreenRows; ++row) {
    int first = -1, last = -1;
    for (int column = 0; column < ScreenColumns; ++column) {
      const int cell = row * ScreenColumns + column;
      if (!redraw_ && looks[cell] == shown_[cell]) continue;
      Raster::DrawCell(display_, font, cell, looks[cell], frame_);
      if (first < 0) first = column;
      last = column;
    }
    if (first >= 0)
      spans.push_back({first * display_.cellWidth, row * display_.CellPixelHeight(),
                       (last - first + 1) * display_.cellWidth, display_.CellPixelHeight()});
  }
  shown_ = looks;
  redraw_ = false;
  Blit(surface, spans, whole);
}

// The picture goes where the window really is: SDL's surface can be larger than the window
// (a switch to full screen that no window manager carried out), and what lies past the window's
// edge is never seen.
void WindowBackend::Place(const SDL_Surface* surface) {
  int width = surface->w, height = surface->h;
  if (std::optional<HostSize> host = HostWindowSize(window_)) {
    width = std::min(width, host->width);
    height = std::min(height, host->height);
  }
  const int scale = std::max(1, std::min(width / display_.Width(), height / display_.Height()));
  viewport_ = {(width - display_.Width() * scale) / 2, (height - display_.Height() * scale) / 2,
               scale};
}

// The picture's rectangles, scaled into the window and put on the display: only they, or the
// whole window with its black border.
void WindowBackend::Blit(SDL_Surface* surface, std::vector<SDL_Rect>& rects, bool whole) {
  for (SDL_Rect& r : rects) {
    SDL_Rect from = r;
    r = {viewport_.x + r.x * viewport_.scale, viewport_.y + r.y * viewport_.scale,
         r.w * viewport_.scale, r.h * viewport_.scale};
    Sdl().SDL_BlitScaled(picture_, &from, surface, &r);
  }
  if (whole)
    Sdl().SDL_UpdateWindowSurface(window_);
  else if (!rects.empty())
    Sdl().SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

Raster::Frame WindowBackend::ReadBack() {
  SDL_Surface* shown = Sdl().SDL_ConvertSurfaceFormat(Sdl().SDL_GetWindowSurface(window_),
                                                      SDL_PIXELFORMAT_RGB888, 0);
  Raster::Frame out{shown->w, shown->h, {}};
  for (int y = 0; y < shown->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(shown->pixels) + y * shown->pitch);
    for (int x = 0; x < shown->w; ++x) out.pixels.push_back(row[x] & 0xFFFFFF);
  }
  Sdl().SDL_FreeSurface(shown);
  return out;
}

// A key-pressed test right after the one before is a wait loop: it sleeps until input or the
// next change of blink or snow. One after the program has worked answers at once. The frame
// the test presents first is the back end's own work, not the program's: on a slow build it
// alone could take longer than WorkMicros, and every wait loop would spin.
void WindowBackend::AwaitInput() {
  const bool working = drew_ || presentedAt_ > lastPoll_ + WorkMicros;
  drew_ = false;
  const int wait = working ? 0 : MsToNextChange();
  if (wait > 0) ++waits_;
  Pump(wait);
  lastPoll_ = Micros();
}

void WindowBackend::Delay(int ms) {
  const Uint64 end = Micros() + static_cast<Uint64>(std::max(ms, 0)) * 1000;
  for (Uint64 now = Micros(); now < end; now = Micros()) {
    ShowFrame(FrameNow());
    const int left = static_cast<int>((end - now + 999) / 1000);
    Pump(std::min(left, MsToNextChange()));
  }
}

// The next frame starts with the adapter's next vertical retrace.
void WindowBackend::Retrace() {
  const long long next = FrameNow() + 1;
  const Uint64 at = start_ + static_cast<Uint64>(next) * 1000000 / display_.frameHz;
  for (Uint64 now = Micros(); now < at; now = Micros())
    Pump(static_cast<int>((at - now + 999) / 1000));
  ShowFrame(next);
}

int WindowBackend::MsToNextChange() const {
  const long long frame = FrameNow();
  long long next = (frame / Raster::CursorBlinkFrames + 1) * Raster::CursorBlinkFrames;
  if (!snow_.empty()) next = frame + 1;
  const Uint64 at = start_ + static_cast<Uint64>(next) * 1000000 / display_.frameHz;
  const Uint64 now = Micros();
  return at > now ? static_cast<int>((at - now + 999) / 1000) : 0;
}

bool WindowBackend::Pump(int timeoutMs) {
  bool input = false;
  SDL_Event e;
  if (!Sdl().SDL_WaitEventTimeout(&e, std::max(timeoutMs, 0))) return false;
  do {
    input = input || e.type == SDL_KEYDOWN || e.type == SDL_TEXTINPUT ||
            e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN ||
            e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEWHEEL;
    Handle(e);
  } while (Sdl().SDL_PollEvent(&e));
  return input;
}

void WindowBackend::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      // Closing the window ends the program as a hang-up ends it on the terminal.
      Sdl().SDL_HideWindow(window_);
      raise(SIGHUP);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Capture(false);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) TakeHeldKeys();
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_EXPOSED)
        redraw_ = true;
      break;
    case SDL_KEYDOWN:
      // SDL reports keys pressed while the window does not have the focus, for no window.
      if (e.key.windowID != 0) Key(e.key);
      break;
    case SDL_KEYUP:
      // SDL lets every key go when the window loses the focus; only a release seen while the
      // window has it is the key's own.
      if (Sdl().SDL_GetKeyboardFocus() == window_) ownKeys_.reset(e.key.keysym.scancode);
      break;
    case SDL_TEXTINPUT:
      if (swallowText_) break;
      for (std::string_view text(e.text.text); !text.empty();) {
        const Utf8Char c = NextUtf8(text);
        if (c.state == Utf8Char::Whole) PushTyped(c.character);
        text.remove_prefix(c.length);
      }
      break;
    case SDL_MOUSEMOTION:
      Motion(e.motion.xrel, e.motion.yrel);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      Button(e.button);
      break;
    case SDL_MOUSEWHEEL:
      MouseMoveBy(0, -e.wheel.y * WheelRows * PixelsPerCell);
      break;
    default:
      break;
  }
}

// Alt-Enter and Ctrl-Alt are the window's own; every other key goes to the machine. A key
// that made a stroke of its own with Ctrl or Alt types no text as well.
//
// A key that switched to or from full screen stays the window's own until it is let go: held
// down it switches once, and the presses SDL makes up for it as the switch moves the focus,
// whatever modifiers they come with, never reach the program.
void WindowBackend::Key(const SDL_KeyboardEvent& key) {
  const Uint16 mod = key.keysym.mod;
  const SDL_Scancode scancode = key.keysym.scancode;
  swallowText_ = ownKeys_[scancode];
  if (swallowText_) return;
  if ((mod & KMOD_ALT) && scancode == SDL_SCANCODE_RETURN) {
    swallowText_ = true;
    ownKeys_.set(scancode);
    const bool full = Sdl().SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    Sdl().SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    redraw_ = true;
    return;
  }
  if ((mod & KMOD_CTRL) && (mod & KMOD_ALT)) Capture(false);
  std::optional<KeyStroke> stroke = KeyOf(scancode, key.keysym.sym, mod);
  if (!stroke) return;
  PushKey(*stroke);
  swallowText_ = (mod & (KMOD_CTRL | KMOD_ALT)) != 0;
}

// A key held as the window gains the focus was pressed for another window: SDL reports it
// pressed anew, but it is the window's own until it is let go.
void WindowBackend::TakeHeldKeys() {
  int count = 0;
  const Uint8* held = Sdl().SDL_GetKeyboardState(&count);
  ownKeys_.reset();
  for (int scancode = 0; scancode < std::min<int>(count, SDL_NUM_SCANCODES); ++scancode)
    if (held[scancode]) ownKeys_.set(scancode);
}

// The click that captures the pointer is the capture's own, press and release: clicking into
// the window to use the mouse chooses nothing. Where the capture fails, the click is the
// program's.
void WindowBackend::Button(const SDL_MouseButtonEvent& button) {
  const bool down = button.state == SDL_PRESSED;
  if (down && !captured_ && Capture(true)) {
    captureButton_ = button.button;
    return;
  }
  if (!down && button.button == captureButton_) {
    captureButton_ = 0;
    return;
  }
  if (button.button == SDL_BUTTON_LEFT) left_ = down;
  if (button.button == SDL_BUTTON_RIGHT) right_ = down;
  MouseButtons(left_, right_);
}

// Host pixels over the picture become the mouse driver's pixels (640x200 over the screen).
void WindowBackend::Motion(int dx, int dy) {
  const double perX = 640.0 / (display_.Width() * viewport_.scale);
  const double perY = 200.0 / (display_.Height() * viewport_.scale);
  mickeyX_ += dx * perX;
  mickeyY_ += dy * perY;
  const int moveX = static_cast<int>(mickeyX_), moveY = static_cast<int>(mickeyY_);
  mickeyX_ -= moveX;
  mickeyY_ -= moveY;
  if (moveX || moveY) MouseMoveBy(moveX, moveY);
}

// While captured the host pointer is the machine's alone, so it is not stopped at the edge.
bool WindowBackend::Capture(bool on) {
  if (on != captured_ && Sdl().SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE) == 0)
    captured_ = on;
  return captured_ == on;
}

// A CGA shows a write past the retrace as snow: a few cells near it, for one frame, drawn
// with a garbled glyph in the attribute being written.
void WindowBackend::Snow(int offset, int bytes) {
  if (config_.adapter != Adapter::CGA || offset >= VideoBytes || offset + bytes <= 0) return;
  const int first = std::clamp(offset, 0, VideoBytes - 1) / CellBytes;
  const int last = std::clamp(offset + bytes - 1, 0, VideoBytes - 1) / CellBytes;
  const std::uint8_t attr = VideoMemory()[first * CellBytes + 1];
  std::uniform_int_distribution<int> near(first - 4, last + 4);
  std::uniform_int_distribution<std::uint32_t> bits(1, 0xFFFFFFFF);
  for (int i = 0; i < SnowPerWrite && snow_.size() < MaxSnow; ++i)
    snow_.push_back({std::clamp(near(noise_), 0, ScreenCells - 1), attr, bits(noise_)});
  snowFrame_ = -1;
}

}  // namespace Platform::Window
