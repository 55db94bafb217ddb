// Breaks a narrow text into rows of a fixed byte width, for windows that
// keep their text in fixed-size row buffers.
#pragma once

#include <cstddef>

namespace qx::text {

// Fills rowCount rows of width bytes each (row i at rows + i * width, each
// NUL-terminated, at most width - 1 bytes), breaking after a space near the
// end of a row; what does not fit is dropped. Double-byte characters of the
// language's code page are never split. Returns the rows used (at least 1).
int WrapTextLines(const char* text, char* rows, int rowCount, int width);

}  // namespace qx::text
