// The diff renderer: brings the terminal from the last frame sent to the present video memory
// with as few bytes as it readily can.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include <vrk/platform/Video.h>

#include "NarrowLooks.h"
#include "Palette.h"

namespace Platform::TerminalOutput {

class Renderer {
 public:
  // backColorErase: the terminal fills erased cells with the background colour set (terminfo
  // bce); without it an erase leaves the default background. charset: how the terminal takes
  // text; without UTF-8 the characters go in their narrow looks.
  Renderer(ColorDepth depth, bool backColorErase, const Charset& charset = {});

  // The terminal's contents are unknown (start, resize, resume): the next frame repaints all.
  void Invalidate();
  // Appends the bytes for this frame: the cells that changed, then the cursor's place and shape.
  void Render(std::span<const std::uint8_t, VideoBytes> video, const CursorState& cursor,
              std::string& out);

  const Palette& Colors() const { return palette_; }

 private:
  using Video = std::span<const std::uint8_t, VideoBytes>;
  using Cells = std::array<std::uint8_t, VideoBytes>;
  struct Pen {
    int row, column, attr;
  };
  // Rows top to bottom of the frame are the last frame's rows by rows further down (up when
  // negative): lines deleted and inserted move them there.
  struct Shift {
    int top, bottom, by;
  };
  struct Erase {
    int start;  // the cell the erase starts at; 0 erases the whole screen
    int attr;   // the erase id of the attribute set for it
  };

  void SetGlyph(std::uint8_t code);
  void Repaint(Video video, std::string& out);
  void Update(Video video, std::string& out);
  bool ChooseErase(Video video, int first, Erase& erase) const;
  bool ChooseShift(Video video, Shift& shift) const;
  void ShiftRows(const Shift& shift, Video video, std::string& out);
  static int ShownAfter(const Shift& shift, int row);
  void EraseScreen(const Erase& erase, Video video, std::string& out);
  void DrawRows(Video video, const Cells& before, bool all, std::string& out);
  void DrawTail(int row, int tail, Video video, const Cells& before, bool all, std::string& out);
  void EraseLine(int row, int tail, int first, Video video, std::string& out);
  void SetEraser(int attr, std::string& out);
  void MoveTo(int row, int column, Video video, std::string& out);
  bool Rewrite(int row, int column, Video video, std::size_t budget, std::string& out);
  void Draw(std::uint8_t ch, std::uint8_t attr, std::string& out);
  void ChangeLook(int attr, std::string& out);
  void UseAlternate(bool on, std::string& out);
  // Whether a cell's glyph is in the alternate character set, and whether that is the one in use.
  bool Alternate(std::uint8_t ch, std::uint8_t attr) const {
    return !hidden_[attr] && alternate_[ch];
  }
  bool InSetInUse(std::uint8_t ch, std::uint8_t attr) const {
    return set_ == (Alternate(ch, attr) ? Set::Alternate : Set::Normal);
  }
  void PlaceCursor(const CursorState& cursor, Video video, std::string& out);
  const std::string& Glyph(std::uint8_t ch, std::uint8_t attr) const;
  int BlankTail(int row, Video video) const;
  // The erase id of a cell that shows a blank an erase can leave; -1 for any other cell.
  int BlankEraseId(const std::uint8_t* cell) const;
  Pen Save() const { return {row_, column_, attr_}; }
  void Restore(const Pen& pen);
  template <class Plan>
  void KeepShorter(const Pen& start, std::size_t mark, std::string& out, std::string& buffer,
                   Plan plan);

  Palette palette_;
  Charset charset_;
  std::array<std::string, 256> glyphs_;
  std::array<bool, 256> alternate_{};  // glyphs of the alternate character set
  std::array<bool, 256> blankGlyph_{};
  std::array<bool, 256> hidden_{};  // attributes whose cells show blank, whatever the code
  // Attributes that look the same share a look id, and those whose blanks one erase leaves
  // share an erase id (-1: an erase cannot leave them); either is the first such attribute.
  std::array<int, 256> lookId_{};
  std::array<int, 256> eraseId_{};
  Cells last_{};
  std::array<std::uint64_t, ScreenRows + 1> lastHashes_{};  // of the last frame's rows, from 1
  std::array<bool, ScreenRows + 1> changed_{};  // the rows of this frame that differ from it
  std::array<std::uint64_t, ScreenRows + 1> hashes_{};  // of this frame's rows
  Cells erased_{};        // what the terminal would show after an erase being weighed
  std::string plan_;      // the frame drawn after an erase of the screen, while it is weighed
  std::string tailPlan_;  // a row's end erased, while it is weighed
  bool valid_ = false;
  int row_ = 0, column_ = 0;  // the terminal's cursor; 0 unknown; column 81 waits to wrap
  int attr_ = -1;             // the attribute whose look is set; -1 unknown
  int shape_ = -1;            // the cursor shape last sent; -1 unknown
  // The character set in use: the normal one between frames; unknown once a look was set in
  // the alternate one, as some terminals' look changes (the Linux console's) leave it.
  enum class Set { Normal, Alternate, Unknown } set_ = Set::Normal;
};

}  // namespace Platform::TerminalOutput
