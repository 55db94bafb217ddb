// Cutting a text into rows of a width: pieces between delimiters, each
// wrapped to the width on its own; and shortening a text to a width with
// three dots. The row cutter is the classic text renderer's wrap and the
// width comes from the UI font; tests register fakes.
#pragma once

#include <cstddef>
#include <functional>

namespace qx::ui {

// Fills at most maxRows rows of rowSize bytes of the buffer; returns the rows.
using TextRowCutter = std::function<int(const char* text, char* rows, int width, int maxRows, int rowSize)>;

// Registers the cutter; an empty one restores the classic wrap.
void SetTextRowCutter(TextRowCutter cutter);

// The width of a text in virtual UI units.
using TextWidthMeasurer = std::function<float(const char* text)>;
// Registers the measurer; an empty one restores the UI font's.
void SetTextWidthMeasurer(TextWidthMeasurer measurer);

// Splits text at every delimiter; with spacePrefix each piece not starting
// with a space gets one in front; every piece is cut into rows of width.
// Returns the rows written into rows (maxRows x rowSize bytes). Runs of
// delimiters count as one (an empty text still fills one blank row); a
// width below 16 fills no row.
int WrapTextToRows(const char* text, char* rows, int maxRows, int rowSize, int width, bool spacePrefix,
                   char delimiter);

// Writes the text into out (outSize bytes, always terminated), or, when it is
// wider than maxWidth, its first row that fits maxWidth - 6 followed by "...".
void FitTextWithEllipsis(char* out, size_t outSize, const char* text, int maxWidth);

}  // namespace qx::ui
