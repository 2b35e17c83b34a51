// Find first and find next: which entries, in which order, with which facts, and the errors.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "DosTree.h"

namespace {

using namespace Platform;
using DosTest::List;
using DosTest::Names;
using Strings = std::vector<std::string>;

// One entry of every kind the attribute mask tells apart.
class AttributeMask : public DosTest::DosTree {
 protected:
  // A host name with a leading dot counts as hidden, and the fifo, neither a regular file nor a
  // directory, is reported as a system file.
  void SetUp() override {
    DosTree::SetUp();
    File("plain.txt");
    File(".hidden");
    Dir("sub");
    Dir(".hiddir");
    ASSERT_EQ(mkfifo(Host("pipe").c_str(), 0644), 0);
  }
};

TEST_F(AttributeMask, AsksForHiddenSystemAndDirectoryEntries) {
  // Each bit adds a kind of entry to the plain files, which come with every mask here except
  // VolumeIdAttr alone. An entry with two attributes needs both bits: HIDDIR~1 is absent for
  // HiddenAttr and for DirectoryAttr, and appears for the two together.
  struct Case {
    std::uint8_t attr;
    Strings names;
  } cases[] = {
      {0, {"PLAIN.TXT"}},
      {ReadOnlyAttr | ArchiveAttr, {"PLAIN.TXT"}},
      {HiddenAttr, {"HIDDEN~1", "PLAIN.TXT"}},
      {SysFileAttr, {"PIPE", "PLAIN.TXT"}},
      {DirectoryAttr, {".", "..", "PLAIN.TXT", "SUB"}},
      {HiddenAttr | DirectoryAttr, {".", "..", "HIDDEN~1", "HIDDIR~1", "PLAIN.TXT", "SUB"}},
      {AnyFileAttr, {".", "..", "HIDDEN~1", "HIDDIR~1", "PIPE", "PLAIN.TXT", "SUB"}},
      {0xFF, {".", "..", "HIDDEN~1", "HIDDIR~1", "PIPE", "PLAIN.TXT", "SUB"}},
      {VolumeIdAttr, {}},  // a label lives in the root only
  };
  for (const Case& c : cases) EXPECT_EQ(Names("*.*", c.attr), c.names) << int(c.attr);
}

TEST_F(AttributeMask, ReportsWhatEachEntryIs) {
  std::vector<SearchRec> all = List("*.*");
  // Gives -1 for a name that was not listed, a value no attribute byte can have, so a missing
  // entry fails its comparison.
  auto attrOf = [&](const std::string& name) {
    auto e = std::find_if(all.begin(), all.end(), [&](auto& r) { return r.Name == name; });
    return e == all.end() ? -1 : int(e->Attr);
  };
  EXPECT_EQ(attrOf("."), DirectoryAttr);
  EXPECT_EQ(attrOf(".."), DirectoryAttr);
  EXPECT_EQ(attrOf("PLAIN.TXT"), ArchiveAttr);
  EXPECT_EQ(attrOf("HIDDEN~1"), ArchiveAttr | HiddenAttr);
  EXPECT_EQ(attrOf("SUB"), DirectoryAttr);
  EXPECT_EQ(attrOf("HIDDIR~1"), DirectoryAttr | HiddenAttr);
  EXPECT_EQ(attrOf("PIPE"), ArchiveAttr | SysFileAttr);
}

TEST(VolumeLabel, IsFoundInTheRootByAMaskOfExactlyEight) {
  std::vector<SearchRec> label = List("C:\\*.*", VolumeIdAttr);
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0].Name, "HOST");
  EXPECT_EQ(label[0].Attr, VolumeIdAttr);
  for (const SearchRec& rec : List("C:\\*.*", AnyFileAttr)) {
    EXPECT_EQ(rec.Attr & VolumeIdAttr, 0) << rec.Name;
  }
  EXPECT_TRUE(List("C:\\X*.*", VolumeIdAttr).empty());  // the mask applies to it too
}

TEST(RootDirectory, HasNoDotEntries) {
  for (const char* pattern : {"C:\\*.*", "\\*.*", "C:\\..*"}) {
    Strings names = Names(pattern);
    EXPECT_EQ(std::count(names.begin(), names.end(), "."), 0) << pattern;
    EXPECT_EQ(std::count(names.begin(), names.end(), ".."), 0) << pattern;
  }
  // The counts above would also be zero for an empty listing, so this makes sure the root gave
  // names at all.
  EXPECT_FALSE(Names("C:\\*.*").empty());
}

class Listing : public DosTest::DosTree {};

TEST_F(Listing, GivesTheDotEntriesFirstThenTheNamesInOrder) {
  File("zeta");
  File("Alpha.txt");
  Dir("mid");
  File("beta");
  EXPECT_EQ(Names("*.*"), (Strings{".", "..", "ALPHA.TXT", "BETA", "MID", "ZETA"}));
  EXPECT_EQ(Names("*.*", 0), (Strings{"ALPHA.TXT", "BETA", "ZETA"}));
}

