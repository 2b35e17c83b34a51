/*
 * Turns tmux's captured text into a grid of cells and tells where two grids differ. ParseCapture
 * reads the cursor line, then walks the rows with one running look: SGR sequences change it
 * through ApplySgr, and each glyph that NextCodePoint decodes is stored with a copy of it.
 * Differences compares two such screens under LookAlike and words the result with Describe, an
 * empty string meaning agreement. CaptureRows is the lighter path for panes of other sizes: it
 * keeps the glyphs and drops the looks.
 */
#include "TerminalCells.h"

#include <cstdio>
#include <sstream>

#include <vrk/platform/Cp437.h>

namespace VrkE2e {

namespace {

// Splits at every character that is not a digit, so colons separate as semicolons do. An empty
// parameter counts as 0: "1;31" gives {1, 31}, ";5" gives {0, 5}, and "" gives {0}, which makes a
// bare ESC [ m a reset in ApplySgr.
std::vector<int> Parameters(const std::string& text) {
  std::vector<int> params;
  int value = 0;
  bool any = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      any = true;
    } else {
      params.push_back(any ? value : 0);
      value = 0;
      any = false;
    }
  }
  params.push_back(any ? value : 0);
  return params;
}

// Applies one SGR sequence's parameters to the look that the following cells get.
void ApplySgr(const std::vector<int>& p, Cell& look) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    int n = p[i];
    // Called with i on the 38 or 48, and leaves i on the last parameter used, so that the loop's
    // ++i goes on to the next attribute. 38;5;196 gives palette index 196, and 38;2;170;0;0 gives
    // 0xAA0000. A form cut short changes neither the colour nor i.
    auto extended = [&](Colour& colour) {
      if (i + 2 < p.size() && p[i + 1] == 5) {
        colour = {Colour::Indexed, static_cast<std::uint32_t>(p[i + 2])};
        i += 2;
      } else if (i + 4 < p.size() && p[i + 1] == 2) {
        colour = {Colour::Rgb,
                  static_cast<std::uint32_t>(p[i + 2] << 16 | p[i + 3] << 8 | p[i + 4])};
        i += 4;
      }
    };
    if (n == 0) {
      bool lineSet = look.lineSet;  // the character set is no part of the look
      look = Cell{};
      look.lineSet = lineSet;
    } else if (n == 1) {
      look.bold = true;
    } else if (n == 4) {
      look.underline = true;
    } else if (n == 5) {
      look.blink = true;
    } else if (n == 7) {
      look.reverse = true;
    } else if (n == 22) {
      look.bold = false;
    } else if (n == 24) {
      look.underline = false;
    } else if (n == 25) {
      look.blink = false;
    } else if (n == 27) {
      look.reverse = false;
    } else if (n >= 30 && n <= 37) {
      look.fg = {Colour::Indexed, static_cast<std::uint32_t>(n - 30)};
    } else if (n == 38) {
      extended(look.fg);
    } else if (n == 39) {
      look.fg = {};
    } else if (n >= 40 && n <= 47) {
      look.bg = {Colour::Indexed, static_cast<std::uint32_t>(n - 40)};
    } else if (n == 48) {
      extended(look.bg);
    } else if (n == 49) {
      look.bg = {};
    } else if (n >= 90 && n <= 97) {
      // The bright colours take palette entries 8 to 15: 91 gives index 9, the same value as
      // 38;5;9, so both spellings compare equal.
      look.fg = {Colour::Indexed, static_cast<std::uint32_t>(n - 90 + 8)};
    } else if (n >= 100 && n <= 107) {
      look.bg = {Colour::Indexed, static_cast<std::uint32_t>(n - 100 + 8)};
    }
  }
}

// Decodes one UTF-8 character at text[i], advancing i.
char32_t NextCodePoint(const std::string& text, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b = byte(i++);
  // The lead byte tells how many continuation bytes follow, and 0x3F >> extra keeps just its
  // payload bits. For E2 94 80, extra is 2 and the mask 0x0F: 2, then 0x94, then 0x2500. The
  // caller must pass an i inside the text; a character cut off by the end yields the bits gathered
  // so far.
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
  for (; extra > 0 && i < text.size(); --extra) cp = cp << 6 | (byte(i++) & 0x3F);
  return cp;
}

std::string ColourName(const Colour& c) {
  char text[16];
  switch (c.kind) {
    case Colour::Default:
      return "default";
    case Colour::Indexed:
      return "index " + std::to_string(c.value);
    case Colour::Rgb:
      std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(c.value));
      return text;
  }
  return "?";
}

}  // namespace

