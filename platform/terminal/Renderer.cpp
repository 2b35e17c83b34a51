#include "Renderer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include <vrk/platform/Cp437.h>
#include <vrk/platform/ScreenGeometry.h>

namespace Platform::TerminalOutput {

namespace {

// Fewer changed cells turning blank than this (a third of the screen) are left to the rows' own
// erases.
constexpr int ScreenEraseCells = ScreenCells / 3;

// The control sequences the renderer sends, by their ECMA-48 and DEC names.
constexpr std::string_view EraseLineEnd = "\x1b[K";       // EL: from the cursor to the row's end
constexpr std::string_view EraseScreenEnd = "\x1b[J";     // ED: from the cursor to the screen's end
constexpr std::string_view EraseWholeScreen = "\x1b[2J";  // ED 2
constexpr std::string_view ResetLook = "\x1b[0m";         // SGR 0
constexpr std::string_view HideCursor = "\x1b[?25l";      // DECTCEM off
constexpr std::string_view ShowCursor = "\x1b[?25h";      // DECTCEM on
constexpr std::string_view BlockCursor = "\x1b[2 q";      // DECSCUSR 2: steady block
constexpr std::string_view UnderlineCursor = "\x1b[4 q";  // DECSCUSR 4: steady underline
constexpr std::string_view CarriageReturn = "\r";         // CR: to column 1 of the row
constexpr char LineFeed = '\n';                           // LF: down a row, the column kept

// ESC [ count final (CUU, CUD, CUF, CUB, CHA, IL, DL...), the count left out where it is the
// default 1; and its length.
constexpr std::size_t CountedLength(int count) {
  return 3 + (count != 1 ? FrameBuffer::Digits(count) : 0);
}
void Counted(int count, char final, FrameBuffer& out) {
  out.Append("\x1b[");
  if (count != 1) out.AppendNumber(count);
  out.Append(final);
}
constexpr char CursorUp = 'A', CursorDown = 'B', CursorForward = 'C', CursorBack = 'D',
               CursorToColumn = 'G', InsertLines = 'L', DeleteLines = 'M';

// CUP: ESC [ row ; column H, with the defaults (row 1, column 1) left out; and its length.
constexpr std::size_t CursorToLength(int row, int column) {
  return 3 + (row != 1 || column != 1 ? FrameBuffer::Digits(row) : 0) +
         (column != 1 ? 1 + FrameBuffer::Digits(column) : 0);
}
void CursorTo(int row, int column, FrameBuffer& out) {
  out.Append("\x1b[");
  if (row != 1 || column != 1) out.AppendNumber(row);
  if (column != 1) {
    out.Append(';');
    out.AppendNumber(column);
  }
  out.Append('H');
}

// Room for any frame and a way weighed after it: every cell with a move, a look set from
// nothing, a change of character set and its glyph.
constexpr std::size_t FrameRoom = 2 * ScreenCells * 64;

// Where a row's cells start in video memory.
constexpr int RowStart(int row) {
  return CellOffset(1, row);
}

// A hash of a row's cells, for finding rows that moved: four lanes, so that it takes little time.
std::uint64_t RowHash(const std::uint8_t* row) {
  std::array<std::uint64_t, 4> lanes{1, 2, 3, 4};
  for (int at = 0; at < RowBytes; at += 32) {
    for (int lane = 0; lane < 4 && at + lane * 8 < RowBytes; ++lane) {
      std::uint64_t word;
      std::memcpy(&word, row + at + lane * 8, sizeof word);
      lanes[lane] = (lanes[lane] ^ word) * 0x9E3779B97F4A7C15ULL;
      lanes[lane] ^= lanes[lane] >> 29;
    }
  }
  return lanes[0] ^ (lanes[1] << 1) ^ (lanes[2] << 2) ^ (lanes[3] << 3);
}

// Whether cells erased with this look set read back as its blanks. An erase keeps the colours
// set and nothing else (no blink, bold, underline or reverse), and the background colour only
// on a terminal with back-colour erase; the monochrome looks have the default colours.
bool Erasable(const Look& look, ColorDepth depth, bool backColorErase) {
  if (depth == ColorDepth::Monochrome)
    return std::all_of(look.parts.begin(), look.parts.end(),
                       [](const std::string& part) { return part.empty(); });
  constexpr int Blink = 2;
  return backColorErase && look.parts[Blink].empty();
}

}  // namespace

Renderer::Renderer(ColorDepth depth, bool backColorErase, const Charset& charset)
    : palette_(depth), charset_(charset), frame_(FrameRoom) {
  std::map<std::array<std::string, LookParts>, int> firstErasedAlike;
  std::map<std::pair<std::array<std::string, LookParts>, bool>, int> firstLookingAlike;
  for (int code = 0; code < 256; ++code) {
    SetGlyph(static_cast<std::uint8_t>(code));
    blankGlyph_[code] = glyphs_[code].size == 1 && glyphs_[code].bytes[0] == ' ';
    const Look& look = palette_.Of(static_cast<std::uint8_t>(code));
    hidden_[code] = look.hidden;
    lookId_[code] = firstLookingAlike.try_emplace({look.parts, look.hidden}, code).first->second;
    eraseId_[code] = Erasable(look, depth, backColorErase)
                         ? firstErasedAlike.try_emplace(look.parts, code).first->second
                         : -1;
  }
}

// A character's glyph: itself in UTF-8, else through the alternate character set where the
// terminal has a line-drawing character for it, else as its nearest ASCII character.
void Renderer::SetGlyph(std::uint8_t code) {
  GlyphBytes& glyph = glyphs_[code];
  if (charset_.utf8) {
    std::string utf8;
    AppendUtf8(utf8, Cp437ToUnicode(code));
    glyph.size = static_cast<std::uint8_t>(utf8.copy(glyph.bytes.data(), glyph.bytes.size()));
    return;
  }
  NarrowLook look = NarrowLookOf(code);
  glyph.size = 1;
  glyph.bytes[0] = look.ascii;
  for (char vt100 : look.alternate) {
    if (char shown = AlternateChar(charset_, vt100)) {
      glyph.bytes[0] = shown;
      alternate_[code] = true;
      return;
    }
  }
}

void Renderer::Invalidate() {
  valid_ = false;
}

int Renderer::BlankEraseId(const std::uint8_t* cell) const {
  int id = eraseId_[cell[1]];
  return id >= 0 && (blankGlyph_[cell[0]] || hidden_[cell[1]]) ? id : -1;
}

// Draws another way to the frame p's bytes since mark have reached, from the state at start,
// after them in the same buffer; keeps it in their place, with the state it leaves, when it is
// shorter.
template <class Way>
void Renderer::KeepShorter(const TerminalState& start, std::size_t mark, Plan& p, Way way) {
  std::size_t end = p.bytes.Size();
  Plan trial{start, p.bytes};
  way(trial);
  if (p.bytes.Size() - end >= end - mark) {
    p.bytes.Truncate(end);
    return;
  }
  p.bytes.Cut(mark, end);
  p.state = trial.state;
}

void Renderer::Render(Video video, const CursorState& cursor, std::string& out) {
  for (int row = 1; row <= ScreenRows; ++row) {
    int at = RowStart(row);
    changed_[row] = !valid_ || !std::equal(video.begin() + at, video.begin() + at + RowBytes,
                                           last_.begin() + at);
    hashes_[row] = changed_[row] ? RowHash(&video[at]) : lastHashes_[row];
  }
  frame_.Clear();
  Plan p{terminal_, frame_};
  if (valid_)
    Update(video, p);
  else
    Repaint(video, p);
  std::copy(video.begin(), video.end(), last_.begin());
  lastHashes_ = hashes_;
  valid_ = true;
  UseAlternate(false, p);  // between frames, and for whatever the terminal shows after
  PlaceCursor(cursor, video, p);
  terminal_ = p.state;
  out.append(frame_.View());
}

// The terminal's contents are unknown: the screen is erased in the look of the most common
// blanks, and the other cells are drawn on it.
void Renderer::Repaint(Video video, Plan& p) {
  p.state = {};
  if (!charset_.utf8) {
    p.bytes.Append(charset_.enableAlternate);
    p.state.set = Set::Unknown;
  }
  std::array<int, 256> blanks{};
  for (int at = 0; at < VideoBytes; at += CellBytes)
    if (int id = BlankEraseId(&video[at]); id >= 0) ++blanks[id];
  auto most = std::max_element(blanks.begin(), blanks.end());
  if (*most == 0) {
    p.bytes.Append(ResetLook);
    p.bytes.Append(EraseWholeScreen);
    DrawRows(video, last_, true, p);
    return;
  }
  EraseScreen({0, static_cast<int>(most - blanks.begin())}, video, p);
  DrawRows(video, erased_, false, p);
}

// The changed cells, or an erase of the screen or a shift of rows and the cells they leave
// wrong, whichever is shortest.
void Renderer::Update(Video video, Plan& p) {
  int first = 0;  // the first cell that changed
  while (first < ScreenCells && !changed_[first / ScreenColumns + 1]) first += ScreenColumns;
  if (first == ScreenCells) return;
  while (std::memcmp(&video[first * CellBytes], &last_[first * CellBytes], CellBytes) == 0) ++first;
  Erase erase{};
  Shift shift{};
  bool erasing = ChooseErase(video, first, erase);
  bool shifting = ChooseShift(video, shift);
  TerminalState start = p.state;
  std::size_t mark = p.bytes.Size();
  DrawRows(video, last_, false, p);
  // Each alternative leaves the terminal showing erased_, and the frame is drawn over that.
  if (erasing) {
    KeepShorter(start, mark, p, [&](Plan& way) {
      EraseScreen(erase, video, way);
      DrawRows(video, erased_, false, way);
    });
  }
  if (shifting) {
    KeepShorter(start, mark, p, [&](Plan& way) {
      ShiftRows(shift, video, way);
      DrawRows(video, erased_, false, way);
    });
  }
}

// The longest band of rows that the last frame shows shifted by some rows, counting the rows
// that are not the same in place already. Only shifts that bring some changed row into place
// are tried.
bool Renderer::ChooseShift(Video video, Shift& shift) const {
  if (std::count(changed_.begin(), changed_.end(), true) < 2) return false;
  const auto& now = hashes_;
  std::array<bool, 2 * ScreenRows> tried{};
  int best = 0;
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int from = 1; from <= ScreenRows && changed_[row]; ++from) {
      int by = from - row;
      if (by == 0 || tried[by + ScreenRows] || now[row] != lastHashes_[from]) continue;
      tried[by + ScreenRows] = true;
      int last = std::min(ScreenRows, ScreenRows - by);
      int top = 0, gain = 0;  // the band being followed, and the changed rows it holds
      for (int r = std::max(1, 1 - by); r <= last + 1; ++r) {
        if (r <= last && now[r] == lastHashes_[r + by]) {
          if (top == 0) {
            top = r;
            gain = 0;
          }
          gain += changed_[r];
          continue;
        }
        if (top != 0 && gain > best) {
          best = gain;
          shift = {top, r - 1, by};
        }
        top = 0;
      }
    }
  }
  if (best < 2) return false;  // one row is cheaper to draw than to move, as a rule
  for (int row = shift.top; row <= shift.bottom; ++row) {  // the hashes found it: make sure
    int at = RowStart(row), from = RowStart(row + shift.by);
    if (!std::equal(video.begin() + at, video.begin() + at + RowBytes, last_.begin() + from))
      return false;
  }
  // Worth weighing when the cells it saves drawing outnumber those of the rows it wipes out.
  int saved = 0, lost = 0;
  for (int row = 1; row <= ScreenRows; ++row) {
    int from = ShownAfter(shift, row);
    if (from == 0) {
      lost += BlankTail(row, video) - 1;
    } else if (from != row && changed_[row]) {
      for (int at = RowStart(row); at < RowStart(row) + RowBytes; at += CellBytes)
        saved += video[at] != last_[at] || video[at + 1] != last_[at + 1];
    }
  }
  constexpr int EditCells = 20;  // the moves and line edits
  return saved > lost + EditCells;
}

