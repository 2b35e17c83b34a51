/*
 * Builds a table of 256 glyphs from console font faces, one byte for each pixel line. The loaders
 * gather the faces in order of preference, and the constructor samples them once into rows_, so
 * the faces need not outlive it.
 */
#include "CellFont.h"

#include <filesystem>
#include <stdexcept>

#include <vrk/platform/Cp437.h>

namespace Platform::Raster {

namespace {

const PsfFont& FaceFor(std::span<const PsfFont> faces, char32_t cp) {
  for (const PsfFont& face : faces)
    if (face.Has(cp)) return face;
  // An empty span has no front, which is why LoadConsoleFont throws before it gets here with no
  // faces.
  return faces.front();
}

constexpr const char* FontDirectory = "/usr/share/consolefonts/";

}  // namespace

CellFont::CellFont(std::span<const PsfFont> faces, int height)
    : height_(height), rows_(256 * static_cast<std::size_t>(height)) {
  for (int code = 0; code < 256; ++code) {
    char32_t cp = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    const PsfFont& face = FaceFor(faces, cp);
    for (int line = 0; line < height; ++line) {
      int y = line * face.Height() / height;
      std::uint8_t bits = 0;
      for (int x = 0; x < 8; ++x)
        if (face.Pixel(cp, x * face.Width() / 8, y)) bits |= 0x80 >> x;
      rows_[code * height + line] = bits;
    }
  }
}

std::vector<std::string> ConsoleFaces(int height) {
  std::vector<const char*> names;
  // Any height other than 14 or 8 starts straight with the 16-line faces.
  if (height == 14)
    names = {"FullGreek-VGA14", "Uni2-VGA14"};
  else if (height == 8)
    names = {"FullGreek-VGA8", "Uni2-VGA8"};
  names.insert(names.end(), {"default8x16", "Uni2-VGA16"});
  std::vector<std::string> paths;
  for (const char* name : names) paths.push_back(std::string(FontDirectory) + name + ".psf.gz");
  return paths;
}

CellFont LoadConsoleFont(int height) {
  std::vector<PsfFont> faces;
  // Absent files are passed over, but an exception from loading one that exists ends the whole
  // search.
  for (const std::string& path : ConsoleFaces(height))
    if (std::filesystem::exists(path)) faces.push_back(PsfFont::Load(path));
  if (faces.empty())
    throw std::runtime_error(std::string("no PC console font in ") + FontDirectory +
                             " (Debian's console-data or console-setup-linux has them)");
  return CellFont(faces, height);
}

CellFont LoadFontFile(const std::string& path, int height) {
  PsfFont face = PsfFont::Load(path);
  return CellFont(std::span<const PsfFont>(&face, 1), height);
}

}  // namespace Platform::Raster
