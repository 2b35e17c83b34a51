// The whole demo in a window on a private X server, driven by real key and mouse events,
// its window captured at every point where the program waits and held to the rasteriser's
// picture of the headless machine's video memory there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "DemoInTerminal.h"
#include "DemoTour.h"
#include "Walk.h"
#include "XServer.h"
#include "platform/raster/Raster.h"

extern char** environ;

namespace VrkE2e {
namespace {

namespace Raster = Platform::Raster;

// The demo in its window: started with --window on the server, in a directory of its own.
class WindowedDemo {
 public:
  WindowedDemo(const XServer& x, const std::string& directory) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string demo = DemoPath(), display = "DISPLAY=" + x.Display();
    // Under the sanitizers a leak ends the demo with a status of its own: the system
    // libraries' own are not reported.
    const char* argv[] = {"env",
                          "-u",
                          "WAYLAND_DISPLAY",
                          display.c_str(),
                          "SDL_AUDIODRIVER=dummy",
                          "LSAN_OPTIONS=suppressions=" VRK_SYSTEM_LEAKS,
                          demo.c_str(),
                          "--window",
                          nullptr};
    if (posix_spawnp(&pid_, "env", &actions, nullptr, const_cast<char**>(argv), environ) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~WindowedDemo() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  // The exit status, or empty if it has not ended within timeoutMs.
  std::optional<int> AwaitExit(int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 20) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
  }

  // Waits until the demo waits for input, at most timeoutMs; false if it did not. The picture
  // a step waits for can be shown while the program is still drawing it again, and the mouse
  // driver is put back to its resting place when the program starts to wait: a move that
  // came before would be lost. Drawing never sleeps, and a frame's wait for the retrace is
  // shorter than IdleMs, so a main thread that slept through all of IdleMs waits for input.
  //
  // A delay of more than IdleMs (the pause after a click) passes for that too: keys sent then
  // wait in the buffer, but mouse moves would be lost. Where endless is set, only a wait
  // without end counts, which a delay never is: a program resting in GetKey with nothing on
  // the screen blinking waits so.
  bool AwaitIdle(int timeoutMs, bool endless) const {
    constexpr int IdleMs = 30;
    std::optional<ThreadState> before = MainThread();
    for (int waited = 0; waited < timeoutMs; waited += IdleMs) {
      std::this_thread::sleep_for(std::chrono::milliseconds(IdleMs));
      std::optional<ThreadState> after = MainThread();
      if (before && after && before->sleeping && *before == *after &&
          (!endless || RestsWithoutEnd()))
        return true;
      before = after;
    }
    return false;
  }

 private:
  // A thread that is switched to again has its switches counted once more when it leaves.
  struct ThreadState {
    bool sleeping = false;
    long long switches = 0;
    bool operator==(const ThreadState&) const = default;
  };
  // Whether the main thread is in poll() without a timeout, or ppoll() without one.
  bool RestsWithoutEnd() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_) +
                     "/syscall");
    long number = -1;
    std::string fds, count, timeout;
    if (!(in >> number >> fds >> count >> timeout)) return false;
    const unsigned long long value = std::stoull(timeout, nullptr, 16);
    return (number == SYS_poll && (value & 0xFFFFFFFF) == 0xFFFFFFFF) ||
           (number == SYS_ppoll && value == 0);
  }
  std::optional<ThreadState> MainThread() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_) +
                         "/status");
    if (!status) return std::nullopt;
    ThreadState state;
    for (std::string field; status >> field;) {
      if (field == "State:") {
        std::string code;
        status >> code;
        state.sleeping = code == "S";
      } else if (field == "voluntary_ctxt_switches:" || field == "nonvoluntary_ctxt_switches:") {
        long long count = 0;
        status >> count;
        state.switches += count;
      }
    }
    return state;
  }

  pid_t pid_ = -1;
};