// The last frame's row that the terminal shows in row after the shift; 0 when the row came in
// blank.
int Renderer::ShownAfter(const Shift& shift, int row) {
  int lines = std::abs(shift.by);
  if (row >= shift.top && row <= shift.bottom) return row + shift.by;
  if (shift.by > 0) return row > shift.bottom && row <= shift.bottom + lines ? 0 : row;
  bool inserted = row >= shift.top - lines && row < shift.top;
  bool pulledUp = row > shift.bottom && row > ScreenRows - lines;
  return inserted || pulledUp ? 0 : row;
}

// Deletes and inserts lines so that rows top to bottom show the last frame's rows by further
// down (or up), and the rows outside the band stay where they are. The lines that come in blank
// are noted as unknown, so they are drawn whole; the cursor is unknown after.
void Renderer::ShiftRows(const Shift& shift, Video video, Plan& p) {
  int lines = std::abs(shift.by);
  auto edit = [&](int row, char lineEdit) {
    MoveTo(row, 1, video, p);
    Counted(lines, lineEdit, p.bytes);
    p.state.row = p.state.column = 0;
  };
  if (shift.by > 0) {
    edit(shift.top, DeleteLines);
    if (shift.bottom + lines < ScreenRows) edit(shift.bottom + 1, InsertLines);
  } else {
    edit(shift.top - lines, InsertLines);
    if (shift.bottom < ScreenRows) edit(shift.bottom + 1, DeleteLines);
  }
  for (int row = 1; row <= ScreenRows; ++row) {
    int from = ShownAfter(shift, row);
    int at = RowStart(row);
    if (from != 0) {
      std::memcpy(&erased_[at], &last_[RowStart(from)], RowBytes);
      continue;
    }
    for (int i = at; i < at + RowBytes; i += CellBytes) {  // unknown: taken to differ from all
      erased_[i] = video[i] ^ 1;
      erased_[i + 1] = video[i + 1];
    }
  }
}

