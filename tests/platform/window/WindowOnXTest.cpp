// The window on a real X server (Xvfb), with MIT-SHM and without it: the picture the window
// reads back is the rasteriser's and is what the server really holds, through frames, resizes
// and exposures, and the shared memory it takes is given back.
#include <SDL.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include <vrk/platform/Console.h>
#include <vrk/platform/Video.h>

#include "WindowFixture.h"
#include "XClient.h"
#include "XServer.h"

namespace {

using Platform::Raster::Frame;

// Room for the picture at scale 3.
constexpr const char* ScreenSize = "2400x1400x24";

// The servers, started once: one as Xvfb comes, one without MIT-SHM.
VrkE2e::XServer& Server(bool sharedMemory) {
  static VrkE2e::XServer with(ScreenSize);
  static VrkE2e::XServer without(ScreenSize, {"-extension", "MIT-SHM"});
  return sharedMemory ? with : without;
}

std::string Name(const testing::TestParamInfo<bool>& info) {
  return info.param ? "SharedMemory" : "WithoutMitShm";
}

// Shared-memory segments this process made that still exist, and how many of them are not
// yet marked for removal (which a crash would leave behind).
struct Segments {
  int count = 0, kept = 0;
};
Segments OwnSegments() {
  std::ifstream table("/proc/sysvipc/shm");
  std::string line;
  std::getline(table, line);  // the heading
  Segments s;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    long long key = 0, id = 0, size = 0, creator = 0;
    std::string perms;
    fields >> key >> id >> perms >> size >> creator;
    if (creator != getpid()) continue;
    ++s.count;
    if (!(std::stoi(perms, nullptr, 8) & 01000)) ++s.kept;  // SHM_DEST
  }
  return s;
}

class WindowOnXTest : public VrkTest::WindowTest, public testing::WithParamInterface<bool> {
 protected:
  static void SetUpTestSuite() {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void SetUp() override {
    const std::string& display = Server(GetParam()).Display();
    if (display.empty()) GTEST_SKIP() << "needs Xvfb";
    setenv("DISPLAY", display.c_str(), 1);
    client_ = std::make_unique<VrkTest::XClient>(display);
    ASSERT_TRUE(client_->Ok());
  }

  SDL_Window* Sdl() const { return SDL_GetWindowFromID(1); }
  unsigned long XWindow() const { return VrkTest::XClient::WindowOf(Sdl()); }

  // How many of the window's pixels the X server holds otherwise than the rasteriser's
  // picture of frame where the window places it, black around it: read through a connection
  // of the test's own, without a word to the window (-1: they cannot be read).
  long ServerDiffersNow(long long frame) {
    const Frame expected = Expected(frame);
    const Platform::Window::Viewport v = window->Placement();
    const std::optional<Frame> held = client_->Pixels(XWindow());
    if (!held) return -1;
    long differing = 0;
    for (int y = 0; y < held->height; ++y)
      for (int x = 0; x < held->width; ++x) {
        const int px = (x - v.x) / v.scale, py = (y - v.y) / v.scale;
        const bool inside = x >= v.x && y >= v.y && px < expected.width && py < expected.height;
        differing += held->At(x, y) != (inside ? expected.At(px, py) : 0);
      }
    return differing;
  }
  // The same, once the server has had a while to show what it was sent.
  long ServerDiffers(long long frame) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    long differing = ServerDiffersNow(frame);
    while (differing != 0 && std::chrono::steady_clock::now() < end)
      differing = ServerDiffersNow(frame);
    return differing;
  }

  // Waits for the window's events, drawing as the program's wait does, until done() says so.
  bool AwaitUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
      window->Await(20, input);
      if (done()) return true;
    }
    return false;
  }

  std::unique_ptr<VrkTest::XClient> client_;
};

// Cells changed in runs of random places, lengths, codes and attributes (blinking ones too),
// the cursor moved and reshaped, the clock going through blink phases.
class FrameTour {
 public:
  long long Next() {
    auto video = Platform::VideoMemory();
    for (int runs = Pick(1, 4); runs > 0; --runs) {
      const int first = Pick(0, Platform::ScreenCells - 1);
      const int last = std::min(Platform::ScreenCells - 1, first + Pick(0, 200));
      for (int cell = first; cell <= last; ++cell) {
        video[cell * 2] = static_cast<std::uint8_t>(Pick(0, 255));
        video[cell * 2 + 1] = static_cast<std::uint8_t>(Pick(0, 255));
      }
    }
    Platform::Registers r;
    r.AH = 0x02, r.DH = static_cast<std::uint8_t>(Pick(0, 24));
    r.DL = static_cast<std::uint8_t>(Pick(0, 79));
    Platform::VideoBios(r);
    r = {};
    r.AH = 0x01, r.CH = static_cast<std::uint8_t>(Pick(0, 7)), r.CL = 7;
    Platform::VideoBios(r);
    return frame_ += Pick(1, 12);
  }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(noise_); }
  std::minstd_rand noise_{22};
  long long frame_ = 0;
};

