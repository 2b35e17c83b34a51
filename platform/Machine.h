// The emulated PC: one machine per process, powered on with a configuration and a back end.
#pragma once

#include <cstddef>
#include <cstdint>

#include <vrk/platform/Backend.h>

namespace Platform {

enum class Adapter { MDA, CGA, EGAColor, EGAMono, MCGA, VGA };

constexpr std::size_t DefaultHeapBytes = 384 * 1024;

struct MachineConfig {
  Adapter adapter = Adapter::VGA;
  std::uint8_t videoMode = 3;  // BIOS video mode at power-on: 3 colour text, 7 monochrome text
  bool mouse = true;           // a mouse driver answers interrupt 33h
  std::size_t heapBytes = DefaultHeapBytes;
};

// Thrown by Halt: main catches it, restores the terminal and returns the code.
struct ProgramEnd {
  int code;
  bool fatal = false;  // ended by a fatal error (FatalHalt)
};

// Thrown by the headless back end when the program waits for input after the script is spent.
struct InputExhausted {};

// Resets every part of the machine to its power-on state and attaches the back end.
// At power-on the screen holds blanks in attribute 7 with the cursor at the top left.
void PowerOn(const MachineConfig& config, Backend& backend);
const MachineConfig& Config();
// The back end attached at power-on; throws std::logic_error before the machine is powered on.
Backend& CurrentBackend();

}  // namespace Platform