// An erase of the screen is worth weighing when more changed cells turn to blanks of one look
// than it wipes out unchanged cells that must be drawn again. It erases all of the screen, which
// needs no cursor move, unless that wipes out more cells before the first change than a move costs.
bool Renderer::ChooseErase(Video video, int first, Erase& erase) const {
  if (std::count(changed_.begin(), changed_.end(), true) * ScreenColumns < ScreenEraseCells)
    return false;
  // The counts are taken from every fourth cell: they only decide whether to weigh the erase.
  constexpr int Step = 8, Sampled = Step / 2;
  std::array<int, 256> blanks{};
  for (int start = first / ScreenColumns * RowBytes; start < VideoBytes; start += RowBytes) {
    if (!changed_[start / RowBytes + 1]) continue;
    for (int at = start; at < start + RowBytes; at += Step)
      if (video[at] != last_[at] || video[at + 1] != last_[at + 1])
        if (int id = BlankEraseId(&video[at]); id >= 0) ++blanks[id];
  }
  auto most = std::max_element(blanks.begin(), blanks.end());
  if (*most * Sampled < ScreenEraseCells) return false;
  int id = static_cast<int>(most - blanks.begin());
  int before = 0, after = 0;  // the unchanged cells it wipes out, before and after first
  for (int at = 0; at < VideoBytes; at += Step) {
    if (video[at] != last_[at] || video[at + 1] != last_[at + 1] || BlankEraseId(&video[at]) == id)
      continue;
    if (at < first * CellBytes)
      ++before;
    else
      ++after;
  }
  constexpr int MoveBytes = 6;
  bool whole = before * Sampled < MoveBytes;
  erase = {whole ? 0 : first, id};
  return *most > after + (whole ? before : 0);
}

