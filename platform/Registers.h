// The register set passed to the BIOS and driver interrupts.
#pragma once

#include <cstdint>

namespace Platform {

// Only the byte halves are stored. The 16-bit values are joined from them on each read, so a write
// to AL shows in AX at once.
struct Registers {
  std::uint8_t AL = 0, AH = 0, BL = 0, BH = 0, CL = 0, CH = 0, DL = 0, DH = 0;

  // AH 0x12 and AL 0x34 give 0x1234.
  std::uint16_t AX() const { return static_cast<std::uint16_t>(AH << 8 | AL); }
  std::uint16_t BX() const { return static_cast<std::uint16_t>(BH << 8 | BL); }
  std::uint16_t CX() const { return static_cast<std::uint16_t>(CH << 8 | CL); }
  std::uint16_t DX() const { return static_cast<std::uint16_t>(DH << 8 | DL); }
  void SetAX(std::uint16_t v) { Split(v, AH, AL); }
  void SetBX(std::uint16_t v) { Split(v, BH, BL); }
  void SetCX(std::uint16_t v) { Split(v, CH, CL); }
  void SetDX(std::uint16_t v) { Split(v, DH, DL); }

 private:
  // The high half comes first in the arguments; swapping them would exchange the two bytes.
  static void Split(std::uint16_t v, std::uint8_t& high, std::uint8_t& low) {
    high = static_cast<std::uint8_t>(v >> 8);
    low = static_cast<std::uint8_t>(v);
  }
};

}  // namespace Platform
