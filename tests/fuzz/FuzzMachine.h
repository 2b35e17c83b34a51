// The headless machine as the fuzz targets use it: powered on from the input's first byte,
// keys scripted from its bytes, and invariants that stop the run when broken.
#pragma once

#include <functional>
#include <string>

#include <vrk/platform/Machine.h>
#include <vrk/platform/headless/Headless.h>

#include "FuzzInput.h"
#include "StartUnits.h"

namespace VrkFuzz {

// One back end for the whole process: each target powers the machine on again per input.
Platform::Headless& Io();

// Powers on a fresh machine, its adapter and mouse from the input.
void PowerOnMachine(FuzzInput& in);

// Powers on a fresh machine and starts the console and the units asked for.
template <VrkTest::UnitSet units = VrkTest::NoUnits>
void PowerOn(FuzzInput& in) {
  PowerOnMachine(in);
  VrkTest::StartUnits<units>();
}

// Scripts events from the input until it is spent or count are queued: 0 and a scan code is
// an extended key, 1 and two steps a mouse move, 2 and a byte a click (left when odd); any
// other byte is typed as it is.
void ScriptKeys(FuzzInput& in, int count);

// How a run of program code ended.
enum class Ending { Returned, InputExhausted, ProgramEnd };
Ending Run(const std::function<void()>& code);

// Reports a broken invariant and aborts, so the fuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);
inline void Check(bool holds, const std::string& what) {
  if (!holds) Fail(what);
}

// The whole screen and cursor, compared before and after an operation.
struct ScreenState {
  std::string cells;
  int column = 0, row = 0;
  unsigned shape = 0;
  bool operator==(const ScreenState&) const = default;
};
ScreenState TakeScreen();
// The first difference, for the failure message.
std::string Describe(const ScreenState& before, const ScreenState& after);

}  // namespace VrkFuzz
