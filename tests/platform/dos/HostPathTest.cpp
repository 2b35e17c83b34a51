// From the DOS paths the machine hands out back to the host paths they stand for.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <vrk/platform/Dos.h>
#include <vrk/platform/HostPath.h>

#include "DosTree.h"

namespace {

using namespace Platform;
using DosTest::List;
using DosTest::Names;

// Long names, names that clash but for case, a directory with a long name; each file has a
// size of its own, so its host path shows which file a DOS path led to.
class HostPaths : public DosTest::DosTree {
 protected:
  // README.txt and readme.txt differ only in case, so neither goes by README.TXT: they are
  // README~1.TXT and README~2.TXT, and the tests below count on that order.
  void SetUp() override {
    DosTree::SetUp();
    File("a very long file name.txt", 11);
    File("README.txt", 12);
    File("readme.txt", 13);
    Dir("Long Directory Name");
    File("Long Directory Name/inside.txt", 14);
    Dir("sub");
  }
  // Gives -1 when stat fails, as it does for the empty path of a failed lookup, so a lookup that
  // found nothing cannot pass for a file of some size.
  static long SizeAt(const std::string& host) {
    struct stat st;
    return stat(host.c_str(), &st) == 0 ? long(st.st_size) : -1;
  }
};

TEST_F(HostPaths, EveryEntryASearchGivesLeadsToItsHostEntry) {
  for (const std::string& dir : {dosRoot, dosRoot + "\\LONG_D~1"}) {
    for (const SearchRec& rec : List(dir + "\\*.*")) {
      SCOPED_TRACE(dir + "\\" + rec.Name);
      const HostPathResult found = HostPathOf(dir + "\\" + rec.Name);
      ASSERT_TRUE(found) << found.message;
      struct stat st;
      ASSERT_EQ(stat(found.path.c_str(), &st), 0) << found.path;
      EXPECT_EQ(S_ISDIR(st.st_mode), (rec.Attr & DirectoryAttr) != 0);
      // What st_size holds for a directory is up to the host's file system, so sizes are compared
      // for files alone.
      if (!S_ISDIR(st.st_mode)) {
        EXPECT_EQ(st.st_size, rec.Size) << found.path;
      }
    }
  }
}

TEST_F(HostPaths, LeadFromAbsoluteRelativeAndCurrentPaths) {
  ASSERT_EQ(Names("README~*.TXT"), (std::vector<std::string>{"README~1.TXT", "README~2.TXT"}));
  // This must come before the table is built: GetDir() is read there, and the relative paths start
  // from this directory, so ".." means the root of the tree.
  ASSERT_EQ(ChDir("LONG_D~1"), DosOk);
  const struct {
    std::string dos, host;
  } cases[] = {
      {GetDir(), Host("Long Directory Name")},
      {GetDir() + "\\", Host("Long Directory Name")},
      {"INSIDE.TXT", Host("Long Directory Name/inside.txt")},
      {"inside.txt", Host("Long Directory Name/inside.txt")},
      {".\\INSIDE.TXT", Host("Long Directory Name/inside.txt")},
      {"..\\README~1.TXT", Host("README.txt")},
      {"..\\readme~2.txt", Host("readme.txt")},
      {dosRoot + "\\A_VERY~1.TXT", Host("a very long file name.txt")},
      {dosRoot + "/SUB", Host("sub")},
      {"..", root},
      {"C:\\", "/"},
      {"\\", "/"},
  };
  for (const auto& c : cases) {
    const HostPathResult found = HostPathOf(c.dos);
    EXPECT_TRUE(found) << c.dos << ": " << found.message;
    EXPECT_EQ(found.path, c.host) << c.dos;
  }
}

TEST_F(HostPaths, NameNoEntryForAPathNeverHandedOut) {
  // The error tells which part failed: a last name that is missing gives DosFileNotFound, a drive
  // or directory before it that cannot be followed gives DosPathNotFound. The explicit length 6
  // keeps the zero byte and the X after \SUB; cut at the zero, the path would name the existing
  // directory SUB.
  const struct {
    std::string dos;
    int error;
  } cases[] = {
      {dosRoot + "\\NOSUCH.TXT", DosFileNotFound},
      {dosRoot + "\\README~3.TXT", DosFileNotFound},
      {dosRoot + "\\a very long file name.txt", DosFileNotFound},  // a host name
      {dosRoot + "\\README.txt", DosFileNotFound},                 // the host name of README~1.TXT
      {dosRoot + "\\*.TXT", DosFileNotFound},
      {dosRoot + std::string("\\SUB\0X", 6), DosFileNotFound},
      {dosRoot + "\\Long Directory Name\\INSIDE.TXT", DosPathNotFound},
      {dosRoot + "\\NOSUCH\\INSIDE.TXT", DosPathNotFound},
      {dosRoot + "\\README~1.TXT\\X", DosPathNotFound},
      {"D:\\README~1.TXT", DosPathNotFound},
      {"C:\\..", DosPathNotFound},
  };
  for (const auto& c : cases) {
    const HostPathResult found = HostPathOf(c.dos);
    EXPECT_FALSE(found) << c.dos << " led to " << found.path;
    EXPECT_EQ(found.error, c.error) << c.dos;
    EXPECT_EQ(found.message, DosErrorText(c.error) + ": " + c.dos);
    EXPECT_EQ(found.path, "");
  }
  // The loop builds its expected message with DosErrorText itself, so the wording is pinned here.
  EXPECT_EQ(DosErrorText(DosFileNotFound), "File not found");
  EXPECT_EQ(DosErrorText(DosPathNotFound), "Path not found");
  EXPECT_EQ(DosErrorText(DosAccessDenied), "Access denied");
}

// The alias of a file removed leads nowhere, never to the file made after it.
TEST_F(HostPaths, TheAliasOfAFileGoneLeadsToNoOther) {
  File("longfilename_b.txt", 2);
  // The lookup comes before the removal, so ~1 already stands for the file of 2 bytes. The file
  // made later sorts ahead of it by name, and numbering by order alone would give it ~1; it must
  // get ~2.
  ASSERT_EQ(SizeAt(HostPathOf("LONGFI~1.TXT").path), 2);
  ASSERT_EQ(unlink(Host("longfilename_b.txt").c_str()), 0);
  File("longfilename_a.txt", 1);
  const HostPathResult gone = HostPathOf("LONGFI~1.TXT");
  EXPECT_EQ(gone.error, DosFileNotFound) << "led to " << gone.path;
  EXPECT_EQ(SizeAt(HostPathOf("LONGFI~2.TXT").path), 1);
}

}  // namespace
