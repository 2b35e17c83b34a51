/*
 * Turns PC cell attributes into SGR colour and style sequences for a terminal. The constructor
 * works out the look of all 256 attributes once, as up to four parameter strings, and derives from
 * them a full reset sequence, per-part setters and comparison ids. Change then only looks these
 * tables up, so a renderer can switch between attributes, or weigh a switch, without formatting
 * colours again.
 */
#include "Palette.h"

#include <map>

#include <vrk/platform/Palette.h>

namespace Platform::TerminalOutput {

namespace {

// The PC numbers its colours blue-green-red; ANSI red-green-blue.
constexpr std::array<int, 8> AnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

int Channel(std::uint32_t rgb, int shift) {
  return static_cast<int>(rgb >> shift & 0xFF);
}

std::string Rgb(std::uint32_t rgb) {
  std::string s = std::to_string(Channel(rgb, 16));
  s.append(";").append(std::to_string(Channel(rgb, 8)));
  s.append(";").append(std::to_string(Channel(rgb, 0)));
  return s;
}

std::string Sgr(std::string_view params) {
  std::string s("\x1b[");
  s.append(params).append("m");
  return s;
}

std::string ColorPart(ColorDepth depth, int color, bool background) {
  switch (depth) {
    case ColorDepth::TrueColor:
      return (background ? "48;2;" : "38;2;") + Rgb(PcPalette[color]);
    case ColorDepth::Colors256:
      return (background ? "48;5;" : "38;5;") + std::to_string(Nearest256(PcPalette[color]));
    default:
      break;
  }
  // For example, colour 12 has low bits 4, which map to ANSI 1, and its bright bit gives 91.
  int ansi = AnsiOfPc[color & 7];
  if (background) return std::to_string(40 + ansi);
  return std::to_string((color & 8 ? 90 : 30) + ansi);
}

Look ColorLook(ColorDepth depth, std::uint8_t attr) {
  Look look;
  look.parts[0] = ColorPart(depth, attr & 0x0F, false);
  // Bit 7 is blink, so backgrounds stay within 0 to 7 and need no bright codes.
  look.parts[1] = ColorPart(depth, attr >> 4 & 0x07, true);
  // Blink has index 2 in both kinds of look; offs below and the renderer's Erasable rely on that
  // position.
  if (attr & 0x80) look.parts[2] = std::string("5");
  return look;
}

// The monochrome screen, by the machine's one rule for it.
Look MonochromeLook(std::uint8_t attr) {
  Platform::MonoLook mono = MonoLookOf(attr);
  Look look;
  look.hidden = mono.blank;
  if (mono.blank) return look;
  if (mono.bright) look.parts[0] = std::string("1");
  if (mono.underline) look.parts[1] = std::string("4");
  if (mono.blink) look.parts[2] = std::string("5");
  if (mono.reverse) look.parts[3] = std::string("7");
  return look;
}

}  // namespace

std::uint32_t PcRgb(int color) {
  return PcPalette[color & 15];
}

int Nearest256(std::uint32_t rgb) {
  static constexpr int CubeLevels[] = {0, 95, 135, 175, 215, 255};
  auto distance = [rgb](int r, int g, int b) {
    int dr = Channel(rgb, 16) - r, dg = Channel(rgb, 8) - g, db = Channel(rgb, 0) - b;
    return dr * dr + dg * dg + db * db;
  };
  int best = 16, bestDistance = 1 << 30;
  // Entries 0 to 15 are skipped because terminals let users redefine them. On a tie the lower
  // index stays. 0xAA5500 is nearest to levels 175, 95, 0, so 16 + 3 * 36 + 1 * 6 = 130.
  for (int i = 16; i < 256; ++i) {
    int r, g, b;
    if (i < 232) {
      r = CubeLevels[(i - 16) / 36];
      g = CubeLevels[(i - 16) / 6 % 6];
      b = CubeLevels[(i - 16) % 6];
    } else {
      r = g = b = 8 + 10 * (i - 232);
    }
    if (int d = distance(r, g, b); d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

Palette::Palette(ColorDepth depth) : depth_(depth) {
  bool mono = depth == ColorDepth::Monochrome;
  // Listed in the order of Look's parts. Colour looks leave the fourth part empty, so it never
  // differs and its empty setter is never sent.
  std::array<const char*, LookParts> offs =
      mono ? std::array<const char*, LookParts>{"22", "24", "25", "27"}
           : std::array<const char*, LookParts>{"39", "49", "25", ""};
  std::map<std::string, int> ids;
  for (int attr = 0; attr < 256; ++attr) {
    auto a = static_cast<std::uint8_t>(attr);
    looks_[attr] = mono ? MonochromeLook(a) : ColorLook(depth, a);
    std::string reset("0");
    for (int i = 0; i < LookParts; ++i) {
      const std::string& part = looks_[attr].parts[i];
      if (!part.empty()) reset.append(";").append(part);
      setters_[attr][i] = part.empty() ? offs[i] : part;
      // Equal strings get one id, so Change compares integers instead of text.
      partIds_[attr][i] = ids.try_emplace(part, static_cast<int>(ids.size())).first->second;
    }
    resets_[attr] = Sgr(reset);
  }
}

void Palette::Change(int from, std::uint8_t to, FrameBuffer& out) const {
  if (from == to) return;
  const std::string& reset = resets_[to];
  if (from < 0) return out.Append(reset);
  // The parts that differ, set one by one, unless setting all from SGR 0 is shorter.
  auto differs = [&](int i) { return partIds_[from][i] != partIds_[to][i]; };
  std::size_t length = 0, parts = 0;
  for (int i = 0; i < LookParts; ++i)
    if (differs(i)) length += setters_[to][i].size(), ++parts;
  // Different attributes can look alike. Going on would send ESC [ m, which resets everything, and
  // parts - 1 would wrap around.
  if (parts == 0) return;
  length += parts - 1;              // the semicolons between
  constexpr std::size_t Frame = 3;  // ESC [ and m
  // Ending bold and underline takes 22;24, five characters, against a lone 0, so the reset wins; a
  // tie keeps the separate parts.
  if (length > reset.size() - Frame) return out.Append(reset);
  out.Append("\x1b[");
  bool first = true;
  for (int i = 0; i < LookParts; ++i) {
    if (!differs(i)) continue;
    if (!first) out.Append(';');
    first = false;
    out.Append(setters_[to][i]);
  }
  out.Append('m');
}

}  // namespace Platform::TerminalOutput
