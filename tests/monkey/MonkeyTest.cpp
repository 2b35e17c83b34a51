// The whole demo fed random keys and mouse events: it never fails, and every page gives the
// main-menu screen back exactly as it found it.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <vrk/MenuVRK.h>
#include <vrk/platform/Console.h>

#include "Demo.h"
#include "HeadlessFixture.h"

namespace {

// The keys the toolkit acts on, a few it ignores, and scan codes it must drop.
constexpr std::uint8_t Scans[] = {15, 18, 32, 59, 60, 61, 62, 63, 64, 65,  66,  67, 68,  71,
                                  72, 73, 75, 77, 79, 80, 81, 82, 83, 115, 116, 84, 132, 140};
constexpr std::uint8_t Chars[] = {8,   9,   13,  27,  32,  'a', 'E', 'e', 'f', 'l', 'm', 'o',
                                  'x', 'Z', '1', '4', '9', '0', '-', '.', ',', '/', 3,   200};

void AddRandomEvent(Platform::Headless& io, std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 99), small(-4, 4);
  int k = kind(rng);
  if (k < 45) {
    io.Scan(Scans[rng() % std::size(Scans)]);
  } else if (k < 80) {
    io.Key(Chars[rng() % std::size(Chars)]);
  } else if (k < 92) {
    io.MouseBy(small(rng), small(rng));
  } else if (k < 97) {
    io.Click(rng() % 2 == 0);
  } else {
    io.Wait(static_cast<int>(rng() % 5000));
  }
}

// A small directory tree for the directory page to walk, made the current directory.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    char name[] = "/tmp/vrkmonkeyXXXXXX";
    root_ = mkdtemp(name);
    std::filesystem::create_directories(root_ / "SUB" / "DEEPER");
    for (const char* f : {"A.TXT", "B.DAT", "SUB/C.TXT", "SUB/DEEPER/D.TXT"})
      std::ofstream(root_ / f) << f;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
  }
  ~ScratchDirectory() {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(root_);
  }

 private:
  std::filesystem::path root_, old_;
};

struct Tally {
  int runs = 0, pages = 0;
  std::string failure;
};

// Runs the program body with the page rule checked after every page.
void RunChecked(Tally& tally) {
  Platform::StartConsole();
  Demo::InitUnits();
  Demo::TitlePage();
  for (;;) {
    MenuVRK::DisplayMenu(Demo::MainMenu, false, Demo::Pick, Demo::MenuCode);
    VrkTest::Snapshot menu = VrkTest::TakeSnapshot();
    int pick = Demo::Pick;
    Demo::RunPick(pick);
    std::string difference = VrkTest::Difference(menu, VrkTest::TakeSnapshot());
    if (!difference.empty()) {
      tally.failure = "pick " + std::to_string(pick) + " changed the screen: " + difference;
      return;
    }
    ++tally.pages;
  }
}

Tally Play(const Platform::MachineConfig& config, int events, unsigned seed) {
  ScratchDirectory scratch;
  Platform::Headless io;
  std::mt19937 rng(seed);
  for (int i = 0; i < events; ++i) AddRandomEvent(io, rng);
  Tally tally;
  while (!io.ScriptSpent() && tally.failure.empty()) {
    Platform::PowerOn(config, io);
    ++tally.runs;
    VrkTest::Outcome end = VrkTest::Run([&] { RunChecked(tally); });
    if (end.kind == VrkTest::Outcome::ProgramEnd && end.exitCode != 0)
      tally.failure = "the program ended with status " + std::to_string(end.exitCode);
  }
  return tally;
}

TEST(Monkey, RandomInputOnAColourDisplay) {
  Tally t = Play({}, 100000, 1);
  EXPECT_EQ(t.failure, "");
  EXPECT_GT(t.pages, 200);
  EXPECT_GT(t.runs, 1);  // Quit was reached and the demo started again
}

TEST(Monkey, RandomInputOnAMonochromeDisplayWithoutMouse) {
  Tally t = Play({.adapter = Platform::Adapter::MDA, .videoMode = 7, .mouse = false}, 30000, 2);
  EXPECT_EQ(t.failure, "");
  EXPECT_GT(t.pages, 50);
}

}  // namespace
