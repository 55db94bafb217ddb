// Cutting a text into rows of a width: pieces between delimiters, each
// wrapped to the width on its own. The row cutter is the classic text
// renderer's wrap; tests register a fake one.
#pragma once

#include <functional>

namespace qx::ui {

// Fills at most maxRows rows of rowSize bytes of the buffer; returns the rows.
using TextRowCutter = std::function<int(const char* text, char* rows, int width, int maxRows, int rowSize)>;

// Registers the cutter; an empty one restores the classic wrap.
void SetTextRowCutter(TextRowCutter cutter);

// Splits text at every delimiter; with spacePrefix each piece not starting
// with a space gets one in front; every piece is cut into rows of width.
// Returns the rows written into rows (maxRows x rowSize bytes).
int WrapTextToRows(const char* text, char* rows, int maxRows, int rowSize, int width, bool spacePrefix,
                   char delimiter);

}  // namespace qx::ui
