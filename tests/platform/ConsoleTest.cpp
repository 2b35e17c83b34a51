// The console run time: text output with control characters and scrolling, colours, keys.
#include <vrk/platform/Console.h>
#include <vrk/platform/Keyboard.h>
#include <vrk/platform/Video.h>

#include "HeadlessFixture.h"

namespace {

using VrkTest::RowText;

class ConsoleTest : public VrkTest::MachineTest {
 protected:
  void SetUp() override { PowerOn(); }
};

TEST_F(ConsoleTest, WritesAtTheCursorInTheTextColour) {
  Platform::GotoXY(5, 3);
  Platform::TextColor(14);
  Platform::Write("Hi");
  EXPECT_EQ(RowText(3, 5, 2), "Hi");
  // The high half of the attribute holds the background, so a plain 14 also shows that the
  // background stayed 0.
  EXPECT_EQ(Platform::CellAttr(5, 3), 14);
  EXPECT_EQ(Platform::WhereX(), 7);
  EXPECT_EQ(Platform::WhereY(), 3);
}

TEST_F(ConsoleTest, ControlCharactersActAsOnAPcConsole) {
  Platform::GotoXY(1, 1);
  // The backspace steps back onto c and X replaces it, giving "abX"; the carriage return lets Y
  // replace a, and the line feed then drops from column 2 of row 1 to column 2 of row 2, where Z
  // lands.
  Platform::Write("abc\bX\rY\nZ");
  EXPECT_EQ(RowText(1, 1, 3), "YbX");
  EXPECT_EQ(RowText(2, 1, 1), " ");  // LF keeps the column
  EXPECT_EQ(RowText(2, 2, 1), "Z");
  Platform::Write("\a");
  ASSERT_EQ(io.Log().size(), 2u);
  EXPECT_EQ(io.Log()[0].kind, Platform::LogEntry::Tone);
  EXPECT_EQ(io.Log()[1].kind, Platform::LogEntry::NoTone);
}

TEST_F(ConsoleTest, LongLinesWrapAndTheBottomRowScrolls) {
  Platform::GotoXY(79, 25);
  Platform::VideoMemory()[0] = 'T';  // row 1 scrolls away
  // Here a and b fill columns 79 and 80 of the last row; c needs another row, so the screen moves
  // up by one and "ab" is found in row 24.
  Platform::Write("abc");
  EXPECT_EQ(RowText(24, 79, 2), "ab");
  EXPECT_EQ(RowText(25, 1, 1), "c");
  EXPECT_NE(Platform::VideoMemory()[0], 'T');
  Platform::WriteLn();
  EXPECT_EQ(RowText(23, 79, 2), "ab");
  EXPECT_EQ(Platform::WhereY(), 25);
  EXPECT_EQ(Platform::WhereX(), 1);
}

TEST_F(ConsoleTest, ClearScreenUsesTheColourAndHomesTheCursor) {
  Platform::TextBackground(1);
  Platform::TextColor(15 + 128);
  // Background 1 gives 0x10, colour 15 gives 0x0F and the 128 is the blink bit 0x80: together
  // 0x9F.
  EXPECT_EQ(Platform::TextAttr(), 0x9F);
  Platform::GotoXY(10, 10);
  Platform::ClrScr();
  EXPECT_EQ(Platform::CellAttr(80, 25), 0x9F);
  EXPECT_EQ(Platform::WhereX(), 1);
  EXPECT_EQ(Platform::WhereY(), 1);
}

TEST_F(ConsoleTest, PlacesOffTheScreenAreIgnored) {
  Platform::GotoXY(4, 4);
  // Column 81 and row 0 each lie one step outside the screen. The whole call is dropped, not
  // clamped, so the valid half of the pair is not taken either.
  Platform::GotoXY(81, 2);
  Platform::GotoXY(3, 0);
  EXPECT_EQ(Platform::WhereX(), 4);
  EXPECT_EQ(Platform::WhereY(), 4);
}

TEST_F(ConsoleTest, StartUpTakesTheColourUnderTheCursorWithoutBlink) {
  // Byte 1 is the attribute of the top left cell; dropping the blink bit turns 0x9E into 0x1E.
  Platform::VideoMemory()[1] = 0x9E;
  Platform::StartConsole();
  EXPECT_EQ(Platform::TextAttr(), 0x1E);
}

TEST_F(ConsoleTest, StartUpSetsModeThreeOnlyOutsideTheTextModes) {
  // Mode 13 is a graphics mode and is replaced by 3, while the text modes 7, 1 and 3 stay as they
  // were.
  for (auto [start, expected] : {std::pair{13, 3}, {7, 7}, {1, 1}, {3, 3}}) {
    PowerOn({.videoMode = static_cast<std::uint8_t>(start)});
    Platform::Registers r;
    r.AH = 0x0F;
    Platform::VideoBios(r);
    EXPECT_EQ(r.AL, expected) << "start mode " << start;
  }
}

TEST_F(ConsoleTest, ExtendedKeysComeAsZeroThenScanCode) {
  io.Scan(59).Key('a');
  EXPECT_EQ(Platform::ReadKey(), 0);
  EXPECT_EQ(Platform::ReadKey(), 59);
  EXPECT_TRUE(Platform::KeyPressed());
  EXPECT_TRUE(Platform::KeyPressed());  // the test does not consume the key
  EXPECT_EQ(Platform::ReadKey(), 'a');
  EXPECT_THROW(Platform::ReadKey(), Platform::InputExhausted);
}

TEST_F(ConsoleTest, HaltShowsTheLastFrameAndEndsWithTheCode) {
  int presents = io.Presents();
  try {
    // Halt leaves by an exception, so the line after it is reached only if it wrongly returns.
    Platform::Halt(3);
    FAIL();
  } catch (const Platform::ProgramEnd& end) {
    EXPECT_EQ(end.code, 3);
  }
  EXPECT_GT(io.Presents(), presents);
}

TEST_F(ConsoleTest, ExitLinesAreWhatWasWrittenSinceTheLastClearOrKey) {
  Platform::WriteLn("old");
  Platform::ClrScr();
  // The empty line written first after the clear does not appear in the exit lines.
  Platform::WriteLn();
  Platform::WriteLn("Fatal Error (WinVRK No. 2) -- Screen not previously saved, cannot Restore.");
  Platform::KeepOnExit("kept");
  EXPECT_EQ(
      Platform::ExitLines(),
      (std::vector<std::string>{
          "Fatal Error (WinVRK No. 2) -- Screen not previously saved, cannot Restore.", "kept"}));
  io.Key('x');
  Platform::Write("gone");
  // Reading a key forgets "gone" but not the line given to KeepOnExit, which comes last in both
  // lists.
  Platform::ReadKey();
  Platform::Write("Didezavuzo");
  EXPECT_EQ(Platform::ExitLines(), (std::vector<std::string>{"Didezavuzo", "kept"}));
}

}  // namespace
