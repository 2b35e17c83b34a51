// The window stack: what a window saves and puts back, its limits and its memory.
#include <vrk/platform/Heap.h>
#include <vrk/platform/Video.h>

#include "WinFixture.h"

namespace {

using VrkTest::Difference;
using VrkTest::Snapshot;
using VrkTest::TakeSnapshot;

// Opens and removes windows over a patterned screen and compares snapshots taken before and after,
// so that a cell or cursor setting not put back shows up as a difference. Windows are a stack:
// RemoveWindow takes off the newest, and tests with several windows remove as many as they opened.
// The memory tests shrink the heap around what is already in use, to reach the failures and the
// exact fit.
class WindowsTest : public VrkTest::WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    PaintPattern();
    // A known cursor place and shape, since the snapshots compare the cursor as well as the cells.
    WinVRK::PlaceCursor(5, 5);
    WinVRK::NormalCursor();
  }
};

TEST_F(WindowsTest, MakeWindowDrawsAFilledBoxAndRemoveWindowPutsAllBack) {
  const Snapshot before = TakeSnapshot();
  WinVRK::MakeWindow(10, 5, 30, 12, 15, 1, 2);
  EXPECT_EQ(WinVRK::WindowCount, 1);
  // Code page 437 characters 201 and 188 are the upper left and lower right corners of a double
  // frame.
  EXPECT_EQ(Platform::CellChar(10, 5), 201);
  EXPECT_EQ(Platform::CellChar(30, 12), 188);
  EXPECT_EQ(Platform::CellChar(20, 8), ' ');
  EXPECT_EQ(Platform::CellAttr(20, 8), 0x1F);
  EXPECT_EQ(Platform::CellChar(31, 12), 'A' + 11) << "nothing beyond the frame";
  WinVRK::RemoveWindow();
  EXPECT_EQ(WinVRK::WindowCount, 0);
  EXPECT_EQ(Difference(TakeSnapshot(), before), "");
}

TEST_F(WindowsTest, OverlappingWindowsComeOffInReverseOrder) {
  const Snapshot original = TakeSnapshot();
  WinVRK::MakeWindow(5, 3, 40, 15, 15, 1, 1);
  WinVRK::PlaceCursor(20, 10);
  WinVRK::BigCursor();
  const Snapshot withFirst = TakeSnapshot();
  // Overlaps the first window in columns 30 to 40 and rows 10 to 15, so what it saves there is the
  // first window's contents, not the pattern.
  WinVRK::MakeWindow(30, 10, 70, 20, 0, 7, 2);
  WinVRK::HideCursor();
  WinVRK::PlaceCursor(1, 25);
  WinVRK::RemoveWindow();
  EXPECT_EQ(Difference(TakeSnapshot(), withFirst), "") << "screen and moved cursor";
  WinVRK::RemoveWindow();
  EXPECT_EQ(Difference(TakeSnapshot(), original), "");
}

TEST_F(WindowsTest, RemoveWindowWithNoWindowChangesNothing) {
  const Snapshot before = TakeSnapshot();
  WinVRK::RemoveWindow();
  WinVRK::MakeWindow(2, 2, 9, 9, 7, 0, 1);
  WinVRK::RemoveWindow();
  // One removal more than there are windows: the count must stay at 0 and not go negative.
  WinVRK::RemoveWindow();
  EXPECT_EQ(WinVRK::WindowCount, 0);
  EXPECT_EQ(Difference(TakeSnapshot(), before), "");
}

TEST_F(WindowsTest, TenWindowsOpenAndTheEleventhIsFatal) {
  const Snapshot before = TakeSnapshot();
  for (int k = 1; k <= WinVRK::Max_Windows; ++k) WinVRK::MakeWindow(k, k, k + 20, k + 5, 7, 0, 1);
  EXPECT_EQ(WinVRK::WindowCount, 10);
  for (int k = 1; k <= WinVRK::Max_Windows; ++k) WinVRK::RemoveWindow();
  EXPECT_EQ(Difference(TakeSnapshot(), before), "");
  for (int k = 1; k <= WinVRK::Max_Windows; ++k) WinVRK::MakeWindow(1, 1, 5, 5, 7, 0, 1);
  // The ten windows of the loop above are still open here, so this one is the eleventh.
  ExpectFatal([] { WinVRK::MakeWindow(1, 1, 5, 5, 7, 0, 1); }, "4) -- Max_Windows exceeded.");
}

