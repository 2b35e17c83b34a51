// DOS wildcards, matched field by field on 8.3 names.
#include <gtest/gtest.h>

#include "DosTree.h"
#include "platform/dos/DosWildcard.h"

namespace {

using namespace Platform;

struct MaskCase {
  const char* mask;
  const char* name;
  bool matches;
};

class Wildcards : public ::testing::TestWithParam<MaskCase> {};

TEST_P(Wildcards, MatchFieldByField) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(DosMask(c.mask).Matches(c.name), c.matches) << c.mask << " on " << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Wildcards,
    ::testing::Values(
        // "*.*" matches every name, with or without an extension, and the dot entries.
        MaskCase{"*.*", "README.TXT", true}, MaskCase{"*.*", "MAKEFILE", true},
        MaskCase{"*.*", ".", true}, MaskCase{"*.*", "..", true},
        // "*" alone, like "*.", leaves the extension blank.
        MaskCase{"*", "MAKEFILE", true}, MaskCase{"*", "README.TXT", false},
        MaskCase{"*.", "MAKEFILE", true}, MaskCase{"*.", "README.TXT", false},
        // "*" fills the rest of its own field only.
        MaskCase{"*.TXT", "A.TXT", true}, MaskCase{"*.TXT", "A.TX", false},
        MaskCase{"*.TXT", "A", false}, MaskCase{"*.T*", "A.TX", true},
        MaskCase{"R*", "README", true}, MaskCase{"R*", "AREADME", false},
        MaskCase{"A*Z.TXT", "ABC.TXT", true},  // what follows "*" in its field is ignored
        MaskCase{"*X.*", "ABC.TXT", true},
        // "?" is one character, or none at the end of a field.
        MaskCase{"A?", "A", true}, MaskCase{"A?", "AB", true}, MaskCase{"A?", "ABC", false},
        MaskCase{"A?C", "AC", false}, MaskCase{"A?C", "ABC", true},
        MaskCase{"README.T?T", "README.TXT", true}, MaskCase{"README.T?", "README.T", true},
        MaskCase{"????????.???", "ABCDEFGH.XYZ", true}, MaskCase{"?.?", "AB.C", false},
        // Letters match in any case; a field longer than its width is cut.
        MaskCase{"*.txt", "A.TXT", true}, MaskCase{"readme.txt", "README.TXT", true},
        MaskCase{"ABCDEFGHIJ.TXTX", "ABCDEFGH.TXT", true},
        // The dot entries are names of their own.
        MaskCase{"..", "..", true}, MaskCase{"..", ".", false}, MaskCase{".", ".", true},
        MaskCase{"*.TXT", ".", false}, MaskCase{"", "A", false}));

class WildcardSearch : public DosTest::DosTree {};

TEST_F(WildcardSearch, AppliesTheMaskInTheDirectoryOfThePattern) {
  Dir("sub");
  File("sub/one.txt");
  File("sub/two.doc");
  File("sub/three");
  File("top.txt");
  EXPECT_EQ(DosTest::Names("SUB\\*.TXT"), (std::vector<std::string>{"ONE.TXT"}));
  EXPECT_EQ(DosTest::Names("sub\\*", AnyFileAttr & ~DirectoryAttr),
            (std::vector<std::string>{"THREE"}));
  EXPECT_EQ(DosTest::Names(dosRoot + "\\SUB\\T*.*"),
            (std::vector<std::string>{"THREE", "TWO.DOC"}));
  EXPECT_EQ(DosTest::Names("*.TXT"), (std::vector<std::string>{"TOP.TXT"}));
}

}  // namespace
