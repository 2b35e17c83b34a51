// The directory dialog over host directories that no DOS machine would hold: names with
// escape sequences, new lines, invalid UTF-8 and 255 bytes, links in a loop, a directory that
// may not be entered, one removed while it is shown, and 100,000 entries. It lists them by DOS
// names only, pages through them and stays where it was when a directory cannot be entered.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <vrk/DirVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/platform/Screen.h>

#include "DirFixture.h"
#include "Unprivileged.h"
#include "platform/dos/DosNames.h"

namespace {

using DirTest::EntryX;
using DirTest::EntryY;
using VrkTest::Outcome;

constexpr std::uint8_t Up = 72, Down = 80, Left = 75, Right = 77, PgUp = 73, PgDn = 81;
// The mark, twelve name cells and the end mark; an entry's end mark falls on the first cell of
// the entry beside it.
constexpr int EntryCells = 14;

bool MarkCell(char c) {
  return c == ' ' || c == '\x10' || c == '\x11';
}

// The names shown on the page, one per entry area, each checked cell by cell: the marks at the
// ends, then an 8.3 DOS name (or "..") padded with blanks.
std::vector<std::string> ShownNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= DirVRK::DirColumns * DirVRK::DirRows; ++n) {
    std::string cells = VrkTest::RowText(EntryY(n), EntryX(n), EntryCells);
    std::string at = "entry " + std::to_string(n);
    EXPECT_TRUE(MarkCell(cells[0])) << at;
    EXPECT_TRUE(MarkCell(cells[13])) << at;
    std::string name = cells.substr(1, 12);
    name.erase(name.find_last_not_of(' ') + 1);
    for (char c : name)
      EXPECT_TRUE(Platform::IsDosNameChar(c) || c == '.')
          << at << " holds byte " << int(std::uint8_t(c));
    if (name.empty()) continue;
    std::size_t dot = name.find('.');
    if (name != "..") {
      EXPECT_LE(name.substr(0, dot).size(), 8u) << at << ": " << name;
      EXPECT_TRUE(dot == std::string::npos || name.size() - dot - 1 <= 3) << at << ": " << name;
    }
    names.push_back(name);
  }
  return names;
}

// No cell of the dialog's box holds a control byte, save the dialog's own glyphs 16 and 17 (the
// selection marks and the Enter key's arrow).
void ExpectNoControlBytes() {
  for (int y = DirVRK::DirTopY; y <= ::DirTest::BoxBottom(); ++y)
    for (int x = DirVRK::DirTopX; x <= ::DirTest::BoxRight(); ++x) {
      std::uint8_t c = Platform::CellChar(x, y);
      if (c == 16 || c == 17) continue;
      EXPECT_GE(c, 32) << "cell (" << x << ", " << y << ")";
    }
}

class HostileDirectory : public DirTest::DirTest {
 protected:
  // Runs the dialog on the tree's folder with the keys scripted so far; the screen of every
  // wait goes through check, and the screens are kept.
  Outcome Show(const std::function<void()>& check = [] {}) {
    path = Dos();
    io.onInputWait = [&] {
      check();
      screens.push_back(VrkTest::TakeSnapshot());
    };
    return VrkTest::Run([&] { result = DirVRK::DisplayDirectory(path, "*.*"); });
  }
  // On the tree's folder holding "locked" and "keep.txt": select LOCKED and press Enter. True
  // when the dialog stayed as it was, on the same directory.
  bool ProtectedDialog() {
    // Entries: "..", KEEP.TXT, LOCKED, side by side; the selection starts on KEEP.TXT.
    io.Wait(10).Scan(Right).Wait(10).Key(KeyVRK::EnterKey);
    std::string shown = Dos() + "\\";
    bool exhausted = Show() == Outcome{Outcome::InputExhausted};
    return exhausted && screens.size() >= 3 && screens[1] == screens[2] &&
           ::DirTest::SelectedOnScreen(3) == 3 && path == shown;
  }
  std::string path, result;
  std::vector<VrkTest::Snapshot> screens;
};

