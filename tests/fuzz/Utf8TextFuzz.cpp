// UTF-8 to code page 437 over any bytes: every ASCII byte of the input comes through in its
// order, whatever broken sequences stand around it, and what comes out is text the screen can
// show and read back: through UTF-8 and again it is the same, 0 apart (a space).
#include <cstdint>
#include <string>
#include <string_view>

#include <vrk/platform/Cp437.h>

#include "FuzzMachine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string out = Platform::Utf8ToCp437(input);

  std::size_t at = 0;
  for (char c : input) {
    if (static_cast<unsigned char>(c) >= 0x80) continue;
    at = out.find(c, at);
    VrkFuzz::Check(at != std::string::npos, "an ASCII byte of the input was lost");
    ++at;
  }

  std::string shown = out;
  for (char& c : shown)
    if (c == '\0') c = ' ';
  VrkFuzz::Check(Platform::Utf8ToCp437(Platform::Cp437ToUtf8(out)) == shown,
                 "the converted text does not come back through UTF-8");
  return 0;
}
