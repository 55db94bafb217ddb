#include "text/TextWrap.h"

#include <algorithm>
#include <cstring>

#include "platform/TextConversion.h"
#include "text/LanguageService.h"
#include "text/LayoutCheck.h"

namespace qx::text {

bool IsUtf8WrapText(const char* text) {
  // The language's double-byte page wins over a text that happens to be UTF-8 as well.
  for (const char* p = text; *p != '\0'; ++p)
    if (IsServiceLeadByte(static_cast<unsigned char>(*p))) return false;
  return client::platform::IsWellFormedUtf8(text);
}

int WrapCharacterBytes(const char* p, bool utf8) {
  if (utf8) {
    const auto lead = static_cast<unsigned char>(*p);
    int bytes = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A well-formed text has its continuation bytes; stop at a NUL all the same.
    for (int i = 1; i < bytes; ++i)
      if (p[i] == '\0') return i;
    return bytes;
  }
  return IsServiceLeadByte(static_cast<unsigned char>(*p)) && p[1] != '\0' ? 2 : 1;
}

int WrapTextLines(const char* text, char* rows, int rowCount, int width) {
  if (rows == nullptr || rowCount < 1 || width < 1) return 0;
  char* row = rows;
  int rowIndex = 0;
  int lineBytes = 0;
  // The last space copied into the current row: its place in the text and in the row.
  const char* spaceInText = nullptr;
  int spaceInRow = -1;
  const char* p = text != nullptr ? text : "";
  // A UTF-8 text (from a server, say) keeps its multi-byte sequences whole.
  const bool utf8 = IsUtf8WrapText(p);
  while (*p != '\0') {
    const int length = WrapCharacterBytes(p, utf8);
    if (lineBytes + length >= width) {
      const int nearEnough = std::min(width / 2, 10);
      if (spaceInText != nullptr && p - spaceInText < nearEnough) {
        // Cut just after the space; the next row starts with the word after it.
        lineBytes = spaceInRow + 1;
        p = spaceInText + 1;
      }
      row[lineBytes] = '\0';
      if (LayoutCheckOn()) CheckLineCut(row, p);
      if (rowIndex == rowCount - 1) return rowIndex + 1;
      ++rowIndex;
      row += width;
      lineBytes = 0;
      spaceInText = nullptr;
      spaceInRow = -1;
      continue;
    }
    std::memcpy(row + lineBytes, p, static_cast<size_t>(length));
    if (*p == ' ') {
      spaceInText = p;
      spaceInRow = lineBytes;
    }
    lineBytes += length;
    p += length;
  }
  row[lineBytes] = '\0';
  return rowIndex + 1;
}

}  // namespace qx::text
