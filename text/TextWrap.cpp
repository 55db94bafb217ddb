#include "text/TextWrap.h"

#include <algorithm>
#include <cstring>

#include "text/LanguageService.h"

namespace qx::text {

int WrapTextLines(const char* text, char* rows, int rowCount, int width) {
  if (rows == nullptr || rowCount < 1 || width < 1) return 0;
  char* row = rows;
  int rowIndex = 0;
  int lineBytes = 0;
  // The last space copied into the current row: its place in the text and in the row.
  const char* spaceInText = nullptr;
  int spaceInRow = -1;
  const char* p = text != nullptr ? text : "";
  while (*p != '\0') {
    const int length = IsServiceLeadByte(static_cast<unsigned char>(*p)) && p[1] != '\0' ? 2 : 1;
    if (lineBytes + length >= width) {
      const int nearEnough = std::min(width / 2, 10);
      if (spaceInText != nullptr && p - spaceInText < nearEnough) {
        // Cut just after the space; the next row starts with the word after it.
        lineBytes = spaceInRow + 1;
        p = spaceInText + 1;
      }
      row[lineBytes] = '\0';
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
