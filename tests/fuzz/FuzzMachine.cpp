/*
 * Joins fuzz input to one process-wide headless machine and reports what became of it.
 * PowerOnMachine must come before ScriptKeys, because it replaces the back end's state and would
 * drop events already queued. Run then executes program code against those events, and TakeScreen
 * copies the result so that two snapshots can be compared and explained by Describe.
 */
#include "FuzzMachine.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <vrk/platform/Video.h>

#include "platform/ProgramRun.h"

namespace VrkFuzz {

Platform::Headless& Io() {
  static Platform::Headless* io = new Platform::Headless;  // outlives every static user
  return *io;
}

void PowerOnMachine(FuzzInput& in) {
  using Platform::Adapter;
  static const Platform::MachineConfig Configs[] = {
      {},
      {.adapter = Adapter::MDA, .videoMode = 7},
      {.adapter = Adapter::CGA},
      {.adapter = Adapter::EGAColor, .mouse = false},
      {.adapter = Adapter::MCGA},
      {.adapter = Adapter::EGAMono, .videoMode = 7},
      {.adapter = Adapter::VGA, .mouse = false},
      {.adapter = Adapter::VGA, .heapBytes = 8 * 1024},  // tight memory
  };
  Io() = Platform::Headless{};
  // A spent input reads as 0 and so picks the first, all-default entry.
  Platform::PowerOn(Configs[in.Byte() % std::size(Configs)], Io());
}

void ScriptKeys(FuzzInput& in, int count) {
  Platform::Headless& io = Io();
  for (int i = 0; i < count && !in.Empty(); ++i) {
    std::uint8_t b = in.Byte();
    if (b == 0) {
      io.Scan(in.Byte());
    } else if (b == 1) {
      // Drawn in its own statement because C++ leaves argument evaluation order open, and a saved
      // input must replay identically.
      int dx = in.Range(-3, 3);
      io.MouseBy(dx, in.Range(-3, 3));
    } else if (b == 2) {
      io.Click(in.Bool());
    } else {
      io.Key(b);
    }
  }
}

Ending Run(const std::function<void()>& code) {
  switch (Platform::RunProgram(code).kind) {
    case Platform::Ending::InputExhausted:
      return Ending::InputExhausted;
    case Platform::Ending::Halted:
      return Ending::ProgramEnd;
    case Platform::Ending::Returned:
      break;
  }
  return Ending::Returned;
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz invariant broken: %s\n", what.c_str());
  std::abort();
}

ScreenState TakeScreen() {
  auto video = Platform::VideoMemory();
  Platform::CursorState c = Platform::Cursor();
  // The scan lines pack into one number: top 6 and bottom 7 give 0x0607, printed by Describe as
  // 1543.
  return {std::string(video.begin(), video.end()), c.column, c.row,
          static_cast<unsigned>(c.top << 8 | c.bottom)};
}

std::string Describe(const ScreenState& a, const ScreenState& b) {
  std::ostringstream out;
  for (std::size_t i = 0; i < a.cells.size(); ++i)
    if (a.cells[i] != b.cells[i]) {
      // Cells are character-attribute byte pairs, 160 bytes a row: index 163 is the attribute of
      // cell (2, 2).
      out << (i % 2 ? "attribute" : "character") << " of cell (" << (i / 2) % 80 + 1 << ", "
          << i / 160 + 1 << ") " << int(std::uint8_t(a.cells[i])) << " became "
          << int(std::uint8_t(b.cells[i]));
      return out.str();
    }
  // Reached when all cells match, so the difference, if any, is in the cursor.
  out << "cursor (" << a.column << ", " << a.row << ") shape " << a.shape << " became (" << b.column
      << ", " << b.row << ") shape " << b.shape;
  return out.str();
}

}  // namespace VrkFuzz
