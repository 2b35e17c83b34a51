/*
 * Runs program code through Platform::RunProgram and turns its ending into an Outcome; only a halt
 * passes its code on, other endings give 0.
 */
#include "HeadlessFixture.h"

#include "platform/ProgramRun.h"

namespace VrkTest {

Outcome Run(const std::function<void()>& code) {
  const Platform::Ending ending = Platform::RunProgram(code);
  switch (ending.kind) {
    case Platform::Ending::InputExhausted:
      return {Outcome::InputExhausted, 0};
    case Platform::Ending::Halted:
      return {Outcome::ProgramEnd, ending.code};
    case Platform::Ending::Returned:
      break;
  }
  return {Outcome::Returned, 0};
}

}  // namespace VrkTest
