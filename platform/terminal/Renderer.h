// The diff renderer: brings the terminal from the last frame sent to the present video memory
// with as few bytes as it readily can.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "../Video.h"
#include "Palette.h"

namespace Platform::TerminalOutput {

class Renderer {
 public:
  explicit Renderer(ColorDepth depth);

  // The terminal's contents are unknown (start, resize, resume): the next frame repaints all.
  void Invalidate();
  // Appends the bytes for this frame: the cells that changed, then the cursor's place and shape.
  void Render(std::span<const std::uint8_t, VideoBytes> video, const CursorState& cursor,
              std::string& out);

  const Palette& Colors() const { return palette_; }

 private:
  void MoveTo(int row, int column, std::span<const std::uint8_t, VideoBytes> video,
              std::string& out);
  bool Rewrite(int row, int column, std::span<const std::uint8_t, VideoBytes> video,
               std::size_t budget, std::string& out);
  void Draw(std::uint8_t ch, std::uint8_t attr, std::string& out);
  void PlaceCursor(const CursorState& cursor, std::span<const std::uint8_t, VideoBytes> video,
                   std::string& out);
  const std::string& Glyph(std::uint8_t ch, std::uint8_t attr) const;

  Palette palette_;
  std::array<std::string, 256> glyphs_;
  std::array<std::uint8_t, VideoBytes> last_{};
  bool valid_ = false;
  int row_ = 0, column_ = 0;  // the terminal's cursor; 0 unknown; column 81 waits to wrap
  int attr_ = -1;             // the attribute whose look is set; -1 unknown
  int shape_ = -1;            // the cursor shape last sent; -1 unknown
};

}  // namespace Platform::TerminalOutput
