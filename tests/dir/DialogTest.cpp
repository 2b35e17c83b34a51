// The dialog on screen: layout, starting entry, keys and mouse, pages, directories entered.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include <vrk/DirVRK.h>
#include <vrk/FastVRK.h>
#include <vrk/platform/Heap.h>
#include <vrk/platform/Screen.h>
#include <vrk/platform/ScreenGeometry.h>

#include "DirFixture.h"
#include "Glyphs.h"
#include "Unprivileged.h"

namespace {

using namespace DirTest;
using DirVRK::CenterText;
using FastVRK::Attr;
using VrkTest::Cp437;
using VrkTest::Outcome;
namespace Glyph = VrkTest::Glyph;

// What DisplayDirectory returns when the user leaves without picking; an empty string means that
// the dialog did not open.
const std::string Esc(1, char(27));
// Appended to an expected title or key line, it checks that the border resumes right after the
// text.
constexpr char Line = char(Glyph::SingleHorizontal);

// True when the log holds the tone a refused key gets: 750 Hz for 150 ms.
bool HasRefusalTone(const std::vector<Platform::LogEntry>& log) {
  using Platform::LogEntry;
  // Writing the bound as i + 2 < size keeps logs of fewer than three entries out of the loop,
  // where size - 2 would wrap around.
  for (std::size_t i = 0; i + 2 < log.size(); ++i) {
    // The times are relative to the first entry: a tone at 1000 needs its delay logged at 1000 too
    // and the silence at 1150. The three must also be neighbours in the log.
    const long long at = log[i].at;
    if (log[i] == LogEntry{LogEntry::Tone, at, 750} &&
        log[i + 1] == LogEntry{LogEntry::Delay, at, 150} &&
        log[i + 2] == LogEntry{LogEntry::NoTone, at + 150, 0})
      return true;
  }
  return false;
}

// Runs the dialog over a temporary directory tree with scripted input and keeps a snapshot of each
// wait. Since a snapshot is taken before the key is read, waits[n] shows the effect of the first n
// inputs, and a script that runs out leaves one snapshot more than it had inputs.
class DialogTest : public ::DirTest::DirTest {
 protected:
  // path goes in as the starting directory and comes back as the directory the dialog ended in,
  // with a closing backslash.
  std::string path, result;
  std::vector<VrkTest::Snapshot> waits;        // the screen at each wait for a key
  std::vector<Platform::LogEntry> afterEnter;  // delays and tones up to the wait after a key

  // Installs its own wait hook, so a test that needs a different one calls VrkTest::Run itself.
  // Snapshots are added to waits without clearing it, which matters to a test that calls Show
  // twice and then counts them.
  Outcome Show(const std::string& start, const std::string& mask = "*.*") {
    path = start;
    io.onInputWait = [this] { waits.push_back(VrkTest::TakeSnapshot()); };
    return VrkTest::Run([&] { result = DirVRK::DisplayDirectory(path, mask); });
  }
  // These read the unit's colour variables at each call, so the expected attributes follow the
  // palette in force.
  int BoxAttr() const { return Attr(DirVRK::DirBoxFore, DirVRK::DirBack); }
  int DirAttr() const { return Attr(DirVRK::DirDirFore, DirVRK::DirBack); }
  int FileAttr() const { return Attr(DirVRK::DirFileFore, DirVRK::DirBack); }
  int HiFileAttr() const { return Attr(DirVRK::DirHiFore, DirVRK::DirHiBack); }
  // A selected directory keeps its own foreground; the highlight changes just the background.
  int HiDirAttr() const { return Attr(DirVRK::DirDirFore, DirVRK::DirHiBack); }
  // The name cells of entry n, leaving out the cells it shares with its neighbours.
  void ExpectName(int n, const std::string& name, int attr) {
    // Entries stand 13 columns apart but a selected one covers 14 cells, so its last cell is the
    // first cell of the next entry. Checking the 12 cells between them gives the same answer
    // whichever neighbour is selected.
    ExpectText(EntryX(n) + 1, EntryY(n), DirVRK::PadText(name, 12, ' '), attr);
  }
  void ExpectKeyLine(const std::string& keys) {
    ExpectText(DirVRK::DirTopX + 1, BoxBottom(), keys + Line, BoxAttr());
  }
  // A subdirectory SUB of the tree with n files F0001.TXT ...; its DOS path.
  std::string SubWithFiles(int n) {
    // Outside a root the list also holds "..", so n files make n + 1 entries when the mask lets
    // all of them through.
    tree.Dir("SUB");
    tree.Files("SUB", "F", n);
    return Dos("SUB");
  }
};

class LayoutTest : public DialogTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LayoutTest, BoxTitleEntriesDetailsAndKeyLine) {
  PowerOnUnits(GetParam());
  tree.Dir("SUB/INNER");
  tree.File("SUB/A.TXT", 1234);
  tree.SetTime("SUB/A.TXT", 1991, 3, 5, 9, 7);
  tree.File("SUB/LONGNAME.TXT");
  const std::string sub = Dos("SUB");
  FillScreen();
  io.Scan(77).Scan(77);  // Right twice: from A.TXT to INNER, then to LONGNAME.TXT
  ASSERT_EQ(Show(sub), Outcome{Outcome::InputExhausted});
  ASSERT_EQ(waits.size(), 3u);
  // Taken now because ShowScreen replaces the screen that the checks below read.
  const VrkTest::Snapshot last = VrkTest::TakeSnapshot();

