// Boxed menus from any record, drawn and driven by any keys: ValidateMenu lays every record
// out on the screen, DisplayMenu returns a pick of the menu or an escape, and with Remove true
// it gives back the screen, the cursor and the memory it took.
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/MenuVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Heap.h>

#include "FuzzMachine.h"

namespace {

using VrkFuzz::Check;
using VrkFuzz::FuzzInput;

MenuVRK::MenuRecord Record(FuzzInput& in) {
  MenuVRK::MenuRecord m;
  m.Heading1 = in.Bool() ? in.Text(100) : "";
  m.Heading2 = in.Bool() ? in.Text(100) : "";
  m.TotalPicks = in.Byte() % 4 == 0 ? in.Coordinate() : in.Range(0, 32);
  for (int i = 1; i <= MenuVRK::MaxPicks; ++i)
    if (i <= m.TotalPicks || in.Byte() % 8 == 0) m.PickText[i] = in.Text(in.Bool() ? 12 : 270);
  m.PicksPerLine = in.Byte() % 2 ? in.Range(0, 6) : in.Byte();
  m.PrefixStyle = in.Range(0, 5);
  m.TopX = in.Byte() % 2 ? 0 : in.Byte();
  m.TopY = in.Byte() % 2 ? 0 : in.Byte();
  m.BoxType = in.Byte() % 4 ? in.Range(0, 10) : in.Byte();
  m.HiFore = in.Byte(), m.HiBack = in.Byte(), m.LoFore = in.Byte(), m.LoBack = in.Byte();
  m.BoxFore = in.Byte();
  m.Gap = in.Byte() % 2 ? in.Range(0, 4) : in.Byte();
  m.EscAllowed = in.Byte() % 4 != 0;
  return m;
}

void CheckLayout(const MenuVRK::MenuRecord& record) {
  MenuVRK::MenuRecord m = record;
  MenuVRK::MenuLayout l = MenuVRK::ValidateMenu(m);
  std::string at = " (TopX " + std::to_string(m.TopX) + ", TopY " + std::to_string(m.TopY) +
                   ", X2 " + std::to_string(l.X2) + ", Y2 " + std::to_string(l.Y2) + ")";
  Check(m.TotalPicks >= 0 && m.TotalPicks <= MenuVRK::MaxPicks, "TotalPicks left out of range");
  // An empty menu without a box is 0 rows high: it ends on the row above its top.
  Check(m.TopX >= 1 && m.TopY >= 1 && l.X2 <= 80 && l.Y2 <= 25 && m.TopX <= l.X2 &&
            m.TopY <= l.Y2 + 1,
        "the box was laid out off the screen" + at);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  VrkFuzz::PowerOn<VrkTest::FastUnit | VrkTest::WinUnit | VrkTest::KeyUnit>(in);
  MenuVRK::MenuRecord record = Record(in);
  CheckLayout(record);
  bool remove = in.Bool();
  int pick = in.Bool() ? in.Range(0, 31) : in.Coordinate();

  // A screen worth giving back: a pattern in every cell, the cursor somewhere.
  for (int i = 0; i < 2000; ++i)
    FastVRK::FastWrite(i % 80 + 1, i / 80 + 1, static_cast<std::uint8_t>(i * 7),
                       std::string(1, static_cast<char>('A' + i % 26)));
  WinVRK::PlaceCursor(in.Range(1, 80), in.Range(1, 25));
  VrkFuzz::ScriptKeys(in, 200);
  for (int i = 0; i < 3; ++i) VrkFuzz::Io().Key(27).Key(13);  // ways out of any menu

  VrkFuzz::ScreenState before = VrkFuzz::TakeScreen();
  std::size_t free = Platform::MemAvail();
  int code = -1;
  VrkFuzz::Ending end = VrkFuzz::Run([&] { MenuVRK::DisplayMenu(record, remove, pick, code); });
  if (end != VrkFuzz::Ending::Returned) return 0;

  Check(code == 0 || code == 1, "DisplayMenu returned code " + std::to_string(code));
  MenuVRK::MenuRecord validated = record;
  MenuVRK::ValidateMenu(validated);
  if (code == 0)
    Check(pick >= 1 && pick <= validated.TotalPicks,
          "the pick chosen, " + std::to_string(pick) + ", is not on the menu");
  if (remove) {
    VrkFuzz::ScreenState after = VrkFuzz::TakeScreen();
    Check(after == before,
          "DisplayMenu with Remove true changed the screen: " + VrkFuzz::Describe(before, after));
  }
  Check(Platform::MemAvail() == free, "DisplayMenu kept memory");
  return 0;
}