// The first line must be the cursor's; a capture taken without one needs a line such as "0 0 1"
// put before it. Rows absent from the capture stay default blanks, and rows past the 25th are not
// read.
Screen ParseCapture(const std::string& capture) {
  Screen screen;
  std::istringstream in(capture);
  int visible = 1;
  in >> screen.cursor.column >> screen.cursor.row >> visible;
  // The capture counts cells from 0 and Cursor from 1, so "0 0 1" becomes a visible cursor at (1,
  // 1).
  ++screen.cursor.column, ++screen.cursor.row;
  screen.cursor.visible = visible != 0;
  std::string line;
  std::getline(in, line);  // the rest of the cursor's line
  // Declared outside the row loop because attributes set on one line stay in force on the next
  // until a sequence changes them.
  Cell look;
  for (int row = 1; row <= Rows && std::getline(in, line); ++row) {
    int column = 1;
    for (std::size_t i = 0; i < line.size();) {
      if (line[i] == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
        // Finds the sequence's final character. Only 'm' changes the look; other sequences are
        // stepped over without taking a column, and one that never ends drops the rest of its
        // line.
        std::size_t end = line.find_first_not_of("0123456789;:", i + 2);
        if (end == std::string::npos) break;
        if (line[end] == 'm') ApplySgr(Parameters(line.substr(i + 2, end - i - 2)), look);
        i = end + 1;
        continue;
      }
      // SO switches the line-drawing set on and SI off. Neither takes a column, so the cells after
      // them keep their places.
      if (line[i] == '\x0e' || line[i] == '\x0f') {
        look.lineSet = line[i++] == '\x0e';
        continue;
      }
      char32_t glyph = NextCodePoint(line, i);
      // Characters past column 80 are still decoded, to move i along, but not stored, since At
      // does no range check.
      if (column <= Columns) {
        Cell& cell = screen.At(column, row);
        cell = look;
        cell.glyph = glyph;
      }
      ++column;
    }
  }
  return screen;
}

std::vector<std::u32string> CaptureRows(const std::string& capture) {
  std::vector<std::u32string> rows;
  std::istringstream in(capture);
  std::string line;
  while (std::getline(in, line)) {
    std::u32string row;
    for (std::size_t i = 0; i < line.size();) {
      if (line[i] == '\x1b') {
        // Each escape is skipped through the next 'm'; without one, the rest of the line is
        // dropped.
        i = line.find('m', i);
        i = i == std::string::npos ? line.size() : i + 1;
        continue;
      }
      row += NextCodePoint(line, i);
    }
    rows.push_back(row);
  }
  return rows;
}

std::string Describe(const Cell& cell) {
  std::string glyph;
  Platform::AppendUtf8(glyph, cell.glyph);
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cell.glyph));
  std::string text =
      "'" + glyph + "' (" + code + ") fg " + ColourName(cell.fg) + " bg " + ColourName(cell.bg);
  if (cell.bold) text += " bold";
  if (cell.underline) text += " underline";
  if (cell.blink) text += " blink";
  if (cell.reverse) text += " reverse";
  if (cell.lineSet) text += " line set";
  return text;
}

namespace {

// A seen cell looks like the expected one when a person cannot tell them apart: a blank
// shows its background, reverse video and underline, never its foreground, boldness or
// blinking. tmux reports a cell cleared by an erase as a plain blank whatever background it
// was cleared in, so such a cell stands for any blank background; the renderer's erases are
// checked colour for colour through libvterm.
bool LookAlike(const Cell& expected, const Cell& seen) {
  if (expected.glyph != U' ' || seen.glyph != U' ') return expected == seen;
  // Cell{} is the plain blank that stands for any background. Reverse video or underline would
  // show on a blank, so an expected cell with either still has to match in full below.
  if (seen == Cell{} && !expected.reverse && !expected.underline) return true;
  return expected.bg == seen.bg && expected.reverse == seen.reverse &&
         expected.underline == seen.underline &&
         (!expected.reverse || expected.fg == seen.fg);  // reversed, the foreground shows
}

}  // namespace

std::string Differences(const Screen& expected, const Screen& seen, int limit) {
  std::ostringstream out;
  int count = 0;
  for (int row = 1; row <= Rows; ++row) {
    for (int column = 1; column <= Columns; ++column) {
      const Cell &e = expected.At(column, row), &s = seen.At(column, row);
      if (LookAlike(e, s)) continue;
      // Counting goes on past the limit so that the closing line can tell the remainder: with 11
      // differing cells and a limit of 8, eight are described and "3 more cells differ" follows.
      if (count++ < limit)
        out << "cell (" << column << ", " << row << "): expected " << Describe(e) << ", seen "
            << Describe(s) << "\n";
    }
  }
  if (count > limit) out << "... " << count - limit << " more cells differ\n";
  const Cursor &e = expected.cursor, &s = seen.cursor;
  // Positions are compared only when both cursors are visible; a hidden cursor may stand anywhere.
  if (e.visible != s.visible)
    out << "cursor: expected " << (e.visible ? "visible" : "hidden") << ", seen "
        << (s.visible ? "visible" : "hidden") << "\n";
  else if (e.visible && (e.column != s.column || e.row != s.row))
    out << "cursor: expected at (" << e.column << ", " << e.row << "), seen at (" << s.column
        << ", " << s.row << ")\n";
  return out.str();
}

std::string Text(const Screen& screen) {
  std::string text;
  for (const auto& row : screen.cells) {
    for (const Cell& cell : row) Platform::AppendUtf8(text, cell.glyph);
    text += '\n';
  }
  return text;
}

}  // namespace VrkE2e
