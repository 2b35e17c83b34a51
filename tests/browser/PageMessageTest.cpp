// The page's messages: what the decoder takes and refuses, and what each delivers to the
// machine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "platform/MachineState.h"
#include "platform/browser/PageMessage.h"

namespace {

using namespace Platform::Browser;

std::optional<PageMessage> Decode(const std::string& bytes) {
  return DecodePageMessage(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string KeyBytes(std::uint8_t modifiers, const std::string& code, const std::string& key) {
  return std::string("K") + static_cast<char>(modifiers) + static_cast<char>(code.size()) + code +
         key;
}

TEST(PageMessage, DecodesEachKind) {
  EXPECT_EQ(Decode(KeyBytes(CtrlBit, "KeyC", "c")), PageMessage(KeyMessage{CtrlBit, "KeyC", "c"}));
  EXPECT_EQ(Decode("T" + std::string("Grüße")), PageMessage(TextMessage{"Grüße"}));
  EXPECT_EQ(Decode(std::string("M\xFE\xFF\x10\x00\x03", 6)),
            PageMessage(MouseMessage{-2, 16, true, true}));
  EXPECT_EQ(Decode(std::string("M\x00\x80\xFF\x7F\x01", 6)),
            PageMessage(MouseMessage{-32768, 32767, true, false}));
  EXPECT_EQ(Decode("W\xFF"), PageMessage(WheelMessage{-1}));
  EXPECT_EQ(Decode(KeyBytes(0, "Enter", "")), PageMessage(KeyMessage{0, "Enter", ""}));
}

TEST(PageMessage, RefusesWhatNoPageSends) {
  const std::vector<std::string> refused = {
      "",                                           // nothing
      "X123",                                       // no such kind
      "K",                                          // a key without its fields
      std::string("K\x00\x09KeyA", 7),              // a code longer than the message
      std::string("M\x01\x00\x02", 4),              // motion cut short
      std::string("M\x01\x00\x02\x00\x01\x00", 7),  // motion with a byte left over
      "W",                                          // a wheel without its notches
      "W\x01\x01",                                  // and with two
      "T" + std::string(MaxPageMessage, 'a'),       // past the most a message holds
  };
  for (const std::string& bytes : refused)
    EXPECT_FALSE(Decode(bytes)) << "bytes: " << testing::PrintToString(bytes);
}

class PageDelivery : public VrkTest::MachineTest {
 protected:
  Platform::Input input;
  void SetUp() override { PowerOn(); }
  // The keystrokes the messages put in the BIOS buffer, as (character, scan code).
  std::vector<std::pair<int, int>> Keys(const std::vector<std::string>& messages) {
    for (const std::string& bytes : messages) {
      std::optional<PageMessage> message = Decode(bytes);
      EXPECT_TRUE(message) << bytes;
      if (message) Deliver(*message, input);
    }
    std::vector<std::pair<int, int>> out;
    for (const Platform::KeyStroke& k : Platform::State().keys) out.push_back({k.ch, k.scan});
    Platform::State().keys.clear();
    return out;
  }
};

TEST_F(PageDelivery, KeysGoThroughTheBiosTable) {
  struct Case {
    std::uint8_t modifiers;
    std::string code, key;
    std::vector<std::pair<int, int>> strokes;
  };
  const std::vector<Case> cases = {
      {0, "ArrowUp", "ArrowUp", {{0, 0x48}}},
      {CtrlBit, "ArrowLeft", "ArrowLeft", {{0, 0x73}}},
      {0, "F1", "F1", {{0, 0x3B}}},
      {ShiftBit, "F1", "F1", {{0, 0x54}}},
      {AltBit, "F10", "F10", {{0, 0x71}}},
      {0, "Enter", "Enter", {{13, 0x1C}}},
      {CtrlBit, "Enter", "Enter", {{10, 0x1C}}},
      {0, "Escape", "Escape", {{27, 0x01}}},
      {0, "Backspace", "Backspace", {{8, 0x0E}}},
      {0, "Tab", "Tab", {{9, 0x0F}}},
      {ShiftBit, "Tab", "Tab", {{0, 0x0F}}},
      {0, "KeyA", "a", {{'a', 0x1E}}},  // typed text, as every back end types it
      {ShiftBit, "KeyA", "A", {{'A', 0x1E}}},
      {CtrlBit, "KeyC", "c", {{3, 0x2E}}},          // a control code
      {AltBit, "KeyX", "x", {{0, 0x2D}}},           // Alt with a letter
      {AltBit, "Digit1", "1", {{0, 0x78}}},         // Alt with a digit
      {0, "Numpad8", "ArrowUp", {{0, 0x48}}},       // the keypad without Num Lock
      {NumLockBit, "Numpad8", "8", {{'8', 0x09}}},  // and with it: typed
      {0, "KeyE", "é", {{'e', 0x12}}},              // beyond ASCII: its base letter
      {CtrlBit, "KeyE", "é", {}},                   // Ctrl with it: nothing
      {0, "ShiftLeft", "Shift", {}},                // a modifier alone
      {0, "KeyQ", "Dead", {}},                      // a dead key
      {0, "Unknown", "", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Keys({KeyBytes(c.modifiers, c.code, c.key)}), c.strokes)
        << c.code << " " << c.key << " modifiers " << int(c.modifiers);
}

TEST_F(PageDelivery, TextIsTypedByTheTypedTextRule) {
  const auto keys = Keys({"T" + std::string("Aß€\x01\x00", 8)});
  std::string typed;
  for (const auto& [ch, scan] : keys) typed += static_cast<char>(ch);
  // The euro has no ASCII letter; a control character is itself, but NUL is no keystroke.
  EXPECT_EQ(typed, "Ass\x01");
}

TEST_F(PageDelivery, MouseMovesTheDriverAndSetsItsButtons) {
  Platform::MachineState& s = Platform::State();
  const int x = s.mouseX, y = s.mouseY;
  Keys({std::string("M\x10\x00\xF8\xFF\x01", 6)});
  EXPECT_EQ(s.mouseX, x + 16);
  EXPECT_EQ(s.mouseY, y - 8);
  EXPECT_TRUE(s.mouseLeft);
  EXPECT_FALSE(s.mouseRight);
  Keys({std::string("M\x00\x00\x00\x00\x02", 6)});
  EXPECT_FALSE(s.mouseLeft);
  EXPECT_TRUE(s.mouseRight);
  Keys({"W\x01"});  // away from the user: three rows up
  EXPECT_EQ(s.mouseY, y - 8 - 24);
}

}  // namespace
