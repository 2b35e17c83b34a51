// Whole files read through zlib, gzip-compressed or plain. zlib is loaded when the first file
// is read, so that a program that never draws a glyph (the terminal) never loads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Raster {

// The file's bytes, uncompressed. Throws std::runtime_error when zlib does not load, the file
// cannot be read, or it holds more than limit bytes.
std::vector<std::uint8_t> ReadGzip(const std::string& path, std::size_t limit);

}  // namespace Platform::Raster
