// FastVRK: video set-up and direct screen writing of strings, boxes, lines and cleared areas.
//
// Every write goes straight into video memory: it ignores the console, never moves the cursor
// and never scrolls. A run past column 80 continues on the next row; cells that are not on the
// screen (in column 0, before row 1 or past row 25) are dropped. Coordinates and colours are
// used through their low byte.
#pragma once

#include <cstdint>
#include <string>

namespace FastVRK {

constexpr std::uint16_t ColorSegment = 0xB800;
constexpr std::uint16_t MonoSegment = 0xB000;

// Adapter codes of AdapterType.
enum : std::uint8_t {
  MonoAdapter = 0,
  CGAAdapter = 1,
  EGAAdapter = 2,
  MCGAAdapter = 3,
  VGAAdapter = 4
};

// $B000 in BIOS mode 7, else $B800: the system's colour/monochrome flag.
extern std::uint16_t VideoSegment;
// True only on a CGA: every video-memory access then waits for a retrace.
extern bool SnowCheck;

// The unit's initialisation (DetectVideo): sets VideoSegment and SnowCheck.
void Init();
bool IsMonochrome();  // VideoSegment = $B000

// With interrupts off, waits for the vertical retrace or the start of the next horizontal
// one, so that the single video access that follows shows no snow. Every snow-safe path of
// the toolkit waits through it, once per cell.
void WaitForRetrace();

std::uint8_t Attr(int f, int b);
void FastWrite(int x, int y, std::uint8_t a, const std::string& st);
void PlainWrite(int x, int y, const std::string& st);
void WriteAT(int x, int y, int f, int b, const std::string& st);
void WriteCenter(int y, int f, int b, const std::string& st);
void WriteBetween(int x1, int x2, int y, int f, int b, const std::string& st);
std::uint8_t VideoMode();
std::uint8_t AdapterType();

// Count copies of ch; one copy when Count is outside 1 to 80.
std::string RepeatChar(int count, char ch);
void ClearText(int x1, int y1, int x2, int y2, int f, int b);
// Box types 0 spaces, 1 single, 2 double, 3 single horizontal with double vertical, 4 double
// horizontal with single vertical; any other value draws a frame of its low byte.
void Box(int x1, int y1, int x2, int y2, int f, int b, int boxType);
void FBox(int x1, int y1, int x2, int y2, int f, int b, int boxType);
// Line types 2 and 4 are double, every other value single.
void HorizLine(int x1, int x2, int y, int f, int b, int lineType);
void VertLine(int x, int y1, int y2, int f, int b, int lineType);
void WriteVert(int x, int y, int f, int b, const std::string& st);
void ClearLine(int y, int f, int b);
// FBox drawn growing out from its centre in steps.
void GrowFBox(int x1, int y1, int x2, int y2, int f, int b, int boxType);

}  // namespace FastVRK
