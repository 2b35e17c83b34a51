// Formats: what each format character accepts, and the image a field shows.
#include <string>

#include <vrk/platform/Screen.h>

#include "FormFixture.h"

namespace {

using IOTest::FormTest;
using VrkTest::Outcome;
using namespace IOVRK;

// The 95 characters from blank to tilde, in code order; control characters and 127 stay out.
std::string Printable() {
  std::string all;
  for (int c = 32; c <= 126; ++c) all += static_cast<char>(c);
  return all;
}

// What each format character makes of every printable character, typed one after another.
std::string Accepted(char formatChar) {
  std::string out;
  // The kept character can differ from the typed one, as '!' turns a into A, so the result is
  // collected and not c. A refusal adds nothing.
  for (char c : Printable())
    if (auto kept = AcceptedChar(formatChar, c)) out += *kept;
  return out;
}

// The expected strings stand in character code order because Printable() supplies them so.
TEST(FormatChars, EachAcceptsItsOwnCharacters) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  EXPECT_EQ(Accepted('#'), "-.0123456789Ee");
  EXPECT_EQ(Accepted('@'), " ,.:;" + letters.substr(0, 26) + letters.substr(26));
  EXPECT_EQ(Accepted('*'), Printable());
  std::string upper = Printable();
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  EXPECT_EQ(Accepted('!'), upper);
  EXPECT_EQ(Accepted('/'), "") << "a literal takes nothing";
}

// The value holds input characters alone and the literals come from the format: in "12345" the 5
// lands behind the dash.
TEST(FieldImageOf, AnEmptyValueShowsTheLiteralsAndAMarkPerInputPosition) {
  std::string value;
  FieldRec f;
  f.Format = "(####-###)/ ##";
  f.Value = &value;
  EXPECT_EQ(FieldImage(f), "(____-___)/ __");
  value = "12345";
  EXPECT_EQ(FieldImage(f), "(1234-5__)/ __");
  value = "12345678901";  // longer than the field: only its first nine show
  EXPECT_EQ(FieldImage(f), "(1234-567)/ 89");
}

// A refused key leaves the cursor in place, so the next one fills the same position: "7x-E1e"
// becomes "7-E1e".
TEST_F(FormTest, TypedCharactersAreKeptOnlyWhereTheFormatAllowsThem) {
  struct {
    const char* format;
    const char* typed;
    const char* value;
    int refused;
  } cases[] = {
      {"######", "7x-E1e", "7-E1e", 1},
      {"!!!!", "qa1?", "QA1?", 0},
      {"@@@@", ",1a.Z", ",a.Z", 1},
      {"****", "q~ 1", "q~ 1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    Start();
    std::string value;
    OneField(value, c.format);
    io.Text(c.typed).Scan(IOTest::End);
    EXPECT_EQ(Edit(), (Outcome{Outcome::Returned, 0}));
    EXPECT_EQ(value, c.value);
    // The parentheses matter: they make as many 150s as keys were refused, where braces would list
    // both numbers.
    EXPECT_EQ(io.Delays(), std::vector<int>(c.refused, 150)) << "a refused key gives the feedback";
    EXPECT_EQ(VrkTest::RowText(5, 10, int(value.size())), value);
  }
}

}  // namespace
