// Pull-down definitions of any lines, and the menu run over the ones ParseDefinition takes
// with any settings and keys: a definition is either refused through the program's end or
// parsed within the documented limits, and the menu returns a pick it has, giving back the
// screen and the memory it took when PullRestore asks for it.
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/PullVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Heap.h>

#include "FuzzMachine.h"

namespace {

using VrkFuzz::Check;
using VrkFuzz::FuzzInput;

void Settings(FuzzInput& in) {
  using namespace PullVRK;
  if (in.Bool()) return;  // the defaults
  PullBarX = in.Byte() % 2 ? in.Range(1, 10) : in.Byte();
  PullBarY = in.Byte() % 2 ? in.Range(1, 25) : in.Byte();
  PullStyle = in.Byte() % 2 ? in.Range(0, 4) : in.Byte();
  PullScreenNo = in.Byte() % 8 ? in.Range(1, WinVRK::Max_Screens) : in.Byte();
  PullLoFore = in.Byte(), PullBack = in.Byte(), PullHotFore = in.Byte();
  PullHiBack = in.Byte(), PullHiFore = in.Byte(), PullSubHiBack = in.Byte();
  PullBoxFore = in.Byte();
  PullGap = in.Byte() % 2 ? in.Range(0, 6) : in.Byte();
  PullEscAllowed = in.Byte() % 4 != 0;
  PullRestore = in.Bool();
}

void CheckParsed(const PullVRK::ParsedDefinition& p) {
  Check(p.MainCount >= 2 && p.MainCount <= PullVRK::MaxMainPicks,
        "parsed " + std::to_string(p.MainCount) + " main picks");
  for (int m = 1; m <= p.MainCount; ++m) {
    const PullVRK::PullEntry& e = p.Entries[m];
    Check(e.Text.size() < PullVRK::LineLength, "a main pick longer than its line");
    Check(e.SubCount <= PullVRK::MaxSubPicks, "more sub picks than a box holds");
    std::size_t widest = 0;
    for (int s = 1; s <= e.SubCount; ++s) {
      Check(e.Sub[s].size() <= PullVRK::LineLength, "a sub pick longer than its line");
      widest = std::max(widest, e.Sub[s].size());
    }
    Check(e.SubWidth == widest, "SubWidth is not the longest sub pick");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  VrkFuzz::PowerOn<VrkTest::FastUnit | VrkTest::WinUnit | VrkTest::KeyUnit | VrkTest::PullUnit>(in);
  Settings(in);
  std::uint8_t mainPick = in.Byte() % 2 ? in.Range(0, 9) : in.Byte();
  std::uint8_t subPick = in.Byte() % 2 ? in.Range(0, 11) : in.Byte();

  // The definition: lines separated by new lines, ended by a NUL; the keys follow.
  PullVRK::PullDefinition definition;
  definition.fill("");
  std::string text = in.Until('\0');
  for (std::size_t line = 1, from = 0; line <= PullVRK::DefinitionLines && from <= text.size();
       ++line) {
    std::size_t to = std::min(text.find('\n', from), text.size());
    definition[line] = text.substr(from, to - from);
    from = to + 1;
  }

  PullVRK::ParsedDefinition parsed;
  if (VrkFuzz::Run([&] { parsed = PullVRK::ParseDefinition(definition); }) !=
      VrkFuzz::Ending::Returned)
    return 0;  // refused, through the program's end
  CheckParsed(parsed);

  for (int i = 0; i < 2000; ++i)
    FastVRK::FastWrite(i % 80 + 1, i / 80 + 1, static_cast<std::uint8_t>(i * 3),
                       std::string(1, static_cast<char>('a' + i % 26)));
  VrkFuzz::ScriptKeys(in, 200);
  for (int i = 0; i < 3; ++i) VrkFuzz::Io().Key(27).Key(27).Key(13);  // ways out
  VrkFuzz::ScreenState before = VrkFuzz::TakeScreen();
  std::size_t free = Platform::MemAvail();
  if (VrkFuzz::Run([&] { PullVRK::PullMenu(definition, mainPick, subPick); }) !=
      VrkFuzz::Ending::Returned)
    return 0;

  Check(mainPick <= parsed.MainCount, "main pick " + std::to_string(mainPick) + " chosen");
  if (mainPick != 0) {
    int subs = parsed.Entries[mainPick].SubCount;
    Check(subs == 0 ? subPick == 0 : subPick >= 1 && subPick <= subs,
          "sub pick " + std::to_string(subPick) + " chosen of " + std::to_string(subs));
  }
  Check(Platform::MemAvail() == free, "PullMenu kept memory");
  if (PullVRK::PullRestore) {
    VrkFuzz::ScreenState after = VrkFuzz::TakeScreen();
    Check(after.cells == before.cells,
          "PullMenu with PullRestore changed the screen: " + VrkFuzz::Describe(before, after));
  }
  return 0;
}
