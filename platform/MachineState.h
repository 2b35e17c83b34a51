// The emulated machine's state, shared by the platform's own sources only.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include <vrk/platform/Keyboard.h>
#include <vrk/platform/Machine.h>
#include <vrk/platform/Video.h>

#include "Presenter.h"

namespace Platform {

struct MachineState {
  MachineConfig config;
  Presenter presenter;  // the back end, reached through it alone
  // Changes at every PowerOn: services with state of their own compare it to reset themselves.
  unsigned generation = 0;

  std::span<std::uint8_t, VideoBytes> video = VideoMemory();
  std::uint8_t mode = 3;
  CursorState cursor;

  unsigned long retracePhase = 0;
  bool retraceSeen = false;  // the last status read showed a retrace not yet used by an access
  bool interruptsEnabled = true;
  bool recording = false;
  std::vector<VideoAccess> accesses;

  std::deque<KeyStroke> keys;
  int pendingScan = -1;  // the scan code still to come after ReadKey returned 0

  std::uint8_t textAttr = 7;
  std::vector<std::string> consoleLines;  // console text since the last clear or key read
  std::string consoleLine;
  std::vector<std::string> keptLines;

  int mouseX = 320, mouseY = 100;
  bool mouseLeft = false, mouseRight = false;
  std::uint8_t mouseLatch = 0;  // presses not yet seen by a status call
  bool mouseReported = false;
  int reportColumn = 0, reportRow = 0;

  std::size_t heapSize = DefaultHeapBytes;
  std::size_t heapUsed = 0;
};

MachineState& State();

// Console helpers used by the BIOS mode set.
void ResetCursorShape();

}  // namespace Platform
