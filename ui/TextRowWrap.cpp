/*
 * Cuts text into fixed-size rows of a given width and shortens text that is too wide with three
 * dots. WrapTextToRows splits at the delimiter and sends each piece through CutRows, while
 * FitTextWithEllipsis measures first and asks CutRows for a single row only when the text is too
 * wide. Both reach the cutter and the measurer through replaceable functions kept in static
 * storage, so a registered replacement affects every later call.
 */
#include "ui/TextRowWrap.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/ClientWindowContext.h"
#include "text/TextWidthWrap.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

// A static inside the function is built on first use, so a cutter can be registered even while
// other static objects are still being set up.
TextRowCutter& Cutter() {
  static TextRowCutter cutter;
  return cutter;
}

TextWidthMeasurer& Measurer() {
  static TextWidthMeasurer measurer;
  return measurer;
}

float MeasureWidth(const char* text) {
  if (Measurer()) return Measurer()(text);
  // Converts pixels to UI units: 300 pixels at a scale of 1.5 are 200 units. A scale of zero or
  // less counts as 1, which avoids dividing by zero.
  const float scale = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  return static_cast<float>(KitText().GetTextExtentPoint(text).cx) / scale;
}

int CutRows(const char* text, char* rows, int width, int maxRows, int rowSize) {
  if (Cutter()) return Cutter()(text, rows, width, maxRows, rowSize);
  return text::CutText(text, rows, width, maxRows, rowSize, 0, 0);
}

}  // namespace

void SetTextRowCutter(TextRowCutter cutter) { Cutter() = std::move(cutter); }

void SetTextWidthMeasurer(TextWidthMeasurer measurer) { Measurer() = std::move(measurer); }

int WrapTextToRows(const char* text, char* rows, int maxRows, int rowSize, int width, bool spacePrefix,
                   char delimiter) {
  // A row needs at least two bytes, one for a character and one for the terminator.
  if (text == nullptr || rows == nullptr || maxRows <= 0 || rowSize < 2 || width < 16) return 0;
  int count = 0;
  const std::string all(text);
  size_t start = 0;
  while (count < maxRows) {
    const size_t end = all.find(delimiter, start);
    // After a trailing delimiter start equals the length of the text; substr then gives an empty
    // piece, which the next test drops.
    std::string piece = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Runs of delimiters count as one; an empty text still takes its one (blank) row.
    if (piece.empty() && !all.empty()) {
      if (end == std::string::npos) break;
      start = end + 1;
      continue;
    }
    // Added before the cut, so the space counts towards the width. Only the first row of a wrapped
    // piece gets it.
    if (spacePrefix && (piece.empty() || piece.front() != ' ')) piece.insert(piece.begin(), ' ');
    // Continues after the rows already filled: with 2 rows of 64 bytes done, writing starts at
    // byte 128 and the cutter may use just the rows that remain.
    count += CutRows(piece.c_str(), rows + static_cast<size_t>(count) * rowSize, width, maxRows - count, rowSize);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return count;
}

void FitTextWithEllipsis(char* out, size_t outSize, const char* text, int maxWidth) {
  if (out == nullptr || outSize == 0) return;
  out[0] = '\0';
  if (text == nullptr) return;
  // A buffer of four bytes or fewer has no room for a character and the dots, so even a wide text
  // takes the plain copy below.
  if (MeasureWidth(text) > static_cast<float>(maxWidth) && outSize > 4) {
    // One row of the cut, kept short enough for the dots and the terminator.
    const int rowSize = static_cast<int>(std::min<size_t>(outSize - 3, 1024));
    std::vector<char> row(static_cast<size_t>(rowSize) * 2, '\0');
    CutRows(text, row.data(), std::max(maxWidth - 6, 1), 1, rowSize);
    row[static_cast<size_t>(rowSize) - 1] = '\0';
    const size_t kept = std::min(std::strlen(row.data()), outSize - 4);
    std::memcpy(out, row.data(), kept);
    // The fourth byte copied is the terminator of the literal.
    std::memcpy(out + kept, "...", 4);
    return;
  }
  const size_t length = std::min(std::strlen(text), outSize - 1);
  std::memcpy(out, text, length);
  out[length] = '\0';
}

}  // namespace qx::ui
