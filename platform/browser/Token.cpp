/*
 * Draws random bytes, retrying until all 16 are there, and spells them in hex; tokens are compared
 * without stopping at a mismatch.
 */
#include "Token.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace Platform::Browser {

std::string NewToken() {
  std::uint8_t bytes[16];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("the system's random source cannot be read");
    // getrandom may give fewer bytes than asked; the next turn fills the rest.
    got += static_cast<std::size_t>(n);
  }
  static constexpr char Hex[] = "0123456789abcdef";
  std::string token;
  for (std::uint8_t b : bytes) {
    // High digit first, leading zero kept: 0x0a gives "0a".
    token += Hex[b >> 4];
    token += Hex[b & 15];
  }
  return token;
}

bool SameToken(std::string_view given, std::string_view expected) {
  if (given.size() != expected.size()) return false;
  unsigned char differ = 0;
  // Differing bits pile up in differ, so a later match cannot clear them.
  for (std::size_t i = 0; i < given.size(); ++i)
    differ |= static_cast<unsigned char>(given[i] ^ expected[i]);
  return differ == 0;
}

}  // namespace Platform::Browser
