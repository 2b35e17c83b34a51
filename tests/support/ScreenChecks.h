// Checks of what the screen shows now, cell by cell and run by run.
#pragma once

#include <string>

namespace VrkTest {

// Cells of a row as code page 437 text, from column x, count cells.
std::string RowText(int row, int x = 1, int count = 80);

// Text and attribute of a run of cells starting at (x, y).
void ExpectText(int x, int y, const std::string& text, int attr);
void ExpectCell(int x, int y, int ch, int attr);

}  // namespace VrkTest