// Erases the screen from the erase's start on, and notes in erased_ what the terminal then shows:
// the last frame before the start, blanks of the erase's look after it (video's own blanks of
// that look taken as they are).
void Renderer::EraseScreen(const Erase& erase, Video video, Plan& p) {
  if (erase.start > 0)
    MoveTo(erase.start / ScreenColumns + 1, erase.start % ScreenColumns + 1, video, p);
  SetEraser(erase.attr, p);
  p.bytes.Append(erase.start > 0 ? EraseScreenEnd : EraseWholeScreen);
  std::copy(last_.begin(), last_.begin() + erase.start * CellBytes, erased_.begin());
  for (int at = erase.start * CellBytes; at < VideoBytes; at += CellBytes) {
    bool same = BlankEraseId(&video[at]) == erase.attr;
    erased_[at] = same ? video[at] : ' ';
    erased_[at + 1] = same ? video[at + 1] : static_cast<std::uint8_t>(erase.attr);
  }
}

// Draws the cells that differ from what the terminal shows (before; all of them when all); a
// row's end of blanks of one look may be erased instead.
void Renderer::DrawRows(Video video, const Cells& before, bool all, Plan& p) {
  for (int row = 1; row <= ScreenRows; ++row) {
    int start = RowStart(row);
    if (!all &&
        std::equal(video.begin() + start, video.begin() + start + RowBytes, before.begin() + start))
      continue;
    int tail = BlankTail(row, video);
    for (int column = 1; column < tail; ++column) {
      int at = CellOffset(column, row);
      if (!all) {
        if (column + 4 <= tail && std::memcmp(&video[at], &before[at], 4 * CellBytes) == 0) {
          column += 3;  // four cells unchanged at once
          continue;
        }
        if (video[at] == before[at] && video[at + 1] == before[at + 1]) continue;
      }
      MoveTo(row, column, video, p);
      Draw(video[at], video[at + 1], p);
    }
    if (tail <= ScreenColumns) DrawTail(row, tail, video, before, all, p);
  }
}

