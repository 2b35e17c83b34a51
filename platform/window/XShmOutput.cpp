#include "XShmOutput.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <vector>

#include "ScaledCopy.h"
#include "SdlApi.h"
#include "XShmImage.h"
#include "XlibApi.h"

namespace Platform::Window {

namespace {

// The connection of the output's own: the server's answers to it never wake SDL's wait.
struct CloseDisplay {
  void operator()(Display* display) const { Xlib()->XCloseDisplay(display); }
};
using Connection = std::unique_ptr<Display, CloseDisplay>;

class XShmOutput final : public WindowOutput {
 public:
  XShmOutput(const XlibApi& x, Connection connection, ::Window window, Visual* visual, int depth)
      : x_(x),
        connection_(std::move(connection)),
        window_(window),
        visual_(visual),
        depth_(depth),
        completion_(x_.XShmGetEventBase(connection_.get()) + ShmCompletion) {
    XGCValues values{};
    values.graphics_exposures = False;
    gc_ = x_.XCreateGC(connection_.get(), window_, GCGraphicsExposures, &values);
  }
  ~XShmOutput() override {
    image_.reset();
    x_.XFreeGC(connection_.get(), gc_);
  }
  XShmOutput(const XShmOutput&) = delete;
  XShmOutput& operator=(const XShmOutput&) = delete;

  bool Ready() override { return image_ != nullptr; }

  // The image follows the window's size; the old one goes before the new one is made.
  std::optional<HostSize> Size() override {
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!x_.XGetGeometry(connection_.get(), window_, &root, &x, &y, &width, &height, &border,
                         &depth))
      return {};
    const HostSize size{static_cast<int>(width), static_cast<int>(height)};
    if (!image_ || image_->Image()->width != size.width || image_->Image()->height != size.height) {
      AwaitRead();
      image_.reset();
      image_ = XShmImage::Make(x_, connection_.get(), visual_, depth_, size.width, size.height);
      if (!image_) return {};
    }
    return size;
  }

  std::optional<PixelRows> InPlace(const Viewport& v, int width, int height, bool whole) override {
    inPlace_ = false;
    if (!image_) return std::nullopt;
    const PixelRows rows = image_->Rows();
    if (v.scale != 1 || v.x < 0 || v.y < 0 || v.x + width > rows.width ||
        v.y + height > rows.height)
      return std::nullopt;
    AwaitRead();
    if (whole) Clear();
    inPlace_ = true;
    return PixelRows{rows.pixels + static_cast<std::ptrdiff_t>(v.y) * rows.pitch + v.x, width,
                     height, rows.pitch};
  }

  void Put(const Raster::Frame& picture, const Viewport& v, std::span<const SDL_Rect> rects,
           bool whole) override {
    if (!image_) return;
    AwaitRead();
    const PixelRows rows = image_->Rows();
    std::vector<SDL_Rect> written;
    if (whole) {
      if (!inPlace_) {
        Clear();
        ScaledCopy(picture, {0, 0, picture.width, picture.height}, v, rows);
      }
      written.push_back({0, 0, rows.width, rows.height});
    } else if (inPlace_) {
      for (const SDL_Rect& r : rects) written.push_back({r.x + v.x, r.y + v.y, r.w, r.h});
    } else {
      for (const SDL_Rect& r : rects)
        if (const SDL_Rect to = ScaledCopy(picture, r, v, rows); to.w > 0 && to.h > 0)
          written.push_back(to);
    }
    inPlace_ = false;
    if (written.empty()) return;
    // Requests are carried out in order: the last one's completion says the server is done
    // with them all.
    for (std::size_t i = 0; i < written.size(); ++i) {
      const SDL_Rect& r = written[i];
      x_.XShmPutImage(connection_.get(), window_, gc_, image_->Image(), r.x, r.y, r.x, r.y,
                      static_cast<unsigned>(r.w), static_cast<unsigned>(r.h),
                      i + 1 == written.size());
    }
    x_.XFlush(connection_.get());
    reading_ = true;
  }

  Raster::Frame ReadBack() override {
    if (!image_) throw std::runtime_error("the window's pixels: it has no image");
    AwaitRead();
    const PixelRows rows = image_->Rows();
    Raster::Frame out{rows.width, rows.height, {}};
    out.pixels.reserve(static_cast<std::size_t>(rows.width) * rows.height);
    for (int y = 0; y < rows.height; ++y) {
      const std::uint32_t* row = rows.pixels + static_cast<std::ptrdiff_t>(y) * rows.pitch;
      for (int x = 0; x < rows.width; ++x) out.pixels.push_back(row[x] & 0xFFFFFF);
    }
    return out;
  }

 private:
  void Clear() {
    const PixelRows rows = image_->Rows();
    for (int y = 0; y < rows.height; ++y)
      std::fill_n(rows.pixels + static_cast<std::ptrdiff_t>(y) * rows.pitch, rows.width, 0u);
  }

  // Until the server has read the last put's pixels the image is not written again. It has
  // nearly always done so by the next frame: its answer is then taken without waiting.
  void AwaitRead() {
    if (!reading_) return;
    XEvent e;
    while (reading_ && x_.XPending(connection_.get()) > 0) {
      x_.XNextEvent(connection_.get(), &e);
      reading_ = e.type != completion_;
    }
    if (!reading_) return;
    x_.XIfEvent(connection_.get(), &e, IsCompletion, reinterpret_cast<XPointer>(&completion_));
    reading_ = false;
  }
  static Bool IsCompletion(Display*, XEvent* e, XPointer type) {
    return e->type == *reinterpret_cast<const int*>(type);
  }

  const XlibApi& x_;
  Connection connection_;
  ::Window window_;
  Visual* visual_;
  int depth_;
  int completion_;  // the event type of a put's completion
  GC gc_ = nullptr;
  std::unique_ptr<XShmImage> image_;
  bool reading_ = false;  // the server may still be reading the image
  bool inPlace_ = false;  // the cells for the next Put were drawn straight into the image
};

// Pixels as the picture's: 0xRRGGBB in 32 bits. SDL gives its window a DirectColor visual
// where there is one, with a colour map that leaves each channel as it is.
bool TrueColour(const Visual* visual, int depth) {
  return (depth == 24 || depth == 32) &&
         (visual->c_class == TrueColor || visual->c_class == DirectColor) &&
         visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF;
}

}  // namespace

std::unique_ptr<WindowOutput> OpenXShmOutput(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!Sdl().SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  const XlibApi* x = Xlib();
  if (!x || !x->shm) return nullptr;
  Connection connection(x->XOpenDisplay(x->XDisplayString(info.info.x11.display)));
  if (!connection || !x->XShmQueryExtension(connection.get())) return nullptr;
  XWindowAttributes attributes{};
  if (!x->XGetWindowAttributes(connection.get(), info.info.x11.window, &attributes) ||
      !TrueColour(attributes.visual, attributes.depth))
    return nullptr;
  auto output = std::make_unique<XShmOutput>(*x, std::move(connection), info.info.x11.window,
                                             attributes.visual, attributes.depth);
  return output->Size() ? std::move(output) : nullptr;
}

}  // namespace Platform::Window
