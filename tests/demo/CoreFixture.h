// The demo run headless from power-on, with the screens of the title page and the main menu
// as they should look.
#pragma once

#include <cstdint>
#include <string>

#include <vrk/platform/Screen.h>
#include <vrk/platform/Video.h>

#include "Demo.h"
#include "Glyphs.h"
#include "HeadlessFixture.h"
#include "MainMenuScreen.h"

namespace DemoCore {

class DemoRun : public VrkTest::MachineTest {
 protected:
  void Start(bool mono) {
    if (mono)
      PowerOnMono();
    else
      PowerOn();
  }
  VrkTest::Outcome RunDemo() {
    return VrkTest::Run([] { Demo::RunDemo(); });
  }
};

using VrkTest::Expected;

// Blanks in attribute 7 everywhere: what a console clear leaves at start-up.
inline Expected BlankScreen() {
  Expected e{VrkTest::TakeSnapshot()};
  e.Fill(1, 1, 80, 25, ' ', 0x07);
  return e;
}

// The backdrop the title page leaves: light shade on rows 1 to 24, the status line on row 25.
inline void Backdrop(Expected& e) {
  e.Fill(1, 1, 80, 25, ' ', 0x07);
  e.Fill(1, 1, 80, 24, VrkTest::Glyph::LightShade, 0x0F);
  e.Text(24, 25, "Didezavuzo Trevask Toolkit v4.0 ", 0x07);
}

using VrkTest::ColourMenu;
using VrkTest::MainMenuScreen;
using VrkTest::MonoMenu;

}  // namespace DemoCore
