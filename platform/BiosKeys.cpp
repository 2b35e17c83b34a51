/*
 * Turns characters, named keys and host keys into keystrokes, each a character with a scan code,
 * by way of two constant tables. HostKeyStroke is the broadest entry: it sends cursor and function
 * keys to Extended, and characters to Typed, ControlOf or AltOf. ControlOf and AltOf build on
 * Typed, so a changed scan code there shows in them too. Character 0 marks a stroke told apart by
 * its scan code. No state is kept between calls.
 */
#include "BiosKeys.h"

#include <array>

namespace Platform {

namespace {

// The rows are filled by position, and this order (ctrl before alt) differs from that of
// Modifiers.
struct ScanCodes {
  std::uint8_t plain, shift, ctrl, alt;
};

// Indexed by NamedKey. Shift with a grey cursor key gives the plain key, as on the PC.
constexpr std::array<ScanCodes, 23> NamedScans = {{
    {72, 72, 141, 152},   {80, 80, 145, 160},   {75, 75, 115, 155}, {77, 77, 116, 157},
    {71, 71, 119, 151},   {79, 79, 117, 159},   {73, 73, 132, 153}, {81, 81, 118, 161},
    {82, 82, 146, 162},   {83, 83, 147, 163},   {59, 84, 94, 104},  {60, 85, 95, 105},
    {61, 86, 96, 106},    {62, 87, 97, 107},    {63, 88, 98, 108},  {64, 89, 99, 109},
    {65, 90, 100, 110},   {66, 91, 101, 111},   {67, 92, 102, 112}, {68, 93, 103, 113},
    {133, 135, 137, 139}, {134, 136, 138, 140}, {15, 15, 148, 165},
}};

// Scan code of the US-layout key that types each printable ASCII character (32 to 126).
constexpr std::array<std::uint8_t, 95> PrintableScans = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D,  //  !"#$%&'()*+
    0x33, 0x0C, 0x34, 0x35, 0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // ,-./012345 67
    0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35, 0x03, 0x1E, 0x30, 0x2E,  // 89:;<=>?@ABC
    0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // DEFGHIJKLMNO
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A,  // PQRSTUVWXYZ[
    0x2B, 0x1B, 0x07, 0x0C, 0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // \]^_`abcdefg
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13, 0x1F,  // hijklmnopqrs
    0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,        // tuvwxyz{|}~
};

// Takes 32 to 126 only, since the index is not checked; Typed handles the other codes before it
// calls here.
std::uint8_t ScanOfPrintable(std::uint8_t ascii) {
  return PrintableScans[ascii - 32];
}

}  // namespace

Modifiers ModifiersFromParameter(int parameter) {
  // The parameter is one more than the modifier bits: 6 gives 5, which is Shift and Ctrl. 0, 1 and
  // negative values give no modifiers.
  int bits = parameter > 1 ? parameter - 1 : 0;
  return {.shift = (bits & 1) != 0, .alt = (bits & 2) != 0, .ctrl = (bits & 4) != 0};
}

KeyStroke Extended(NamedKey key, Modifiers mods) {
  const ScanCodes& s = NamedScans[static_cast<int>(key)];
  if (mods.ctrl) return {0, s.ctrl};
  if (mods.alt) return {0, s.alt};
  if (key == NamedKey::Tab && !mods.shift) return {9, 0x0F};
  return {0, mods.shift ? s.shift : s.plain};
}

KeyStroke Typed(std::uint8_t ascii) {
  switch (ascii) {
    case 0:
      return {0, 0x03};
    case 8:
    case 127:
      return {8, 0x0E};
    case 9:
      return {9, 0x0F};
    case 10:
      return {10, 0x24};
    case 13:
      return {13, 0x1C};
    case 27:
      return {27, 0x01};
    case 28:
      return {28, 0x2B};
    case 29:
      return {29, 0x1B};
    case 30:
      return {30, 0x07};
    case 31:
      return {31, 0x0C};
    default:
      break;
  }
  if (ascii < 27) return {ascii, ScanOfPrintable(static_cast<std::uint8_t>('a' + ascii - 1))};
  if (ascii < 127) return {ascii, ScanOfPrintable(ascii)};
  return {ascii, 0};
}

std::optional<KeyStroke> ControlOf(std::uint8_t ascii) {
  if (ascii >= 'a' && ascii <= 'z') return Typed(static_cast<std::uint8_t>(ascii - 'a' + 1));
  if (ascii >= 'A' && ascii <= 'Z') return Typed(static_cast<std::uint8_t>(ascii - 'A' + 1));
  switch (ascii) {
    case '[':
      return Typed(27);
    case '\\':
      return Typed(28);
    case ']':
      return Typed(29);
    case '6':
      return Typed(30);
    case '-':
      return Typed(31);
    case '2':
      return Typed(0);
    default:
      return std::nullopt;
  }
}

std::optional<KeyStroke> AltOf(std::uint8_t ascii) {
  if (ascii == 9) return Extended(NamedKey::Tab, {.alt = true});
  // Of the control characters only Backspace, Enter and Esc go on, with Tab already answered
  // above; Alt-Space has no stroke.
  if (ascii == 32 || (ascii < 32 && ascii != 8 && ascii != 13 && ascii != 27) || ascii > 127)
    return std::nullopt;
  // Characters on one key share its Alt code: '1' and '!' both have scan code 02h and give 78h,
  // while 'a' keeps 1Eh.
  std::uint8_t scan = Typed(ascii).scan;
  // The number row's Alt codes sit apart: Alt-1 is 78h ... Alt-= is 83h.
  if (scan >= 0x02 && scan <= 0x0D) scan = static_cast<std::uint8_t>(scan + 0x76);
  return KeyStroke{0, scan};
}

std::optional<KeyStroke> CtrlOf(KeyStroke plain) {
  if (plain.ch != 0) return std::nullopt;
  // The loop relies on Up to Del being the first names in NamedKey. An arrow up, scan code 72,
  // gives 141; function keys are not searched.
  for (int k = 0; k <= static_cast<int>(NamedKey::Del); ++k)
    if (NamedScans[k].plain == plain.scan) return KeyStroke{0, NamedScans[k].ctrl};
  return std::nullopt;
}

std::optional<KeyStroke> HostKeyStroke(const HostKey& key) {
  const Modifiers mods = key.mods;
  if (key.grey) return Extended(*key.grey, mods);
  // Shift with Num Lock on, or neither, means the cursor key. Shift has then done its work and is
  // not passed on.
  if (key.keypad && key.numLock == mods.shift)
    return Extended(*key.keypad, {.alt = mods.alt, .ctrl = mods.ctrl});
  if (key.editing) {
    if (mods.alt) return AltOf(*key.editing);
    if (mods.ctrl && *key.editing == 13) return KeyStroke{10, 0x1C};  // Ctrl-Enter: line feed
    return Typed(*key.editing);
  }
  if (!key.ascii) return std::nullopt;
  if (mods.ctrl) return ControlOf(*key.ascii);
  if (mods.alt) return AltOf(*key.ascii);
  return std::nullopt;
}

}  // namespace Platform
