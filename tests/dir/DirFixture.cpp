/*
 * Builds real directory trees on the host, turns their paths into DOS form and starts the emulated
 * machine, so that directory tests run against known files. A test fills the tree first, then
 * enters it through EnterDos, whose result is the base for search patterns. The screen helpers
 * compute positions from the live DirVRK settings, so they must be called after those settings
 * have their final values.
 */
#include "DirFixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <vrk/DirVRK.h>
#include <vrk/FastVRK.h>
#include <vrk/platform/Dos.h>
#include <vrk/platform/Screen.h>
#include <vrk/platform/Video.h>

namespace DirTest {

namespace fs = std::filesystem;

TempTree::TempTree() {
  // Seven characters: an 8.3 name of its own, so no alias depends on its neighbours.
  std::string pattern = (fs::temp_directory_path() / "vXXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
}

TempTree::~TempTree() {
  std::error_code ignored;
  // The walk goes into a directory only when it steps on from it, so access given back in the body
  // lets it enter one that a test had locked.
  for (auto& e : fs::recursive_directory_iterator(root_, ignored))
    if (e.is_directory(ignored)) fs::permissions(e.path(), fs::perms::owner_all, ignored);
  fs::permissions(root_, fs::perms::owner_all, ignored);
  fs::remove_all(root_, ignored);
}

std::string TempTree::Host(const std::string& name) const {
  return name.empty() ? root_ : root_ + "/" + name;
}

void TempTree::Dir(const std::string& name) {
  fs::create_directories(Host(name));
}

void TempTree::File(const std::string& name, std::size_t size) {
  std::ofstream(Host(name)) << std::string(size, 'x');
}

void TempTree::Files(const std::string& dir, const std::string& prefix, int count,
                     const std::string& ext) {
  char number[16];
  for (int i = 1; i <= count; ++i) {
    // Zero padding makes name order equal number order up to 9999.
    std::snprintf(number, sizeof number, "%04d", i);
    File((dir.empty() ? "" : dir + "/") + prefix + number + "." + ext);
  }
}

void TempTree::SetTime(const std::string& name, int year, int month, int day, int hour,
                       int minute) {
  std::tm t{};
  t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day;
  t.tm_hour = hour, t.tm_min = minute, t.tm_isdst = -1;
  // Setting these times moves the change time to the present, so Settle has to come after SetTime.
  const timespec times[2] = {{std::mktime(&t), 0}, {std::mktime(&t), 0}};
  utimensat(AT_FDCWD, Host(name).c_str(), times, 0);
}

void TempTree::Settle(const std::string& name) {
  struct stat st;
  // A failure here leaves only this function; the calling test goes on.
  ASSERT_EQ(stat(Host(name).c_str(), &st), 0) << name;
  while (std::time(nullptr) <= st.st_ctim.tv_sec + 3) usleep(100 * 1000);
}

void TempTree::Remove(const std::string& name) {
  fs::remove_all(Host(name));
}

void TempTree::SetMode(const std::string& name, unsigned mode) {
  chmod(Host(name).c_str(), mode);
}

std::string EnterDos(const std::string& hostDir) {
  std::string dos = "C:" + hostDir;
  for (char& c : dos)
    if (c == '/') c = '\\';
  EXPECT_EQ(Platform::ChDir(dos), Platform::DosOk) << dos;
  return Platform::GetDir();
}

void DirTest::PowerOnUnits(bool mono) {
  constexpr VrkTest::UnitSet units = VrkTest::FastUnit | VrkTest::KeyUnit | VrkTest::DirUnit;
  if (mono)
    PowerOnMono<units>();
  else
    PowerOn<units>();
}

void FillScreen() {
  for (int y = 1; y <= 25; ++y)
    for (int x = 1; x <= 80; ++x) {
      // Attributes repeat after 256 cells and letters after 26, so a pair would recur only after
      // 3328, beyond the 2000 cells here.
      const int i = (y - 1) * 80 + x - 1;
      FastVRK::FastWrite(x, y, std::uint8_t(i * 7 + 3), std::string(1, char('A' + i % 26)));
    }
}

}  // namespace DirTest

namespace DirTest {

int EntryX(int n) {
  // Entries are 14 cells wide but 13 apart, so neighbours share a cell: with DirTopX 15, column 1
  // covers 16 to 29 and column 2 starts at 29.
  return DirVRK::DirTopX + 1 + 13 * (DirVRK::SlotColumn(n) - 1);
}
int EntryY(int n) {
  return DirVRK::DirTopY + (DirVRK::DirShowDetails ? 1 : 0) + DirVRK::SlotRow(n);
}
int BoxRight() {
  return DirVRK::DirTopX + 13 * DirVRK::DirColumns + 2;
}
int BoxBottom() {
  return DirVRK::DirTopY + (DirVRK::DirShowDetails ? 1 : 0) + DirVRK::DirRows + 1;
}

std::string Ordinary(const std::string& name) {
  return " " + DirVRK::PadText(name, 13, ' ');
}
std::string Selected(const std::string& name) {
  return DirVRK::PadText('\x10' + name, 13, ' ') + '\x11';
}

int SelectedOnScreen(int count) {
  int found = 0;
  for (int n = 1; n <= count; ++n) {
    // The search runs on after a hit so that a second mark fails the test.
    if (Platform::CellChar(EntryX(n), EntryY(n)) != 16) continue;
    EXPECT_EQ(found, 0) << "entries " << found << " and " << n << " both marked";
    found = n;
  }
  return found;
}

}  // namespace DirTest
