// The headless back end: script order, virtual time, the input-wait hook and its end.
#include <vrk/platform/Console.h>
#include <vrk/platform/Mouse.h>

#include "HeadlessFixture.h"

namespace {

class HeadlessTest : public VrkTest::MachineTest {
 protected:
  void SetUp() override { PowerOn(); }
};

TEST_F(HeadlessTest, EventsArriveOneAtATimeWhenTheProgramPolls) {
  io.Text("ab");
  EXPECT_TRUE(Platform::KeyPressed());
  EXPECT_EQ(Platform::ReadKey(), 'a');
  EXPECT_EQ(Platform::ReadKey(), 'b');
  EXPECT_TRUE(io.ScriptSpent());
}

// Text is typed by the keyboard's rule: a letter beyond ASCII as its base letters, any other
// character and broken UTF-8 not at all. A key given by its code arrives as it is.
TEST_F(HeadlessTest, TextBeyondAsciiIsTypedAsItsBaseLetters) {
  io.Text("Zo\u00EB M\u00FCller \u00DF\u20AC\xC3(\u00C6").Key(130);
  const std::string expected = "Zoe Muller ss(AE\x82";
  std::string typed;
  while (typed.size() < expected.size()) typed += static_cast<char>(Platform::ReadKey());
  EXPECT_EQ(typed, expected);
  EXPECT_TRUE(io.ScriptSpent());
}

TEST_F(HeadlessTest, WaitsPassVirtualTimeWhileTheProgramPolls) {
  io.Wait(1000).Key('k');
  long long start = io.Now();
  EXPECT_EQ(Platform::ReadKey(), 'k');
  EXPECT_EQ(io.Now() - start, 1000);
}

TEST_F(HeadlessTest, DelaysAdvanceTheClockAndAreLogged) {
  io.Wait(250).Key('k');
  Platform::Delay(100);
  Platform::Sound(750);
  Platform::Delay(150);
  Platform::NoSound();
  EXPECT_EQ(io.Delays(), (std::vector<int>{100, 150}));
  EXPECT_EQ(io.Log()[1], (Platform::LogEntry{Platform::LogEntry::Tone, 100, 750}));
  EXPECT_EQ(io.Now(), 250);
  EXPECT_TRUE(Platform::KeyPressed());  // the wait is over: the key comes at once
}

TEST_F(HeadlessTest, TheHookRunsOnceAtEachWait) {
  int waits = 0;
  io.onInputWait = [&] { ++waits; };
  io.Wait(50).Key('x');
  Platform::ReadKey();
  EXPECT_EQ(waits, 1);
  EXPECT_THROW(Platform::ReadKey(), Platform::InputExhausted);
  EXPECT_EQ(waits, 2);
  io.Key('y');  // a second run with more script waits anew
  Platform::ReadKey();
  EXPECT_EQ(waits, 3);
}

TEST_F(HeadlessTest, MouseEventsFeedTheDriver) {
  io.MouseBy(2, 3).Click();
  EXPECT_FALSE(Platform::KeyPressed());
  EXPECT_FALSE(Platform::KeyPressed());
  Platform::Registers r;
  r.SetAX(3);
  Platform::MouseDriver(r);
  EXPECT_EQ(r.BX(), 1);
  EXPECT_EQ(r.CX(), 320 + 16);
  EXPECT_EQ(r.DX(), 100 + 24);
}

}  // namespace
