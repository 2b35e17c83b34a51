// A screen that holds every code page 437 character and every attribute, for the terminal's
// drawing of cells the demo never uses.
#pragma once

namespace VrkE2e {

// Fills video memory: cell i (from 0) holds character i mod 256 in attribute
// (i + i / 256) mod 256, so the first 256 cells pair each code with the same attribute and
// the rows after shift the pairing.
void FillEveryCell();
// The program body: the screen filled, then a key read, then the end with status 0.
[[noreturn]] void ShowEveryCell();

}  // namespace VrkE2e
