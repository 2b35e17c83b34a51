// The bytes of a frame for the terminal, built in one buffer allocated up front: appends copy
// into place, numbers are written by hand, and nothing is allocated while a frame is drawn
// (unless a frame outgrows the room, which the renderer's frames do not).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace Platform::TerminalOutput {

class FrameBuffer {
 public:
  explicit FrameBuffer(std::size_t capacity)
      : data_(std::make_unique_for_overwrite<char[]>(capacity)), capacity_(capacity) {}

  std::size_t Size() const { return size_; }
  std::string_view View() const { return {data_.get(), size_}; }
  void Clear() { size_ = 0; }
  // Drops the bytes from size on.
  void Truncate(std::size_t size) { size_ = size; }
  // Drops the bytes from start up to end; those after end move down into their place.
  void Cut(std::size_t start, std::size_t end) {
    std::memmove(data_.get() + start, data_.get() + end, size_ - end);
    size_ -= end - start;
  }

  void Append(std::string_view bytes) {
    Room(bytes.size());
    std::memcpy(data_.get() + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
  }
  void Append(char byte) {
    Room(1);
    data_[size_++] = byte;
  }
  void Append(std::size_t count, char byte) {
    Room(count);
    std::memset(data_.get() + size_, byte, count);
    size_ += count;
  }
  // The first size bytes of four, all four copied as one word.
  void AppendShort(const std::array<char, 4>& bytes, std::size_t size) {
    Room(bytes.size());
    std::memcpy(data_.get() + size_, bytes.data(), bytes.size());
    size_ += size;
  }
  // A number that is not negative, in decimal.
  void AppendNumber(int number) {
    char digits[10];
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number > 0);
    Room(n);
    while (n > 0) data_[size_++] = digits[--n];
  }

  // The decimal digits of a number that is not negative.
  static constexpr int Digits(int number) {
    int n = 1;
    while (number >= 10) number /= 10, ++n;
    return n;
  }

 private:
  void Room(std::size_t more) {
    if (size_ + more > capacity_) Grow(size_ + more);
  }
  void Grow(std::size_t needed) {
    std::size_t capacity = std::max(needed, 2 * capacity_);
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0, capacity_;
};

}  // namespace Platform::TerminalOutput
