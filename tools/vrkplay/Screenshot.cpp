/*
 * Reads the cells of video memory and writes them as plain text, ANSI sequences, HTML or a PNG
 * picture. WriteShot picks the format from the file name. The ANSI and HTML forms translate each
 * attribute themselves and convert characters from code page 437 to Unicode, while the PNG is
 * drawn by the raster code with a console font. The shots read the machine's current state, so it
 * must be powered on first.
 */
#include "Screenshot.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <vrk/platform/Cp437.h>
#include <vrk/platform/Palette.h>
#include <vrk/platform/Screen.h>

#include "platform/raster/Raster.h"

namespace VrkPlay {

namespace {

bool Mono() {
  return Platform::Raster::MachineDisplay().mono;
}

struct Colours {
  std::uint32_t fg, bg;
};

// What a cell looks like, with blink shown steady; monochrome in greys.
Colours ColoursOf(std::uint8_t attr) {
  // The low four bits are the foreground and bits 4 to 6 the background; the top bit, blink, is
  // masked off. Both 0x1E and 0x9E give colour 14 on colour 1.
  if (!Mono()) return {Platform::PcPalette[attr & 0x0F], Platform::PcPalette[(attr >> 4) & 7]};
  Platform::MonoLook look = Platform::MonoLookOf(attr);
  std::uint32_t ink = look.bright ? 0xFFFFFF : 0xAAAAAA;
  // Reverse is decided before blank and bright, so a reversed cell is black on grey whatever else
  // is set.
  if (look.reverse) return {0x000000, 0xAAAAAA};
  return {look.blank ? 0x000000 : ink, 0x000000};
}

std::string Hex(std::uint32_t rgb) {
  // Room for #, six digits and the closing zero; a value above 0xFFFFFF would be cut short.
  char s[8];
  std::snprintf(s, sizeof s, "#%06X", rgb);
  return s;
}

std::string AnsiAttr(std::uint8_t attr) {
  static const int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // PC colour order to ANSI order
  // Each sequence starts with a reset, so it never inherits bold or blink from the one before. In
  // colour, 0x1E becomes 0;93;44: 90 + ansi[6] and 40 + ansi[1].
  std::string sgr = "\x1b[0";
  if (Mono()) {
    Platform::MonoLook look = Platform::MonoLookOf(attr);
    if (look.bright) sgr += ";1";
    if (look.underline) sgr += ";4";
    if (look.reverse) sgr += ";7";
    if (look.blank) sgr += ";8";
  } else {
    int fg = attr & 0x0F;
    sgr += ";" + std::to_string(fg >= 8 ? 90 + ansi[fg - 8] : 30 + ansi[fg]);
    sgr += ";" + std::to_string(40 + ansi[(attr >> 4) & 7]);
  }
  if (attr & 0x80) sgr += ";5";
  return sgr + "m";
}

}  // namespace

// By the extension in any case: MENU.PNG is a picture too.
ShotFormat FormatOf(const std::string& path) {
  auto ends = [&](std::string_view ext) {
    // Without this test a name shorter than the extension would make the comparison start before
    // its first character.
    if (path.size() < ext.size()) return false;
    return std::equal(ext.begin(), ext.end(), path.end() - ext.size(), [](char e, char p) {
      // Only the path's letter is lowered, so the extensions passed in must be in lower case.
      return e == std::tolower(static_cast<unsigned char>(p));
    });
  };
  if (ends(".png")) return ShotFormat::Png;
  if (ends(".html") || ends(".htm")) return ShotFormat::Html;
  if (ends(".ans")) return ShotFormat::Ansi;
  return ShotFormat::Text;
}

std::string TextShot() {
  return Platform::ScreenText();
}

std::string AnsiShot() {
  std::string out;
  for (int row = 1; row <= Platform::ScreenRows; ++row) {
    // No attribute equals -1, so each row begins with its own sequence; it must, because the row
    // before ended with a reset.
    int last = -1;
    for (int x = 1; x <= Platform::ScreenColumns; ++x) {
      std::uint8_t attr = Platform::CellAttr(x, row);
      if (attr != last) out += AnsiAttr(attr);
      last = attr;
      Platform::AppendUtf8(out, Platform::Cp437ToUnicode(Platform::CellChar(x, row)));
    }
    // The reset comes before the newline, so that the last background does not spill into the rest
    // of the terminal's line.
    out += "\x1b[0m\n";
  }
  return out;
}

std::string HtmlShot() {
  std::string out =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><style>pre{font-family:monospace;"
      "line-height:1.15;display:inline-block;margin:0}</style></head><body><pre>";
  for (int row = 1; row <= Platform::ScreenRows; ++row) {
    // Has no step of its own: the inner loop moves x past a run of equal attributes. It takes at
    // least one cell, since the attribute was read at x.
    for (int x = 1; x <= Platform::ScreenColumns;) {
      std::uint8_t attr = Platform::CellAttr(x, row);
      Colours c = ColoursOf(attr);
      out += "<span style=\"color:" + Hex(c.fg) + ";background:" + Hex(c.bg) + "\">";
      for (; x <= Platform::ScreenColumns && Platform::CellAttr(x, row) == attr; ++x) {
        char32_t cp = Platform::Cp437ToUnicode(Platform::CellChar(x, row));
        // These three characters would be read as markup if written as they are.
        if (cp == U'<')
          out += "&lt;";
        else if (cp == U'>')
          out += "&gt;";
        else if (cp == U'&')
          out += "&amp;";
        else
          Platform::AppendUtf8(out, cp);
      }
      out += "</span>";
    }
    out += "\n";
  }
  return out + "</pre></body></html>\n";
}

// The picture the window back end shows at its smallest: the adapter's own resolution and
// cell, blinking characters and the cursor in the visible halves of their blinks. Its colours
// are the PC palette's 16 (or the phosphor's three), so it is written with a palette, 4 bits a
// pixel.
void WritePng(const std::string& path, const std::string& fontPath) {
  using namespace Platform::Raster;
  Display display = MachineDisplay();
  CellFont font = fontPath.empty() ? LoadConsoleFont(display.cellHeight)
                                   : LoadFontFile(fontPath, display.cellHeight);
  Looks looks;
  MachineLooks(display, {}, looks);
  Frame frame = DrawScreen(display, font, looks);
  const int w = frame.width, h = frame.height;
  std::vector<std::uint32_t> palette;
  // Gives a colour its place in the palette and adds it when first met. The numbers must stay
  // below 16 to fit the 4 bits of a pixel.
  auto index = [&](std::uint32_t rgb) {
    auto it = std::find(palette.begin(), palette.end(), rgb);
    if (it != palette.end()) return static_cast<std::uint8_t>(it - palette.begin());
    palette.push_back(rgb);
    return static_cast<std::uint8_t>(palette.size() - 1);
  };
  // Two pixels share a byte and an odd width is rounded up: 720 pixels take 360 bytes, 721 take
  // 361.
  const std::size_t rowBytes = (static_cast<std::size_t>(w) + 1) / 2;
  std::vector<std::uint8_t> pixels(rowBytes * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t value = index(frame.At(x, y));
      // The left pixel of a pair goes into the high half, as PNG wants it: values 3 and 5 make
      // 0x35. The bytes start at zero, so or-ing is enough.
      pixels[y * rowBytes + x / 2] |= x % 2 ? value : value << 4;
    }
  std::vector<png_color> entries;
  for (std::uint32_t rgb : palette)
    entries.push_back({static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8 & 0xFF),
                       static_cast<png_byte>(rgb & 0xFF)});
  // Opened only after the font is loaded and the picture drawn, so a font that fails leaves an
  // existing file untouched. The pointer closes the file on a throw too.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here. The vectors and the file are built before this
  // point, because a jump past a destructor is undefined in C++.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("cannot write " + path);
  }
  png_init_io(png, file.get());
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, w, h, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The palette is complete by now, since the pixel loop has met every colour; it has to be set
  // before png_write_info writes the header.
  png_set_PLTE(png, info, entries.data(), static_cast<int>(entries.size()));
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) png_write_row(png, &pixels[static_cast<std::size_t>(y) * rowBytes]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

void WriteShot(const std::string& path, const std::string& fontPath) {
  ShotFormat format = FormatOf(path);
  if (format == ShotFormat::Png) return WritePng(path, fontPath);
  // Binary mode keeps line ends as a single newline on every platform.
  std::ofstream out(path, std::ios::binary);
  out << (format == ShotFormat::Ansi   ? AnsiShot()
          : format == ShotFormat::Html ? HtmlShot()
                                       : TextShot());
  // A failed open leaves the stream in error as well, so this test also covers a file that could
  // not be created.
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace VrkPlay
