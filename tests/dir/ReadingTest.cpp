// Entering directories and reading them page by page.
#include <cstdio>
#include <string>
#include <vector>

#include <vrk/DirVRK.h>
#include <vrk/platform/Dos.h>

#include "DirFixture.h"

namespace {

using DirVRK::DirPage;

// Entries are numbered from 1, so the loop includes Count itself.
std::vector<std::string> Names(const DirPage& page) {
  std::vector<std::string> names;
  for (int n = 1; n <= page.Count; ++n) names.push_back(DirVRK::PageEntry(page, n).Name);
  return names;
}

class ReadingTest : public DirTest::DirTest {
 protected:
  // One page object serves successive LoadPage calls. The paging tests depend on that, since going
  // forward or back starts from what the earlier calls left in it.
  DirPage page;
  // Columns times rows is the page size, so this must come before the first LoadPage of a test
  // that counts on page limits.
  void SetGrid(int columns, int rows) {
    DirVRK::DirColumns = std::uint8_t(columns);
    DirVRK::DirRows = std::uint8_t(rows);
  }
};

TEST_F(ReadingTest, ChangeToPathAddsTheClosingBackslashAndEntersTheDirectory) {
  tree.Dir("SUB");
  const std::string top = Dos();

  // ChangeToPath alters its argument, so the test checks both the text left in path and the
  // directory that is current afterwards.
  std::string path = top + "\\SUB";
  EXPECT_TRUE(DirVRK::ChangeToPath(path));
  EXPECT_EQ(path, top + "\\SUB\\");
  EXPECT_EQ(Platform::GetDir(), top + "\\SUB");

  path = top + "\\";
  EXPECT_TRUE(DirVRK::ChangeToPath(path)) << "a closing backslash is not handed on";
  EXPECT_EQ(path, top + "\\");
  EXPECT_EQ(Platform::GetDir(), top);

  path = "C:";
  EXPECT_TRUE(DirVRK::ChangeToPath(path));
  EXPECT_EQ(path, "C:\\");
  EXPECT_EQ(Platform::GetDir(), "C:\\");
}

TEST_F(ReadingTest, ChangeToPathFailureChangesOnlyThePath) {
  const std::string top = Dos();
  const std::string cases[][2] = {
      {"\\", "\\"},  // the change is tried with an empty path
      {"", "\\"},
      {top + "\\NOSUCH", top + "\\NOSUCH\\"},
  };
  // The given text is copied first because ChangeToPath writes to it. Even on failure the closing
  // backslash is added, while the current directory stays at top.
  for (const auto& [given, after] : cases) {
    std::string path = given;
    EXPECT_FALSE(DirVRK::ChangeToPath(path)) << given;
    EXPECT_EQ(path, after);
    EXPECT_EQ(Platform::GetDir(), top);
  }
}

// The files are created out of order and INNER before them, so the expected list shows sorting by
// name with directories mixed among the files. Only the parent entry stands ahead of the sort, and
// "." is left out.
TEST_F(ReadingTest, SubdirectoryListsParentFirstAndNeverItself) {
  tree.Dir("SUB/INNER");
  tree.File("SUB/B.TXT", 7);
  tree.File("SUB/ABCDEFGH.TXT");
  const std::string sub = Dos("SUB");
  DirVRK::LoadPage(page, 1, sub + "\\*.*");
  EXPECT_EQ(Names(page), (std::vector<std::string>{"..", "ABCDEFGH.TXT", "B.TXT", "INNER"}));
  EXPECT_FALSE(page.More);
  const DirVRK::DirEntry& b = DirVRK::PageEntry(page, 3);
  EXPECT_EQ(b.Size, 7);
  EXPECT_EQ(b.Attributes & Platform::ArchiveAttr, Platform::ArchiveAttr);
  EXPECT_TRUE(DirVRK::IsDirectory(DirVRK::PageEntry(page, 4).Attributes));
}

// A subdirectory would list ".." whatever the pattern; the root has no parent entry, so here the
// count can reach 0.
TEST_F(ReadingTest, RootWithNothingMatchingGivesAnEmptyPage) {
  DirVRK::LoadPage(page, 1, "C:\\QZXWVQ~9.Q~Z");
  EXPECT_EQ(page.Count, 0);
  EXPECT_FALSE(page.More);
}

TEST_F(ReadingTest, FailedSearchGivesAnEmptyPage) {
  DirVRK::LoadPage(page, 1, Dos() + "\\NOSUCH\\*.*");
  EXPECT_EQ(page.Count, 0);
  EXPECT_FALSE(page.More);
}

TEST_F(ReadingTest, FullPageHasNoMoreAndOneEntryMoreMakesASecondPage) {
  SetGrid(4, 3);
  tree.Dir("SUB");
  tree.Files("SUB", "F", 11);  // with ".." exactly 12 entries
  const std::string pattern = Dos("SUB") + "\\*.*";
  DirVRK::LoadPage(page, 1, pattern);
  EXPECT_EQ(page.Count, 12);
  EXPECT_FALSE(page.More);

  tree.File("SUB/F0012.TXT");
  // A new page object makes this a first reading, owing nothing to the search already held in
  // page.
  DirPage fresh;
  DirVRK::LoadPage(fresh, 1, pattern);
  EXPECT_EQ(fresh.Count, 12);
  EXPECT_TRUE(fresh.More);
  DirVRK::LoadPage(fresh, 2, pattern);
  EXPECT_EQ(fresh.PageNo, 2);
  EXPECT_EQ(Names(fresh), std::vector<std::string>{"F0012.TXT"});
  EXPECT_FALSE(fresh.More);
}

// The pages first begin at "..", F0004 and F0008. With A.TXT added, page 1 becomes "..", A.TXT,
// F0001 and F0002, so a fresh search makes page 2 begin at F0003.
TEST_F(ReadingTest, GoingBackReadsAgainFromTheFirstEntry) {
  SetGrid(2, 2);
  tree.Files("", "F", 10);  // ".." and 10 files: pages of 4, 4 and 3
  const std::string pattern = Dos() + "\\*.*";
  for (int p = 1; p <= 3; ++p) DirVRK::LoadPage(page, p, pattern);
  EXPECT_EQ(Names(page), (std::vector<std::string>{"F0008.TXT", "F0009.TXT", "F0010.TXT"}));
  // A name sorted first shows that page 2 comes from a search started again.
  tree.File("A.TXT");
  DirVRK::LoadPage(page, 2, pattern);
  EXPECT_EQ(page.PageNo, 2);
  EXPECT_EQ(Names(page),
            (std::vector<std::string>{"F0003.TXT", "F0004.TXT", "F0005.TXT", "F0006.TXT"}));
  EXPECT_TRUE(page.More);
}

// A directory that has not changed for a while: going back takes up the search where the
// page began, with no new search, and the page's entries show their facts as they are now.
TEST_F(ReadingTest, GoingBackInAnUnchangedDirectoryTakesUpWhereThePageBegan) {
  SetGrid(2, 2);
  tree.Files("", "F", 10);
  tree.SetTime("", 2020, 1, 1, 12, 0);
  tree.Settle();
  const std::string pattern = Dos() + "\\*.*";
  for (int p = 1; p <= 3; ++p) DirVRK::LoadPage(page, p, pattern);
  tree.File("F0004.TXT", 5);  // the entry that begins page 2 grows; the directory stays
  const int presents = io.Presents();
  DirVRK::LoadPage(page, 2, pattern);
  EXPECT_EQ(io.Presents(), presents) << "going back started a new search";
  EXPECT_EQ(Names(page),
            (std::vector<std::string>{"F0004.TXT", "F0005.TXT", "F0006.TXT", "F0007.TXT"}));
  EXPECT_EQ(DirVRK::PageEntry(page, 1).Size, 5);
  EXPECT_TRUE(page.More);
  // Once the directory changes, going back reads it again.
  DirVRK::LoadPage(page, 3, pattern);
  tree.File("A.TXT");
  tree.SetTime("", 2021, 1, 1, 12, 0);
  DirVRK::LoadPage(page, 2, pattern);
  EXPECT_EQ(Names(page),
            (std::vector<std::string>{"F0003.TXT", "F0004.TXT", "F0005.TXT", "F0006.TXT"}));
}

// A rename with the directory's modification time put back (as rsync -t, cp -p or tar leave
// it) is a change all the same: going back reads the directory again.
TEST_F(ReadingTest, GoingBackSeesARenameWhoseDirectoryTimeWasPutBack) {
  SetGrid(2, 2);
  tree.Files("", "F", 10);
  tree.SetTime("", 2020, 1, 1, 12, 0);
  tree.Settle();
  const std::string pattern = Dos() + "\\*.*";
  for (int p = 1; p <= 3; ++p) DirVRK::LoadPage(page, p, pattern);
  ASSERT_EQ(std::rename(tree.Host("F0001.TXT").c_str(), tree.Host("Z.TXT").c_str()), 0);
  tree.SetTime("", 2020, 1, 1, 12, 0);
  DirVRK::LoadPage(page, 2, pattern);
  EXPECT_EQ(Names(page),
            (std::vector<std::string>{"F0005.TXT", "F0006.TXT", "F0007.TXT", "F0008.TXT"}));
  DirVRK::LoadPage(page, 1, pattern);
  EXPECT_EQ(Names(page), (std::vector<std::string>{"..", "F0002.TXT", "F0003.TXT", "F0004.TXT"}));
}

// Page 1 holds "..", F0001, F0002 and F0003. Continuing gives F0004 next, whereas a restarted
// search would count A.TXT and give F0003.
TEST_F(ReadingTest, GoingForwardContinuesTheSearch) {
  SetGrid(2, 2);
  tree.Files("", "F", 10);
  const std::string pattern = Dos() + "\\*.*";
  DirVRK::LoadPage(page, 1, pattern);
  // Taken after the first page was read, so only a search started again would list it.
  tree.File("A.TXT");
  DirVRK::LoadPage(page, 2, pattern);
  EXPECT_EQ(Names(page),
            (std::vector<std::string>{"F0004.TXT", "F0005.TXT", "F0006.TXT", "F0007.TXT"}));
}

TEST_F(ReadingTest, TwelveCharacterNameIsStoredWhole) {
  tree.File("LONGNAME.TXT");
  // The pattern matches only the one file, and ".." does not appear, so the count is exactly 1.
  DirVRK::LoadPage(page, 1, Dos() + "\\*.TXT");
  ASSERT_EQ(page.Count, 1);
  EXPECT_EQ(DirVRK::PageEntry(page, 1).Name, "LONGNAME.TXT");
}

// The mask adds kinds of entry to the ordinary files instead of limiting the list to one kind.
// With 0 both directories and ".." drop out; with the directory bit they return beside A.TXT,
// while .HIDDEN stays out in both cases.
TEST_F(ReadingTest, TheSearchAttributeMaskChoosesTheEntries) {
  tree.Dir("SUB");
  tree.File("A.TXT");
  tree.File(".HIDDEN");
  const std::string pattern = Dos() + "\\*.*";
  DirVRK::DirSearchAttr = 0;
  DirVRK::LoadPage(page, 1, pattern);
  EXPECT_EQ(Names(page), std::vector<std::string>{"A.TXT"});
  DirVRK::DirSearchAttr = Platform::DirectoryAttr;
  DirVRK::LoadPage(page, 1, pattern);
  EXPECT_EQ(Names(page), (std::vector<std::string>{"..", "A.TXT", "SUB"}));
}

}  // namespace