// The rasteriser's pictures of a screen in the four phases of the two blinks: the window may
// be in any of them when it is captured.
class ExpectedPictures {
 public:
  ExpectedPictures(const VrkTest::Snapshot& screen, const Raster::CellFont& font)
      : display_(Raster::DisplayOf(Platform::Adapter::VGA, 3)) {
    Platform::CursorState cursor;
    cursor.column = screen.column;
    cursor.row = screen.row;
    cursor.top = screen.top;
    cursor.bottom = screen.bottom;
    std::span<const std::uint8_t, Platform::VideoBytes> video(screen.cells.data(),
                                                              Platform::VideoBytes);
    for (int phase = 0; phase < 4; ++phase) {
      Raster::Looks looks;
      Raster::LooksOf(display_, video, cursor, {(phase & 1) != 0, (phase & 2) != 0}, looks);
      pictures_[phase] = Raster::DrawScreen(display_, font, looks);
    }
  }

  // The cells the window shows otherwise than every phase's picture; -1 for a window of
  // another size.
  std::vector<int> Differences(const WindowPicture& shown) const {
    if (shown.width != display_.Width() || shown.height != display_.Height()) return {-1};
    std::vector<int> cells;
    for (int cell = 0; cell < Platform::ScreenCells; ++cell) {
      bool matches = false;
      for (const Raster::Frame& picture : pictures_)
        matches = matches || Same(shown, picture, cell);
      if (!matches) cells.push_back(cell);
    }
    return cells;
  }

 private:
  bool Same(const WindowPicture& shown, const Raster::Frame& picture, int cell) const {
    const int x0 = cell % Platform::ScreenColumns * display_.cellWidth;
    const int y0 = cell / Platform::ScreenColumns * display_.cellHeight;
    for (int y = y0; y < y0 + display_.cellHeight; ++y)
      for (int x = x0; x < x0 + display_.cellWidth; ++x)
        if (shown.pixels[static_cast<std::size_t>(y) * shown.width + x] != picture.At(x, y))
          return false;
    return true;
  }

  Raster::Display display_;
  std::array<Raster::Frame, 4> pictures_;
};

// The xdotool names of the tour's tmux key names.
std::string XKey(const std::string& tmux) {
  static const std::map<std::string, std::string> names = {
      {"PPage", "Prior"},    {"NPage", "Next"},       {"IC", "Insert"},          {"DC", "Delete"},
      {"BTab", "shift+Tab"}, {"C-Left", "ctrl+Left"}, {"C-Right", "ctrl+Right"}, {"M-d", "alt+d"},
      {"M-e", "alt+e"},      {"Enter", "Return"},     {"BSpace", "BackSpace"},   {"Space", "space"},
  };
  auto it = names.find(tmux);
  return it == names.end() ? tmux : it->second;
}

// The middle of a cell, in the window's pixels, and where the 720x400 window opens centred on
// the server's 1024x768 screen.
int CellX(int column) {
  return (column - 1) * 9 + 4;
}
int CellY(int row) {
  return (row - 1) * 16 + 8;
}
constexpr int WindowLeft = (1024 - 720) / 2, WindowTop = (768 - 400) / 2;

std::vector<std::string> MoveTo(const std::string& window, int column, int row) {
  return {"xdotool",
          "mousemove",
          "--window",
          window,
          std::to_string(CellX(column)),
          std::to_string(CellY(row))};
}

// A click captures the pointer; Ctrl-Alt lets it go again, so that every move is the
// pointer's own over the window, one motion event as one mouse report is in the terminal.
void SendToWindow(const XServer& x, const std::string& window, const Step& step) {
  if (!step.tmuxKey.empty()) x.Run({"xdotool", "key", XKey(step.tmuxKey)});
  if (!step.text.empty()) x.Run({"xdotool", "type", "--delay", "30", step.text});
  if (step.bytes.empty()) return;
  using Kind = Platform::ScriptEvent::Kind;
  for (const Platform::ScriptEvent& e : step.headless) {  // a mouse step: moves and clicks
    if (e.kind == Kind::ToCell) x.Run(MoveTo(window, e.column, e.row));
    if (e.kind == Kind::Click) {  // the first click only captures the pointer
      x.Run({"xdotool", "click", "1"});
      x.Run({"xdotool", "click", e.left ? "1" : "3"});
      x.Run({"xdotool", "key", "ctrl+alt"});
    }
    if (e.kind == Kind::MoveBy) x.Run({"xdotool", "click", e.row > 0 ? "5" : "4"});
  }
}