  ShowScreen(waits[0]);

  // The box from column 15 to 69, rows 5 to 22, and nothing around it.
  ExpectCell(15, 5, Glyph::SingleTopLeft, BoxAttr());
  ExpectCell(69, 5, Glyph::SingleTopRight, BoxAttr());
  ExpectCell(15, 22, Glyph::SingleBottomLeft, BoxAttr());
  ExpectCell(69, 22, Glyph::SingleBottomRight, BoxAttr());
  ExpectCell(15, 12, Glyph::SingleVertical, BoxAttr());
  ExpectCell(69, 12, Glyph::SingleVertical, BoxAttr());
  ExpectCell(40, 15, ' ', BoxAttr());
  // These five cells lie just outside the box and must still hold the FillScreen pattern: (14, 5)
  // gives (4 * 80 + 13) % 26 = 21, the letter V.
  for (auto [x, y] : {std::pair{14, 5}, {70, 5}, {15, 4}, {15, 23}, {70, 22}})
    EXPECT_EQ(Platform::CellChar(x, y), 'A' + ((y - 1) * 80 + x - 1) % 26) << x << ", " << y;

  const std::string title = " Directory " + sub + "\\*.* ";
  ExpectText(16, 5, title + Line, BoxAttr());
  // The date and time are written without leading zeros, so 5 March 1991, 9:07 reads 3-5-91 9:7.
  ExpectText(16, 6, CenterText("A.TXT  1234  3-5-91  9:7", 52, ' '),
             Attr(DirVRK::DirHiFore, DirVRK::DirBack));
  ExpectText(16, 7, " ..", DirAttr());
  ExpectText(29, 7, Selected("A.TXT"), HiFileAttr());
  // Files and directories share one order by name: INNER stands between two files and is told
  // apart by its colour.
  ExpectName(3, "INNER", DirAttr());
  ExpectName(4, "LONGNAME.TXT", FileAttr());
  ExpectCell(68, 7, ' ', FileAttr());  // the last entry's last cell, inside the border
  ExpectText(16, 8, std::string(52, ' '), BoxAttr());
  ExpectKeyLine(Cp437(" Esc-quit  ◄┘ to select "));

  ShowScreen(waits[1]);
  ExpectText(42, 7, Selected("INNER"), HiDirAttr());
  ExpectText(16, 6, CenterText("Directory " + sub + "\\INNER", 52, ' '), DirAttr());
  // A.TXT lost the selection with the first Right, so it must be back in the plain file colour.
  ExpectName(2, "A.TXT", FileAttr());

  ShowScreen(last);
  ExpectText(55, 7, Selected("LONGNAME.TXT"), HiFileAttr());  // the mark on cell 68
}

