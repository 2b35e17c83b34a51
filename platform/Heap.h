// The heap: a DOS-sized budget that the toolkit charges for what it tests memory for
// (screen images, windows, form records, directory entries).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace Platform {

std::size_t MemAvail();  // total free bytes
std::size_t MaxAvail();  // largest block that can still be had
// Tests shrink the budget to reach the out-of-memory paths; what is charged stays charged.
void SetHeapSize(std::size_t bytes);

// Bytes charged to the budget for as long as the charge lives.
class HeapCharge {
 public:
  HeapCharge() = default;
  // Empty when the budget has no block of that size.
  static std::optional<HeapCharge> Take(std::size_t bytes);
  HeapCharge(HeapCharge&& other) noexcept;
  HeapCharge& operator=(HeapCharge&& other) noexcept;
  HeapCharge(const HeapCharge&) = delete;
  HeapCharge& operator=(const HeapCharge&) = delete;
  ~HeapCharge();
  std::size_t size() const { return bytes_; }

 private:
  explicit HeapCharge(std::size_t bytes) : bytes_(bytes) {}
  void Release();
  std::size_t bytes_ = 0;
  unsigned generation_ = 0;  // the power-on the charge was taken under
};

// A zeroed byte buffer charged to the budget.
class HeapBuffer {
 public:
  HeapBuffer() = default;
  static std::optional<HeapBuffer> Take(std::size_t bytes);
  // Gives the charge back and takes it again, as dropping the buffer and taking one of its
  // size would, but keeps the bytes (as they are, not zeroed). False, and the buffer empty,
  // when the budget has no longer room for it.
  bool Renew();
  std::uint8_t* data() { return bytes_.get(); }
  const std::uint8_t* data() const { return bytes_.get(); }
  std::size_t size() const { return charge_.size(); }

 private:
  HeapCharge charge_;
  std::unique_ptr<std::uint8_t[]> bytes_;
};

}  // namespace Platform
