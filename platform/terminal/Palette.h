// How a cell attribute looks on the terminal: the SGR parameters for each colour depth.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "FrameBuffer.h"

namespace Platform::TerminalOutput {

enum class ColorDepth { TrueColor, Colors256, Colors16, Monochrome };

// The parts of a look that SGR sets one at a time; an empty part is the terminal's default.
constexpr int LookParts = 4;
struct Look {
  std::array<std::string, LookParts> parts;
  bool hidden = false;  // drawn as blanks: the monochrome adapter shows nothing
  bool operator==(const Look&) const = default;
};

class Palette {
 public:
  explicit Palette(ColorDepth depth);
  ColorDepth Depth() const { return depth_; }
  const Look& Of(std::uint8_t attr) const { return looks_[attr]; }
  // Appends the shortest SGR sequence from one attribute's look to another's; from < 0 means
  // the terminal's state is unknown. Nothing when nothing changes.
  void Change(int from, std::uint8_t to, FrameBuffer& out) const;

 private:
  ColorDepth depth_;
  std::array<Look, 256> looks_;
  std::array<std::string, 256> resets_;  // the SGR sequence that sets each look from SGR 0
  // The parameter that sets each part of each look (that ends it where the part is empty),
  // and ids that tell the parts apart: the same id, the same part.
  std::array<std::array<std::string, LookParts>, 256> setters_;
  std::array<std::array<int, LookParts>, 256> partIds_;
};

// The PC's 16 colours as 24-bit RGB, and their nearest colours in the xterm 256-colour table.
std::uint32_t PcRgb(int color);
int Nearest256(std::uint32_t rgb);

}  // namespace Platform::TerminalOutput
