/*
 * Checks what a program can read when a Unicode character is typed. The mapping is tested by
 * itself first, against a table and then over a whole range of letters, and needs no machine. The
 * last test sends characters through the keyboard buffer, so it powers a machine on before it
 * pushes them.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include <vrk/platform/Console.h>
#include <vrk/platform/Keyboard.h>
#include <vrk/platform/headless/Headless.h>

namespace {

// One character may arrive as two letters, as ß does, or as an empty string when it is dropped.
struct Case {
  char32_t typed;
  const char* arrives;
};

TEST(TypedTextTest, LettersBeyondAsciiArriveAsTheirBaseLettersAndEverythingElseNotAtAll) {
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
    // The multiplication and division signs sit among the letters of this range but are not
    // letters, and the thorns are left out of the rule.
    if (c == 0xD7 || c == 0xF7 || c == 0xDE || c == 0xFE) continue;  // × ÷ and the thorns
    std::string ascii(Platform::TypedAscii(c));
    // Without this check an empty result would pass, since the loop below would have nothing to
    // test.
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
  // The buffer is read until it is empty, so a key made from the euro sign would show up after the
  // r.
  EXPECT_EQ(typed, "Zoe Muller");
}

}  // namespace
