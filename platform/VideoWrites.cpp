#include <utility>

#include <vrk/platform/VideoWrites.h>

namespace Platform {

namespace {

std::function<void(int, int)>& Watcher() {
  static std::function<void(int, int)> watcher;
  return watcher;
}

}  // namespace

void WatchDirectWrites(std::function<void(int offset, int bytes)> watcher) {
  Watcher() = std::move(watcher);
}

void NoteDirectWrite(int offset, int bytes) {
  if (Watcher()) Watcher()(offset, bytes);
}

}  // namespace Platform
