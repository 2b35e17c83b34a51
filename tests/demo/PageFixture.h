// A headless machine for the demo pages: the units started, a busy screen to give back, and
// the screen as it stood at the start of every delay.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <vrk/platform/headless/Headless.h>

#include "HeadlessFixture.h"

namespace DemoTest {

// The headless back end, also keeping the screen seen when each delay begins.
class DelayWatch : public Platform::Headless {
 public:
  std::vector<std::pair<int, VrkTest::Snapshot>> screensAtDelay;
  void Delay(int ms) override;
};

class PageTest : public ::testing::Test {
 protected:
  DelayWatch io;
  void PowerOn(const Platform::MachineConfig& config = {});
  void PowerOnMono() { PowerOn({.adapter = Platform::Adapter::MDA, .videoMode = 7}); }
  void PowerOnPalette(bool mono) { mono ? PowerOnMono() : PowerOn(); }

  // Fills every cell with a different character and attribute and puts a big cursor at
  // (17, 9), so that a page that gives back less than all of it is caught.
  VrkTest::Snapshot DrawBusyScreen();

  // The title page, the main menu over the script and the page picked there, as the program
  // runs them; menu is the screen the main menu left when the page began.
  VrkTest::Outcome RunFromMenu(VrkTest::Snapshot& menu);
};

using VrkTest::ExpectCell;
using VrkTest::ExpectText;

}  // namespace DemoTest
