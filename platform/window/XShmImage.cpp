/*
 * Creates an X image whose pixels sit in a System V shared memory segment, mapped by this process
 * and attached by the X server. Make hands out an object only once Attach has succeeded. Where a
 * step fails midway, the destructor releases the image and the mapping held by then.
 */
#include "XShmImage.h"

#include <sys/ipc.h>
#include <sys/shm.h>

namespace Platform::Window {

namespace {

// Set by the error handler while an attach is checked.
bool attachRefused = false;
int RefuseAttach(Display*, XErrorEvent*) {
  attachRefused = true;
  return 0;
}

}  // namespace

std::unique_ptr<XShmImage> XShmImage::Make(const XlibApi& x, Display* display, Visual* visual,
                                           int depth, int width, int height) {
  auto made = std::make_unique<XShmImage>(x, display);
  return made->Attach(visual, depth, width, height) ? std::move(made) : nullptr;
}

XShmImage::~XShmImage() {
  if (attached_) {
    x_.XShmDetach(display_, &segment_);
    x_.XSync(display_, False);  // the server has let go before the memory does
  }
  if (segment_.shmaddr) shmdt(segment_.shmaddr);
  if (image_) {
    // XDestroyImage would also free the data pointer, but these pixels came from shmat, not the
    // heap.
    image_->data = nullptr;
    XDestroyImage(image_);
  }
}

bool XShmImage::Attach(Visual* visual, int depth, int width, int height) {
  image_ =
      x_.XShmCreateImage(display_, visual, static_cast<unsigned>(depth), ZPixmap, nullptr,
                         &segment_, static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (!image_ || image_->bits_per_pixel != 32 || image_->byte_order != LSBFirst) return false;
  segment_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * height,
                          IPC_CREAT | 0600);
  if (segment_.shmid < 0) return false;
  void* memory = shmat(segment_.shmid, nullptr, 0);
  if (memory == reinterpret_cast<void*>(-1)) {
    // Nothing has the segment mapped yet, so it goes at once; otherwise it would outlive the
    // program.
    shmctl(segment_.shmid, IPC_RMID, nullptr);
    return false;
  }
  segment_.shmaddr = image_->data = static_cast<char*>(memory);
  segment_.readOnly = False;
  // A server that cannot reach the segment says so with an error, awaited here once.
  attachRefused = false;
  // The handler serves the whole process, and Xlib's default one exits on an error. XSync brings
  // in the server's answer before the previous handler is put back.
  const auto previous = x_.XSetErrorHandler(RefuseAttach);
  const Status sent = x_.XShmAttach(display_, &segment_);
  x_.XSync(display_, False);
  x_.XSetErrorHandler(previous);
  shmctl(segment_.shmid, IPC_RMID, nullptr);
  attached_ = sent && !attachRefused;
  return attached_;
}

}  // namespace Platform::Window