TEST_F(Listing, ReportsErrorsThreeAndEighteen) {
  File("plain.txt");
  SearchRec rec;
  // Error 3 is about the directory part: missing, a file, on a drive that is not there, or holding
  // wildcards. When the directory exists and no name matches, the answer is 18.
  EXPECT_EQ(FindFirst("NOSUCH\\*.*", AnyFileAttr, rec), DosPathNotFound);
  EXPECT_EQ(FindFirst("PLAIN.TXT\\*.*", AnyFileAttr, rec), DosPathNotFound);
  EXPECT_EQ(FindFirst("D:\\*.*", AnyFileAttr, rec), DosPathNotFound);
  EXPECT_EQ(FindFirst("*?\\*.*", AnyFileAttr, rec), DosPathNotFound);
  EXPECT_EQ(FindNext(rec), DosNoMoreFiles);  // after a failed search
  EXPECT_EQ(FindFirst("*.XYZ", AnyFileAttr, rec), DosNoMoreFiles);
  EXPECT_EQ(FindFirst("*.*", 0, rec), DosOk);
  EXPECT_EQ(rec.Name, "PLAIN.TXT");
  EXPECT_EQ(FindNext(rec), DosNoMoreFiles);
  EXPECT_EQ(FindNext(rec), DosNoMoreFiles);
  SearchRec fresh;
  EXPECT_EQ(FindNext(fresh), DosNoMoreFiles);
}

TEST_F(Listing, SkipsAnEntryRemovedDuringTheSearch) {
  File("a");
  File("b");
  File("c");
  SearchRec rec;
  ASSERT_EQ(FindFirst("*.*", 0, rec), DosOk);
  EXPECT_EQ(rec.Name, "A");
  ASSERT_EQ(unlink(Host("b").c_str()), 0);  // gone before the search reaches it
  // B was there when the search began, yet the next answer is C: a vanished entry is passed over,
  // not reported as an error.
  ASSERT_EQ(FindNext(rec), DosOk);
  EXPECT_EQ(rec.Name, "C");
  EXPECT_EQ(FindNext(rec), DosNoMoreFiles);
}

// Renaming and then putting the directory's modification time back, as rsync -t, cp -p and
// tar do, leaves no trace in that time: the change time shows it.
TEST_F(Listing, SeesARenameWhoseDirectoryTimeWasPutBack) {
  File("old.txt");
  File("other.txt");
  const std::time_t dayAgo = std::time(nullptr) - 86400;
  // The empty name leads to the tree's root itself. Settle comes after SetMtime because setting
  // the time renews the change time that Settle waits on.
  SetMtime("", dayAgo);
  Settle("");
  // This listing lets the machine remember the directory's names; without it the later one could
  // not show that remembered names are given up.
  ASSERT_EQ(Names("*.*"), (Strings{".", "..", "OLD.TXT", "OTHER.TXT"}));
  ASSERT_EQ(rename(Host("old.txt").c_str(), Host("new.txt").c_str()), 0);
  SetMtime("", dayAgo);
  EXPECT_EQ(Names("*.*"), (Strings{".", "..", "NEW.TXT", "OTHER.TXT"}));
  EXPECT_EQ(Names("NEW.TXT"), Strings{"NEW.TXT"});
}

TEST_F(Listing, TwoSearchesGoOnIndependently) {
  File("a");
  File("b");
  // Each record keeps its own place: one moves on to B while two still stands at A.
  SearchRec one, two;
  ASSERT_EQ(FindFirst("*.*", 0, one), DosOk);
  ASSERT_EQ(FindFirst("*.*", 0, two), DosOk);
  ASSERT_EQ(FindNext(one), DosOk);
  EXPECT_EQ(one.Name, "B");
  EXPECT_EQ(two.Name, "A");
}

TEST_F(Listing, ClampsSizesToTheLargestDosSize) {
  File("small", 1234);
  // This is 3221225472 bytes, above the limit of 2147483647, so it is reported as the limit; edge
  // is exactly the limit and stays as it is. The cast comes before the shift because the result
  // would overflow an int.
  File("huge", std::size_t(3) << 30);  // sparse
  File("edge", 2147483647);
  Dir("dir");
  std::vector<SearchRec> all = List("*.*", AnyFileAttr);
  auto sizeOf = [&](const std::string& name) {
    for (const SearchRec& r : all)
      if (r.Name == name) return r.Size;
    return -1;
  };
  EXPECT_EQ(sizeOf("SMALL"), 1234);
  EXPECT_EQ(sizeOf("HUGE"), 2147483647);
  EXPECT_EQ(sizeOf("EDGE"), 2147483647);
  EXPECT_EQ(sizeOf("DIR"), 0);
}

}  // namespace
