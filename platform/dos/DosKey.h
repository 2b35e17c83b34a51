// An 8.3 name as a fixed-size key: its up to 12 characters, then NULs. Keys order as the
// names do (a shorter name before a longer one it starts), so a listing sorts by key without
// touching a string.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Platform {

struct DosKey {
  static constexpr std::size_t Size = 12;  // "BASENAME.EXT"
  std::array<char, Size> chars{};

  // The key of a name of at most Size characters; a longer one is cut.
  static DosKey Of(std::string_view name) {
    DosKey key;
    std::memcpy(key.chars.data(), name.data(), std::min(name.size(), Size));
    return key;
  }
  std::string_view View() const { return {chars.data(), ::strnlen(chars.data(), Size)}; }
  std::string String() const { return std::string(View()); }
  bool empty() const { return chars[0] == '\0'; }

  friend bool operator==(const DosKey&, const DosKey&) = default;
  // Compared as two big-endian words, which is the byte order of the names.
  friend bool operator<(const DosKey& a, const DosKey& b) {
    const std::uint64_t ah = a.High(), bh = b.High();
    return ah != bh ? ah < bh : a.Low() < b.Low();
  }

  std::uint64_t High() const { return BigEndian<std::uint64_t>(0); }
  std::uint32_t Low() const { return BigEndian<std::uint32_t>(8); }

 private:
  template <typename Word>
  Word BigEndian(std::size_t at) const {
    Word w;
    std::memcpy(&w, chars.data() + at, sizeof w);
    if constexpr (std::endian::native == std::endian::little) {
      if constexpr (sizeof w == 8)
        w = __builtin_bswap64(w);
      else
        w = __builtin_bswap32(w);
    }
    return w;
  }
};

struct DosKeyHash {
  std::size_t operator()(const DosKey& k) const {
    return std::size_t((k.High() * 0x9E3779B97F4A7C15ull) ^ (std::uint64_t(k.Low()) << 1));
  }
};

}  // namespace Platform
