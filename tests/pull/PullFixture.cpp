/*
 * Powers on a headless machine with the pull-down unit and the units it builds on, scripts
 * keystrokes into it and runs PullMenu under Run. Keys have to be scripted before Pull, because
 * the menu takes them during that call. Cells and Covered then read what is in video memory at
 * that moment.
 */
#include "PullFixture.h"

#include <vrk/WinVRK.h>
#include <vrk/platform/Platform.h>
#include <vrk/platform/Screen.h>

namespace PullTest {

PullVRK::PullDefinition Definition(std::initializer_list<std::string> lines) {
  PullVRK::PullDefinition definition;
  // Menu lines count from 1, so "\\File" of the worked example lands in definition[1] and index 0
  // is left alone.
  int line = 1;
  for (const std::string& text : lines) definition[line++] = text;
  return definition;
}

PullVRK::PullDefinition EnvironmentMenu() {
  return Definition(
      {"\\File",        "Load        ",   "New         ",  "Save        ",  "Write to    ",
       "Directory   ",  "Change dir  ",   "OS shell    ",  "Quit        ",  "\\Edit ",
       "\\Run ",        "\\Compile     ", "Make         ", "Build        ", "Destination  ",
       "Find Error   ", "Primary file ",  "Find         ", "find/Replace ", "find Next    ",
       "Get Info     ", "\\Options",      "Compiler    ",  "Environment ",  "Directories ",
       "Parameters  ",  "Load Options",   "Save Options",  "\\\\"});
}

void PullMenuTest::SetUp() {
  PowerOnWith({});
}

void PullMenuTest::PowerOnWith(const Platform::MachineConfig& config) {
  // The order of these flags doesn't matter, since StartUnits fixes the order of initialisation.
  PowerOn<VrkTest::FastUnit | VrkTest::WinUnit | VrkTest::KeyUnit | VrkTest::PullUnit>(config);
}

void PullMenuTest::Keys(std::initializer_list<unsigned char> codes) {
  for (unsigned char code : codes) VrkTest::PressCode(io, code);
}

Result PullMenuTest::Pull(const PullVRK::PullDefinition& definition, std::uint8_t main,
                          std::uint8_t sub) {
  Result r;
  r.main = main;
  r.sub = sub;
  // Run turns running out of keys into an outcome, so a script that stops inside the menu still
  // yields a Result.
  r.outcome = VrkTest::Run([&] { PullVRK::PullMenu(definition, r.main, r.sub); });
  return r;
}

void PullMenuTest::DrawBackdrop() {
  WinVRK::FillArea(1, 1, 80, 25, 7, 0, static_cast<char>(250));
  Platform::GotoXY(40, 20);
}

std::string Cells(int x, int y, int count) {
  return VrkTest::RowText(y, x, count);
}

bool Covered(int x1, int y1, int x2, int y2) {
  // Characters are ignored: a blank in another attribute counts as covered, and a single cell in
  // attribute 0x07 makes the answer false.
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (Platform::CellAttr(x, y) == Backdrop) return false;
  return true;
}

}  // namespace PullTest
