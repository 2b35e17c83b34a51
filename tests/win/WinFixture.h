// Fixtures of the WinVRK tests: a powered machine with the units started, a patterned screen,
// and the check of a fatal error's end.
#pragma once

#include <functional>
#include <string>

#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Console.h>

#include "HeadlessFixture.h"

namespace VrkTest {

class WinTest : public MachineTest {
 protected:
  void SetUp() override { Start({}); }
  void Start(const Platform::MachineConfig& config) { PowerOn<FastUnit | WinUnit>(config); }
  // Every cell different: the character tells the row, the attribute the column.
  static void PaintPattern(char first = 'A') {
    for (int row = 1; row <= 25; ++row)
      for (int x = 1; x <= 80; ++x)
        FastVRK::FastWrite(x, row, static_cast<std::uint8_t>(x),
                           std::string(1, char(first + row - 1)));
  }
  static void PaintAll(char ch, std::uint8_t attr) {
    for (int row = 1; row <= 25; ++row) FastVRK::FastWrite(1, row, attr, std::string(80, ch));
  }

  // Runs code that must end the program with the unit's fatal error: its console line, the
  // 5-second pause and exit status 1.
  void ExpectFatal(const std::function<void()>& code, const std::string& text) {
    io.ClearLog();
    const Outcome outcome = VrkTest::Run(code);
    EXPECT_EQ(outcome, (Outcome{Outcome::ProgramEnd, 1}));
    const auto lines = Platform::ExitLines();
    ASSERT_FALSE(lines.empty());
    const std::string line = "Fatal Error (WinVRK No. " + text;
    EXPECT_EQ(lines.back(), line);
    std::string screen;  // rows joined, so that a wrapped line reads whole
    for (int row = 1; row <= 25; ++row) screen += Platform::RawRow(row);
    EXPECT_NE(screen.find(line), std::string::npos) << "shown on the screen";
    EXPECT_EQ(io.Delays(), std::vector<int>{5000});
  }
};

}  // namespace VrkTest
