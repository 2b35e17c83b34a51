// Changing and reading the current directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include <vrk/platform/Machine.h>
#include <vrk/platform/headless/Headless.h>

#include "DosTree.h"
#include "HeadlessFixture.h"  // the headless fixtures
#include "Unprivileged.h"
#include "platform/dos/DosPath.h"

namespace {

using namespace Platform;
using DosTest::Names;

// Gives an empty string when getcwd fails.
std::string HostCwd() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) ? buffer : "";
}

// The host directory the machine's current directory stands for. A power-on names the
// directories afresh, so a DOS path taken before it may name another one after.
std::string CurrentHost() {
  DosDirectory dir;
  return ResolveDirectory(GetDir(), dir) == DosOk ? HostPath(dir) : "(" + GetDir() + ")";
}

// "Other Place" is longer than eight characters and has a space, so DOS sees it under the short
// name OTHER_~1.
class CurrentDirectory : public DosTest::DosTree {
 protected:
  void SetUp() override {
    DosTree::SetUp();
    Dir("sub");
    Dir("sub/deeper");
    Dir("Other Place");
    File("plain.txt");
  }
};

// Drive numbers start with 1 for A:, so 3 is C:, while 0 means the current drive. Only the root
// itself ends in a backslash.
TEST_F(CurrentDirectory, GivesTheRootWithItsBackslashAndOthersWithout) {
  EXPECT_EQ(dosRoot.substr(0, 3), "C:\\");
  EXPECT_NE(dosRoot.back(), '\\');
  EXPECT_EQ(GetDir(3), dosRoot);  // drive C: by its number
  EXPECT_EQ(GetDir(1), "");       // there is no drive A:
  ASSERT_EQ(ChDir("C:\\"), DosOk);
  EXPECT_EQ(GetDir(), "C:\\");
  EXPECT_EQ(GetDir(0), "C:\\");
}

// Whatever the spelling of the path, GetDir answers with upper-case short names and with the dot
// parts resolved. "C:SUB" has no backslash after the drive, so it is taken from the current
// directory and not from the root.
TEST_F(CurrentDirectory, FollowsAbsoluteAndRelativePaths) {
  struct Case {
    std::string path, dir;  // dir relative to the tree
  } cases[] = {
      {"SUB", "\\SUB"},
      {"sub\\deeper", "\\SUB\\DEEPER"},
      {"SUB/DEEPER", "\\SUB\\DEEPER"},
      {"SUB\\DEEPER\\..", "\\SUB"},
      {"SUB\\..\\SUB\\.\\DEEPER", "\\SUB\\DEEPER"},
      {".", ""},
      {"C:SUB", "\\SUB"},
      {"c:sub", "\\SUB"},
      {dosRoot + "\\SUB\\DEEPER", "\\SUB\\DEEPER"},
      {dosRoot.substr(2) + "\\SUB", "\\SUB"},  // "\..." without the drive
      {"OTHER_~1", "\\OTHER_~1"},
      {"other place", "\\OTHER_~1"},
  };
  for (const Case& c : cases) {
    // Each case starts again from the tree, since a relative path would otherwise be resolved from
    // where the previous case ended.
    ASSERT_EQ(ChDir(dosRoot), DosOk);
    EXPECT_EQ(ChDir(c.path), DosOk) << c.path;
    EXPECT_EQ(GetDir(), dosRoot + c.dir) << c.path;
  }
  ASSERT_EQ(ChDir(dosRoot + "\\SUB\\DEEPER"), DosOk);
  EXPECT_EQ(ChDir(".."), DosOk);
  EXPECT_EQ(ChDir(".."), DosOk);
  EXPECT_EQ(GetDir(), dosRoot);
}

