// Main-menu pick 6: the directory dialog below its explanation, the file reported on row 25,
// and the menu and the current directory given back.

#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include <vrk/DirVRK.h>
#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Dos.h>
#include <vrk/platform/Heap.h>

#include "../dir/DirFixture.h"
#include "Demo.h"
#include "Glyphs.h"
#include "PageFixture.h"
#include "Unprivileged.h"

namespace {

using DemoTest::ExpectCell;
using DemoTest::ExpectText;
using FastVRK::Attr;
using VrkTest::ExpectPicture;
using VrkTest::Outcome;
namespace Glyph = VrkTest::Glyph;

const std::string Trailer = "   Press any key to return to the menu";
constexpr Platform::KeyStroke Right{0, 77}, Enter{13, 28}, Esc{27, 1}, AnyKey{'x', 45};

struct PageColours {
  int accent, body, back;
};

class DirectoryPageTest : public DemoTest::PageTest, public ::testing::WithParamInterface<bool> {
 protected:
  DirTest::TempTree tree;
  std::string top;                       // the tree's folder, current when the page starts
  std::vector<VrkTest::Snapshot> waits;  // the screen at each wait for a key
  VrkTest::Snapshot menu;

  void SetUp() override {
    if (GetParam())
      PowerOnMono();
    else
      PowerOn();
    tree.Dir("SUB");
    tree.File("A.TXT");
    tree.File("SUB/B.TXT");
    top = DirTest::EnterDos(tree.Host());
  }
  PageColours Colours() const { return GetParam() ? PageColours{15, 0, 7} : PageColours{14, 7, 1}; }

  // The title page and the main menu with F6, then the page with the keys given.
  Outcome RunFromMenu(std::initializer_list<Platform::KeyStroke> keys) {
    io.Key(' ').Scan(64);
    for (Platform::KeyStroke key : keys) io.Stroke(key);
    io.onInputWait = [this] { waits.push_back(VrkTest::TakeSnapshot()); };
    return PageTest::RunFromMenu(menu);
  }
  // The screen the page showed while it waited for the key that ends it.
  void ShowLastPageScreen() {
    ASSERT_FALSE(waits.empty());
    DirTest::ShowScreen(waits.back());
  }
};

TEST_P(DirectoryPageTest, AFileChosenInASubdirectoryIsReportedAndEverythingGivenBack) {
  const PageColours c = Colours();
  ASSERT_EQ(RunFromMenu({Right, Enter, Enter, AnyKey}), Outcome{Outcome::Returned});
  EXPECT_EQ(Demo::Pick, 6);
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), menu), "");
  EXPECT_EQ(Platform::GetDir(), top);
  EXPECT_FALSE(WinVRK::ScreenSaved(1));

  ShowLastPageScreen();
  EXPECT_EQ(VrkTest::RowText(25), "You selected file B.TXT" + Trailer + std::string(19, ' '));
  // The explanation box over rows 1 to 10.
  ExpectPicture(
      1, 1, {"╔══════════════════════════════════════════════════════════════════════════════╗"},
      Attr(c.accent, c.back));
  ExpectPicture(
      1, 10, {"╚══════════════════════════════════════════════════════════════════════════════╝"},
      Attr(c.accent, c.back));
  ExpectText(33, 2, "The DirVRK Unit", Attr(c.accent, c.back));
  for (int row : {3, 4, 5, 6, 8, 9}) {
    EXPECT_EQ(Platform::CellChar(5, row), ' ') << row;
    EXPECT_NE(Platform::CellChar(6, row), ' ') << row;
    EXPECT_EQ(Platform::CellAttr(6, row), Attr(c.body, c.back)) << row;
    EXPECT_EQ(Platform::CellChar(79, row), ' ') << "row " << row << " stays inside the frame";
  }
  ExpectText(5, 8, " In the example below '*.*' is the mask, use the cursor keys to change",
             Attr(c.body, c.back));
  // The dialog, five columns wide and moved to column 7, below it.
  const int box = Attr(DirVRK::DirBoxFore, DirVRK::DirBack);
  ExpectCell(7, 13, Glyph::SingleTopLeft, box);
  ExpectCell(74, 13, Glyph::SingleTopRight, box);
  ExpectCell(7, 23, Glyph::SingleBottomLeft, box);
  ExpectCell(74, 23, Glyph::SingleBottomRight, box);
  ExpectText(8, 13, " Directory " + top + "\\SUB\\*.* ", box);
  ExpectCell(6, 13, ' ', 7);
  ExpectCell(75, 23, ' ', 7);
}

