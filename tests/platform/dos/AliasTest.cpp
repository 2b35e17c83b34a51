// Host names as 8.3 names and aliases, and their way back to the host entries.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <set>

#include <vrk/platform/Machine.h>
#include <vrk/platform/headless/Headless.h>

#include "DosTree.h"
#include "platform/dos/DosNames.h"

namespace {

using namespace Platform;
using DosTest::DosTree;
using DosTest::List;
using DosTest::Names;

struct AliasCase {
  std::vector<std::string> hosts;  // sorted
  std::vector<std::string> dos;
};

class AliasRules : public ::testing::TestWithParam<AliasCase> {};

TEST_P(AliasRules, GiveEachNameItsDosName) {
  EXPECT_EQ(DosNames(GetParam().hosts), GetParam().dos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AliasRules,
    ::testing::Values(
        // Names that fit keep their form, in capitals.
        AliasCase{{"README.TXT"}, {"README.TXT"}}, AliasCase{{"readme.txt"}, {"README.TXT"}},
        AliasCase{{"a.b"}, {"A.B"}}, AliasCase{{"12345678.123"}, {"12345678.123"}},
        AliasCase{{"{$x}~!.@#%"}, {"{$X}~!.@#%"}},
        // Long bases and extensions.
        AliasCase{{"longfilename.txt"}, {"LONGFI~1.TXT"}},
        AliasCase{{"short.html"}, {"SHORT~1.HTM"}}, AliasCase{{"abcdefghi"}, {"ABCDEF~1"}},
        // Two dots: the last one starts the extension, the others become "_".
        AliasCase{{"a.b.c"}, {"A_B~1.C"}}, AliasCase{{"archive.tar.gz"}, {"ARCHIV~1.GZ"}},
        // Leading dots are dropped for the alias; a trailing dot does not fit.
        AliasCase{{".bashrc"}, {"BASHRC~1"}}, AliasCase{{".config.old"}, {"CONFIG~1.OLD"}},
        AliasCase{{"..."}, {"_~1"}}, AliasCase{{"abc."}, {"ABC~1"}},
        // Characters DOS rejects become "_".
        AliasCase{{"my file.doc"}, {"MY_FIL~1.DOC"}}, AliasCase{{"a+b,c;d"}, {"A_B_C_~1"}},
        AliasCase{{"x=[1]"}, {"X__1_~1"}}, AliasCase{{"a\x1b[2Jb"}, {"A__2JB~1"}},
        AliasCase{{"tab\there"}, {"TAB_HE~1"}}, AliasCase{{"caf\xc3\xa9"}, {"CAF__~1"}},
        AliasCase{{"\x7f"}, {"_~1"}}, AliasCase{{"a\"b*c"}, {"A_B_C~1"}},
        // Names differing only in case both get an alias, the first in host order ~1.
        AliasCase{{"README.TXT", "ReadMe.txt", "readme.txt"},
                  {"README~1.TXT", "README~2.TXT", "README~3.TXT"}},
        AliasCase{{"Makefile", "makefile"}, {"MAKEFI~1", "MAKEFI~2"}},
        // A name that fits keeps it, even against an alias built earlier in the listing.
        AliasCase{{"AAAAAAAAA", "AAAAAA~1"}, {"AAAAAA~2", "AAAAAA~1"}},
        // The extension does not take part in the number: ~1 is free again with another one.
        AliasCase{{"longfilename.c", "longfilename.h"}, {"LONGFI~1.C", "LONGFI~1.H"}}));

TEST(AliasRules, TenNamesSharingAPrefixGoOnToTheHashForm) {
  std::vector<std::string> hosts;
  for (int i = 0; i < 10; ++i) hosts.push_back("document" + std::to_string(i) + ".txt");
  std::vector<std::string> dos = DosNames(hosts);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(dos[i], "DOCUME~" + std::to_string(i + 1) + ".TXT");
  EXPECT_TRUE(std::regex_match(dos[9], std::regex("DO[0-9A-F]{4}~1\\.TXT"))) << dos[9];
}

TEST(AliasRules, HashFormsNeverRepeat) {
  std::vector<std::string> hosts;
  for (int i = 0; i < 2000; ++i) hosts.push_back("samename" + std::to_string(i));
  std::sort(hosts.begin(), hosts.end());
  std::vector<std::string> dos = DosNames(hosts);
  EXPECT_EQ(std::set<std::string>(dos.begin(), dos.end()).size(), hosts.size());
  for (const std::string& name : dos) EXPECT_LE(name.size(), 8u) << name;
}

// Names coming and going over many listings, among names made to clash: every listing names
// each name present with a DOS name of its own, sorted, keeps the name of each that stays, and
// never gives an alias to a host name other than the one it was first given to.
TEST(AliasRules, NamesStayUniqueAndKeptWhileNamesComeAndGo) {
  std::vector<std::string> pool = {"README.TXT", "readme.txt", "ReadMe.Txt", "AAAAAA~1",
                                   "AAAAAA~2",   "aaaaaaaaa",  "AAAAAAAAAB", "x.y.z"};
  for (int i = 0; i < 12; ++i) pool.push_back("longfilename_" + std::to_string(i) + ".txt");
  std::mt19937 random(7);
  std::vector<bool> present(pool.size(), false);
  std::unique_ptr<HostNames> before;  // the names previous points into
  PreviousNames previous;
  AliasHistory history;
  std::map<std::string, std::string> aliasOwner;  // every alias given, and its host name
  for (int step = 0; step < 300; ++step) {
    for (int flips = 0; flips < 3; ++flips) {
      const std::size_t i = random() % pool.size();
      present[i] = !present[i];
    }
    std::vector<std::string> hosts;
    for (std::size_t i = 0; i < pool.size(); ++i)
      if (present[i]) hosts.push_back(pool[i]);
    std::shuffle(hosts.begin(), hosts.end(), random);
    auto names = std::make_unique<HostNames>();
    for (const std::string& host : hosts) names->Add(host, 0);
    const std::vector<NamedEntry> entries = NameListing(*names, &previous, &history);
    ASSERT_EQ(entries.size(), hosts.size()) << "step " << step;
    PreviousNames now;
    for (std::size_t e = 0; e < entries.size(); ++e) {
      const std::string_view host = names->Name(entries[e].index);
      if (e > 0) {
        ASSERT_TRUE(entries[e - 1].dos < entries[e].dos) << "step " << step;
      }
      if (auto was = previous.find(host); was != previous.end()) {
        ASSERT_EQ(entries[e].dos, was->second) << host << " at step " << step;
      }
      if (FitName(host) != entries[e].dos.String()) {
        const auto [owner, added] = aliasOwner.emplace(entries[e].dos.String(), host);
        ASSERT_EQ(owner->second, host) << owner->first << " at step " << step;
      }
      now.emplace(host, entries[e].dos);
    }
    before = std::move(names);
    previous = std::move(now);
  }
}

// A listing that shows every kind of awkward name.
class AliasListing : public DosTree {
 protected:
  void SetUp() override {
    DosTree::SetUp();
    Dir("Long Directory Name");
    File("Long Directory Name/inside.txt", 7);
    File("README.TXT", 1);
    File("ReadMe.txt", 2);
    File("readme.txt", 3);
    File(".profile", 4);
    File("a.b.c", 5);
    File("esc\x1b[31mred", 6);
    File("\xe2\x80\x8bzero width", 8);
    for (int i = 0; i < 10; ++i) File("longprefix" + std::to_string(i), 10 + i);
  }
};

TEST_F(AliasListing, GivesOnlyUniqueDosNames) {
  std::vector<std::string> names = Names("*.*");
  ASSERT_EQ(names.size(), 2u + 18u);
  std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size());
  for (const std::string& name : names) {
    if (name == "." || name == "..") continue;
    EXPECT_LE(name.size(), 12u) << name;
    int dots = 0;
    for (char c : name) {
      if (c == '.')
        ++dots;
      else
        EXPECT_TRUE(IsDosNameChar(c)) << name;
    }
    EXPECT_LE(dots, 1) << name;
  }
}

TEST_F(AliasListing, StaysTheSameAcrossListings) {
  std::vector<std::string> first = Names("*.*");
  std::vector<std::string> second = Names("*.*");
  EXPECT_EQ(first, second);
  EXPECT_NE(std::find(first.begin(), first.end(), "LONG_D~1"), first.end());
}

TEST_F(AliasListing, EveryNameLeadsBackToItsHostEntry) {
  // Each file has a size of its own, so a search for its name shows which entry it found.
  for (const SearchRec& entry : List("*.*", AnyFileAttr & ~DirectoryAttr)) {
    std::vector<SearchRec> found = List(entry.Name, AnyFileAttr);
    ASSERT_EQ(found.size(), 1u) << entry.Name;
    EXPECT_EQ(found[0].Size, entry.Size) << entry.Name;
  }
  EXPECT_EQ(ChDir("LONG_D~1"), DosOk);
  EXPECT_EQ(GetDir(), dosRoot + "\\LONG_D~1");
  EXPECT_EQ(Names("*.*"), (std::vector<std::string>{".", "..", "INSIDE.TXT"}));
}

// A path names a directory by its DOS name in any case, or by its host name in any case.
TEST_F(AliasListing, ResolvesAliasesAndHostNamesInAnyCase) {
  for (const char* name : {"LONG_D~1", "long_d~1", "Long Directory Name", "LONG DIRECTORY NAME",
                           "long directory name"}) {
    ASSERT_EQ(ChDir(dosRoot), DosOk);
    EXPECT_EQ(ChDir(name), DosOk) << name;
    EXPECT_EQ(GetDir(), dosRoot + "\\LONG_D~1") << name;
  }
  ASSERT_EQ(ChDir(dosRoot), DosOk);
  std::vector<SearchRec> found = List("readme~2.txt");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Size, 2);  // ReadMe.txt, the second in host order
}

