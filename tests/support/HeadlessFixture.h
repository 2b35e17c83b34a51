// Headless machine fixtures for the tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <vrk/platform/Machine.h>
#include <vrk/platform/Screen.h>
#include <vrk/platform/headless/Headless.h>

namespace VrkTest {

// How a run of program code ended.
struct Outcome {
  enum Kind { Returned, InputExhausted, ProgramEnd } kind = Returned;
  int exitCode = 0;
  bool operator==(const Outcome&) const = default;
};

// Runs code on the machine until it returns, waits for input after the script is spent, or
// ends the program.
Outcome Run(const std::function<void()>& code);

// The 4000 bytes of video memory and the cursor, for before-and-after comparisons.
struct Snapshot {
  std::vector<std::uint8_t> cells;
  int column = 0, row = 0;
  std::uint8_t top = 0, bottom = 0;
  bool operator==(const Snapshot&) const = default;
};
Snapshot TakeSnapshot();
// Describes the first difference between two snapshots, or "" when they are equal.
std::string Difference(const Snapshot& a, const Snapshot& b);

// An expected screen, built from a snapshot by the cells a test names.
struct Expected {
  Snapshot snap;
  void Put(int x, int y, std::uint8_t ch, std::uint8_t attr) {
    const int at = (y - 1) * 160 + (x - 1) * 2;
    snap.cells[at] = ch;
    snap.cells[at + 1] = attr;
  }
  void Fill(int x1, int y1, int x2, int y2, std::uint8_t ch, std::uint8_t attr) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) Put(x, y, ch, attr);
  }
  void Text(int x, int y, const std::string& text, std::uint8_t attr) {
    for (std::size_t i = 0; i < text.size(); ++i)
      Put(x + static_cast<int>(i), y, static_cast<std::uint8_t>(text[i]), attr);
  }
};

// A headless machine, powered on with the run time's console set up; tests add the units'
// initialisations they need.
class MachineTest : public ::testing::Test {
 protected:
  Platform::Headless io;
  void PowerOn(const Platform::MachineConfig& config = {});
  void PowerOnMono() { PowerOn({.adapter = Platform::Adapter::MDA, .videoMode = 7}); }
};

// Cells of a row as code page 437 text, from column x, count cells.
std::string RowText(int row, int x = 1, int count = 80);

}  // namespace VrkTest