// Whether the window blinks anything on the screen: a cursor shown on it, or a blinking cell.
bool Blinks(const VrkTest::Snapshot& screen) {
  Platform::CursorState cursor;
  cursor.top = screen.top;
  cursor.bottom = screen.bottom;
  const bool onScreen = screen.column >= 1 && screen.column <= Platform::ScreenColumns &&
                        screen.row >= 1 && screen.row <= Platform::ScreenRows;
  if (cursor.shape() != Platform::CursorState::Hidden && onScreen) return true;
  for (std::size_t i = 1; i < screen.cells.size(); i += Platform::CellBytes)
    if (screen.cells[i] & 0x80) return true;
  return false;
}

bool MovesTheMouse(const Step& step) {
  using Kind = Platform::ScriptEvent::Kind;
  for (const Platform::ScriptEvent& e : step.headless)
    if (!step.bytes.empty() && (e.kind == Kind::ToCell || e.kind == Kind::MoveBy)) return true;
  return false;
}

// Waits until the window shows the screen, at most timeoutMs; the cells it differs in last.
std::vector<int> AwaitPicture(const XServer& x, const std::string& window,
                              const ExpectedPictures& expected, int timeoutMs = 8000) {
  std::vector<int> differences{-1};
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < end) {
    std::optional<WindowPicture> shown = CaptureWindow(x, window);
    differences = shown ? expected.Differences(*shown) : std::vector<int>{-1};
    if (differences.empty()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return differences;
}

std::string Describe(const std::vector<int>& cells) {
  if (cells.front() < 0) return "no capture of the window's size";
  return std::to_string(cells.size()) + " cells differ, the first at column " +
         std::to_string(cells.front() % 80 + 1) + ", row " + std::to_string(cells.front() / 80 + 1);
}

TEST(DemoInWindow, EveryPageShowsTheRasterisersPictureOfVideoMemory) {
  if (!XToolsInstalled()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is not installed";
  XServer x;
  ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";

  ScratchDirectory scratch;
  MakeTourDirectory(scratch.Path());
  const std::vector<Step> tour = DemoTour();
  HeadlessTour headless = RunHeadlessIn(scratch.Path(), tour, false);
  ASSERT_EQ(headless.outcome, (VrkTest::Outcome{VrkTest::Outcome::ProgramEnd, 0}));

  // The host pointer waits where the tour's first mouse report will be, in the window that
  // opens centred on the screen: its moves are then the reports' differences, as the terminal
  // gives them, and no move reaches the program before the tour's.
  for (const Step& step : tour)
    if (!step.bytes.empty() && step.headless.front().kind == Platform::ScriptEvent::Kind::ToCell) {
      const Platform::ScriptEvent& first = step.headless.front();
      x.Run({"xdotool", "mousemove", std::to_string(WindowLeft + CellX(first.column)),
             std::to_string(WindowTop + CellY(first.row))});
      break;
    }
  WindowedDemo demo(x, scratch.Path());
  std::optional<std::string> window = FindWindow(x, "VRK");
  ASSERT_TRUE(window) << "no window opened";
  CommandResult place = x.Run({"xdotool", "getwindowgeometry", "--shell", *window});
  ASSERT_NE(place.out.find("X=" + std::to_string(WindowLeft) + "\nY=" + std::to_string(WindowTop)),
            std::string::npos)
      << place.out;
  x.Run({"xdotool", "windowfocus", "--sync", *window});

  const Raster::CellFont font = Raster::LoadConsoleFont(16);
  for (std::size_t i = 0; i < tour.size(); ++i) {
    std::vector<int> differences =
        AwaitPicture(x, *window, ExpectedPictures(headless.before[i], font));
    ASSERT_TRUE(differences.empty())
        << "before step " << i << " (" << tour[i].what << "): " << Describe(differences);
    ASSERT_TRUE(demo.AwaitIdle(8000, MovesTheMouse(tour[i]) && !Blinks(headless.before[i])))
        << "before step " << i << " (" << tour[i].what << "): the demo does not wait for input";
    SendToWindow(x, *window, tour[i]);
  }
  EXPECT_EQ(demo.AwaitExit(10000), 0) << "F9 ends the demo with status 0";
}

// The demo at its main menu in a window on a server with no window manager, for the input
// that is the window's own: the click that captures the pointer, the switch to full screen,
// keys held as the window gains the focus.
class WindowAtMainMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XToolsInstalled())
      GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is not installed";
    ASSERT_FALSE(x_.Display().empty()) << "Xvfb did not start";
    HeadlessTour headless = RunHeadless(ToMainMenu(), false);
    menu_.emplace(headless.last, font_);
    restsWithoutEnd_ = !Blinks(headless.last);
    demo_.emplace(x_, scratch_.Path());
    std::optional<std::string> window = FindWindow(x_, "VRK");
    ASSERT_TRUE(window) << "no window opened";
    window_ = *window;
    x_.Run({"xdotool", "windowfocus", "--sync", window_});
    ASSERT_TRUE(demo_->AwaitIdle(8000, false)) << "the title page does not wait for input";
    for (const Step& step : ToMainMenu()) SendToWindow(x_, window_, step);
    const std::vector<int> differences = AwaitPicture(x_, window_, *menu_);
    ASSERT_TRUE(differences.empty()) << "the main menu: " << Describe(differences);
  }

  // Once the demo waits again, the cells in which the window differs from the main menu.
  std::vector<int> DifferencesFromMenu() {
    EXPECT_TRUE(demo_->AwaitIdle(8000, restsWithoutEnd_)) << "the demo does not wait for input";
    std::optional<WindowPicture> shown = CaptureWindow(x_, window_);
    return shown ? menu_->Differences(*shown) : std::vector<int>{-1};
  }

  XServer x_;
  ScratchDirectory scratch_;
  const Raster::CellFont font_ = Raster::LoadConsoleFont(16);
  std::optional<ExpectedPictures> menu_;
  bool restsWithoutEnd_ = false;  // nothing blinks at the main menu: the demo waits without end
  std::optional<WindowedDemo> demo_;
  std::string window_;
};

