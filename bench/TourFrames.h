// The frames of a scripted headless tour of the demo, page by page: video memory and the
// cursor each time the program showed the screen, as the terminal back end would send them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

struct TourPage {
  std::string name;
  std::vector<Frame> frames;  // consecutive equal frames kept once: the renderers send nothing
};

// Title page to Quit through every page but the directory dialog (whose screens depend on the
// host's directory). The first frame of each page follows the last of the page before.
std::vector<TourPage> RecordTour();

}  // namespace VrkBench
