// The cursor: place, read and shapes in both palettes.
#include <climits>

#include <vrk/platform/Video.h>

#include "WinFixture.h"

namespace {

// Drives the cursor through WinVRK and checks the result in the platform's cursor state or through
// ReadCursor. The position tests cover one-based coordinates and their reduction to a byte, and
// the size test the reduction of scan lines to four bits. The shape tests restart the machine for
// each configuration, because the expected lines depend on whether the palette is monochrome.
class CursorTest : public VrkTest::WinTest {};

TEST_F(CursorTest, PlaceAndReadAreOneBased) {
  WinVRK::PlaceCursor(10, 5);
  EXPECT_EQ(Platform::Cursor().column, 10);
  EXPECT_EQ(Platform::Cursor().row, 5);
  std::uint8_t x, y, top, bottom;
  WinVRK::SetCursorSize(3, 4);
  WinVRK::ReadCursor(x, y, top, bottom);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 5);
  EXPECT_EQ(top, 3);
  EXPECT_EQ(bottom, 4);
  WinVRK::PlaceCursor(80, 25);
  WinVRK::ReadCursor(x, y, top, bottom);
  EXPECT_EQ(x, 80);
  EXPECT_EQ(y, 25);
}

TEST_F(CursorTest, PlaceTakesItsCoordinatesThroughTheirLowByte) {
  WinVRK::PlaceCursor(INT_MIN, -300);  // low bytes 0 and 212
  Platform::CursorState far = Platform::Cursor();
  // -300 + 512 = 212, so both calls must end at the same place, wherever the platform puts such a
  // position.
  WinVRK::PlaceCursor(0, 212);
  EXPECT_EQ(Platform::Cursor().column, far.column);
  EXPECT_EQ(Platform::Cursor().row, far.row);
}

TEST_F(CursorTest, ReadCursorGivesTheLowFourBitsOfTheScanLines) {
  // Only the low hexadecimal digit comes back: 0x26 reads as 6 and 0x17 as 7.
  WinVRK::SetCursorSize(0x26, 0x17);
  std::uint8_t x, y, top, bottom;
  WinVRK::ReadCursor(x, y, top, bottom);
  EXPECT_EQ(top, 6);
  EXPECT_EQ(bottom, 7);
}

// One expected result: the palette to start in, the call to make, and the scan lines and shape it
// must leave.
struct Shape {
  bool mono;
  void (*set)();
  const char* name;
  std::uint8_t top, bottom;
  Platform::CursorState::Shape shape;
};

const Shape shapes[] = {
    {true, WinVRK::BigCursor, "BigCursor", 9, 14, Platform::CursorState::Big},
    {true, WinVRK::NormalCursor, "NormalCursor", 13, 14, Platform::CursorState::Normal},
    {true, WinVRK::HideCursor, "HideCursor", 14, 0, Platform::CursorState::Hidden},
    {false, WinVRK::BigCursor, "BigCursor", 5, 7, Platform::CursorState::Big},
    {false, WinVRK::NormalCursor, "NormalCursor", 6, 7, Platform::CursorState::Normal},
    {false, WinVRK::HideCursor, "HideCursor", 14, 0, Platform::CursorState::Hidden},
};

TEST_F(CursorTest, ShapesInBothPalettes) {
  for (const Shape& s : shapes) {
    SCOPED_TRACE(std::string(s.name) + (s.mono ? " monochrome" : " colour"));
    if (s.mono)
      Start({.adapter = Platform::Adapter::MDA, .videoMode = 7});
    else
      Start({});
    // Stops the test if the start did not give the intended palette, since the expected lines
    // would then belong to the other one.
    ASSERT_EQ(FastVRK::IsMonochrome(), s.mono);
    s.set();
    EXPECT_EQ(Platform::Cursor().top, s.top);
    EXPECT_EQ(Platform::Cursor().bottom, s.bottom);
    EXPECT_EQ(Platform::Cursor().shape(), s.shape);
  }
}

TEST_F(CursorTest, HideCursorIsTheSameOnEveryAdapter) {
  using Platform::Adapter;
  // Both colour and mode 7 configurations are listed, so the pair 14 and 0 must not vary with the
  // palette as the other shapes do.
  const Platform::MachineConfig configs[] = {{.adapter = Adapter::CGA},
                                             {.adapter = Adapter::EGAColor},
                                             {.adapter = Adapter::EGAMono, .videoMode = 7},
                                             {.adapter = Adapter::MCGA},
                                             {.adapter = Adapter::VGA, .videoMode = 7}};
  for (const auto& config : configs) {
    Start(config);
    WinVRK::HideCursor();
    EXPECT_EQ(Platform::Cursor().top, 14);
    EXPECT_EQ(Platform::Cursor().bottom, 0);
  }
}

}  // namespace
