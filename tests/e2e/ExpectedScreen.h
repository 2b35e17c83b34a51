// What the terminal must show for a screen of video memory: each cell's code page 437 glyph
// in the PC palette, or in bold, underline, blink and reverse on a monochrome display.
#pragma once

#include "HeadlessFixture.h"
#include "TerminalCells.h"

namespace VrkE2e {

enum class Depth { TrueColor, Colors256, Colors16, Monochrome };

Screen ExpectedScreen(const VrkTest::Snapshot& video, Depth depth);

}  // namespace VrkE2e
