// Symbolic links count as what they point to; a broken one, or a loop, as a file.
#include <gtest/gtest.h>

#include <algorithm>

#include "DosTree.h"

namespace {

using namespace Platform;

// The link targets are relative to the tree. Nothing called nowhere is created, and loopa and
// loopb point at each other, so neither ever resolves.
class Links : public DosTest::DosTree {
 protected:
  void SetUp() override {
    DosTree::SetUp();
    Dir("target");
    File("target/inside.txt", 5);
    File("data.bin", 300);
    Link("target", "todir");
    Link("data.bin", "tofile");
    Link("nowhere", "broken");
    Link("loopb", "loopa");
    Link("loopa", "loopb");
  }

  // Runs a new search on each call. A missing name is recorded as a failure and yields an empty
  // record, so the end iterator is never dereferenced.
  SearchRec Entry(const std::string& name) {
    std::vector<SearchRec> all = DosTest::List("*.*");
    auto e = std::find_if(all.begin(), all.end(), [&](auto& r) { return r.Name == name; });
    EXPECT_NE(e, all.end()) << name;
    return e == all.end() ? SearchRec{} : *e;
  }
};

TEST_F(Links, CountAsWhatTheyPointTo) {
  EXPECT_EQ(Entry("TODIR").Attr, DirectoryAttr);
  EXPECT_EQ(Entry("TOFILE").Attr, ArchiveAttr);
  // 300 is the size of data.bin, not of the link itself.
  EXPECT_EQ(Entry("TOFILE").Size, 300);
  for (const char* name : {"BROKEN", "LOOPA", "LOOPB"}) {
    EXPECT_EQ(Entry(name).Attr & (DirectoryAttr | ArchiveAttr), ArchiveAttr) << name;
  }
}

// The path keeps the link's own name, TODIR, and does not turn into TARGET.
TEST_F(Links, LeadIntoTheirDirectoryAndBackWhereTheyCameFrom) {
  ASSERT_EQ(ChDir("TODIR"), DosOk);
  EXPECT_EQ(GetDir(), dosRoot + "\\TODIR");
  EXPECT_EQ(DosTest::Names("*.*"), (std::vector<std::string>{".", "..", "INSIDE.TXT"}));
  ASSERT_EQ(ChDir(".."), DosOk);
  EXPECT_EQ(GetDir(), dosRoot);
}

TEST_F(Links, ThatAreBrokenOrLoopLeadNowhere) {
  // TOFILE resolves, but to a file, so it cannot be entered either.
  for (const char* name : {"BROKEN", "LOOPA", "TOFILE"}) {
    EXPECT_EQ(ChDir(name), DosPathNotFound) << name;
    EXPECT_EQ(GetDir(), dosRoot);
    SearchRec rec;
    EXPECT_EQ(FindFirst(std::string(name) + "\\*.*", AnyFileAttr, rec), DosPathNotFound);
  }
}

}  // namespace
