/*
 * Builds the SGR parameters of all 256 attributes once, for one colour depth, and then answers
 * with the escape sequence that leads from one attribute to another. The constructor fills looks_
 * through ColorLook or MonochromeLook, and derives resets_ from the same parts. Change only reads
 * those tables, so the caller has to remember which attribute the terminal has now.
 */
#include "Palette.h"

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
  // Bit 3 is the bright bit and the rest picks the hue: colour 12 gives AnsiOfPc[4] = 1 and so 91,
  // colour 4 gives 31. Backgrounds have no bright form here.
  int ansi = AnsiOfPc[color & 7];
  if (background) return std::to_string(40 + ansi);
  return std::to_string((color & 8 ? 90 : 30) + ansi);
}

Look ColorLook(ColorDepth depth, std::uint8_t attr) {
  Look look;
  // Bits 0-3 are the foreground, 4-6 the background and 7 blink: 0x9E is colour 14 on colour 1,
  // blinking.
  look.parts[0] = ColorPart(depth, attr & 0x0F, false);
  look.parts[1] = ColorPart(depth, attr >> 4 & 0x07, true);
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
  // The search starts at 16 because terminals often let users redefine the first 16 colours. On a
  // tie the lower index stays. For 0xAAAAAA, cube entry 145 (175 each) is 75 away and grey 248
  // (168 each) 12, so 248 wins.
  int best = 16, bestDistance = 1 << 30;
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
  // Must follow the order of the parts that ColorLook and MonochromeLook fill, since Change pairs
  // them by index.
  offs_ = mono ? std::array<const char*, LookParts>{"22", "24", "25", "27"}
               : std::array<const char*, LookParts>{"39", "49", "25", ""};
  for (int attr = 0; attr < 256; ++attr) {
    auto a = static_cast<std::uint8_t>(attr);
    looks_[attr] = mono ? MonochromeLook(a) : ColorLook(depth, a);
    // The leading 0 clears whatever was set, so this string works from any state.
    resets_[attr] = std::string("0");
    for (const std::string& part : looks_[attr].parts)
      if (!part.empty()) resets_[attr].append(";").append(part);
  }
}

std::string Palette::Change(int from, std::uint8_t to) const {
  if (from == to) return {};
  const std::string& reset = resets_[to];
  if (from < 0) return Sgr(reset);

  const Look& current = looks_[from];
  const Look& target = looks_[to];
  std::string changes;
  for (int i = 0; i < LookParts; ++i) {
    if (current.parts[i] == target.parts[i]) continue;
    if (!changes.empty()) changes += ';';
    changes += target.parts[i].empty() ? offs_[i] : target.parts[i];
  }
  // Different attributes can share a look. Without this return, an empty parameter list would go
  // out, which terminals take as a full reset.
  if (changes.empty()) return {};
  // From bold underlined to plain in monochrome, "22;24" loses to "0".
  return Sgr(changes.size() <= reset.size() ? changes : reset);
}

}  // namespace Platform::TerminalOutput
