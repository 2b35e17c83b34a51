// The frames of a scripted headless tour of the demo, page by page: video memory and the
// cursor each time the program showed the screen, as the terminal back end would send them.
#pragma once

#include <string>
#include <vector>

#include "Frame.h"

namespace VrkBench {

struct TourPage {
  std::string name;
  std::vector<Frame> frames;  // consecutive equal frames kept once: the renderers send nothing
};

// Title page to Quit through every page but the directory dialog (whose screens depend on the
// host's directory). The first frame of each page follows the last of the page before.
std::vector<TourPage> RecordTour();

}  // namespace VrkBench
