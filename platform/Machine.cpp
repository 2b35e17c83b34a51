#include <stdexcept>

#include <vrk/platform/Machine.h>

#include "MachineState.h"
#include "dos/DosPath.h"

namespace Platform {

MachineState& State() {
  static MachineState state;
  return state;
}

Backend::~Backend() {
  if (State().backend == this) State().backend = nullptr;
}

void PowerOn(const MachineConfig& config, Backend& backend) {
  MachineState& s = State();
  unsigned generation = s.generation + 1;
  s = MachineState{};
  s.generation = generation;
  s.config = config;
  s.backend = &backend;
  s.mode = config.videoMode;
  s.heapSize = config.heapBytes;
  for (int i = 0; i < VideoBytes; i += 2) {
    s.video[i] = ' ';
    s.video[i + 1] = 7;
  }
  ResetCursorShape();
  TakeStartDirectory();
}

const MachineConfig& Config() {
  return State().config;
}

Backend& CurrentBackend() {
  Backend* b = State().backend;
  if (!b) throw std::logic_error("the machine is not powered on");
  return *b;
}

}  // namespace Platform
