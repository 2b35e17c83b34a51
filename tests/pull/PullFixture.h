// A headless machine with the units a pull-down menu needs, and helpers to drive one.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <vrk/PullVRK.h>

#include "HeadlessFixture.h"

namespace PullTest {

// A definition from its lines, line 1 first; the rest stay empty.
PullVRK::PullDefinition Definition(std::initializer_list<std::string> lines);

// The menu bar of the worked example: File (8 sub picks of 12 characters), Edit and Run
// (none), Compile (9 of 13) and Options (6 of 12).
PullVRK::PullDefinition EnvironmentMenu();

struct Result {
  VrkTest::Outcome outcome;
  std::uint8_t main = 0, sub = 0;
};

class PullMenuTest : public VrkTest::MachineTest {
 protected:
  void SetUp() override;
  void PowerOnWith(const Platform::MachineConfig& config);

  // Scripts key codes as GetKey returns them (VrkTest::PressCode).
  void Keys(std::initializer_list<unsigned char> codes);
  Result Pull(const PullVRK::PullDefinition& definition, std::uint8_t main, std::uint8_t sub);
  // Rows 1 to 25 filled with character 250 in attribute 0x07, cursor at (40, 20).
  void DrawBackdrop();
};

constexpr std::uint8_t Backdrop = 0x07;

// Code page 437 text of a run of cells.
std::string Cells(int x, int y, int count);
// True when no cell of the rectangle shows the backdrop's attribute any more.
bool Covered(int x1, int y1, int x2, int y2);

}  // namespace PullTest
