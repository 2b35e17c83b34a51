// GetKey's key codes: ordinary keys, extended keys and dropped scan codes.
#include <string>
#include <vector>

#include <vrk/KeyVRK.h>

#include "HeadlessFixture.h"

namespace {

using VrkTest::Outcome;

// One key as the script sends it and the code GetKey must return. An ordinary key keeps its
// character code; an extended key gives its scan code plus 128, so F2 gives 60 + 128 = 188.
struct KeyCase {
  const char* name;
  std::uint8_t ch, scan;  // ch 0: an extended key with that scan code
  unsigned char code;
};

const KeyCase keyTable[] = {
    {"Backspace", 8, 0, KeyVRK::BackspaceKey},
    {"Tab", 9, 0, KeyVRK::TabKey},
    {"Enter", 13, 0, KeyVRK::EnterKey},
    {"Esc", 27, 0, KeyVRK::EscKey},
    {"Space", 32, 0, KeyVRK::SpaceKey},
    {"Shift-Tab", 0, 15, KeyVRK::ShiftTabKey},
    {"Alt-E", 0, 18, KeyVRK::AltEKey},
    {"Alt-D", 0, 32, KeyVRK::AltDKey},
    {"F1", 0, 59, KeyVRK::F1Key},
    {"F2", 0, 60, 188},
    {"F3", 0, 61, 189},
    {"F4", 0, 62, 190},
    {"F5", 0, 63, 191},
    {"F6", 0, 64, 192},
    {"F7", 0, 65, 193},
    {"F8", 0, 66, 194},
    {"F9", 0, 67, 195},
    {"F10", 0, 68, KeyVRK::F10Key},
    {"Home", 0, 71, KeyVRK::HomeKey},
    {"Up", 0, 72, KeyVRK::UpKey},
    {"PgUp", 0, 73, KeyVRK::PgUpKey},
    {"Left", 0, 75, KeyVRK::LeftKey},
    {"Right", 0, 77, KeyVRK::RightKey},
    {"End", 0, 79, KeyVRK::EndKey},
    {"Down", 0, 80, KeyVRK::DownKey},
    {"PgDn", 0, 81, KeyVRK::PgDnKey},
    {"Ins", 0, 82, KeyVRK::InsKey},
    {"Del", 0, 83, KeyVRK::DelKey},
    {"Ctrl-Left", 0, 115, KeyVRK::CtrlLeftKey},
    {"Ctrl-Right", 0, 116, KeyVRK::CtrlRightKey},
    {"letter", 'q', 0, 'q'},
    {"digit", '7', 0, '7'},
    {"Ctrl-Break", 3, 0, 3},
    {"scan code 127", 0, 127, 255},
    // Typed through the keypad: indistinguishable from extended keys and mouse codes.
    {"character 200", 200, 0, 200},
    {"character 133", 133, 0, 133},
};

// The parameter says whether a mouse driver is there. The key codes must be the same either way,
// although GetKey then polls the mouse as well.
class GetKeyTest : public VrkTest::MachineTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    PowerOn({.mouse = GetParam()});
    KeyVRK::Init();
  }
  void Script(const KeyCase& k) {
    if (k.ch == 0)
      io.Scan(k.scan);
    else
      io.Key(k.ch);
  }
};

TEST_P(GetKeyTest, EveryKeyOfTheTableGivesItsCode) {
  EXPECT_EQ(KeyVRK::MousePresent, GetParam());
  // The whole table is queued before the first read. A key that left something behind would shift
  // the codes after it, and the InputExhausted below shows that nothing is left over.
  for (const KeyCase& k : keyTable) Script(k);
  for (const KeyCase& k : keyTable) EXPECT_EQ(KeyVRK::GetKey(), k.code) << k.name;
  EXPECT_EQ(VrkTest::Run([] { KeyVRK::GetKey(); }).kind, Outcome::InputExhausted);
  EXPECT_TRUE(io.Delays().empty()) << "typed 132 and 133 have no pause after them";
}

// Adding 128 to a scan code above 127 goes past 255, which no longer fits the one-byte result; 127
// itself still gives 255.
TEST_P(GetKeyTest, ScanCodesAboveOneTwentySevenAreDropped) {
  // Ctrl-PgUp, Alt-9, Alt-0, Alt-minus, Alt-equals, then an ordinary key.
  for (std::uint8_t scan : {132, 128, 129, 130, 131}) io.Scan(scan);
  io.Key('x').Scan(200).Scan(59);
  // One call passes over all five dropped keys to reach the 'x'; the next passes over 200 and
  // returns F1.
  EXPECT_EQ(KeyVRK::GetKey(), 'x');
  EXPECT_EQ(KeyVRK::GetKey(), KeyVRK::F1Key);
  // With nothing but a dropped key to read, GetKey goes on waiting until the script runs out.
  io.Scan(255);
  EXPECT_EQ(VrkTest::Run([] { KeyVRK::GetKey(); }).kind, Outcome::InputExhausted)
      << "a dropped key is never returned";
}

// The headless back end, keeping how long each wait for input may last.
class WaitLog : public Platform::Headless {
 public:
  std::vector<int> waits;
  void Await(int timeoutMs, Platform::Input& input) override {
    waits.push_back(timeoutMs);
    Headless::Await(timeoutMs, input);
  }
};

// Resting in GetKey costs nothing: it sleeps until input comes, mouse motion that gives no
// code included, rather than polling.
TEST_P(GetKeyTest, RestsUntilInputComes) {
  WaitLog log;
  Platform::PowerOn({.mouse = GetParam()}, log);
  KeyVRK::Init();
  log.Wait(1000).MouseBy(1, 0).Wait(500).Key('x');
  EXPECT_EQ(KeyVRK::GetKey(), 'x');
  EXPECT_EQ(log.Now(), 1500);
  ASSERT_FALSE(log.waits.empty());
  for (int wait : log.waits) EXPECT_EQ(wait, -1);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutMouse, GetKeyTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Mouse" : "NoMouse"; });

}  // namespace
