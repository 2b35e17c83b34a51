// Reads a fuzzer's bytes as the values a target needs; an exhausted input reads as zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace VrkFuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return pos_ >= size_; }
  std::size_t Left() const { return size_ - pos_; }

  std::uint8_t Byte() { return Empty() ? 0 : data_[pos_++]; }
  bool Bool() { return (Byte() & 1) != 0; }
  // A value in lo..hi, from as few bytes as the range needs.
  int Range(int lo, int hi) {
    unsigned span = static_cast<unsigned>(hi) - static_cast<unsigned>(lo) + 1u;
    unsigned v = Byte();
    if (span > 256) v = v << 8 | Byte();
    if (span > 65536) v = v << 16 | Byte() << 8 | Byte();
    return static_cast<int>(static_cast<unsigned>(lo) + (span == 0 ? v : v % span));
  }
  // An integer argument: mostly near the screen, sometimes far outside it or at the extremes.
  int Coordinate() {
    switch (Byte() % 8) {
      case 0:
        return Range(-300, 300);
      case 1:
        return Range(-2147483647 - 1, 2147483647);
      case 2:
        return Byte() % 2 ? 2147483647 : -2147483647 - 1;
      default:
        return Range(-2, 83);
    }
  }
  // Up to maxLength bytes; the length comes first.
  std::string Text(std::size_t maxLength) {
    std::size_t n = Range(0, static_cast<int>(maxLength));
    std::string s;
    while (s.size() < n && !Empty()) s.push_back(static_cast<char>(Byte()));
    return s;
  }
  // Bytes up to the next separator (or the end); the separator is consumed.
  std::string Until(char separator) {
    std::string s;
    while (!Empty()) {
      char c = static_cast<char>(Byte());
      if (c == separator) break;
      s.push_back(c);
    }
    return s;
  }
  std::string_view Rest() {
    std::string_view r(reinterpret_cast<const char*>(data_ + pos_), Left());
    pos_ = size_;
    return r;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace VrkFuzz
