/*
 * Runs program code and turns the platform's two stopping exceptions into an Outcome; any other
 * exception passes through to the caller.
 */
#include "HeadlessFixture.h"

namespace VrkTest {

Outcome Run(const std::function<void()>& code) {
  try {
    code();
    return {Outcome::Returned, 0};
  } catch (const Platform::InputExhausted&) {
    return {Outcome::InputExhausted, 0};
  } catch (const Platform::ProgramEnd& end) {
    return {Outcome::ProgramEnd, end.code};
  }
}

}  // namespace VrkTest
