#include "ui/TextRowWrap.h"

#include <string>
#include <utility>

#include "text/TextWidthWrap.h"

namespace qx::ui {

namespace {

TextRowCutter& Cutter() {
  static TextRowCutter cutter;
  return cutter;
}

int CutRows(const char* text, char* rows, int width, int maxRows, int rowSize) {
  if (Cutter()) return Cutter()(text, rows, width, maxRows, rowSize);
  return text::CutText(text, rows, width, maxRows, rowSize, 0, 0);
}

}  // namespace

void SetTextRowCutter(TextRowCutter cutter) { Cutter() = std::move(cutter); }

int WrapTextToRows(const char* text, char* rows, int maxRows, int rowSize, int width, bool spacePrefix,
                   char delimiter) {
  if (text == nullptr || rows == nullptr || maxRows <= 0 || rowSize < 2) return 0;
  int count = 0;
  const std::string all(text);
  size_t start = 0;
  while (count < maxRows) {
    const size_t end = all.find(delimiter, start);
    std::string piece = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (spacePrefix && (piece.empty() || piece.front() != ' ')) piece.insert(piece.begin(), ' ');
    count += CutRows(piece.c_str(), rows + static_cast<size_t>(count) * rowSize, width, maxRows - count, rowSize);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return count;
}

}  // namespace qx::ui
