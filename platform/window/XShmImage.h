// An image in memory shared with the X server (MIT-SHM), attached to it through one
// connection. The segment is marked for removal as soon as the server has attached it, so it
// goes with the last process that lets go of it, however this one ends; the object detaches
// it from both sides.
#pragma once

#include <memory>

#include "WindowOutput.h"
#include "XlibApi.h"

namespace Platform::Window {

class XShmImage {
 public:
  // Null when the image cannot be made or the server cannot attach its memory (a remote
  // server): 32-bit pixels in the host's byte order only.
  static std::unique_ptr<XShmImage> Make(const XlibApi& x, Display* display, Visual* visual,
                                         int depth, int width, int height);
  XShmImage(const XlibApi& x, Display* display) : x_(x), display_(display) {}
  ~XShmImage();
  XShmImage(const XShmImage&) = delete;
  XShmImage& operator=(const XShmImage&) = delete;

  XImage* Image() const { return image_; }
  PixelRows Rows() const {
    return {reinterpret_cast<std::uint32_t*>(image_->data), image_->width, image_->height,
            image_->bytes_per_line / 4};
  }

 private:
  bool Attach(Visual* visual, int depth, int width, int height);

  const XlibApi& x_;
  Display* display_;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
  bool attached_ = false;
};

}  // namespace Platform::Window
