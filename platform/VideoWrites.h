// Writes that go straight into video memory, past the snow-safe stores of Video.h: a unit
// makes them when it does not wait for the retrace (SnowCheck off). On a CGA these are the
// writes that show snow, so a back end that draws it watches them.
#pragma once

#include <functional>

namespace Platform {

// Called with the offset and length of each direct write; an empty function watches none.
void WatchDirectWrites(std::function<void(int offset, int bytes)> watcher);

namespace DirectWrites {
extern bool watched;  // a test the stores can make at the cost of one load
void Report(int offset, int bytes);
}  // namespace DirectWrites

inline void NoteDirectWrite(int offset, int bytes) {
  if (DirectWrites::watched) [[unlikely]]
    DirectWrites::Report(offset, bytes);
}

}  // namespace Platform
