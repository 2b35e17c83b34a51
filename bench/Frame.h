// A frame as a back end shows it: video memory and the cursor.
#pragma once

#include <array>
#include <cstdint>

#include <vrk/platform/Video.h>

namespace VrkBench {

struct Frame {
  std::array<std::uint8_t, Platform::VideoBytes> video;
  Platform::CursorState cursor;
  bool operator==(const Frame& o) const {
    return video == o.video && cursor.column == o.cursor.column && cursor.row == o.cursor.row &&
           cursor.top == o.cursor.top && cursor.bottom == o.cursor.bottom;
  }
};

}  // namespace VrkBench
