// A headless machine with the units a menu needs, and helpers to script keys and to read the
// highlighted pick back from the screen.
#pragma once

#include <initializer_list>
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/MenuVRK.h>
#include <vrk/WinVRK.h>

#include "Demo.h"
#include "HeadlessFixture.h"

namespace MenuTest {

class MenuMachine : public VrkTest::MachineTest {
 protected:
  void SetUp() override { PowerOn<VrkTest::FastUnit | VrkTest::WinUnit | VrkTest::KeyUnit>(); }

  // Adds one key code to the script the way a user makes it: extended keys as 0 and a scan
  // code, mouse codes as pointer movement or a click.
  void Press(unsigned char code) {
    switch (code) {
      case KeyVRK::MouseUp:
        io.MouseBy(0, -1);
        break;
      case KeyVRK::MouseDown:
        io.MouseBy(0, 3);
        break;
      case KeyVRK::MouseLeft:
        io.MouseBy(-3, 0);
        break;
      case KeyVRK::MouseRight:
        io.MouseBy(4, 0);
        break;  // HorizSensitivity 2 + 2 columns
      case KeyVRK::LeftButton:
        io.Click(true);
        break;
      case KeyVRK::RightButton:
        io.Click(false);
        break;
      default:
        VrkTest::PressCode(io, code);
    }
  }
  void Press(std::initializer_list<unsigned char> codes) {
    for (unsigned char c : codes) Press(c);
  }

  // Runs DisplayMenu over the script; pick is the caller's variable.
  VrkTest::Outcome Show(const MenuVRK::MenuRecord& menu, bool remove, int& pick, int& code) {
    return VrkTest::Run([&] { MenuVRK::DisplayMenu(menu, remove, pick, code); });
  }
};

// A menu of count picks "PickA", "PickB" ... without prefixes or headings, in a single-line
// frame at column 10, row 5 with a gap of 1, so that pick p's pointer mark is at column
// 12 + 6 * column index, row 6 + row index.
inline MenuVRK::MenuRecord PlainMenu(int count, int perLine) {
  MenuVRK::MenuRecord m;
  for (int i = 1; i <= count && i <= MenuVRK::MaxPicks; ++i)
    m.PickText[i] = "Pick" + std::string(1, static_cast<char>('A' + i - 1));
  m.TotalPicks = count;
  m.PicksPerLine = static_cast<std::uint8_t>(perLine);
  m.PrefixStyle = MenuVRK::NoPrefix;
  m.TopX = 10;
  m.TopY = 5;
  m.BoxType = 1;
  m.Gap = 1;
  m.EscAllowed = false;
  return m;
}

// The record of the demo's main menu, as the demo fills it in: its layout is known to the cell.
// Its palette is the one the screen calls for, the colour one on the fixture's machine.
inline MenuVRK::MenuRecord MainMenuRecord() {
  Demo::MainMenu = {};
  Demo::InitMainMenu();
  return Demo::MainMenu;
}

}  // namespace MenuTest
