// The diff renderer: brings the terminal from the last frame sent to the present video memory
// with as few bytes as it readily can.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include <vrk/platform/Video.h>

#include "FrameBuffer.h"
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
  // The character set in use: the normal one between frames; unknown once a look was set in
  // the alternate one, as some terminals' look changes (the Linux console's) leave it.
  enum class Set { Normal, Alternate, Unknown };
  // The terminal as the bytes sent so far leave it: everything a sequence the renderer sends
  // changes.
  struct TerminalState {
    int row = 0, column = 0;  // the cursor; 0 unknown; column 81 waits to wrap
    int attr = -1;            // the attribute whose look is set; -1 unknown
    Set set = Set::Normal;
    int shape = -1;  // the cursor shape last sent; -1 unknown
  };
  // A way to the frame: its bytes, and the state they leave the terminal in. Ways weighed
  // against each other each start from a copy of one state and write after the bytes so far;
  // the one kept brings its own state.
  struct Plan {
    TerminalState state;
    FrameBuffer& bytes;
  };
  // A character's bytes on the terminal: at most four (UTF-8 of a code page 437 character).
  struct GlyphBytes {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;
  };
  // The ways the cursor moves: CUP, CHA, CUF, CUB, CR, CR and LFs, CUD, CUU.
  enum class Move { To, ToColumn, Forward, Back, Return, ReturnDown, Down, Up };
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
  void Repaint(Video video, Plan& p);
  void Update(Video video, Plan& p);
  bool ChooseErase(Video video, int first, Erase& erase) const;
  bool ChooseShift(Video video, Shift& shift) const;
  void ShiftRows(const Shift& shift, Video video, Plan& p);
  static int ShownAfter(const Shift& shift, int row);
  void EraseScreen(const Erase& erase, Video video, Plan& p);
  void DrawRows(Video video, const Cells& before, bool all, Plan& p);
  void DrawTail(int row, int tail, Video video, const Cells& before, bool all, Plan& p);
  void EraseLine(int row, int tail, int first, Video video, Plan& p);
  void SetEraser(int attr, Plan& p);
  // Moves the cursor to row and column, unless it is there.
  void MoveTo(int row, int column, Video video, Plan& p) {
    if (p.state.row != row || p.state.column != column) ChooseMove(row, column, video, p);
  }
  void ChooseMove(int row, int column, Video video, Plan& p);
  void Send(Move move, int row, int column, Plan& p);
  bool Rewrite(int row, int column, Video video, std::size_t budget, Plan& p);
  // A cell drawn where the cursor is.
  void Draw(std::uint8_t ch, std::uint8_t attr, Plan& p) {
    if (attr != p.state.attr) ChangeLook(attr, p);
    if (alternate_[ch] || p.state.set != Set::Normal) UseAlternate(Alternate(ch, attr), p);
    const GlyphBytes& glyph = Glyph(ch, attr);
    p.bytes.AppendShort(glyph.bytes, glyph.size);
    ++p.state.column;
  }
  void ChangeLook(int attr, Plan& p);
  void UseAlternate(bool on, Plan& p);
  // Whether a cell's glyph is in the alternate character set, and whether that is the one in use.
  bool Alternate(std::uint8_t ch, std::uint8_t attr) const {
    return !hidden_[attr] && alternate_[ch];
  }
  bool InSetInUse(const TerminalState& state, std::uint8_t ch, std::uint8_t attr) const {
    return state.set == (Alternate(ch, attr) ? Set::Alternate : Set::Normal);
  }
  void PlaceCursor(const CursorState& cursor, Video video, Plan& p);
  const GlyphBytes& Glyph(std::uint8_t ch, std::uint8_t attr) const {
    return glyphs_[hidden_[attr] ? ' ' : ch];
  }
  int BlankTail(int row, Video video) const;
  // The erase id of a cell that shows a blank an erase can leave; -1 for any other cell.
  int BlankEraseId(const std::uint8_t* cell) const;
  template <class Way>
  void KeepShorter(const TerminalState& start, std::size_t mark, Plan& p, Way way);

  Palette palette_;
  Charset charset_;
  std::array<GlyphBytes, 256> glyphs_;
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
  Cells erased_{};  // what the terminal would show after an erase being weighed
  bool valid_ = false;
  TerminalState terminal_;  // as the frames sent so far leave it
  FrameBuffer frame_;       // the frame being drawn, and the ways weighed after it
};

}  // namespace Platform::TerminalOutput
