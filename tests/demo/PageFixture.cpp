/*
 * Gives the page tests a machine switched on with console and units ready, in that order, a screen
 * on which damage shows, and a run from the title page through the main menu into the chosen page.
 * Delays are recorded with the screen they hold, before the delay is passed on.
 */
#include "PageFixture.h"

#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Console.h>
#include <vrk/platform/Screen.h>

#include "Demo.h"

namespace DemoTest {

void DelayWatch::Delay(int ms) {
  screensAtDelay.emplace_back(ms, VrkTest::TakeSnapshot());
  Headless::Delay(ms);
}

void PageTest::PowerOn(const Platform::MachineConfig& config) {
  Platform::PowerOn(config, io);
  Platform::StartConsole();
  Demo::InitUnits();
}

VrkTest::Snapshot PageTest::DrawBusyScreen() {
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) {
      // Character and attribute both follow the cell's index modulo 256, so neighbours differ:
      // column 1 of row 2 has index 80, giving character 80 and attribute 563 - 512 = 51.
      const int i = (y - 1) * 80 + x - 1;
      FastVRK::FastWrite(x, y, static_cast<std::uint8_t>(i * 7 + 3), std::string(1, char(i)));
    }
  }
  WinVRK::PlaceCursor(17, 9);
  WinVRK::BigCursor();
  return VrkTest::TakeSnapshot();
}

VrkTest::Outcome PageTest::RunFromMenu(VrkTest::Snapshot& menu) {
  return VrkTest::Run([&] {
    Demo::TitlePage();
    MenuVRK::DisplayMenu(Demo::MainMenu, false, Demo::Pick, Demo::MenuCode);
    // Taken between the choice and the page, so a test can compare it with what the page gives
    // back.
    menu = VrkTest::TakeSnapshot();
    Demo::RunPick(Demo::Pick);
  });
}

}  // namespace DemoTest
