/*
 * Holds one process-wide watcher and a flag that mirrors whether it is set.
 */
#include <utility>

#include <vrk/platform/VideoWrites.h>

namespace Platform {

namespace {

std::function<void(int, int)>& Watcher() {
  static std::function<void(int, int)> watcher;
  return watcher;
}

}  // namespace

bool DirectWrites::watched = false;

void WatchDirectWrites(std::function<void(int offset, int bytes)> watcher) {
  Watcher() = std::move(watcher);
  DirectWrites::watched = static_cast<bool>(Watcher());
}

void DirectWrites::Report(int offset, int bytes) {
  // An empty watcher would throw std::bad_function_call here, so NoteDirectWrite tests watched
  // first.
  Watcher()(offset, bytes);
}

}  // namespace Platform
