// UTF-8 text to the code page 437 string the units write, and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vrk/platform/Cp437.h>

namespace {

using Platform::Cp437ToUtf8;
using Platform::Utf8ToCp437;

struct Case {
  std::string utf8;
  std::string cp437;
};

void ExpectConversions(const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(Utf8ToCp437(c.utf8), c.cp437) << "from \"" << c.utf8 << "\"";
}

TEST(Utf8ToCp437Test, CharactersCodePage437HasBecomeTheirCodes) {
  ExpectConversions({
      {"Müller", "M\x81ller"},
      {"naïve", "na\x8Bve"},
      {"Ça été",
       "\x80"
       "a \x82t\x82"},
      {"Straße",
       "Stra\xE1"
       "e"},
      {"ÆØ", "\x92O"},  // Ø is not in code page 437: its base letter
      {"ñÑ¿¡", "\xA4\xA5\xA8\xAD"},
      {"£¥ƒ", "\x9C\x9D\x9F"},
      {"½ ¼ ° ± ²", "\xAB \xAC \xF8 \xF1 \xFD"},
      {"αßΣµ∞√", "\xE0\xE1\xE4\xE6\xEC\xFB"},
      {"\u00A0", "\xFF"},
  });
}

TEST(Utf8ToCp437Test, BoxAndBlockCharactersAndThePcSymbols) {
  ExpectConversions({
      {"┌─┬┐", "\xDA\xC4\xC2\xBF"},
      {"│├┼┤", "\xB3\xC3\xC5\xB4"},
      {"└┴┘", "\xC0\xC1\xD9"},
      {"╔═╦╗║╚╩╝╬", "\xC9\xCD\xCB\xBB\xBA\xC8\xCA\xBC\xCE"},
      {"╓╖╙╜╒╕╘╛", "\xD6\xB7\xD3\xBD\xD5\xB8\xD4\xBE"},
      {"░▒▓█▄▌▐▀■", "\xB0\xB1\xB2\xDB\xDC\xDD\xDE\xDF\xFE"},
      {"☺☻♥♦♣♠•◘", "\x01\x02\x03\x04\x05\x06\x07\x08"},
      {"♪►◄↑↓→←▲▼⌂", "\x0D\x10\x11\x18\x19\x1A\x1B\x1E\x1F\x7F"},
  });
}

TEST(Utf8ToCp437Test, OtherCharactersBecomeTheirNearestAsciiOrAQuestionMark) {
  ExpectConversions({
      {"Müller — naïve", "M\x81ller - na\x8Bve"},
      {"“quoted” ‘single’ „low“", "\"quoted\" 'single' \"low\""},
      {"a–b‐c−d", "a-b-c-d"},
      {"wait…", "wait..."},
      {"5 € ™ © ®", "5 EUR TM (C) (R)"},
      {"Łódź",
       "L\xA2"
       "dz"},
      {"œuvre Œ", "oeuvre OE"},
      {"ÃĂȘ", "AAS"},
      {"ＡＢ", "AB"},
      {"thin\u2009space\u3000wide", "thin space wide"},
      {"中文", "??"},
      {"😀", "?"},
      {"βγ", "??"},
      {"\u0080\u009F", "??"},
  });
}

TEST(Utf8ToCp437Test, MarksAndCharactersWithoutWidthAreDropped) {
  ExpectConversions({
      {"nai\u0308ve", "naive"},
      {"e\u0301\u0302", "e"},
      {"\uFEFFbom", "bom"},
      {"a\u200Bb\u200Dc\u2060d", "abcd"},
  });
}

TEST(Utf8ToCp437Test, AsciiStaysAsItIsControlsAndNulIncluded) {
  ExpectConversions({
      {"", ""},
      {"plain ASCII 0-9 ~", "plain ASCII 0-9 ~"},
      {"tab\tline\r\n", "tab\tline\r\n"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"\x7F", "\x7F"},
  });
}

TEST(Utf8ToCp437Test, EachBrokenOrUnfinishedSequenceBecomesOneQuestionMark) {
  ExpectConversions({
      {"\x80", "?"},  // a continuation byte alone
      {"a\xFF"
       "b",
       "a?b"},                              // a byte that starts nothing
      {"\xC0\x80", "??"},                   // overlong NUL: two bytes that start nothing
      {"\xE0\x80\x80", "?"},                // overlong three-byte form
      {"\xED\xA0\x80", "?"},                // a surrogate
      {"\xF4\x90\x80\x80", "?"},            // beyond U+10FFFF
      {"\xC3(", "?("},                      // broken by an ASCII byte, kept
      {"\xE2\x94x\xE2\x94\x80", "?x\xC4"},  // broken, then a whole box line
      {"\xC3\xC3\xBC", "?\x81"},            // broken by the start of the next
      {"ok\xC3", "ok?"},                    // unfinished at the end
      {"\xF0\x9F\x98", "?"},                // unfinished four-byte form
  });
}

TEST(Cp437RoundTripTest, EveryCodeButZeroComesBackAsItself) {
  std::string all;
  for (int code = 0; code < 256; ++code) {
    const std::string one(1, static_cast<char>(code));
    const std::string utf8 = Cp437ToUtf8(one);
    EXPECT_EQ(Utf8ToCp437(utf8), code == 0 ? " " : one) << "code " << code;
    all += one;
  }
  std::string expected = all;
  expected[0] = ' ';  // 0 draws as a space and reads back as one
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(all)), expected);
}

TEST(Cp437RoundTripTest, TextCodePage437HasComesBackUnchanged) {
  for (const std::string text : {"Müller", "Ça été", "┌─┐ ╚═╝ ░▒▓", "½ ° ± ² π Σ", "a ♥ ☺"})
    EXPECT_EQ(Cp437ToUtf8(Utf8ToCp437(text)), text);
}

}  // namespace