// The first column of the row's end of blanks of one erase look; past the row when it ends
// otherwise.
int Renderer::BlankTail(int row, Video video) const {
  int id = BlankEraseId(&video[CellOffset(ScreenColumns, row)]);
  if (id < 0) return ScreenColumns + 1;
  int column = ScreenColumns;
  while (column > 1 && BlankEraseId(&video[CellOffset(column - 1, row)]) == id) --column;
  return column;
}

// The row's blanks from column tail on: its changed cells drawn, or the row erased from where
// they start, whichever is shorter.
void Renderer::DrawTail(int row, int tail, Video video, const Cells& before, bool all, Plan& p) {
  auto changed = [&](int column) {
    int at = CellOffset(column, row);
    return all || video[at] != before[at] || video[at + 1] != before[at + 1];
  };
  int first = tail;
  while (first <= ScreenColumns && !changed(first)) ++first;
  if (first > ScreenColumns) return;
  TerminalState start = p.state;
  std::size_t mark = p.bytes.Size();
  for (int column = first; column <= ScreenColumns; ++column) {
    if (!changed(column)) continue;
    MoveTo(row, column, video, p);
    int at = CellOffset(column, row);
    Draw(video[at], video[at + 1], p);
  }
  if (p.bytes.Size() - mark <= EraseLineEnd.size()) return;
  KeepShorter(start, mark, p, [&](Plan& way) { EraseLine(row, tail, first, video, way); });
}

// Erases the row from a column between tail and first on: where the cursor is, or the cheaper
// of the two to move to. The cursor stays where the erase starts.
void Renderer::EraseLine(int row, int tail, int first, Video video, Plan& p) {
  const TerminalState& at = p.state;
  if (at.row != row || at.column < tail || at.column > first) {
    TerminalState from = p.state;
    std::size_t mark = p.bytes.Size();
    MoveTo(row, first, video, p);
    if (tail < first)
      KeepShorter(from, mark, p, [&](Plan& move) { MoveTo(row, tail, video, move); });
  }
  SetEraser(eraseId_[video[CellOffset(ScreenColumns, row) + 1]], p);
  p.bytes.Append(EraseLineEnd);
}

// Sets a look whose erase leaves the blanks of erase id, unless the one set does.
void Renderer::SetEraser(int id, Plan& p) {
  if (p.state.attr >= 0 && eraseId_[p.state.attr] == id) return;
  ChangeLook(id, p);
}

void Renderer::ChangeLook(int attr, Plan& p) {
  palette_.Change(p.state.attr, static_cast<std::uint8_t>(attr), p.bytes);
  p.state.attr = attr;
  if (p.state.set == Set::Alternate) p.state.set = Set::Unknown;
}