TEST_P(DirectoryPageTest, EscDoesNothingAndTheDialogStartsInTheCurrentDirectory) {
  ASSERT_EQ(RunFromMenu({Esc, Enter, AnyKey}), Outcome{Outcome::Returned});
  ShowLastPageScreen();
  EXPECT_EQ(VrkTest::RowText(25, 1, 61), "You selected file A.TXT" + Trailer);
  ExpectText(8, 13, " Directory " + top + "\\*.* ", Attr(DirVRK::DirBoxFore, DirVRK::DirBack));
  EXPECT_EQ(Platform::GetDir(), top);
}

TEST_P(DirectoryPageTest, ShortMemoryGivesAnEmptyName) {
  const std::size_t used = Platform::Config().heapBytes - Platform::MemAvail();
  // Room for the saved menu screen and less than the dialog's entry records.
  Platform::SetHeapSize(used + WinVRK::ScreenImageBytes + 1000);
  ASSERT_EQ(RunFromMenu({AnyKey}), Outcome{Outcome::Returned});
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), menu), "");
  ShowLastPageScreen();
  EXPECT_EQ(VrkTest::RowText(25, 1, 56), "You selected file " + Trailer);
  EXPECT_EQ(Platform::GetDir(), top);
}

TEST_P(DirectoryPageTest, EnterOnAnEmptyListIsReportedAsAnEscape) {
  tree.SetMode("", 0755);
  tree.SetMode("SUB", 0311);  // may be entered, not listed
  DirTest::EnterDos(tree.Host("SUB"));
  // Root may list any directory: the page then runs as nobody, in a child process.
  const auto facts = VrkTest::WithoutPrivileges(tree.Host(), [&] {
    const bool returned = RunFromMenu({Enter, AnyKey}) == Outcome{Outcome::Returned};
    ShowLastPageScreen();
    return std::vector<int>{returned, VrkTest::RowText(25, 1, 49) == "You escaped" + Trailer};
  });
  ASSERT_TRUE(facts) << "no unprivileged user may enter " << tree.Host();
  EXPECT_EQ(*facts, (std::vector<int>{1, 1})) << "returned, reported as an escape";
}

// Started in a directory removed at the main menu: the page lists its parent, as on every back
// end, since the machine read its start directory at power-on.
TEST_P(DirectoryPageTest, AStartDirectoryRemovedAtTheMenuGivesWayToItsParent) {
  tree.Dir("START");
  char own[PATH_MAX];
  ASSERT_NE(getcwd(own, sizeof own), nullptr);
  ASSERT_EQ(chdir(tree.Host("START").c_str()), 0);
  if (GetParam())  // the power-on, here
    PowerOnMono();
  else
    PowerOn();
  io.Key(' ').Scan(64);
  for (Platform::KeyStroke key : {Enter, AnyKey}) io.Stroke(key);
  io.onInputWait = [&] {
    waits.push_back(VrkTest::TakeSnapshot());
    if (waits.size() == 2) tree.Remove("START");  // at the main menu
  };
  const Outcome outcome = PageTest::RunFromMenu(menu);
  ASSERT_EQ(chdir(own), 0);
  ASSERT_EQ(outcome, Outcome{Outcome::Returned});
  ShowLastPageScreen();
  EXPECT_EQ(VrkTest::RowText(25, 1, 61), "You selected file A.TXT" + Trailer);
  ExpectText(8, 13, " Directory " + top + "\\*.* ", Attr(DirVRK::DirBoxFore, DirVRK::DirBack));
}

INSTANTIATE_TEST_SUITE_P(Palettes, DirectoryPageTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Mono" : "Colour"; });

}  // namespace