TEST_F(WindowsTest, FullScreenWindowSavesTheWholeScreen) {
  const Snapshot before = TakeSnapshot();
  const std::size_t start = Platform::MemAvail();
  WinVRK::MakeWindow(1, 1, 80, 25, 14, 1, 1);
  // The cells alone take 80 * 25 * 2 = 4000 bytes; the window's record comes on top, hence "at
  // least".
  EXPECT_GE(start - Platform::MemAvail(), 4000u);
  EXPECT_EQ(Platform::CellChar(80, 25), 217);
  WinVRK::RemoveWindow();
  EXPECT_EQ(Difference(TakeSnapshot(), before), "");
  EXPECT_EQ(Platform::MemAvail(), start) << "record and buffer given back";
}

TEST_F(WindowsTest, ReversedCornersDrawAndSaveTheSameRectangle) {
  const Snapshot before = TakeSnapshot();
  WinVRK::MakeWindow(10, 5, 30, 12, 15, 1, 2);
  const Snapshot inOrder = TakeSnapshot();
  WinVRK::RemoveWindow();
  // First both corners are swapped, then only the left and right columns; both must give the frame
  // drawn in order.
  WinVRK::MakeWindow(30, 12, 10, 5, 15, 1, 2);
  EXPECT_EQ(Difference(TakeSnapshot(), inOrder), "");
  WinVRK::RemoveWindow();
  WinVRK::MakeWindow(30, 5, 10, 12, 15, 1, 2);
  EXPECT_EQ(Difference(TakeSnapshot(), inOrder), "");
  WinVRK::RemoveWindow();
  EXPECT_EQ(Difference(TakeSnapshot(), before), "");
}

TEST_F(WindowsTest, WindowsReachingOffTheScreenPutBackWhatTheyCovered) {
  const Snapshot before = TakeSnapshot();
  // Runs past column 80 and row 25, while the next window starts before column 1 and row 1; only
  // the part on the screen can be compared.
  WinVRK::MakeWindow(70, 20, 90, 30, 15, 1, 1);
  WinVRK::MakeWindow(0, 0, 5, 5, 15, 1, 2);
  WinVRK::RemoveWindow();
  WinVRK::RemoveWindow();
  EXPECT_EQ(Difference(TakeSnapshot(), before), "");
}

TEST_F(WindowsTest, NoMemoryForTheSavedAreaIsFatalErrorFive) {
  const std::size_t bytes = 21 * 8 * Platform::CellBytes;  // MakeWindow(10, 5, 30, 12)
  // Total less available is what is in use, so the new size leaves free just the bytes of the
  // saved cells and nothing for the record beside them.
  Platform::SetHeapSize(Platform::Config().heapBytes - Platform::MemAvail() + bytes);
  ExpectFatal([] { WinVRK::MakeWindow(10, 5, 30, 12, 15, 1, 2); },
              "5) -- Insufficient memory to create window.");
}

TEST_F(WindowsTest, NoMemoryForTheRecordIsFatalErrorFive) {
  // Leaves no free byte, so even a window of one cell must fail.
  Platform::SetHeapSize(Platform::Config().heapBytes - Platform::MemAvail());
  ExpectFatal([] { WinVRK::MakeWindow(1, 1, 1, 1, 15, 1, 2); },
              "5) -- Insufficient memory to create window.");
}

TEST_F(WindowsTest, AWindowThatFitsTheShrunkenHeapOpens) {
  const std::size_t used = Platform::Config().heapBytes - Platform::MemAvail();
  WinVRK::MakeWindow(10, 5, 30, 12, 15, 1, 2);
  // Measured while the window is open: the growth in use is the full price of one window, record
  // and saved cells together.
  const std::size_t cost = Platform::Config().heapBytes - Platform::MemAvail() - used;
  WinVRK::RemoveWindow();
  Platform::SetHeapSize(used + cost);
  WinVRK::MakeWindow(10, 5, 30, 12, 15, 1, 2);
  // Zero proves that the heap was an exact fit: one byte less would not have held the window.
  EXPECT_EQ(Platform::MemAvail(), 0u);
  EXPECT_EQ(WinVRK::WindowCount, 1);
}

}  // namespace
