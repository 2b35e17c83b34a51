// Screen images: slots, whole and part restores, slot errors and the heap they use.
#include <string>

#include <vrk/platform/Heap.h>
#include <vrk/platform/ScreenGeometry.h>
#include <vrk/platform/Video.h>

#include "WinFixture.h"

namespace {

using VrkTest::Difference;
using VrkTest::Snapshot;
using VrkTest::TakeSnapshot;

// Most tests save a known screen with SaveShown, overwrite it with ChangeEverything, restore and
// compare cells and cursor with the snapshot. Part restores are checked cell by cell through the
// pattern, which tells where in the image each cell came from. The heap tests measure or limit
// free memory in units of ScreenImageBytes, and misuse goes through ExpectFatal. Since a fatal
// error ends the program, loops over several errors call SetUp again for a fresh machine.
class ScreenImagesTest : public VrkTest::WinTest {
 protected:
  // A screen and cursor to save, and a different one on top of it.
  Snapshot SaveShown(int page) {
    PaintPattern();
    WinVRK::PlaceCursor(17, 9);
    WinVRK::SetCursorSize(2, 11);
    // Taken from the screen before SaveScreen runs, so the expected result does not depend on the
    // image being tested.
    const Snapshot shown = TakeSnapshot();
    WinVRK::SaveScreen(page);
    return shown;
  }
  // Changes the cells, the cursor's place and its shape, so that a restore which leaves out one of
  // them is noticed.
  static void ChangeEverything() {
    PaintAll('.', 0x4F);
    WinVRK::PlaceCursor(1, 25);
    WinVRK::HideCursor();
  }
  // Image cell (x, y) of the pattern.
  static void ExpectPatternCell(int screenX, int screenY, int x, int y) {
    // Image cell (5, 3), for example, must show 'C' in attribute 5.
    EXPECT_EQ(Platform::CellChar(screenX, screenY), 'A' + y - 1) << screenX << "," << screenY;
    EXPECT_EQ(Platform::CellAttr(screenX, screenY), x) << screenX << "," << screenY;
  }
};

TEST_F(ScreenImagesTest, RestoreBringsBackScreenAndCursorAndCanBeRepeated) {
  const Snapshot shown = SaveShown(1);
  EXPECT_TRUE(WinVRK::ScreenSaved(1));
  ChangeEverything();
  WinVRK::RestoreScreen(1);
  EXPECT_EQ(Difference(TakeSnapshot(), shown), "");
  // The second round shows that restoring does not use up the image.
  ChangeEverything();
  WinVRK::RestoreScreen(1);
  EXPECT_EQ(Difference(TakeSnapshot(), shown), "");
  EXPECT_TRUE(WinVRK::ScreenSaved(1));
}

TEST_F(ScreenImagesTest, RestoreAfterDisposeIsFatalErrorTwo) {
  SaveShown(1);
  WinVRK::DisposeScreen(1);
  EXPECT_FALSE(WinVRK::ScreenSaved(1));
  ExpectFatal([] { WinVRK::RestoreScreen(1); },
              "2) -- Screen not previously saved, cannot Restore.");
}

TEST_F(ScreenImagesTest, SlotsHoldTheirOwnImages) {
  const Snapshot first = SaveShown(1);
  ChangeEverything();
  const Snapshot second = TakeSnapshot();
  // Slot 10 is the highest, as 11 is refused in MisuseOfSlotsIsFatal.
  WinVRK::SaveScreen(10);
  WinVRK::RestoreScreen(1);
  EXPECT_EQ(Difference(TakeSnapshot(), first), "");
  WinVRK::RestoreScreen(10);
  EXPECT_EQ(Difference(TakeSnapshot(), second), "");
  EXPECT_FALSE(WinVRK::ScreenSaved(2));
}

TEST_F(ScreenImagesTest, SavingAgainReplacesTheImageAndFreesTheOldOne) {
  const std::size_t start = Platform::MemAvail();
  SaveShown(1);
  EXPECT_EQ(Platform::MemAvail(), start - WinVRK::ScreenImageBytes);
  ChangeEverything();
  const Snapshot second = TakeSnapshot();
  WinVRK::SaveScreen(1);
  // The same free space as after the first save: the slot holds one image, not two.
  EXPECT_EQ(Platform::MemAvail(), start - WinVRK::ScreenImageBytes);
  // A third screen, matching neither image, so that a restore that does nothing cannot pass.
  PaintAll('z', 0x07);
  WinVRK::RestoreScreen(1);
  EXPECT_EQ(Difference(TakeSnapshot(), second), "");
  WinVRK::DisposeScreen(1);
  EXPECT_EQ(Platform::MemAvail(), start);
}

TEST_F(ScreenImagesTest, MisuseOfSlotsIsFatal) {
  // These texts begin with the error number because ExpectFatal puts "Fatal Error (WinVRK No. " in
  // front.
  const std::string tooMany = "1) -- Max_Screens exceeded.";
  const std::string cannotRestore = "2) -- Screen not previously saved, cannot Restore.";
  const std::string cannotDispose = "3) -- Screen not previously saved, cannot Dispose.";
  // The text member is a reference, so the strings above must outlive the table. Slot numbers out
  // of range give error 1 only when saving; the other calls report them as not saved.
  struct Case {
    const char* name;
    std::function<void()> code;
    const std::string& text;
  } cases[] = {
      {"SaveScreen(11)", [] { WinVRK::SaveScreen(11); }, tooMany},
      {"SaveScreen(0)", [] { WinVRK::SaveScreen(0); }, tooMany},
      {"SaveScreen(-1)", [] { WinVRK::SaveScreen(-1); }, tooMany},
      {"RestoreScreen(2) empty", [] { WinVRK::RestoreScreen(2); }, cannotRestore},
      {"RestoreScreen(0)", [] { WinVRK::RestoreScreen(0); }, cannotRestore},
      {"RestoreScreen(11)", [] { WinVRK::RestoreScreen(11); }, cannotRestore},
      {"PartRestoreScreen(2) empty", [] { WinVRK::PartRestoreScreen(2, 1, 1, 80, 1, 1, 25); },
       cannotRestore},
      {"PartRestoreScreen(0)", [] { WinVRK::PartRestoreScreen(0, 1, 1, 1, 1, 1, 1); },
       cannotRestore},
      {"PartRestoreScreen(11)", [] { WinVRK::PartRestoreScreen(11, 1, 1, 1, 1, 1, 1); },
       cannotRestore},
      {"SlideRestoreScreen(2) empty", [] { WinVRK::SlideRestoreScreen(2, 5); }, cannotRestore},
      {"SlideRestoreScreen(0)", [] { WinVRK::SlideRestoreScreen(0, 0); }, cannotRestore},
      {"SlideRestoreScreen(11)", [] { WinVRK::SlideRestoreScreen(11, 1); }, cannotRestore},
      {"DisposeScreen(2) empty", [] { WinVRK::DisposeScreen(2); }, cannotDispose},
      {"DisposeScreen(0)", [] { WinVRK::DisposeScreen(0); }, cannotDispose},
      {"DisposeScreen(11)", [] { WinVRK::DisposeScreen(11); }, cannotDispose},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SaveShown(1);  // a filled slot does not make others valid
    ExpectFatal(c.code, c.text);
  }
}

TEST_F(ScreenImagesTest, SlotZeroIsNeverSaved) {
  // Asking about a slot number out of range is answered with false and is not a fatal error.
  EXPECT_FALSE(WinVRK::ScreenSaved(0));
  EXPECT_FALSE(WinVRK::ScreenSaved(11));
  EXPECT_FALSE(WinVRK::ScreenSaved(-3));
}

TEST_F(ScreenImagesTest, FatalErrorsOfOtherNumbersAreUtterlyConfused) {
  // Number 6 has no wording of its own, which is why the tests below that run out of heap expect
  // this same text.
  for (int number : {0, 6, 7, 255}) {
    SCOPED_TRACE(number);
    SetUp();
    ExpectFatal([number] { WinVRK::FatalError(number); }, "?) -- Utterly confused");
  }
}

TEST_F(ScreenImagesTest, NoMemoryForAnImageIsFatalErrorSix) {
  // One byte less than an image needs. The failed save must also leave the slot empty.
  Start({.heapBytes = WinVRK::ScreenImageBytes - 1});
  ExpectFatal([] { WinVRK::SaveScreen(1); }, "?) -- Utterly confused");
  EXPECT_FALSE(WinVRK::ScreenSaved(1));
}

TEST_F(ScreenImagesTest, TheLastImageThatFitsCanBeSavedAgain) {
  Start({.heapBytes = WinVRK::ScreenImageBytes});
  WinVRK::SaveScreen(1);
  EXPECT_EQ(Platform::MemAvail(), 0u);
  WinVRK::SaveScreen(1);  // the old image is given back before the new one is taken
  EXPECT_TRUE(WinVRK::ScreenSaved(1));
  ExpectFatal([] { WinVRK::SaveScreen(2); }, "?) -- Utterly confused");
}

TEST_F(ScreenImagesTest, SavingOverAnImageTheShrunkenHeapCannotHoldIsErrorSix) {
  WinVRK::SaveScreen(1);
  // The total less what is free is what is in use, and the heap is set one byte below that. Even
  // with the old image given back, the new one is a byte short.
  Platform::SetHeapSize(Platform::Config().heapBytes - Platform::MemAvail() - 1);
  ExpectFatal([] { WinVRK::SaveScreen(1); }, "?) -- Utterly confused");
  // The old image was already given back when the new one failed, so the slot ends up empty.
  EXPECT_FALSE(WinVRK::ScreenSaved(1));
}

TEST_F(ScreenImagesTest, SavingOverAnImageTakesTheNewScreenAndCursor) {
  ChangeEverything();
  WinVRK::SaveScreen(1);
  // Replaces an image whose cells and cursor both differ, so anything left over from the first
  // save would show after the restore.
  const Snapshot shown = SaveShown(1);
  ChangeEverything();
  WinVRK::RestoreScreen(1);
  EXPECT_EQ(Difference(TakeSnapshot(), shown), "");
}

TEST_F(ScreenImagesTest, ShrunkenHeapReachesErrorSixAfterSomeImages) {
  WinVRK::SaveScreen(1);
  // What is in use, plus one image and 10 bytes: the second save fits and the third does not.
  Platform::SetHeapSize(Platform::Config().heapBytes - Platform::MemAvail() +
                        WinVRK::ScreenImageBytes + 10);
  WinVRK::SaveScreen(2);
  ExpectFatal([] { WinVRK::SaveScreen(3); }, "?) -- Utterly confused");
}

TEST_F(ScreenImagesTest, PartRestoreOfTheFirstRowToTheLast) {
  const Snapshot shown = SaveShown(1);
  ChangeEverything();
  const Snapshot changed = TakeSnapshot();
  // The first four numbers are the rectangle in the image, the last two the screen cell for its
  // top left corner.
  WinVRK::PartRestoreScreen(1, 1, 1, 80, 1, 1, 25);
  for (int x = 1; x <= 80; ++x) ExpectPatternCell(x, 25, x, 1);
  Snapshot expected = changed;
  // Built on the changed screen, so this also demands that the cursor stays where ChangeEverything
  // put it, unlike after RestoreScreen.
  std::copy(shown.cells.begin(), shown.cells.begin() + Platform::RowBytes,
            expected.cells.begin() + Platform::CellOffset(1, 25));
  EXPECT_EQ(Difference(TakeSnapshot(), expected), "") << "only row 25 changes, cursor kept";
}

TEST_F(ScreenImagesTest, PartRestorePutsTheRectangleAtItsNewCorner) {
  SaveShown(1);
  ChangeEverything();
  // Every cell moves 15 columns right and 7 rows down, so image cell (10, 4) ends at (25, 11).
  WinVRK::PartRestoreScreen(1, 5, 3, 10, 4, 20, 10);
  for (int dy = 0; dy <= 1; ++dy)
    for (int dx = 0; dx <= 5; ++dx) ExpectPatternCell(20 + dx, 10 + dy, 5 + dx, 3 + dy);
  EXPECT_EQ(Platform::CellChar(19, 10), '.');
  EXPECT_EQ(Platform::CellChar(26, 10), '.');
  EXPECT_EQ(Platform::CellChar(20, 12), '.');
}

TEST_F(ScreenImagesTest, PartRestoreOfAnEmptyRectanglePutsNothingBack) {
  SaveShown(1);
  ChangeEverything();
  const Snapshot changed = TakeSnapshot();
  // Columns 10 to 5 and then rows 9 to 8: reversed corners make an empty rectangle.
  WinVRK::PartRestoreScreen(1, 10, 1, 5, 3, 1, 1);
  WinVRK::PartRestoreScreen(1, 1, 9, 80, 8, 1, 1);
  EXPECT_EQ(Difference(TakeSnapshot(), changed), "");
}

TEST_F(ScreenImagesTest, PartRestoreCopiesOnlyCellsInsideImageAndScreen) {
  SaveShown(1);
  ChangeEverything();
  // Runs of 131 cells continue into the following image rows; the image ends after row 25.
  WinVRK::PartRestoreScreen(1, 70, 20, 200, 30, 1, 1);
  ExpectPatternCell(1, 1, 70, 20);
  ExpectPatternCell(11, 1, 80, 20);
  // Image row 20 gives 11 cells from column 70 to 80, so the twelfth cell of the run is the first
  // of image row 21.
  ExpectPatternCell(12, 1, 1, 21);
  // Screen row 6 takes image row 25, whose 11 cells from column 70 are the last of the image.
  // Column 12 and the rows below therefore keep their dots.
  ExpectPatternCell(11, 6, 80, 25);
  EXPECT_EQ(Platform::CellChar(12, 6), '.');
  for (int row = 7; row <= 25; ++row) EXPECT_EQ(VrkTest::RowText(row), std::string(80, '.'));
  // And runs placed near the end of the screen stop at its last cell.
  WinVRK::PartRestoreScreen(1, 1, 1, 255, 25, 200, 25);
  // Columns 41 to 80 have room for 40 cells, so image row 24 is cut after its column 40, and image
  // row 25 would fall on row 26, off the screen.
  WinVRK::PartRestoreScreen(1, 1, 24, 80, 25, 41, 25);
  ExpectPatternCell(41, 25, 1, 24);
  ExpectPatternCell(80, 25, 40, 24);
}

}  // namespace
