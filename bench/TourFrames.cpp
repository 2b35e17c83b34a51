/*
 * Plays scripted keys into the demo on the headless back end and cuts the screens it shows into
 * one list per page. Each page gets a fresh run from power-on, with its own script queued after
 * those of the pages before it, and keeps the frames beyond the previous run's count. The order of
 * the scripts therefore matters: each starts where the one before left the demo.
 */
#include "TourFrames.h"

#include <vrk/platform/Machine.h>
#include <vrk/platform/headless/Headless.h>

#include "Demo.h"
#include "platform/ProgramRun.h"

namespace VrkBench {

namespace {

using Script = void (*)(Platform::Headless&);

// F-keys as scan codes; the arrows, Home, End and the editing keys.
constexpr std::uint8_t F1 = 59, Up = 72, Down = 80, Left = 75, Right = 77, Home = 71, End = 79,
                       Ins = 82, Del = 83, CtrlLeft = 115, CtrlRight = 116, ShiftTab = 15,
                       AltD = 32, AltE = 18;
// The codes run on from F1 only as far as F10: F(9) is 59 + 9 - 1 = 67.
std::uint8_t F(int n) {
  return static_cast<std::uint8_t>(F1 + n - 1);
}

struct PageScript {
  const char* name;
  Script keys;
};

const PageScript Tour[] = {
    {"title page", [](Platform::Headless& io) { io.Key(' '); }},
    {"main menu moves",
     [](Platform::Headless& io) {
       io.Scan(Down).Scan(Down).Scan(End).Scan(Up).Scan(Home).MouseToCell(30, 12).MouseToCell(30,
                                                                                              10);
     }},
    {"explanation", [](Platform::Headless& io) { io.Scan(F(1)).Key(' '); }},
    {"screen writing",
     [](Platform::Headless& io) {
       io.Scan(F(2)).Scan(Right).Scan(Right).Scan(Down).Scan(Left).Scan(Up).Key(' ').Key('x');
       io.Scan(Down).Scan(End);
     }},
    {"windows", [](Platform::Headless& io) { io.Scan(F(3)).Key(' ').Key(' ').Key(' '); }},
    {"menus",
     [](Platform::Headless& io) {
       io.Scan(F(4)).Key(' ').Scan(Right).Scan(Down).Scan(Left).Key(13).Scan(Down).Key('C');
       io.Scan(Down).Scan(Down).Key('3').Key(13).Key(' ');
       for (std::uint8_t k : {Right, Right, Right, Down, Down, Left, Left, Left, Down, Up, Right,
                              Right, Right, Right, Down})
         io.Scan(k);
       io.Key(13).Key(' ');
     }},
    {"input form",
     [](Platform::Headless& io) {
       io.Scan(F(5)).Text("12a34").Key(9).Text("Blue widgets").Key(13).Text("42").Key(9);
       io.Text("boxes").Scan(ShiftTab).Key(8).Scan(Down).Scan(Home).Scan(Ins).Text("Z");
       io.Scan(Del).Scan(CtrlRight).Text("ab, c").Scan(CtrlLeft).Scan(AltD).Scan(Up).Scan(Left);
       // The space only closes the help window that F1 opened. Esc (27) is disabled in this form,
       // so the closing End is what lets the script leave it.
       io.Scan(F(1)).Key(' ').Scan(Down).Scan(Right).Scan(AltE).Text("7").Key(27).Scan(End);
     }},
    {"documentation and summary",
     [](Platform::Headless& io) { io.Scan(F(7)).Key(' ').Scan(F(8)).Key(' '); }},
    {"quit", [](Platform::Headless& io) { io.Scan(F(9)); }},
};

// The headless back end, keeping a frame each time the program shows the screen.
class Recorder : public Platform::Headless {
 public:
  std::vector<Frame> frames;
  void Show(const Platform::Frame& shown) override {
    Frame f;
    std::copy(shown.video.begin(), shown.video.end(), f.video.begin());
    f.cursor = shown.cursor;
    // Only the last kept frame is compared, so screens A, A, B, A are kept as A, B, A.
    if (frames.empty() || !(frames.back() == f)) frames.push_back(f);
    Headless::Show(shown);
  }
};

// The frames of the demo run with the scripts of the tour's first pages.
std::vector<Frame> Run(std::size_t pages) {
  Recorder io;
  // All keys are queued before the program starts; nothing is fed to it while it runs.
  for (std::size_t p = 0; p < pages; ++p) Tour[p].keys(io);
  Platform::PowerOn({}, io);
  Platform::RunProgram(Demo::RunDemo);
  return io.frames;
}

}  // namespace

std::vector<TourPage> RecordTour() {
  std::vector<TourPage> pages;
  std::size_t shown = 0;
  for (std::size_t p = 1; p <= std::size(Tour); ++p) {
    // Virtual time makes every run the same: each run repeats the one before, then goes on.
    std::vector<Frame> frames = Run(p);
    // If run 1 kept 5 frames and run 2 keeps 12, the second page gets frames 5 to 11. The range is
    // valid only while no run keeps fewer frames than the one before.
    pages.push_back({Tour[p - 1].name, {frames.begin() + static_cast<long>(shown), frames.end()}});
    shown = frames.size();
  }
  return pages;
}

}  // namespace VrkBench