TEST_F(HostileDirectory, HostileNamesAreListedByDosNamesOnly) {
  const char* const names[] = {"esc\x1b[2J\x1b]0;title\x07.txt",
                               "new\nline.txt",
                               "tab\there",
                               "\xff\xfe\xc3(.bin",
                               "caf\xc3\xa9.txt",
                               "plain.txt",
                               "a b c",
                               "...",
                               "name.with.dots.tar.gz",
                               ".hidden"};
  for (const char* n : names) tree.File(n);
  tree.File(std::string(255, 'x'));
  tree.File(std::string(251, 'y') + ".txt");
  tree.Dir("dir\x1b[31mred");
  std::filesystem::create_symlink("loop1", tree.Host("loop2"));
  std::filesystem::create_symlink("loop2", tree.Host("loop1"));
  std::filesystem::create_symlink(".", tree.Host("self"));

  io.Scan(Down).Scan(Right).Scan(Down).Scan(Left).Scan(Up);
  ASSERT_EQ(Show([] {
              ShownNames();
              ExpectNoControlBytes();
            }),
            Outcome{Outcome::InputExhausted});
  std::vector<std::string> shown = ShownNames();
  std::set<std::string> unique(shown.begin(), shown.end());
  EXPECT_EQ(unique.size(), shown.size()) << "two entries under one name";
  // "..", the 15 names and links, not "." and nothing dropped.
  EXPECT_EQ(shown.size(), 1u + std::size(names) + 2 + 1 + 3);
  EXPECT_TRUE(unique.count("PLAIN.TXT"));
}

TEST_F(HostileDirectory, ALinkToItselfIsEnteredAgainAndAgain) {
  std::filesystem::create_symlink(".", tree.Host("self"));
  tree.File("z.txt");
  // Entries: "..", SELF, Z.TXT. Enter on SELF twenty times goes twenty levels down, and the
  // dialog lists the same entries at every level.
  for (int i = 0; i < 20; ++i) io.Key(KeyVRK::EnterKey);  // the selection starts on SELF
  std::string before = Dos();
  ASSERT_EQ(Show([] { ShownNames(); }), Outcome{Outcome::InputExhausted});
  EXPECT_EQ(result, "");
  EXPECT_GT(path.size(), before.size()) << path;
}

TEST_F(HostileDirectory, ADirectoryRemovedWhileShownLeavesTheDialogWhereItWas) {
  tree.Dir("gone");
  tree.File("keep.txt");
  // Entries: "..", GONE, KEEP.TXT; the selection starts on GONE.
  ASSERT_EQ(DirVRK::DirSkipParent, true);
  io.Wait(10).Key(KeyVRK::EnterKey).Wait(10).Scan(PgDn).Scan(PgUp);
  bool removed = false;
  ASSERT_EQ(Show([&] {
              if (!removed) tree.Remove("gone");
              removed = true;
            }),
            Outcome{Outcome::InputExhausted});
  ASSERT_GE(screens.size(), 2u);
  EXPECT_EQ(VrkTest::Difference(screens[0], screens[1]), "") << "Enter on the removed directory";
  EXPECT_EQ(path, Dos() + "\\");
}

TEST_F(HostileDirectory, ADirectoryThatMayNotBeEnteredLeavesTheDialogWhereItWas) {
  tree.Dir("locked");
  tree.File("keep.txt");
  tree.SetMode("", 0755);
  tree.SetMode("locked", 0);
  // As root every directory may be entered: the dialog then runs as nobody, in a child process.
  const auto facts = VrkTest::WithoutPrivileges(tree.Host(), [&] {
    return std::vector<int>{access(tree.Host("locked").c_str(), X_OK) != 0, ProtectedDialog()};
  });
  ASSERT_TRUE(facts) << "no unprivileged user may enter " << tree.Host();
  EXPECT_EQ(*facts, (std::vector<int>{1, 1})) << "locked for the user; the dialog stayed";
}

TEST_F(HostileDirectory, AHundredThousandEntriesArePagedThrough) {
  const std::string dir = tree.Host("big");
  tree.Dir("big");
  for (int i = 0; i < 100000; ++i) {
    char name[64];
    // Half fit 8.3 as they are, half need an alias; some aliases must fall back to the hash.
    std::snprintf(name, sizeof name, i % 2 ? "/F%06d.TXT" : "/long name %06d.text", i);
    int fd = open((dir + name).c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    close(fd);
  }
  for (int i = 0; i < 40; ++i) io.Scan(PgDn);
  io.Scan(PgUp).Scan(PgUp).Scan(Down).Scan(PgDn);
  std::set<std::string> seen;
  path = ::DirTest::EnterDos(dir);
  io.onInputWait = [&] {
    std::vector<std::string> shown = ShownNames();
    EXPECT_EQ(shown.size(), std::size_t(DirVRK::DirColumns * DirVRK::DirRows));
    seen.insert(shown.begin(), shown.end());
  };
  ASSERT_EQ(VrkTest::Run([&] { result = DirVRK::DisplayDirectory(path, "*.*"); }),
            Outcome{Outcome::InputExhausted});
  // Forty-one pages forward, each of new names.
  EXPECT_GE(seen.size(), 41u * DirVRK::DirColumns * DirVRK::DirRows - 1);
}

}  // namespace
