/*
 * Holds the process's one machine state and rebuilds it at power-on.
 */
#include <vrk/platform/Machine.h>

#include "MachineState.h"
#include "dos/DosPath.h"

namespace Platform {

MachineState& State() {
  static MachineState state;
  return state;
}

Backend::~Backend() {
  State().presenter.Detach(this);
}

void PowerOn(const MachineConfig& config, Backend& backend) {
  MachineState& s = State();
  // Carried over the reset so that services comparing it notice the new machine.
  unsigned generation = s.generation + 1;
  s = MachineState{};
  s.generation = generation;
  s.config = config;
  s.mode = config.videoMode;
  s.heapSize = config.heapBytes;
  // Resetting the state leaves the old cells in video memory, so they are blanked here.
  for (int i = 0; i < VideoBytes; i += 2) {
    s.video[i] = ' ';
    s.video[i + 1] = 7;
  }
  ResetCursorShape();
  TakeStartDirectory();
  s.presenter.Attach(&backend);
}

const MachineConfig& Config() {
  return State().config;
}

Backend& CurrentBackend() {
  return State().presenter.Current();
}

}  // namespace Platform
