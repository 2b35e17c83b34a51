/*
 * Keeps count of a memory budget in the machine state; a HeapCharge holds a share of it and gives
 * that back when destroyed, and a HeapBuffer joins a charge to real memory.
 */
#include <vrk/platform/Heap.h>

#include "MachineState.h"

namespace Platform {

std::size_t MemAvail() {
  const MachineState& s = State();
  // SetHeapSize may shrink the budget below what is charged: with 100 used of 60, the unsigned
  // difference would wrap round to a huge number.
  return s.heapUsed >= s.heapSize ? 0 : s.heapSize - s.heapUsed;
}

// The budget does not fragment: the largest block is all that is free.
std::size_t MaxAvail() {
  return MemAvail();
}

void SetHeapSize(std::size_t bytes) {
  State().heapSize = bytes;
}

std::optional<HeapCharge> HeapCharge::Take(std::size_t bytes) {
  if (bytes > MaxAvail()) return std::nullopt;
  State().heapUsed += bytes;
  HeapCharge charge(bytes);
  charge.generation_ = State().generation;
  return charge;
}

HeapCharge::HeapCharge(HeapCharge&& other) noexcept
    : bytes_(other.bytes_), generation_(other.generation_) {
  // Emptied so that the bytes are given back once, by the new owner.
  other.bytes_ = 0;
}

HeapCharge& HeapCharge::operator=(HeapCharge&& other) noexcept {
  if (this != &other) {
    Release();
    bytes_ = other.bytes_;
    generation_ = other.generation_;
    other.bytes_ = 0;
  }
  return *this;
}

HeapCharge::~HeapCharge() {
  Release();
}

// A charge taken before the last power-on belongs to a machine that is gone.
void HeapCharge::Release() {
  if (bytes_ && generation_ == State().generation) State().heapUsed -= bytes_;
  bytes_ = 0;
}

std::optional<HeapBuffer> HeapBuffer::Take(std::size_t bytes) {
  auto charge = HeapCharge::Take(bytes);
  if (!charge) return std::nullopt;
  HeapBuffer buffer;
  buffer.charge_ = std::move(*charge);
  buffer.bytes_ = std::make_unique<std::uint8_t[]>(bytes);  // zeroed
  return buffer;
}

bool HeapBuffer::Renew() {
  const std::size_t bytes = size();
  // Released first, so that the buffer's own bytes count as free when they are charged again.
  charge_ = HeapCharge();
  auto charge = HeapCharge::Take(bytes);
  if (!charge) {
    bytes_.reset();
    return false;
  }
  charge_ = std::move(*charge);
  return true;
}

}  // namespace Platform