TEST_F(WindowAtMainMenu, TheClickThatCapturesThePointerChoosesNothing) {
  x_.Run(MoveTo(window_, 40, 12));
  x_.Run({"xdotool", "click", "1"});
  std::vector<int> differences = DifferencesFromMenu();
  EXPECT_TRUE(differences.empty()) << "after the capturing click: " << Describe(differences);
  x_.Run({"xdotool", "click", "1"});
  EXPECT_FALSE(DifferencesFromMenu().empty())
      << "the click after the capture is the program's: it chooses from the menu";
}

// Without a window manager the switch to full screen is not carried out: the window keeps its
// size, and the picture stays whole in it, however often the switch is asked for.
TEST_F(WindowAtMainMenu, FullScreenRefusedLeavesThePictureWholeInTheWindow) {
  for (int toggle = 1; toggle <= 2; ++toggle) {
    x_.Run({"xdotool", "key", "alt+Return"});
    std::vector<int> differences = DifferencesFromMenu();
    EXPECT_TRUE(differences.empty())
        << "after Alt-Enter " << toggle << ": " << Describe(differences);
  }
}

// A key pressed while another window had the focus, and held as this one gains it, is no
// keystroke of the program's: Enter would choose the highlighted pick.
TEST_F(WindowAtMainMenu, AKeyHeldAsTheWindowGainsTheFocusIsNotPressed) {
  const std::string root = x_.Run({"xdotool", "search", "--maxdepth", "0", "--name", ""}).out;
  ASSERT_FALSE(root.empty()) << "the root window is not found";
  x_.Run({"xdotool", "windowfocus", "--sync", root.substr(0, root.find('\n'))});
  x_.Run({"xdotool", "keydown", "Return"});
  x_.Run({"xdotool", "windowfocus", "--sync", window_});
  std::vector<int> differences = DifferencesFromMenu();
  x_.Run({"xdotool", "keyup", "Return"});
  EXPECT_TRUE(differences.empty()) << "Enter held into the window: " << Describe(differences);
  differences = DifferencesFromMenu();
  EXPECT_TRUE(differences.empty()) << "Enter let go: " << Describe(differences);
}

}  // namespace
}  // namespace VrkE2e
