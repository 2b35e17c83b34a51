// One way to run a program: every way a program ends gives its status, and the display is given
// back on each of them before anything else happens.
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include <vrk/platform/Console.h>

#include "HeadlessFixture.h"
#include "TestCase.h"
#include "platform/ProgramRun.h"

namespace {

using Platform::Ending;
using Program = std::function<void()>;
using VrkTest::TestCase;

const Program Returns = [] {};
const Program Halts = [] { Platform::Halt(4); };
const Program WaitsAfterTheScript = [] { Platform::ReadKey(); };

TEST(ProgramRun, EndsAsTheProgramEnded) {
  Platform::Headless io;
  Platform::PowerOn({}, io);
  VrkTest::ExpectEveryCase<Program, Ending>(
      {{"Returned", Returns, {Ending::Returned, 0}},
       {"Halted", Halts, {Ending::Halted, 4}},
       {"InputExhausted", WaitsAfterTheScript, {Ending::InputExhausted, 0}}},
      [](const Program& p) { return Platform::RunProgram(p); });
}

// What the run saw: the exit status and whether the display had been given back when the
// status was known or the exception arrived.
struct Seen {
  int status = -1;
  bool givenBack = false;
  bool operator==(const Seen&) const = default;
};

Seen RunOnHeadless(const Program& program) {
  Platform::Headless io;
  Seen seen;
  try {
    seen.status = Platform::RunOnDisplay({}, io, program, [&] { seen.givenBack = true; });
  } catch (const std::runtime_error&) {
    seen.status = 99;
  }
  return seen;
}

TEST(ProgramRun, GivesTheDisplayBackOnEveryWayOut) {
  testing::internal::CaptureStdout();  // the exit lines
  VrkTest::ExpectEveryCase<Program, Seen>(
      {{"Returned", Returns, {0, true}},
       {"Halted", Halts, {4, true}},
       {"ExceptionPassesThrough", [] { throw std::runtime_error("escaped"); }, {99, true}}},
      RunOnHeadless);
  testing::internal::GetCapturedStdout();
}

TEST(ProgramRun, WritesTheExitLinesOnceTheDisplayIsBack) {
  Platform::Headless io;
  testing::internal::CaptureStdout();
  const int status = Platform::RunOnDisplay(
      {}, io,
      [] {
        Platform::WriteLn("Bye");
        Platform::Halt(0);
      },
      [] {
        std::fputs("[display back]", stdout);
        std::fflush(stdout);
      });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[display back]Bye\n");
}

}  // namespace
