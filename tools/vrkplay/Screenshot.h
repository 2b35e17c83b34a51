// Screenshots of video memory as text, ANSI, HTML or PNG.
#pragma once

#include <string>

namespace VrkPlay {

enum class ShotFormat { Text, Ansi, Html, Png };

// The format a file name asks for by its extension (.txt, .ans, .html, .png); Text otherwise.
ShotFormat FormatOf(const std::string& path);
std::string TextShot();
std::string AnsiShot();
std::string HtmlShot();
// fontPath is a PSF font, or empty for the PC's own faces among the console fonts. Throws
// std::runtime_error when the font or the file cannot be had.
void WritePng(const std::string& path, const std::string& fontPath);
// Writes the screen in the file's format; throws std::runtime_error on failure.
void WriteShot(const std::string& path, const std::string& fontPath);

}  // namespace VrkPlay