INSTANTIATE_TEST_SUITE_P(Palettes, LayoutTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Mono" : "Colour"; });

TEST_F(DialogTest, WithoutTheDetailsLineTheEntriesMoveUp) {
  const std::string sub = SubWithFiles(2);
  DirVRK::DirShowDetails = false;
  FillScreen();
  ASSERT_EQ(Show(sub), Outcome{Outcome::InputExhausted});
  // Without the details line the entries start one row higher, on 6, and the bottom border rises
  // from 22 to 21.
  ExpectText(16, 6, " ..", DirAttr());
  ExpectText(29, 6, Selected("F0001.TXT"), HiFileAttr());
  ExpectCell(15, 21, Glyph::SingleBottomLeft, BoxAttr());
  ExpectKeyLine(Cp437(" Esc-quit  ◄┘ to select "));
  // The fill pattern for column 15 of row 22: (21 * 80 + 14) % 26 = 4, the letter E.
  EXPECT_EQ(Platform::CellChar(15, 22), 'A' + (21 * 80 + 14) % 26) << "row 22 left alone";
}

TEST_F(DialogTest, TheSelectionStartsPastTheParentOutsideARoot) {
  struct Case {
    const char* what;
    bool skipParent;
    int files;
    bool root;
    int selected;
  };
  // The selection starts on entry 2 when the parent is to be skipped. It starts on 1 in a root,
  // which has no parent entry, and where ".." is the sole entry and there is no second one to move
  // to.
  const Case cases[] = {
      {"subdirectory", true, 3, false, 2},
      {"subdirectory without skipping", false, 3, false, 1},
      {"root", true, 0, true, 1},
      {"one entry", true, 0, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PowerOnUnits(false);
    // The previous case may have left files in SUB, and the last case needs it empty.
    tree.Remove("SUB");
    const std::string sub = SubWithFiles(c.files);
    DirVRK::DirSkipParent = c.skipParent;
    ASSERT_EQ(Show(c.root ? "C:\\" : sub), Outcome{Outcome::InputExhausted});
    EXPECT_EQ(SelectedOnScreen(c.root ? 4 : c.files + 1), c.selected);
  }
}

TEST_F(DialogTest, EveryPageStartsPastTheParentInASubdirectory) {
  const std::string sub = SubWithFiles(6);  // with "..": pages of 4 and 3
  DirVRK::DirRows = 1;
  io.Scan(81);  // PgDn
  ASSERT_EQ(Show(sub), Outcome{Outcome::InputExhausted});
  // The second page holds F0004, F0005 and F0006 and has no "..", yet the selection still starts
  // on its second entry, F0005.
  EXPECT_EQ(SelectedOnScreen(3), 2);
  ExpectText(29, 7, Selected("F0005.TXT"), HiFileAttr());
}

TEST_F(DialogTest, ArrowKeysWrapOverFourColumnsOfElevenEntries) {
  const std::string sub = SubWithFiles(10);
  DirVRK::DirSkipParent = false;
  // Up, Down, Left, Down, Left, Up, Down, Right, Left
  for (int scan : {72, 80, 75, 80, 75, 72, 80, 77, 75}) io.Scan(std::uint8_t(scan));
  ASSERT_EQ(Show(sub), Outcome{Outcome::InputExhausted});
  std::vector<int> selections;
  for (const VrkTest::Snapshot& s : waits) {
    ShowScreen(s);
    selections.push_back(SelectedOnScreen(11));
  }
  // The rows are 1-4, 5-8 and 9-11, so columns 1 to 3 end at 9, 10 and 11 and column 4 at 8. Up
  // from the top of a column goes to the bottom of the column before it (1 to 8, 3 to 10), and
  // Down from a bottom goes to the top of the next (8 to 1, 11 to 4). Left from 1 wraps to 11.
  EXPECT_EQ(selections, (std::vector<int>{1, 8, 1, 11, 4, 3, 10, 3, 4, 3}));
  ExpectName(4, "F0003.TXT", FileAttr());  // the entry left is written plainly again
}

TEST_F(DialogTest, MouseMovesStopAtTheEdgesOfTheGrid) {
  const std::string sub = SubWithFiles(10);
  DirVRK::DirSkipParent = false;
  const std::pair<int, int> left{-4, 0}, right{5, 0}, up{0, -2}, down{0, 3};
  for (auto [dx, dy] : {left, up, down, down, down, right, right, right, up, left})
    io.MouseBy(dx, dy);
  ASSERT_EQ(Show(sub), Outcome{Outcome::InputExhausted});
  std::vector<int> selections;
  for (const VrkTest::Snapshot& s : waits) {
    ShowScreen(s);
    selections.push_back(SelectedOnScreen(11));
  }
  // Unlike the arrow keys, the mouse does not wrap: left and up from 1 stay on 1, down from 9
  // stays because there is no entry 13, and right from 11 stays because there is no entry 12.
  EXPECT_EQ(selections, (std::vector<int>{1, 1, 1, 5, 9, 9, 10, 11, 11, 7, 6}));
  EXPECT_EQ(VrkTest::Difference(waits[0], waits[2]), "") << "a move not allowed draws nothing";
  EXPECT_EQ(VrkTest::Difference(waits[4], waits[5]), "");
}

TEST_F(DialogTest, EmptyListShowsNoFilesAndAnyKeyEndsIt) {
  const std::string sub = SubWithFiles(2);
  for (unsigned char key : {'\r', 'q', '\x1b'}) {
    SCOPED_TRACE(int(key));
    waits.clear();
    io.Key(key);
    // Leaving is forbidden here, yet a key must still end an empty list, since there is nothing to
    // pick.
    DirVRK::DirEscAllowed = false;
    ASSERT_EQ(Show(sub, "NOPE.ZZZ"), Outcome{Outcome::Returned});
    // Enter gives the same result as the other keys, so a caller never mistakes an empty list for
    // a choice.
    EXPECT_EQ(result, Esc);
    ExpectText(16, 6, CenterText("No File(s)", 52, ' '), Attr(DirVRK::DirHiFore, DirVRK::DirBack));
    ExpectText(16, 7, std::string(52, ' '), BoxAttr());
    // The part about selecting is left out of the key line when there is nothing to select.
    ExpectKeyLine(" Esc-quit");
  }
}

TEST_F(DialogTest, EscAndTheRightButtonEndTheDialogOnlyWhenAllowed) {
  const std::string sub = SubWithFiles(2);
  io.Key(27);
  ASSERT_EQ(Show(sub), Outcome{Outcome::Returned});
  EXPECT_EQ(result, Esc);
  io.Click(false);
  ASSERT_EQ(Show(sub), Outcome{Outcome::Returned});
  EXPECT_EQ(result, Esc);

  DirVRK::DirEscAllowed = false;
  // The two runs above left their snapshots behind, and the count of three below is for the last
  // run alone.
  waits.clear();
  io.Key(27).Click(false).Key('\r');
  ASSERT_EQ(Show(sub), Outcome{Outcome::Returned});
  EXPECT_EQ(result, "F0001.TXT");
  ASSERT_EQ(waits.size(), 3u);
  // The refused Esc and right click must leave no trace: the screen before Enter is the one first
  // shown.
  EXPECT_EQ(VrkTest::Difference(waits[0], waits[2]), "");
  ExpectKeyLine(Cp437(" Esc-quit  ◄┘ to select "));
}

TEST_F(DialogTest, EnteringASubdirectoryListsItWithEveryNameAndAFileThereIsPicked) {
  tree.Dir("SUB");
  tree.File("S.TXT");
  tree.File("SUB/B.DAT");
  tree.File("SUB/C.DAT");
  const std::string top = Dos();
  // The mask filters ".." out as well, so the list is S.TXT and SUB, and the usual start on entry
  // 2 lands on SUB.
  io.Key('\r');             // on SUB, past S.TXT
  io.Scan(77).Click(true);  // Right to C.DAT, then the left button
  ASSERT_EQ(Show(top, "S*.*"), Outcome{Outcome::Returned});
  EXPECT_EQ(result, "C.DAT");
  // path carries a closing backslash while the current directory does not, so path + result is a
  // complete file name.
  EXPECT_EQ(path, top + "\\SUB\\");
  EXPECT_EQ(Platform::GetDir(), top + "\\SUB");
  ASSERT_EQ(waits.size(), 3u);
  ShowScreen(waits[1]);
  // The mask S*.* applied to the first directory alone; inside SUB the title shows *.* and both
  // .DAT files are listed.
  ExpectText(16, 5, " Directory " + top + "\\SUB\\*.* " + Line, BoxAttr());
  ExpectText(29, 7, Selected("B.DAT"), HiFileAttr());
  ExpectName(3, "C.DAT", FileAttr());
}

TEST_F(DialogTest, TheParentEntryLeadsUp) {
  tree.Dir("SUB");
  tree.File("SUB/B.DAT");
  tree.File("TOP.TXT");
  const std::string top = Dos();
  io.Scan(75).Key('\r');  // Left to "..", Enter
  ASSERT_EQ(Show(top + "\\SUB"), Outcome{Outcome::InputExhausted});
  EXPECT_EQ(path, top + "\\");
  EXPECT_EQ(Platform::GetDir(), top);
  ExpectText(16, 5, " Directory " + top + "\\*.* ", BoxAttr());
  ASSERT_EQ(waits.size(), 3u);
  ShowScreen(waits[1]);
  // For ".." the details line names the directory that Enter would lead to, not the entry itself.
  ExpectText(16, 6, CenterText("Directory " + top, 52, ' '), DirAttr());
  ExpectText(16, 7, Selected(".."), HiDirAttr());
}

TEST_F(DialogTest, TitleAndKeyLineThatDoNotFitTheBox) {
  tree.Dir("AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD");
  tree.File("AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/F.TXT");
  const std::string deep = Dos("AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD");
  // The length depends on where the temporary tree lies, so this makes sure the title really
  // exceeds the 53 inner columns, 16 to 68.
  ASSERT_GE((" Directory " + deep + "\\*.* ").size(), 54u);
  ASSERT_EQ(Show(deep), Outcome{Outcome::InputExhausted});
  ExpectText(16, 5, std::string(" *.* ") + Line, BoxAttr());

  // One column without details: 15 columns wide, so the key line with its select part is
  // not written at all and the title falls back to the mask.
  DirVRK::DirShowDetails = false;
  DirVRK::DirColumns = 1;
  ASSERT_EQ(Show(deep), Outcome{Outcome::InputExhausted});
  // A box measures 13 per column plus 2 from its left to its right border: 54 for four columns, 15
  // for one. That leaves 14 inner cells, too few for the 24 characters of the key line.
  EXPECT_EQ(BoxRight() - DirVRK::DirTopX, 15);
  ExpectText(16, BoxBottom(), std::string(14, Line), BoxAttr());
  ExpectText(16, 5, std::string(" *.* ") + Line, BoxAttr());
}

TEST_F(DialogTest, ADirectoryRemovedWhileShownLeavesTheDialogWhereItWas) {
  tree.Dir("GONE");
  tree.File("A.TXT");
  const std::string top = Dos();
  // The list is "..", A.TXT, GONE with the selection starting on A.TXT, so the second Enter picks
  // that file and ends the dialog.
  io.Scan(77).Key('\r').Scan(75).Key('\r');  // Right to GONE, Enter, Left, Enter
  io.onInputWait = [&] {
    waits.push_back(VrkTest::TakeSnapshot());
    // At the second wait GONE is selected and Enter not yet read, so the directory disappears just
    // before the dialog tries to enter it. Clearing the log here limits the tones found later to
    // those this Enter caused.
    if (waits.size() == 2) {
      tree.Remove("GONE");
      io.ClearLog();
    }
    if (waits.size() == 3) afterEnter = io.Log();
  };
  path = top;
  const Outcome outcome = VrkTest::Run([&] { result = DirVRK::DisplayDirectory(path, "*.*"); });
  ASSERT_EQ(outcome, Outcome{Outcome::Returned});
  EXPECT_EQ(result, "A.TXT");
  EXPECT_EQ(path, top + "\\");
  EXPECT_EQ(Platform::GetDir(), top);
  ASSERT_EQ(waits.size(), 4u);
  EXPECT_EQ(VrkTest::Difference(waits[1], waits[2]), "") << "Enter on GONE changed the screen";
  EXPECT_TRUE(HasRefusalTone(afterEnter)) << "Enter on GONE gave no tone";
}

TEST_F(DialogTest, ADirectoryWithoutPermissionLeavesTheDialogWhereItWas) {
  tree.Dir("LOCKED");
  tree.File("A.TXT");
  // The top of the tree must be open to other users, or the unprivileged child could not list it
  // and would not get as far as LOCKED.
  tree.SetMode("", 0755);
  tree.SetMode("LOCKED", 0);
  const std::string top = Dos();
  io.Scan(77).Key('\r').Scan(75).Key('\r');
  io.onInputWait = [&] {
    waits.push_back(VrkTest::TakeSnapshot());
    if (waits.size() == 2) io.ClearLog();
    if (waits.size() == 3) afterEnter = io.Log();
  };
  // Root may enter any directory: the dialog then runs as nobody, in a child process.
  const auto facts = VrkTest::WithoutPrivileges(tree.Host(), [&] {
    path = top;
    const Outcome outcome = VrkTest::Run([&] { result = DirVRK::DisplayDirectory(path, "*.*"); });
    // Changes the child makes to result and waits do not reach this process, so the checks are
    // done there and sent back as plain numbers. The size test before the comparison keeps it from
    // indexing snapshots that were not taken.
    return std::vector<int>{outcome == Outcome{Outcome::Returned},
                            result == "A.TXT",
                            Platform::GetDir() == top,
                            int(waits.size()),
                            waits.size() == 4 && VrkTest::Difference(waits[1], waits[2]).empty(),
                            HasRefusalTone(afterEnter)};
  });
  ASSERT_TRUE(facts) << "no unprivileged user may enter " << tree.Host();
  EXPECT_EQ(*facts, (std::vector<int>{1, 1, 1, 4, 1, 1}))
      << "returned, picked A.TXT, stayed, 4 waits, Enter on LOCKED left the screen, its tone";
}

// A name that sorts first and needs an alias, made while the dialog shows the folder, gets
// an alias of its own: what the user picks is the entry shown.
TEST_F(DialogTest, AFileMadeWhileShownLeavesThePickedNameWithItsEntry) {
  // The sizes, 7 here and 1 for the file made later, tell which of the two an alias leads to.
  tree.File("longfilename_b.txt", 7);
  const std::string top = Dos();
  io.Key('\r');
  io.onInputWait = [&] { tree.File("longfilename_a.txt", 1); };
  path = top;
  ASSERT_EQ(VrkTest::Run([&] { result = DirVRK::DisplayDirectory(path, "*.*"); }),
            Outcome{Outcome::Returned});
  EXPECT_EQ(result, "LONGFI~1.TXT");
  Platform::SearchRec rec;
  ASSERT_EQ(Platform::FindFirst(result, Platform::AnyFileAttr, rec), Platform::DosOk);
  EXPECT_EQ(rec.Size, 7) << "the name picked now leads to the new file";
}

TEST_F(DialogTest, ADirectoryMadeWhileShownLeavesEnterGoingIntoTheOneShown) {
  tree.Dir("longdirname_b");
  tree.File("longdirname_b/INSIDE.TXT");
  const std::string top = Dos();
  io.Key('\r');
  io.onInputWait = [&] {
    waits.push_back(VrkTest::TakeSnapshot());
    // Made at the first wait alone: the list is on screen by then, and the hook runs again once
    // the dialog is inside the directory.
    if (waits.size() == 1) tree.Dir("longdirname_a");
  };
  path = top;
  ASSERT_EQ(VrkTest::Run([&] { result = DirVRK::DisplayDirectory(path, "*.*"); }),
            Outcome{Outcome::InputExhausted});
  EXPECT_EQ(path, top + "\\LONGDI~1\\");
  ASSERT_EQ(waits.size(), 2u);
  ShowScreen(waits[1]);
  // INSIDE.TXT exists just in longdirname_b, so seeing it proves that the alias led to the
  // directory shown.
  ExpectName(2, "INSIDE.TXT", HiFileAttr());
}

// The alias of a file removed while the dialog shows it is given to no file made after: the
// name picked leads to no file rather than to one the user did not choose.
TEST_F(DialogTest, AFileRemovedWhileShownLeavesItsNameNamingNoOtherFile) {
  tree.File("longfilename_b.txt", 7);
  const std::string top = Dos();
  io.Key('\r');
  io.onInputWait = [&] {
    // The old file goes first, so its name is free at the moment the new file, which would shorten
    // to the same alias, appears.
    tree.Remove("longfilename_b.txt");
    tree.File("longfilename_a.txt", 1);
  };
  path = top;
  ASSERT_EQ(VrkTest::Run([&] { result = DirVRK::DisplayDirectory(path, "*.*"); }),
            Outcome{Outcome::Returned});
  EXPECT_EQ(result, "LONGFI~1.TXT");
  Platform::SearchRec rec;
  EXPECT_EQ(Platform::FindFirst(result, Platform::AnyFileAttr, rec), Platform::DosNoMoreFiles)
      << "the name picked leads to a file of size " << rec.Size;
}

// The directory shown is swapped for another under its path (mv D D.old; mv D.new D) while
// page 3 shows: the next page turned, or Enter, shows the directory now at the path from its
// first page, never a page of the old one under the same title.
class SwappedDirectoryTest : public DialogTest, public ::testing::WithParamInterface<int> {};

// The parameter is the scan code of the third key, with 0 standing for Enter.
TEST_P(SwappedDirectoryTest, ShowsTheNewDirectoryFromItsFirstPage) {
  tree.Dir("D");
  tree.Files("D", "OLD", 14);  // with "..": pages of 4, 4, 4 and 3
  tree.Dir("D.new");
  tree.Files("D.new", "NEW", 10);
  const std::string dir = Dos("D");
  DirVRK::DirRows = 1;
  io.Scan(81).Scan(81);  // PgDn twice: page 3
  if (GetParam() == 0)
    io.Key('\r');
  else
    io.Scan(std::uint8_t(GetParam()));
  io.onInputWait = [&] {
    waits.push_back(VrkTest::TakeSnapshot());
    // At the third wait page 3 is on screen and the last key not yet read. D must be moved away
    // first, because a directory cannot be renamed onto one that has files in it.
    if (waits.size() == 3) {
      ASSERT_EQ(std::rename(tree.Host("D").c_str(), tree.Host("D.old").c_str()), 0);
      ASSERT_EQ(std::rename(tree.Host("D.new").c_str(), tree.Host("D").c_str()), 0);
    }
  };
  path = dir;
  ASSERT_EQ(VrkTest::Run([&] { result = DirVRK::DisplayDirectory(path, "*.*"); }),
            Outcome{Outcome::InputExhausted});
  ASSERT_EQ(waits.size(), 4u);
  ShowScreen(waits[2]);
  // Pages 1 and 2 hold ".." and OLD0001 to OLD0007, so page 3 begins with OLD0008.
  ExpectName(1, "OLD0008.TXT", FileAttr());
  ShowScreen(waits[3]);
  ExpectName(1, "..", DirAttr());
  ExpectName(2, "NEW0001.TXT", HiFileAttr());
  ExpectName(4, "NEW0003.TXT", FileAttr());
  ExpectText(DirVRK::DirTopX + 1, DirVRK::DirTopY, " Directory " + dir + "\\*.* ", BoxAttr());
  // The ten new files and ".." fill more than one page of four, and PgDn without PgUp confirms
  // that this is the first.
  ExpectKeyLine(Cp437(" Esc-quit  ◄┘ to select   PgDn "));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SwappedDirectoryTest, ::testing::Values(73, 81, 0), [](const auto& info) {
      return std::string(info.param == 73 ? "PgUp" : info.param == 81 ? "PgDn" : "Enter");
    });

TEST_F(DialogTest, PagesTurnOnlyWhereThereAreMore) {
  const std::string sub = SubWithFiles(9);  // with "..": pages of 4, 4 and 2
  DirVRK::DirRows = 1;
  for (int scan : {73, 81, 81, 81, 73}) io.Scan(std::uint8_t(scan));  // PgUp, PgDn x 3, PgUp
  ASSERT_EQ(Show(sub), Outcome{Outcome::InputExhausted});
  ASSERT_EQ(waits.size(), 6u);
  const std::string select = Cp437(" Esc-quit  ◄┘ to select ");
  // One key line per wait: page 1, page 1 again after the refused PgUp, page 2, page 3, page 3
  // again after the refused PgDn, and page 2.
  const std::string keyLines[] = {select + "  PgDn ",        select + "  PgDn ",
                                  select + "  PgUp   PgDn ", select + "  PgUp ",
                                  select + "  PgUp ",        select + "  PgUp   PgDn "};
  for (std::size_t i = 0; i < waits.size(); ++i) {
    SCOPED_TRACE(i);
    ShowScreen(waits[i]);
    ExpectKeyLine(keyLines[i]);
  }
  EXPECT_EQ(VrkTest::Difference(waits[0], waits[1]), "") << "PgUp on page 1";
  EXPECT_EQ(VrkTest::Difference(waits[3], waits[4]), "") << "PgDn on the last page";
  ExpectName(1, "F0004.TXT", FileAttr());
}

TEST_F(DialogTest, ASixColumnBoxAtColumnOneStopsAtTheScreenEdge) {
  const std::string sub = SubWithFiles(10);
  DirVRK::DirShowDetails = false;
  DirVRK::DirColumns = 6;
  DirVRK::DirSkipParent = false;
  FillScreen();
  const VrkTest::Snapshot before = VrkTest::TakeSnapshot();
  for (int i = 0; i < 5; ++i) io.Scan(77);  // Right to entry 6, in the last column
  ASSERT_EQ(Show(sub), Outcome{Outcome::InputExhausted});
  // Six columns need 6 * 13 + 2 = 80 columns beyond the left border, so even from column 1 the
  // right border would fall on 81. This test does not set DirTopX; the dialog itself moves the box
  // there from 15.
  EXPECT_EQ(DirVRK::DirTopX, 1);
  ExpectCell(1, 5, Glyph::SingleTopLeft, BoxAttr());
  // The corner would be on column 81, so the last visible cell is plain border line.
  ExpectCell(80, 5, Glyph::SingleHorizontal, BoxAttr());
  ExpectCell(1, 21, Glyph::SingleBottomLeft, BoxAttr());
  ExpectCell(80, 21, Glyph::SingleHorizontal, BoxAttr());
  ExpectText(67, 6, Selected("F0005.TXT"), HiFileAttr());  // the mark on column 80
  for (int y = 6; y <= 20; ++y) ExpectCell(1, y, Glyph::SingleVertical, BoxAttr());
  ExpectCell(80, 9, ' ', BoxAttr());
  const VrkTest::Snapshot after = VrkTest::TakeSnapshot();
  // Output running past column 80 would continue at the start of the next row, so the rows just
  // above and below the box are compared whole.
  for (int y : {4, 22}) {
    for (int i = Platform::CellOffset(1, y); i < Platform::CellOffset(1, y + 1); ++i)
      ASSERT_EQ(after.cells[std::size_t(i)], before.cells[std::size_t(i)]) << "row " << y;
  }
}

TEST_F(DialogTest, ANarrowBoxNearTheRightEdgeWritesNothingPastColumnEighty) {
  const std::string sub = SubWithFiles(2);
  DirVRK::DirShowDetails = false;
  DirVRK::DirColumns = 1;
  // The right border would come to 66 + 15 = 81, one column off the screen.
  DirVRK::DirTopX = 66;
  FillScreen();
  const VrkTest::Snapshot before = VrkTest::TakeSnapshot();
  ASSERT_EQ(Show(sub), Outcome{Outcome::InputExhausted});
  EXPECT_EQ(DirVRK::DirTopX, 66);
  const VrkTest::Snapshot after = VrkTest::TakeSnapshot();
  for (int y = 1; y <= 25; ++y)
    for (int x = 1; x <= 65; ++x) {
      const std::size_t i = std::size_t(Platform::CellOffset(x, y));
      ASSERT_EQ(after.cells[i], before.cells[i]) << "cell (" << x << ", " << y << ")";
    }
}

// The reading notice and the line that covers it are 20 characters, wider than a box of one
// column without details: they stop at its last inner column.
TEST_F(DialogTest, ANarrowBoxKeepsTheReadingNoticeInside) {
  const std::string sub = SubWithFiles(2);
  DirVRK::DirShowDetails = false;
  DirVRK::DirColumns = 1;
  FillScreen();
  const VrkTest::Snapshot before = VrkTest::TakeSnapshot();
  ASSERT_EQ(Show(sub), Outcome{Outcome::InputExhausted});
  ASSERT_EQ(BoxRight(), DirVRK::DirTopX + 15);
  ExpectCell(BoxRight(), DirVRK::DirTopY, Glyph::SingleTopRight, BoxAttr());
  const VrkTest::Snapshot after = VrkTest::TakeSnapshot();
  // The box ends on column 30, while 20 characters from column 16 would reach 35, so columns 31 to
  // 35 are the ones to check, both character and attribute byte.
  for (int x = BoxRight() + 1; x <= DirVRK::DirTopX + 20; ++x) {
    const std::size_t i = std::size_t(Platform::CellOffset(x, DirVRK::DirTopY));
    EXPECT_EQ(after.cells[i], before.cells[i]) << "column " << x;
    EXPECT_EQ(after.cells[i + 1], before.cells[i + 1]) << "column " << x;
  }
}

TEST_F(DialogTest, TooLittleMemoryOrNoSuchPathReturnsEmptyWithoutDrawing) {
  const std::string sub = SubWithFiles(2);
  // What the machine has already taken from the heap; adding it to a new heap size sets exactly
  // how much the dialog finds free.
  const std::size_t used = Platform::Config().heapBytes - Platform::MemAvail();
  FillScreen();
  const VrkTest::Snapshot before = VrkTest::TakeSnapshot();

  // One byte short of the need, so the dialog must give up before it draws anything.
  Platform::SetHeapSize(used + DirVRK::DirMemoryNeeded - 1);
  ASSERT_EQ(Show(sub), Outcome{Outcome::Returned});
  EXPECT_EQ(result, "");
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), before), "");

  // With the full heap back, the missing path is the one reason left for the next call to fail.
  Platform::SetHeapSize(Platform::Config().heapBytes);
  ASSERT_EQ(Show(sub + "\\NOSUCH"), Outcome{Outcome::Returned});
  EXPECT_EQ(result, "");
  EXPECT_EQ(VrkTest::Difference(VrkTest::TakeSnapshot(), before), "");

  Platform::SetHeapSize(used + DirVRK::DirMemoryNeeded);
  // Starts at 1 so that the check for 0 fails if the hook does not run.
  std::size_t duringDialog = 1;
  io.onInputWait = [&] { duringDialog = Platform::MemAvail(); };
  io.Key('\r');
  path = sub;
  ASSERT_EQ(VrkTest::Run([&] { result = DirVRK::DisplayDirectory(path, "*.*"); }),
            Outcome{Outcome::Returned});
  EXPECT_EQ(result, "F0001.TXT");
  EXPECT_EQ(duringDialog, 0u) << "the 138 entry records are charged while the dialog runs";
  // All that the dialog took is free again after it returns, so the whole amount is available for
  // another call.
  EXPECT_EQ(Platform::MemAvail(), std::size_t(DirVRK::DirMemoryNeeded));
}

}  // namespace