// The test stands in SUB, where DEEPER really exists, so those cases fail for their trailing
// backslash, wildcard or NUL alone. The explicit lengths 7 and 8 keep the NUL in the string;
// without them it would end there and name plain DEEPER, which can be entered.
TEST_F(CurrentDirectory, ChangesNothingWhenAPathFails) {
  ASSERT_EQ(ChDir("SUB"), DosOk);
  std::string before = GetDir();
  for (const std::string& path :
       {std::string(""), std::string("C:"), std::string("NOSUCH"), std::string("DEEPER\\"),
        std::string("DEEPER\\\\"), std::string("\\\\"), std::string("C:\\\\SUB"),
        std::string("D:\\"), std::string("D:"), std::string("..\\PLAIN.TXT"), std::string("DEEP*"),
        std::string("DEEPE?"), std::string("C:\\.."), std::string("DEEPER\0", 7),
        std::string("DEEPER\0X", 8)}) {
    EXPECT_EQ(ChDir(path), DosPathNotFound) << path;
    EXPECT_EQ(GetDir(), before) << path;
  }
}

// The DOS current directory is kept apart from that of the host process, so changing one must not
// move the other.
TEST_F(CurrentDirectory, LeavesTheHostWorkingDirectoryAlone) {
  std::string host = HostCwd();
  ASSERT_EQ(ChDir("SUB\\DEEPER"), DosOk);
  ASSERT_EQ(ChDir("C:\\"), DosOk);
  EXPECT_EQ(HostCwd(), host);
}

// Searching the removed directory fails, yet ".." still leads to SUB, so leaving does not depend
// on the old directory being there.
TEST_F(CurrentDirectory, KeepsWorkingWhenTheDirectoryGoes) {
  ASSERT_EQ(ChDir("SUB\\DEEPER"), DosOk);
  ASSERT_EQ(rmdir(Host("sub/deeper").c_str()), 0);
  SearchRec rec;
  EXPECT_EQ(FindFirst("*.*", AnyFileAttr, rec), DosPathNotFound);
  EXPECT_EQ(ChDir(".."), DosOk);
  EXPECT_EQ(GetDir(), dosRoot + "\\SUB");
}

// Entering needs the search permission and listing needs the read permission. Mode 0600 lacks the
// first, so LOCKED refuses both ChDir and a search inside it; mode 0311 lacks only the second, so
// UNREAD can be entered but its search is denied.
TEST_F(CurrentDirectory, RefusesADirectoryThatMayNotBeEntered) {
  Dir("locked");
  Dir("unread");
  Dir("unread/inner");
  File("unread/inside.txt");
  File("fixed.txt");
  ASSERT_EQ(chmod(Host("locked").c_str(), 0600), 0);  // readable but not searchable
  ASSERT_EQ(chmod(Host("unread").c_str(), 0311), 0);  // searchable but not readable
  ASSERT_EQ(chmod(Host("fixed.txt").c_str(), 0444), 0);
  OpenToAll();
  // A local copy lets the work capture the string by value, without reaching into the fixture.
  std::string dosRootCopy = dosRoot;
  auto results = VrkTest::WithoutPrivileges(root, [dosRootCopy] {
    std::vector<int> r;
    r.push_back(ChDir("LOCKED"));
    r.push_back(GetDir() == dosRootCopy);
    SearchRec rec;
    r.push_back(FindFirst("FIXED.TXT", AnyFileAttr, rec));
    r.push_back(rec.Attr);
    r.push_back(FindFirst("LOCKED\\*.*", AnyFileAttr, rec));
    r.push_back(ChDir("UNREAD"));
    r.push_back(FindFirst("*.*", AnyFileAttr, rec));
    // Names in a directory that cannot be listed are found as they are or in lower case.
    r.push_back(ChDir("INSIDE.TXT\\.."));  // not a directory
    r.push_back(ChDir("INNER"));
    r.push_back(GetDir() == dosRootCopy + "\\UNREAD\\INNER");
    return r;
  });
  if (!results) GTEST_SKIP() << "root bypasses permissions and no other user is at hand";
  // The values stand in the order they were pushed; each 1 is a GetDir comparison that held.
  EXPECT_EQ(*results,
            (std::vector<int>{DosAccessDenied, 1, DosOk, ArchiveAttr | ReadOnlyAttr,
                              DosAccessDenied, DosOk, DosAccessDenied, DosPathNotFound, DosOk, 1}));
}

