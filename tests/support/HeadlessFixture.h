// Headless machine fixtures for the tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include <vrk/platform/Machine.h>
#include <vrk/platform/Screen.h>
#include <vrk/platform/headless/Headless.h>

#include "KeyCodes.h"
#include "ScreenChecks.h"
#include "ScreenPicture.h"
#include "Snapshot.h"
#include "StartUnits.h"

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

// A headless machine, powered on with the run time's console set up and the units asked for.
class MachineTest : public ::testing::Test {
 protected:
  Platform::Headless io;
  template <UnitSet units = NoUnits>
  void PowerOn(const Platform::MachineConfig& config = {}) {
    Platform::PowerOn(config, io);
    StartUnits<units>();
  }
  template <UnitSet units = NoUnits>
  void PowerOnMono() {
    PowerOn<units>({.adapter = Platform::Adapter::MDA, .videoMode = 7});
  }
};

}  // namespace VrkTest
