// Breaks a narrow text into rows of a fixed byte width, for windows that
// keep their text in fixed-size row buffers.
#pragma once

#include <cstddef>

namespace qx::text {

// Fills rowCount rows of width bytes each (row i at rows + i * width, each
// NUL-terminated, at most width - 1 bytes), breaking after a space near the
// end of a row; what does not fit is dropped. Double-byte characters of the
// language's code page are never split. Returns the rows used (at least 1).
// A well-formed UTF-8 text breaks between its characters too.
int WrapTextLines(const char* text, char* rows, int rowCount, int width);

// Whether a text breaks as UTF-8: well-formed UTF-8 without a lead byte of
// the language's double-byte page.
bool IsUtf8WrapText(const char* text);
// Bytes of the character at p: a whole UTF-8 sequence when utf8 is set, else
// 2 for a lead byte of the language's double-byte page followed by a byte.
int WrapCharacterBytes(const char* p, bool utf8);

}  // namespace qx::text
