// The video BIOS answers as the configured adapter; the status port never stalls a poll.
#include <vrk/platform/Video.h>

#include "HeadlessFixture.h"

namespace {

using Platform::Adapter;
using Platform::Registers;

// Loads the registers, calls the video BIOS and returns what it left in them. Since a query
// without an answer changes nothing, a caller can pass marker values and see whether they survive.
Registers Call(std::uint8_t ah, std::uint8_t al, std::uint8_t bl = 0, std::uint8_t bh = 0,
               std::uint16_t cx = 0) {
  Registers r;
  r.AH = ah, r.AL = al, r.BL = bl, r.BH = bh;
  r.SetCX(cx);
  Platform::VideoBios(r);
  return r;
}

// One adapter in one starting mode, with the queries it is expected to answer.
struct AdapterCase {
  Adapter adapter;
  std::uint8_t mode;
  bool vgaAnswers, mcgaAnswers, egaAnswers;
  std::uint8_t egaDisplay;  // BH of the EGA query when it answers
};

class VideoBiosTest : public VrkTest::MachineTest,
                      public ::testing::WithParamInterface<AdapterCase> {};

TEST_P(VideoBiosTest, QueriesAnswerOnlyOnTheirAdapters) {
  const AdapterCase& c = GetParam();
  PowerOn({.adapter = c.adapter, .videoMode = c.mode});
  EXPECT_EQ(Call(0x0F, 0).AL, c.mode);
  // An adapter that knows the query echoes the function number in AL; AL goes in as 0, so it stays
  // 0 otherwise.
  EXPECT_EQ(Call(0x1C, 0, 0, 0, 0xFFFF).AL == 0x1C, c.vgaAnswers);
  EXPECT_EQ(Call(0x12, 0, 0x32).AL == 0x12, c.mcgaAnswers);
  // BH and CX go in with all bits set, so an adapter that does not answer is seen by CX still
  // being 0xFFFF and BH still 0xFF.
  Registers ega = Call(0x12, 0, 0x10, 0xFF, 0xFFFF);
  EXPECT_EQ(ega.CX() != 0xFFFF, c.egaAnswers);
  if (c.egaAnswers)
    EXPECT_EQ(ega.BH, c.egaDisplay);
  else
    EXPECT_EQ(ega.BH, 0xFF);
}

// The EGA and VGA rows differ on purpose: a colour EGA reports display 0 even in mode 7, while the
// VGA reports 0 in mode 3 and 1 in mode 7.
INSTANTIATE_TEST_SUITE_P(Adapters, VideoBiosTest,
                         ::testing::Values(AdapterCase{Adapter::MDA, 7, false, false, false, 0},
                                           AdapterCase{Adapter::CGA, 3, false, false, false, 0},
                                           AdapterCase{Adapter::EGAColor, 3, false, false, true, 0},
                                           AdapterCase{Adapter::EGAColor, 7, false, false, true, 0},
                                           AdapterCase{Adapter::EGAMono, 7, false, false, true, 1},
                                           AdapterCase{Adapter::MCGA, 3, false, true, false, 0},
                                           AdapterCase{Adapter::VGA, 3, true, true, true, 0},
                                           AdapterCase{Adapter::VGA, 7, true, true, true, 1}));

class CursorBiosTest : public VrkTest::MachineTest {};

TEST_F(CursorBiosTest, PlaceReadAndShape) {
  PowerOn();
  Registers r;
  // The BIOS counts rows and columns from 0 and Cursor() from 1, so row 9, column 19 is seen there
  // as row 10, column 20.
  r.AH = 0x02, r.DH = 9, r.DL = 19;
  Platform::VideoBios(r);
  // Clears what the first call left, so the shape call carries only its own values.
  r = {};
  r.AH = 0x01, r.CH = 5, r.CL = 7;
  Platform::VideoBios(r);
  Registers read = Call(0x03, 0);
  EXPECT_EQ(read.DH, 9);
  EXPECT_EQ(read.DL, 19);
  EXPECT_EQ(read.CH, 5);
  EXPECT_EQ(read.CL, 7);
  EXPECT_EQ(Platform::Cursor().column, 20);
  EXPECT_EQ(Platform::Cursor().row, 10);
  EXPECT_EQ(Platform::Cursor().shape(), Platform::CursorState::Big);
}

TEST_F(CursorBiosTest, ShapesSeenByTheBackEnds) {
  PowerOn();
  EXPECT_EQ(Platform::Cursor().shape(), Platform::CursorState::Normal);  // 6-7 at power-on
  Registers r;
  r.AH = 0x01, r.CH = 14, r.CL = 0;
  Platform::VideoBios(r);
  EXPECT_EQ(Platform::Cursor().shape(), Platform::CursorState::Hidden);
}

TEST_F(CursorBiosTest, ModeSetClearsTheScreenAndHomesTheCursor) {
  PowerOn({.adapter = Adapter::VGA, .videoMode = 7});
  Platform::VideoMemory()[0] = 'X';
  Call(0x00, 3);
  EXPECT_EQ(Call(0x0F, 0).AL, 3);
  EXPECT_EQ(Platform::VideoMemory()[0], ' ');
  EXPECT_EQ(Platform::Cursor().top, 6);
}

TEST_F(CursorBiosTest, StatusPortShowsBothRetracesAndKeepsChanging) {
  PowerOn();
  bool horizontal = false, vertical = false, display = false;
  // The bounded loop makes a port that never changes fail the test instead of hanging it.
  for (int i = 0; i < 2000; ++i) {
    std::uint8_t s = Platform::InPort(Platform::DisplayStatusPort);
    display |= (s & 1) == 0;
    // Bit 0 is set in either retrace and bit 3 only in the vertical one, so bit 0 without bit 3
    // means a horizontal retrace.
    horizontal |= (s & 9) == 1;
    vertical |= (s & 8) != 0;
  }
  EXPECT_TRUE(display && horizontal && vertical);
}

TEST_F(CursorBiosTest, AccessesAreRecordedWithRetraceAndInterruptState) {
  PowerOn();
  Platform::RecordVideoAccesses(true);
  Platform::DisableInterrupts();
  // Waits for a retrace to begin, so that the first store falls inside it.
  while (!(Platform::InPort(Platform::DisplayStatusPort) & 1)) {
  }
  Platform::VideoStoreWord(0, 0x1E41);
  Platform::VideoStoreWord(2, 0x1E42);  // no wait of its own: outside a retrace
  Platform::EnableInterrupts();
  const auto& log = Platform::RecordedVideoAccesses();
  // Two stores between switching interrupts off and on make four entries, in the order they
  // happened.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].kind, Platform::VideoAccess::InterruptsOff);
  EXPECT_TRUE(log[1].inRetrace && log[1].interruptsOff);
  EXPECT_FALSE(log[2].inRetrace);
  EXPECT_EQ(log[3].kind, Platform::VideoAccess::InterruptsOn);
  // The low byte of the word goes first: the character 0x41, then the attribute 0x1E.
  EXPECT_EQ(Platform::VideoMemory()[0], 0x41);
  EXPECT_EQ(Platform::VideoMemory()[1], 0x1E);
}

TEST_F(CursorBiosTest, StoresOutsideVideoMemoryAreDropped) {
  PowerOn();
  // The screen takes 80 * 25 * 2 = 4000 bytes, so 4000 is the first offset past its end and -2
  // lies before its start.
  Platform::VideoStoreWord(4000, 0x4141);
  Platform::VideoStoreByte(-2, 0x41);
  EXPECT_EQ(Platform::VideoLoadWord(4000), 0);
  // The last cell still holds its blank, a space (0x20) with attribute 0x07.
  EXPECT_EQ(Platform::VideoLoadWord(3998), 0x0720);
}

}  // namespace