// The work run as nobody is checked as any other: a check that fails in it fails the test. It
// fails here inside a death test, whose status tells whether the failure reached it.
TEST(WithoutPrivilegesTest, ACheckThatFailsInsideFailsTheTest) {
  if (geteuid() != 0) GTEST_SKIP() << "the work runs in a child only when the tests run as root";
  EXPECT_EXIT(
      {
        VrkTest::WithoutPrivileges("/", [] {
          ADD_FAILURE() << "a check inside";
          return std::vector<int>{1};
        });
        std::exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      testing::ExitedWithCode(1), "");
}

// The directory the host was in at power-on, removed before the machine first looked at it or
// after: the machine's current directory is the nearest directory above it.
class StartDirectory : public DosTest::DosTree {
 protected:
  Headless io;
  std::string own = HostCwd();
  void TearDown() override {
    ASSERT_EQ(chdir(own.c_str()), 0);
    DosTree::TearDown();
  }
};

TEST_F(StartDirectory, GoneBeforeOrAfterItsFirstUseGivesWayToItsParent) {
  File("plain.txt");
  for (bool usedFirst : {false, true}) {
    SCOPED_TRACE(usedFirst ? "used before it went" : "gone before its first use");
    Dir("start");
    ASSERT_EQ(chdir(Host("start").c_str()), 0);
    PowerOn({}, io);
    if (usedFirst) {
      ASSERT_EQ(CurrentHost(), Host("start"));
    }
    ASSERT_EQ(rmdir(Host("start").c_str()), 0);  // the host process stays where it was
    EXPECT_EQ(CurrentHost(), root);
    EXPECT_EQ(Names("*.*"), (std::vector<std::string>{".", "..", "PLAIN.TXT"}));
    ASSERT_EQ(chdir(own.c_str()), 0);
  }
}

TEST_F(StartDirectory, IsReadAtPowerOnWhereverTheHostGoesAfter) {
  Dir("start");
  ASSERT_EQ(chdir(Host("start").c_str()), 0);
  PowerOn({}, io);
  ASSERT_EQ(chdir(own.c_str()), 0);
  EXPECT_EQ(CurrentHost(), Host("start"));
}

// Started in a directory that may not be entered, or entered but not listed: the dialog could
// show nothing there, so the machine starts at the nearest directory above that can be listed.
TEST_F(StartDirectory, ThatCannotBeListedGivesWayToItsParent) {
  Dir("shut");
  Dir("unread");
  Dir("unread/inner");
  ASSERT_EQ(chmod(Host("shut").c_str(), 0), 0);
  ASSERT_EQ(chmod(Host("unread").c_str(), 0311), 0);  // searchable but not readable
  OpenToAll();
  for (const char* start : {"shut", "unread", "unread/inner"}) {
    ASSERT_EQ(chdir(Host(start).c_str()), 0);  // as root, which may enter any directory
    const std::string expected = std::string(start) == "unread/inner" ? Host(start) : root;
    auto facts = VrkTest::WithoutPrivileges(root, [&] {
      static Headless childIo;
      PowerOn({}, childIo);
      return std::vector<int>{CurrentHost() == expected};
    });
    ASSERT_EQ(chdir(own.c_str()), 0);
    if (!facts) GTEST_SKIP() << "root bypasses permissions and no other user is at hand";
    EXPECT_EQ(*facts, std::vector<int>{1}) << start << " gave " << expected;
  }
}

class PowerOnDirectory : public VrkTest::MachineTest {};

// The start is compared with a ChDir to the host directory, not with the host path itself, because
// GetDir may shorten names. Moving to the root before the second PowerOn shows that powering on
// sets the directory again.
TEST_F(PowerOnDirectory, IsTheHostWorkingDirectory) {
  PowerOn();
  std::string start = GetDir();
  ASSERT_EQ(ChDir(DosTest::AsDosPath(HostCwd())), DosOk);
  EXPECT_EQ(GetDir(), start);
  ASSERT_EQ(ChDir("C:\\"), DosOk);
  PowerOn();
  EXPECT_EQ(GetDir(), start);
}

}  // namespace