// At the scale the desktop allows, then at scale 1 inside a black border (where the cells can
// be drawn straight into the window's image).
TEST_P(WindowOnXTest, ATourOfFramesShowsTheRasterisersPictureOnTheServer) {
  PowerOn();
  VrkTest::FillWithEveryCode();
  FrameTour tour;
  long long frame = 0;
  for (const int scale : {3, 1}) {
    if (scale == 1) {
      SDL_SetWindowSize(Sdl(), 720 + 40, 400 + 40);
      ASSERT_TRUE(AwaitUntil([&] { return window->ReadBack().width == 760; }));
    }
    window->ShowFrame(frame);
    ASSERT_EQ(window->Placement().scale, scale);
    ASSERT_EQ(ServerDiffers(frame), 0) << "scale " << scale;
    for (int step = 0; step < 40; ++step) {
      window->ShowFrame(frame = tour.Next());
      ASSERT_EQ(ServerDiffers(frame), 0) << "scale " << scale << " step " << step;
      ASSERT_EQ(DifferingCells(frame), std::set<int>{}) << "scale " << scale << " step " << step;
    }
  }
}

// Frames put while the window changes size: once the server's new size is seen, the whole
// picture is there at the scale that fits, centred on black (or cut at a window too small).
TEST_P(WindowOnXTest, AResizeWhileFramesAreBeingPutShowsTheWholePictureAtTheNewScale) {
  PowerOn();
  VrkTest::FillWithEveryCode();
  FrameTour tour;
  long long frame = tour.Next();
  window->ShowFrame(frame);
  const struct {
    int width, height, scale, x, y;
  } sizes[] = {{720 * 2 + 40, 400 * 2 + 31, 2, 20, 15},
               {700, 390, 1, -10, -5},
               {720 * 3, 400 * 3, 3, 0, 0},
               {720, 400, 1, 0, 0}};
  for (const auto& s : sizes) {
    SDL_SetWindowSize(Sdl(), s.width, s.height);
    for (int i = 0; i < 3; ++i) window->ShowFrame(frame = tour.Next());
    ASSERT_TRUE(AwaitUntil([&] { return window->ReadBack().width == s.width; })) << s.width;
    EXPECT_EQ(DifferingCells(frame), std::set<int>{}) << s.width;
    const Platform::Window::Viewport v = window->Placement();
    EXPECT_EQ(v.scale, s.scale) << s.width;
    EXPECT_EQ(v.x, s.x) << s.width;
    EXPECT_EQ(v.y, s.y) << s.width;
    EXPECT_EQ(ServerDiffers(frame), 0) << s.width;
    EXPECT_EQ(OwnSegments().count, GetParam() ? 1 : 0) << "one image at a time";
  }
}

// Another client draws over the window and the server asks for it again: it is drawn whole.
// Nothing blinks, so the picture is the same at whatever frame the wait draws it.
TEST_P(WindowOnXTest, AnExposedWindowIsDrawnAgainWhole) {
  PowerOn();
  VrkTest::FillWithEveryCode();
  auto video = Platform::VideoMemory();
  for (int cell = 0; cell < Platform::ScreenCells; ++cell) video[cell * 2 + 1] &= 0x7F;
  Platform::Registers r;
  r.AH = 0x01, r.CH = 0x20;  // the cursor hidden
  Platform::VideoBios(r);
  Platform::KeyPressed();  // a program's wait shows the screen
  ASSERT_EQ(ServerDiffers(0), 0);
  client_->DrawOverAndExpose(XWindow(), 100, 100, 300, 200);
  ASSERT_NE(ServerDiffersNow(0), 0) << "drawn over";
  EXPECT_TRUE(AwaitUntil([&] { return ServerDiffersNow(0) == 0; }));
  EXPECT_EQ(DifferingCells(0), std::set<int>{});
}

// The image's segment is marked for removal as soon as it is attached, so nothing outlives the
// process however it ends, and it is gone with the window.
TEST_P(WindowOnXTest, TheSharedMemoryIsMarkedForRemovalAndGoesWithTheWindow) {
  ASSERT_EQ(OwnSegments().count, 0);
  PowerOn();
  VrkTest::FillWithEveryCode();
  EXPECT_EQ(DifferingCells(0), std::set<int>{});
  const Segments open = OwnSegments();
  EXPECT_EQ(open.count, GetParam() ? 1 : 0);
  EXPECT_EQ(open.kept, 0);
  window.reset();
  EXPECT_EQ(OwnSegments().count, 0);
}

INSTANTIATE_TEST_SUITE_P(Servers, WindowOnXTest, testing::Bool(), Name);

}  // namespace
