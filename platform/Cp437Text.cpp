// Whole strings between UTF-8 and code page 437.
#include <algorithm>
#include <iterator>

#include <vrk/platform/Cp437.h>
#include <vrk/platform/Keyboard.h>

namespace Platform {

namespace {

// No entry has an empty text, because PlainForm returns an empty one to say that the character is
// not in the table.
struct Plain {
  char32_t character;
  const char* ascii;
};

// Punctuation, signs and spaces that code page 437 does not have, as their plain ASCII form.
// Letters take the keyboard's base letters (TypedAscii). Sorted by character.
constexpr Plain PlainForms[] = {
    {0x00A6, "|"},  {0x00A9, "(C)"}, {0x00AD, "-"},   {0x00AE, "(R)"}, {0x00AF, "-"},
    {0x00B3, "3"},  {0x00B4, "'"},   {0x00B8, ","},   {0x00B9, "1"},   {0x00BE, "3/4"},
    {0x00D7, "x"},  {0x02C6, "^"},   {0x02DC, "~"},   {0x2000, " "},   {0x2001, " "},
    {0x2002, " "},  {0x2003, " "},   {0x2004, " "},   {0x2005, " "},   {0x2006, " "},
    {0x2007, " "},  {0x2008, " "},   {0x2009, " "},   {0x200A, " "},   {0x2010, "-"},
    {0x2011, "-"},  {0x2012, "-"},   {0x2013, "-"},   {0x2014, "-"},   {0x2015, "-"},
    {0x2018, "'"},  {0x2019, "'"},   {0x201A, ","},   {0x201B, "'"},   {0x201C, "\""},
    {0x201D, "\""}, {0x201E, "\""},  {0x201F, "\""},  {0x2024, "."},   {0x2026, "..."},
    {0x202F, " "},  {0x2032, "'"},   {0x2033, "\""},  {0x2039, "<"},   {0x203A, ">"},
    {0x2044, "/"},  {0x205F, " "},   {0x20AC, "EUR"}, {0x2122, "TM"},  {0x2212, "-"},
    {0x2215, "/"},  {0x2217, "*"},   {0x2223, "|"},   {0x3000, " "},
};

std::string_view PlainForm(char32_t c) {
  // The binary search needs the table in ascending order; an entry out of place could be missed.
  auto it = std::lower_bound(std::begin(PlainForms), std::end(PlainForms), c,
                             [](const Plain& p, char32_t x) { return p.character < x; });
  // The search stops at the first entry not below c, so A7h lands on A9h and must be turned down
  // here. The end is tested first because it cannot be read.
  if (it == std::end(PlainForms) || it->character != c) return {};
  return it->ascii;
}

// Marks drawn on the letter before them, and characters with no width: nothing to show.
bool Invisible(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF;
}

// The order of the tests matters: ASCII passes before any lookup, so control characters stay as
// they are, and the character set's own code wins over a substitute. U+2014 falls through to
// PlainForm and becomes "-".
void AppendCp437(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (const auto code = UnicodeToCp437(c)) {
    out += static_cast<char>(*code);
  } else if (!Invisible(c)) {
    std::string_view ascii = TypedAscii(c);
    if (ascii.empty()) ascii = PlainForm(c);
    out += ascii.empty() ? std::string_view("?") : ascii;
  }
}

}  // namespace

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  // Only a first guess: U+00BE is two bytes of UTF-8 but becomes the three of "3/4", and the
  // string then grows.
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const Utf8Char next = NextUtf8(utf8);
    if (next.state == Utf8Char::Whole)
      AppendCp437(out, next.character);
    else
      out += '?';
    // Broken bytes are skipped as well, which carries the loop on to the next character.
    utf8.remove_prefix(next.length);
  }
  return out;
}

std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
  // A lower bound: code 129 takes two bytes in UTF-8 and code 196 takes three.
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return out;
}

}  // namespace Platform