void Renderer::UseAlternate(bool on, Plan& p) {
  Set wanted = on ? Set::Alternate : Set::Normal;
  if (p.state.set == wanted) return;
  p.bytes.Append(on ? charset_.enterAlternate : charset_.exitAlternate);
  p.state.set = wanted;
}

// Moves the terminal's cursor by the cheapest of the absolute and relative moves, or by writing
// the unchanged cells in between again when they cost less and need no colour change.
void Renderer::ChooseMove(int row, int column, Video video, Plan& p) {
  TerminalState& at = p.state;
  Move best = Move::To;
  std::size_t cost = CursorToLength(row, column);
  auto consider = [&](Move move, std::size_t bytes) {
    if (bytes < cost) best = move, cost = bytes;
  };
  bool known = at.row > 0 && at.column > 0;
  bool wrapping = at.column > ScreenColumns;  // only absolute moves and CR are safe here
  if (known && at.row == row) {
    consider(Move::ToColumn, CountedLength(column));
    if (!wrapping && column > at.column) consider(Move::Forward, CountedLength(column - at.column));
    if (!wrapping && column < at.column) consider(Move::Back, CountedLength(at.column - column));
    if (column == 1) consider(Move::Return, CarriageReturn.size());
  } else if (known && column == 1 && row > at.row && row - at.row <= 2) {
    consider(Move::ReturnDown, CarriageReturn.size() + row - at.row);
  } else if (known && !wrapping && at.column == column) {
    consider(row > at.row ? Move::Down : Move::Up, CountedLength(std::abs(row - at.row)));
  }
  if (known && !wrapping && at.row == row && column > at.column &&
      Rewrite(row, column, video, cost, p))
    return;
  Send(best, row, column, p);
  at.row = row;
  at.column = column;
}

// The bytes of a move from the cursor's place to row and column.
void Renderer::Send(Move move, int row, int column, Plan& p) {
  const TerminalState& at = p.state;
  FrameBuffer& out = p.bytes;
  switch (move) {
    case Move::To:
      return CursorTo(row, column, out);
    case Move::ToColumn:
      return Counted(column, CursorToColumn, out);
    case Move::Forward:
      return Counted(column - at.column, CursorForward, out);
    case Move::Back:
      return Counted(at.column - column, CursorBack, out);
    case Move::Return:
      return out.Append(CarriageReturn);
    case Move::ReturnDown:
      out.Append(CarriageReturn);
      return out.Append(static_cast<std::size_t>(row - at.row), LineFeed);
    case Move::Down:
      return Counted(row - at.row, CursorDown, out);
    case Move::Up:
      return Counted(at.row - row, CursorUp, out);
  }
}

// Writes the cells from the cursor up to column again if that takes at most budget bytes.
bool Renderer::Rewrite(int row, int column, Video video, std::size_t budget, Plan& p) {
  std::size_t cost = 0;
  int attr = p.state.attr;
  for (int c = p.state.column; c < column; ++c) {
    int at = CellOffset(c, row);
    if (attr < 0 || lookId_[video[at + 1]] != lookId_[attr]) return false;
    if (!InSetInUse(p.state, video[at], video[at + 1])) return false;
    cost += Glyph(video[at], video[at + 1]).size;
    if (cost > budget) return false;
  }
  for (int c = p.state.column; c < column; ++c) {
    int at = CellOffset(c, row);
    const GlyphBytes& glyph = Glyph(video[at], video[at + 1]);
    p.bytes.AppendShort(glyph.bytes, glyph.size);
  }
  p.state.column = column;
  return true;
}

void Renderer::PlaceCursor(const CursorState& cursor, Video video, Plan& p) {
  CursorState::Shape shape = cursor.shape();
  if (shape != CursorState::Hidden) {
    MoveTo(std::clamp(cursor.row, 1, ScreenRows), std::clamp(cursor.column, 1, ScreenColumns),
           video, p);
  }
  if (shape == p.state.shape) return;
  p.state.shape = shape;
  if (shape == CursorState::Hidden) {
    p.bytes.Append(HideCursor);
  } else {
    p.bytes.Append(shape == CursorState::Big ? BlockCursor : UnderlineCursor);
    p.bytes.Append(ShowCursor);
  }
}

}  // namespace Platform::TerminalOutput
