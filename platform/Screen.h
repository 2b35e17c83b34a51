// Reading the screen back, for the back ends, tests and screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

std::uint8_t CellChar(int column, int row);
std::uint8_t CellAttr(int column, int row);
std::string RawRow(int row);   // 80 code page 437 bytes
std::string TextRow(int row);  // the same as UTF-8
std::vector<std::uint8_t> AttrRow(int row);
std::string ScreenText();  // 25 UTF-8 rows, each ended by a new line

}  // namespace Platform
