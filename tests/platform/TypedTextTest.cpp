/*
 * Checks how typed Unicode characters turn into ASCII keystrokes. The first tests ask TypedAscii
 * directly; the others follow characters into the keyboard buffer and compare three input routes
 * with one table of expected keystrokes. Each route helper builds its own decoder or headless
 * machine for a single character, and the two that use a machine collect their result through
 * TakeBuffer.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include <vrk/platform/Console.h>
#include <vrk/platform/Cp437.h>
#include <vrk/platform/Keyboard.h>
#include <vrk/platform/headless/Headless.h>

#include "platform/MachineState.h"
#include "platform/terminal/KeyDecoder.h"

namespace {

struct Case {
  char32_t typed;
  const char* arrives;
};

TEST(TypedTextTest, LettersBeyondAsciiArriveAsTheirBaseLettersAndEverythingElseNotAtAll) {
  // One character may give two letters, and case is kept: ß gives ss, ẞ gives SS. Signs, spaces
  // beyond ASCII and letters of other scripts give an empty string.
  const Case cases[] = {
      {U'a', "a"},  {U'~', "~"},     {U'ë', "e"},        {U'Ü', "U"},  {U'ß', "ss"}, {U'Æ', "AE"},
      {U'á', "a"},  {U'Ç', "C"},     {U'ø', "o"},        {U'Ł', "L"},  {U'ő', "o"},  {U'ž', "z"},
      {U'ǅ', "Dz"}, {U'ạ', "a"},     {U'ẞ', "SS"},       {U'ﬁ', "fi"}, {U'Ａ', "A"}, {U'ｚ', "z"},
      {U'€', ""},   {U'×', ""},      {U'÷', ""},         {U'²', ""},   {U'中', ""},  {U'я', ""},
      {U'Ω', ""},   {U'\u00A0', ""}, {U'\U0001F600', ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(Platform::TypedAscii(c.typed)), c.arrives)
        << "U+" << std::hex << static_cast<unsigned>(c.typed);
  }
}

TEST(TypedTextTest, EveryLatinOneLetterArrivesAsAsciiLetters) {
  for (char32_t c = 0xC0; c <= 0xFF; ++c) {
    // The two signs give an empty string, as the table above expects, so the ASSERT below would
    // end the test on them.
    if (c == 0xD7 || c == 0xF7 || c == 0xDE || c == 0xFE) continue;  // × ÷ and the thorns
    std::string ascii(Platform::TypedAscii(c));
    ASSERT_FALSE(ascii.empty()) << "U+" << std::hex << static_cast<unsigned>(c);
    for (char a : ascii) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(a)));
  }
}

TEST(TypedTextTest, TypedCharactersReachTheKeyboardBufferByTheRule) {
  Platform::Headless headless;
  Platform::PowerOn({}, headless);
  for (char32_t c : std::u32string_view(U"Zoë Müller€")) Platform::PushTyped(c);
  std::string typed;
  while (Platform::KeyWaiting()) typed += static_cast<char>(Platform::ReadKey());
  EXPECT_EQ(typed, "Zoe Muller");
}

// One table of typed characters and the keystrokes each gives, character and scan code, from
// every back end: the terminal's decoder reading the character's UTF-8, PushTyped (what the
// window and the browser call for their text), and the headless machine's script.
struct TypedCase {
  char32_t typed;
  std::vector<Platform::KeyStroke> keys;
};
// A folded letter carries the scan code of its base letter's key: ë gives 0x12, the same as the E
// of Æ. Control characters name a key too: U+0001 comes with the scan code of A, and 0x7F arrives
// as character 8.
const TypedCase TypedCases[] = {
    {U'a', {{'a', 0x1E}}},
    {U'Q', {{'Q', 0x10}}},
    {U'7', {{'7', 0x08}}},
    {U' ', {{' ', 0x39}}},
    {U'~', {{'~', 0x29}}},
    {U'\r', {{13, 0x1C}}},
    {U'\t', {{9, 0x0F}}},
    {U'\x7f', {{8, 0x0E}}},
    {U'\x01', {{1, 0x1E}}},
    {U'ë', {{'e', 0x12}}},
    {U'Ü', {{'U', 0x16}}},
    {U'ß', {{'s', 0x1F}, {'s', 0x1F}}},
    {U'Æ', {{'A', 0x1E}, {'E', 0x12}}},
    {U'ﬃ', {{'f', 0x21}, {'f', 0x21}, {'i', 0x17}}},
    {U'Ｚ', {{'Z', 0x2C}}},
    {U'€', {}},
    {U'中', {}},
};

std::string Utf8(char32_t c) {
  std::string bytes;
  Platform::AppendUtf8(bytes, c);
  return bytes;
}

std::vector<Platform::KeyStroke> FromTheTerminal(char32_t c) {
  Platform::TerminalInput::KeyDecoder decoder;
  std::vector<Platform::TerminalInput::InputEvent> events;
  decoder.Feed(Utf8(c), 0, events);
  // The bytes were fed at time 0, so expiring at the full timeout releases whatever the decoder
  // still holds as an unfinished sequence.
  decoder.Expire(Platform::TerminalInput::KeyDecoder::SequenceTimeoutMs, events);
  std::vector<Platform::KeyStroke> keys;
  for (const auto& e : events) keys.push_back(e.key);
  return keys;
}

// The keyboard buffer as keystrokes, emptied.
std::vector<Platform::KeyStroke> TakeBuffer() {
  auto& buffer = Platform::State().keys;
  std::vector<Platform::KeyStroke> keys(buffer.begin(), buffer.end());
  buffer.clear();
  return keys;
}

std::vector<Platform::KeyStroke> FromPushTyped(char32_t c) {
  Platform::Headless headless;
  Platform::PowerOn({}, headless);
  Platform::PushTyped(c);
  return TakeBuffer();
}

std::vector<Platform::KeyStroke> FromTheScript(char32_t c) {
  Platform::Headless headless;
  headless.Text(Utf8(c));
  Platform::PowerOn({}, headless);
  std::vector<Platform::KeyStroke> keys;
  // The exception is the only way out: KeyPressed throws once the script has run dry. The buffer
  // is emptied after each call, so the keys are already collected by then; a character that gives
  // none leaves the list empty.
  try {
    for (;;) {
      Platform::KeyPressed();
      for (Platform::KeyStroke key : TakeBuffer()) keys.push_back(key);
    }
  } catch (const Platform::InputExhausted&) {
  }
  return keys;
}

TEST(TypedTextTest, EveryBackEndGivesTheSameKeystrokesForATypedCharacter) {
  for (const TypedCase& c : TypedCases) {
    SCOPED_TRACE("U+" + std::to_string(static_cast<unsigned>(c.typed)));
    EXPECT_EQ(FromTheTerminal(c.typed), c.keys);
    EXPECT_EQ(FromPushTyped(c.typed), c.keys);
    EXPECT_EQ(FromTheScript(c.typed), c.keys);
  }
}

}  // namespace
