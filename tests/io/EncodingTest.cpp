// Text beyond ASCII: a program's UTF-8 converted for the units, written, edited in a form and
// read back as UTF-8.
#include <string>

#include <vrk/platform/Cp437.h>
#include <vrk/platform/Screen.h>

#include "FormFixture.h"

namespace {

using IOTest::FormTest;
using Platform::Cp437ToUtf8;
using Platform::Utf8ToCp437;
namespace Scan = IOTest;

TEST_F(FormTest, ConvertedTextShowsOnTheScreenAsWritten) {
  FastVRK::WriteAT(1, 1, 15, 1, Utf8ToCp437("Müller — naïve"));
  EXPECT_EQ(Platform::CellChar(2, 1), 0x81);
  EXPECT_EQ(Platform::TextRow(1).substr(0, 16), "Müller - naïve");
  EXPECT_EQ(Platform::CellChar(15, 1), ' ') << "one cell for each character";
}

TEST_F(FormTest, AFormEditsConvertedTextAndItReadsBackAsUtf8) {
  std::string name = Utf8ToCp437("Müller");
  OneField(name, "**********");
  for (int i = 0; i < 6; ++i) io.Scan(Scan::Right);
  io.Text("s").Scan(Scan::End);
  EXPECT_EQ(Edit(), (VrkTest::Outcome{VrkTest::Outcome::Returned, 0}));
  EXPECT_EQ(Cp437ToUtf8(name), "Müllers");
  EXPECT_EQ(Cp437ToUtf8(Platform::RawRow(5).substr(9, 10)), "Müllers___");
}

}  // namespace
