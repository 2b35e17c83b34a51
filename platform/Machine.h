// The emulated PC: one machine per process, powered on with a configuration and a back end.
#pragma once

#include <cstddef>
#include <cstdint>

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
};

// Thrown by the headless back end when the program waits for input after the script is spent.
struct InputExhausted {};

// What a back end does for the machine. The machine calls these; a back end delivers input
// through PushKey and the mouse-driver feeds of Keyboard.h and Mouse.h.
class Backend {
 public:
  // A back end that goes away leaves the machine without one, never with a dangling one.
  virtual ~Backend();
  // The program is about to wait: show video memory and the cursor as they are now.
  virtual void Present() = 0;
  // The program polls for input and none is pending: wait briefly for some and deliver it.
  virtual void AwaitInput() = 0;
  // Let ms milliseconds pass; input arriving meanwhile is delivered.
  virtual void Delay(int ms) = 0;
  // The program waits for the next vertical retrace to pace an animation: show the frame,
  // and let a person see it.
  virtual void Retrace() { Present(); }
  virtual void Tone(int hz) = 0;
  virtual void NoTone() = 0;
};

// Resets every part of the machine to its power-on state and attaches the back end.
// At power-on the screen holds blanks in attribute 7 with the cursor at the top left.
void PowerOn(const MachineConfig& config, Backend& backend);
const MachineConfig& Config();
Backend& CurrentBackend();

}  // namespace Platform
