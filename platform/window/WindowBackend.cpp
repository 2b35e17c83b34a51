#include "WindowBackend.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include <vrk/platform/Video.h>
#include <vrk/platform/VideoWrites.h>

#include "SdlKeys.h"
#include "SdlSurfaceOutput.h"
#include "XShmOutput.h"
#include "platform/Presenter.h"

namespace Platform::Window {

namespace {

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
  videoSystem_ = SdlSubsystem(SDL_INIT_VIDEO);
  if (!videoSystem_.Started()) {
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
  window_.reset(Sdl().SDL_CreateWindow("VRK", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       display_.Width() * scale, display_.Height() * scale,
                                       SDL_WINDOW_RESIZABLE));
  if (!window_) throw NoDisplay(Sdl().SDL_GetError());
  // On an X server the picture goes out without SDL's round trip at every frame, where the
  // server can share memory with the program; elsewhere through SDL's surface.
  output_ = OpenXShmOutput(window_.get());
  if (!output_) output_ = std::make_unique<SdlSurfaceOutput>(window_.get());
  if (!output_->Ready()) throw NoDisplay(Sdl().SDL_GetError());
  xWait_ = XEventWait(window_.get());
  viewport_.scale = scale;
  Resize(display_);
  Sdl().SDL_StartTextInput();
  if (config_.adapter == Adapter::CGA)
    WatchDirectWrites([this](int offset, int bytes) { Snow(offset, bytes); });
}

WindowBackend::~WindowBackend() {
  if (config_.adapter == Adapter::CGA) WatchDirectWrites({});
}

const Raster::CellFont& WindowBackend::FontFor(int height) {
  auto it = fonts_.find(height);
  if (it == fonts_.end()) it = fonts_.emplace(height, Raster::LoadConsoleFont(height)).first;
  return it->second;
}

// A new picture size (a mode set between colour and monochrome): a new frame, and the window
// at the same scale as before.
void WindowBackend::Resize(const Raster::Display& display) {
  const bool resized = !frame_.pixels.empty();
  display_ = display;
  frame_ = {display.Width(), display.Height(), {}};
  frame_.pixels.assign(static_cast<std::size_t>(frame_.width) * frame_.height, 0);
  if (resized)
    Sdl().SDL_SetWindowSize(window_.get(), display.Width() * viewport_.scale,
                            display.Height() * viewport_.scale);
  redraw_ = true;
}

long long WindowBackend::FrameNow() const {
  return ThePresenter().TickNow();
}

void WindowBackend::ModeChanged(std::uint8_t mode) {
  const Raster::Display display = Raster::DisplayOf(config_.adapter, mode);
  if (display.Width() != display_.Width() || display.Height() != display_.Height() ||
      display.mono != display_.mono)
    Resize(display);
}

// A frame the program did not change, in the same blink phase, leaves the picture as it is.
void WindowBackend::Show(const Frame& frame) {
  const bool same = frame.changed.empty() && !frame.cursorMoved && !redraw_ && snow_.empty() &&
                    Raster::PhaseAt(frame.tick) == Raster::PhaseAt(tick_);
  std::copy(frame.video.begin(), frame.video.end(), video_.begin());
  cursor_ = frame.cursor;
  tick_ = frame.tick;
  if (!same) Draw(video_, cursor_, tick_);
}

void WindowBackend::ShowFrame(long long frame) {
  Draw(VideoMemory(), Cursor(), frame);
}

// Only the cells whose look changed are drawn again, and only the rows' spans of them go to
// the display; an unchanged picture is not put out at all.
void WindowBackend::Draw(std::span<const std::uint8_t, VideoBytes> video, const CursorState& cursor,
                         long long frame) {
  if (!output_->Ready()) return;  // a window being resized can have none for a moment
  const bool whole = redraw_;
  if (whole && !Place()) return;
  if (snowFrame_ >= 0 && frame > snowFrame_) snow_.clear();
  if (!snow_.empty()) snowFrame_ = frame;
  Raster::Looks looks;
  Raster::LooksOf(display_, video, cursor, Raster::PhaseAt(frame), looks);
  for (const SnowCell& s : snow_) {
    looks[s.cell].attr = s.attr;
    looks[s.cell].snow = s.bits;
  }
  const Raster::CellFont& font = FontFor(display_.cellHeight);
  // Cells go straight into the window's image where it allows, else into the picture.
  const std::optional<PixelRows> inPlace =
      output_->InPlace(viewport_, display_.Width(), display_.Height(), whole);
  std::uint32_t* const origin = inPlace ? inPlace->pixels : frame_.pixels.data();
  const std::size_t pitch = static_cast<std::size_t>(inPlace ? inPlace->pitch : frame_.width);
  std::vector<SDL_Rect> spans;
  for (int row = 0; row < ScreenRows; ++row) {
    int first = -1, last = -1;
    // Each run of changed cells is drawn in one pass.
    for (int column = 0, run = -1; column <= ScreenColumns; ++column) {
      const int cell = row * ScreenColumns + column;
      const bool changed = column < ScreenColumns && (redraw_ || !(looks[cell] == shown_[cell]));
      if (changed && run < 0) run = column;
      if (changed || run < 0) continue;
      const int from = row * ScreenColumns + run;
      Raster::DrawCells(display_, font, from, column - run, &looks[from], origin, pitch);
      if (first < 0) first = run;
      last = column - 1;
      run = -1;
    }
    if (first >= 0)
      spans.push_back({first * display_.cellWidth, row * display_.CellPixelHeight(),
                       (last - first + 1) * display_.cellWidth, display_.CellPixelHeight()});
  }
  shown_ = looks;
  redraw_ = false;
  output_->Put(frame_, viewport_, spans, whole);
}

// The picture goes where the window really is, at the largest whole scale that fits. Where
// the shared image cannot follow the window's size, SDL's surface draws from then on; false
// when that has no surface either.
bool WindowBackend::Place() {
  std::optional<HostSize> size = output_->Size();
  if (!size) {
    output_ = std::make_unique<SdlSurfaceOutput>(window_.get());
    if (!output_->Ready() || !(size = output_->Size())) return false;
  }
  const int width = size->width, height = size->height;
  const int scale = std::max(1, std::min(width / display_.Width(), height / display_.Height()));
  viewport_ = {(width - display_.Width() * scale) / 2, (height - display_.Height() * scale) / 2,
               scale};
  return true;
}

Raster::Frame WindowBackend::ReadBack() {
  return output_->ReadBack();
}

// Snow shows for one frame: while it does, the wait ends at the next.
void WindowBackend::Await(int timeoutMs, Input& input) {
  if (!snow_.empty()) {
    const int frameMs = (1000 + display_.frameHz - 1) / display_.frameHz;
    timeoutMs = timeoutMs < 0 ? frameMs : std::min(timeoutMs, frameMs);
  }
  Pump(timeoutMs, input);
  if (redraw_) Draw(video_, cursor_, FrameNow());
}

void WindowBackend::Pump(int timeoutMs, Input& input) {
  SDL_Event e;
  if (!NextEvent(timeoutMs, e)) return;
  do {
    Handle(e, input);
  } while (Sdl().SDL_PollEvent(&e));
}

// On X11 the window waits on SDL's connection itself (XEventWait.h) and only takes SDL's
// events; elsewhere SDL waits, without end for -1. Either may return early.
bool WindowBackend::NextEvent(int timeoutMs, SDL_Event& e) {
  if (!xWait_.Usable()) return Sdl().SDL_WaitEventTimeout(&e, std::max(timeoutMs, -1));
  if (Sdl().SDL_PollEvent(&e)) return true;
  return timeoutMs != 0 && xWait_.Wait(timeoutMs) && Sdl().SDL_PollEvent(&e);
}

void WindowBackend::Handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_QUIT:
      // Closing the window ends the program as a hang-up ends it on the terminal.
      Sdl().SDL_HideWindow(window_.get());
      input.HangUp();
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
      if (e.key.windowID != 0) Key(e.key, input);
      break;
    case SDL_KEYUP:
      // SDL lets every key go when the window loses the focus; only a release seen while the
      // window has it is the key's own.
      if (Sdl().SDL_GetKeyboardFocus() == window_.get()) ownKeys_.reset(e.key.keysym.scancode);
      break;
    case SDL_TEXTINPUT:
      if (!swallowText_) input.Text(e.text.text);
      break;
    case SDL_MOUSEMOTION:
      Motion(e.motion.xrel, e.motion.yrel, input);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      Button(e.button, input);
      break;
    case SDL_MOUSEWHEEL:
      input.MouseWheel(-e.wheel.y);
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
void WindowBackend::Key(const SDL_KeyboardEvent& key, Input& input) {
  const Uint16 mod = key.keysym.mod;
  const SDL_Scancode scancode = key.keysym.scancode;
  swallowText_ = ownKeys_[scancode];
  if (swallowText_) return;
  if ((mod & KMOD_ALT) && scancode == SDL_SCANCODE_RETURN) {
    swallowText_ = true;
    ownKeys_.set(scancode);
    const bool full = Sdl().SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    Sdl().SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    redraw_ = true;
    return;
  }
  if ((mod & KMOD_CTRL) && (mod & KMOD_ALT)) Capture(false);
  std::optional<KeyStroke> stroke = KeyOf(scancode, key.keysym.sym, mod);
  if (!stroke) return;
  input.Key(*stroke);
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
void WindowBackend::Button(const SDL_MouseButtonEvent& button, Input& input) {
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
  input.MouseButtons(left_, right_);
}

// Host pixels over the picture become the mouse driver's pixels (640x200 over the screen).
void WindowBackend::Motion(int dx, int dy, Input& input) {
  const double perX = 640.0 / (display_.Width() * viewport_.scale);
  const double perY = 200.0 / (display_.Height() * viewport_.scale);
  mickeyX_ += dx * perX;
  mickeyY_ += dy * perY;
  const int moveX = static_cast<int>(mickeyX_), moveY = static_cast<int>(mickeyY_);
  mickeyX_ -= moveX;
  mickeyY_ -= moveY;
  if (moveX || moveY) input.MouseBy(moveX, moveY);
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
  if (offset >= VideoBytes || offset + bytes <= 0) return;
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
