// The program's start-up for tests and fuzz targets: the run time's console set-up, then the
// initialisation of each unit asked for, in the order the program body keeps.
#pragma once

#include <vrk/DirVRK.h>
#include <vrk/FastVRK.h>
#include <vrk/IOVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/PullVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Console.h>

namespace VrkTest {

// The units to start, as a set of bits. The boxed-menu unit has no initialisation.
enum UnitSet : unsigned {
  NoUnits = 0,
  FastUnit = 1 << 0,
  WinUnit = 1 << 1,
  KeyUnit = 1 << 2,
  IOUnit = 1 << 3,
  PullUnit = 1 << 4,
  DirUnit = 1 << 5,
};

constexpr UnitSet operator|(UnitSet a, UnitSet b) {
  return static_cast<UnitSet>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// Screen output comes first, since every later step picks its palette from VideoSegment; the
// pull-down menus and then the directory dialog set HorizSensitivity over the keyboard unit's.
// A template, so that a program links only the units it asks for.
template <UnitSet units>
void StartUnits() {
  Platform::StartConsole();
  if constexpr ((units & FastUnit) != 0) FastVRK::Init();
  if constexpr ((units & WinUnit) != 0) WinVRK::Init();
  if constexpr ((units & KeyUnit) != 0) KeyVRK::Init();
  if constexpr ((units & IOUnit) != 0) IOVRK::Init();
  if constexpr ((units & PullUnit) != 0) PullVRK::Init();
  if constexpr ((units & DirUnit) != 0) DirVRK::Init();
}

}  // namespace VrkTest