TEST_F(AliasListing, HidesTerminalControlInNames) {
  std::vector<std::string> names = Names("ESC*.*");
  EXPECT_EQ(names, (std::vector<std::string>{"ESC__3~1"}));
}

}  // namespace

namespace {

using namespace Platform;
using DosTest::DosTree;
using DosTest::List;
using DosTest::Names;

// The size of the entry a DOS name leads to; each file of these tests has a size of its own.
int SizeOf(const std::string& dosName) {
  std::vector<SearchRec> found = List(dosName);
  return found.size() == 1 ? found[0].Size : -1;
}

// A name keeps the DOS name it was first given while it stays in its directory, whatever
// names come and go beside it.
class LastingAliases : public DosTree {};

TEST_F(LastingAliases, ANameSortedBeforeOneWithAnAliasDoesNotTakeIt) {
  File("longfilename_b.txt", 2);
  EXPECT_EQ(Names("*.*"), (std::vector<std::string>{".", "..", "LONGFI~1.TXT"}));
  File("longfilename_a.txt", 1);
  EXPECT_EQ(Names("*.*"), (std::vector<std::string>{".", "..", "LONGFI~1.TXT", "LONGFI~2.TXT"}));
  EXPECT_EQ(SizeOf("LONGFI~1.TXT"), 2);
  EXPECT_EQ(SizeOf("LONGFI~2.TXT"), 1);
}

TEST_F(LastingAliases, ANameThatFitsKeepsItsFormWhenAnotherOfTheSameFormComes) {
  File("README.TXT", 1);
  EXPECT_EQ(Names("*.*"), (std::vector<std::string>{".", "..", "README.TXT"}));
  File("readme.txt", 2);
  EXPECT_EQ(Names("*.*"), (std::vector<std::string>{".", "..", "README.TXT", "README~1.TXT"}));
  EXPECT_EQ(SizeOf("README.TXT"), 1);
  EXPECT_EQ(SizeOf("README~1.TXT"), 2);
}

// An alias once handed out names no other file: a name gone retires its alias, and the name
// takes it back when it comes again.
TEST_F(LastingAliases, AnAliasOfANameGoneIsNeverGivenToAnother) {
  File("longfilename_b.txt", 2);
  File("longfilename_c.txt", 3);
  ASSERT_EQ(Names("*.*"), (std::vector<std::string>{".", "..", "LONGFI~1.TXT", "LONGFI~2.TXT"}));
  ASSERT_EQ(unlink(Host("longfilename_b.txt").c_str()), 0);
  EXPECT_EQ(Names("*.*"), (std::vector<std::string>{".", "..", "LONGFI~2.TXT"}));
  File("longfilename_a.txt", 1);
  EXPECT_EQ(Names("*.*"), (std::vector<std::string>{".", "..", "LONGFI~2.TXT", "LONGFI~3.TXT"}));
  EXPECT_EQ(SizeOf("LONGFI~1.TXT"), -1) << "the alias of a name gone names another file";
  EXPECT_EQ(SizeOf("LONGFI~3.TXT"), 1);
  File("longfilename_b.txt", 4);
  EXPECT_EQ(Names("*.*"),
            (std::vector<std::string>{".", "..", "LONGFI~1.TXT", "LONGFI~2.TXT", "LONGFI~3.TXT"}));
  EXPECT_EQ(SizeOf("LONGFI~1.TXT"), 4);  // the name come back has its own alias again
  EXPECT_EQ(SizeOf("LONGFI~2.TXT"), 3);
  EXPECT_EQ(SizeOf("LONGFI~3.TXT"), 1);
}

// A new name whose own 8.3 form is an alias handed out earlier takes an alias of its own.
TEST_F(LastingAliases, ANameThatFitsDoesNotTakeARetiredAliasAsItsForm) {
  File("longfilename.txt", 1);
  ASSERT_EQ(Names("*.*"), (std::vector<std::string>{".", "..", "LONGFI~1.TXT"}));
  ASSERT_EQ(unlink(Host("longfilename.txt").c_str()), 0);
  File("longfi~1.txt", 2);
  EXPECT_EQ(Names("*.*"), (std::vector<std::string>{".", "..", "LONGFI~2.TXT"}));
  EXPECT_EQ(SizeOf("LONGFI~1.TXT"), -1);
}

TEST_F(LastingAliases, PathsLeadToTheDirectoryTheAliasFirstNamed) {
  Dir("longdirname_b");
  File("longdirname_b/inside.txt", 2);
  ASSERT_EQ(ChDir("LONGDI~1"), DosOk);
  const std::string saved = GetDir();
  ASSERT_EQ(ChDir(dosRoot), DosOk);
  Dir("longdirname_a");
  File("longdirname_a/other.txt", 1);
  ASSERT_EQ(ChDir(saved), DosOk);
  EXPECT_EQ(GetDir(), saved);
  EXPECT_EQ(Names("*.*"), (std::vector<std::string>{".", "..", "INSIDE.TXT"}));
  ASSERT_EQ(ChDir("..\\LONGDI~2"), DosOk);
  EXPECT_EQ(Names("*.*"), (std::vector<std::string>{".", "..", "OTHER.TXT"}));
}

// The host may give a directory made in place of a removed one the removed one's inode.
TEST_F(LastingAliases, ADirectoryMadeWhereOneWasRemovedInheritsNoNames) {
  const auto inodeOf = [this](const std::string& name) {
    struct stat st;
    return stat(Host(name).c_str(), &st) == 0 ? st.st_ino : 0;
  };
  Dir("old");
  for (const char* name : {"longfilename_a.txt", "longfilename_b.txt", "longfilename_c.txt"})
    File(std::string("old/") + name);
  ASSERT_EQ(ChDir(DosTest::AsDosPath(Host("old"))), DosOk);
  ASSERT_EQ(Names("LONGFI~3.TXT"), std::vector<std::string>{"LONGFI~3.TXT"});
  ASSERT_EQ(ChDir(dosRoot), DosOk);
  const ino_t removed = inodeOf("old");
  std::filesystem::remove_all(Host("old"));
  bool reused = false;
  for (int i = 0; i < 50 && !reused; ++i) {
    const std::string name = "new" + std::to_string(i);
    Dir(name);
    reused = inodeOf(name) == removed;
    if (reused) {
      File(name + "/longfilename_c.txt", 3);
      ASSERT_EQ(ChDir(DosTest::AsDosPath(Host(name))), DosOk);
    }
  }
  if (!reused) GTEST_SKIP() << "the host gave no new directory the removed one's inode";
  EXPECT_EQ(Names("*.*"), (std::vector<std::string>{".", "..", "LONGFI~1.TXT"}));
}

TEST_F(LastingAliases, APowerOnStartsTheNamesAfresh) {
  File("longfilename_b.txt", 2);
  ASSERT_EQ(Names("LONGFI~1.TXT").size(), 1u);
  File("longfilename_a.txt", 1);
  static Headless io;  // the machine's back end from here on
  PowerOn({}, io);
  // The tree's own DOS name starts afresh too: other folders beside it in the temporary folder
  // may take its old alias now.
  ASSERT_EQ(ChDir(DosTest::AsDosPath(root)), DosOk);
  EXPECT_EQ(SizeOf("LONGFI~1.TXT"), 1);
}

}  // namespace
