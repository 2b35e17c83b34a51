// Text typed beyond ASCII in a UTF-8 terminal: a letter arrives as its base letter and never as
// one of the toolkit's key or mouse codes, so typing a name into the demo's form edits the field.
#include <gtest/gtest.h>

#include "DemoInTerminal.h"
#include "DemoTour.h"
#include "Walk.h"

namespace VrkE2e {
namespace {

// UTF-8 text as the terminal sends it, and the ASCII letters the program must be given.
Step TypeUtf8(const std::string& utf8, const std::string& ascii) {
  Step step = Type(ascii);
  step.what = "\"" + utf8 + "\"";
  step.text.clear();
  step.bytes = utf8;
  return step;
}

class TypedText : public TmuxTest<> {};

TEST_F(TypedText, LettersBeyondAsciiEditTheFormAsTheirBaseLetters) {
  ScratchDirectory work;
  ProgramRun run(PlainXterm, work.Path(), DemoPath());
  std::vector<Step> steps = ToMainMenu();
  for (const Step& step : {Key("F5"), Key("Tab"), TypeUtf8("Zo\u00EB M\u00FCller", "Zoe Muller"),
                           Key("Space"), TypeUtf8("B\u00E4r", "Bar")})
    steps.push_back(step);
  ASSERT_TRUE(WalkAsHeadless(run.Tmux(), steps, PlainXterm));
  const std::string screen = run.Tmux().Capture();
  EXPECT_NE(screen.find("Zoe Muller Bar"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Didezavuzo Inventory Control"), std::string::npos) << screen;
  run.Tmux().SendKey("Escape");
}

}  // namespace
}  // namespace VrkE2e
