/*
 * Keeps the lines in a fixed array and the drawing requests beside them, both reached through one
 * shared instance. Builders fill lines by index and leave requests; the next draw takes the
 * requests once, which puts them back to their defaults. An index outside the array is refused
 * instead of growing the store.
 */
#include "ui/tooltip/TooltipLineStore.h"

#include <algorithm>

namespace qx::ui {

namespace {
bool InStore(int index) { return index >= 0 && index < kTooltipLineCount; }
}  // namespace

void TooltipLineStore::Clear() {
  for (TooltipLine& line : lines_) line = TooltipLine{};
}

bool TooltipLineStore::Set(int index, std::string_view text, int colorCode, bool bold) {
  if (!InStore(index)) return false;
  TooltipLine& line = lines_[static_cast<size_t>(index)];
  line.text.assign(text.substr(0, std::min(text.size(), kTooltipLineTextBytes)));
  line.colorCode = colorCode;
  line.bold = bold;
  // Left-over columns could be drawn in place of the new text, so they go here; AddColumns and
  // SetBackground therefore have to follow Set.
  line.columns.clear();
  line.background = 0;
  return true;
}

bool TooltipLineStore::AddColumns(int index, std::string_view first, std::string_view second, const char* third) {
  if (!InStore(index)) return false;
  std::vector<std::string>& columns = lines_[static_cast<size_t>(index)].columns;
  columns.assign({std::string(first), std::string(second)});
  if (third != nullptr) columns.emplace_back(third);
  return true;
}

bool TooltipLineStore::SetBackground(int index, uint32_t packed) {
  if (!InStore(index)) return false;
  lines_[static_cast<size_t>(index)].background = packed;
  return true;
}

bool TooltipLineStore::SetColor(int index, int colorCode) {
  if (!InStore(index)) return false;
  lines_[static_cast<size_t>(index)].colorCode = colorCode;
  return true;
}

bool TooltipLineStore::SetBold(int index, bool bold) {
  if (!InStore(index)) return false;
  lines_[static_cast<size_t>(index)].bold = bold;
  return true;
}

const TooltipLine& TooltipLineStore::Get(int index) const {
  // Static, so the returned reference stays valid after the call.
  static const TooltipLine kEmpty{};
  return InStore(index) ? lines_[static_cast<size_t>(index)] : kEmpty;
}

bool TooltipLineStore::MoveDown(int index) {
  // The line is copied, not cleared, and the last one has nowhere to go. To shift a block down,
  // move its last line first, or each copy overwrites the next source.
  if (!InStore(index) || !InStore(index + 1)) return false;
  lines_[static_cast<size_t>(index) + 1] = lines_[static_cast<size_t>(index)];
  return true;
}

std::vector<TooltipLine> TooltipLineStore::Lines(int count) const {
  std::vector<TooltipLine> out;
  for (int i = 0; i < std::min(count, kTooltipLineCount); ++i) {
    if (lines_[static_cast<size_t>(i)].text.empty()) break;
    out.push_back(lines_[static_cast<size_t>(i)]);
  }
  return out;
}

void TooltipLineStore::SetLeftBoxRange(int first, int end) {
  requests_.leftFirst = first;
  requests_.leftEnd = end;
}

void TooltipLineStore::SetRightBoxRange(int first, int end) {
  rightFirst_ = first;
  rightEnd_ = end;
}

void TooltipLineStore::SetHighlightLine(int line) { requests_.highlightLine = line; }

void TooltipLineStore::SetTail(int line, int length) {
  requests_.tailLine = line;
  requests_.tailLength = length;
}

void TooltipLineStore::SetHoverKey(int key) { requests_.hoverKey = key; }

TooltipRequests TooltipLineStore::TakeRequests() {
  TooltipRequests taken = requests_;
  requests_ = TooltipRequests{};
  // The right range lives outside requests_, so the reset above can't lose one that is still
  // waiting, such as [0,5).
  if (rightFirst_ != 0 && rightEnd_ != 0) {
    taken.rightFirst = rightFirst_;
    taken.rightEnd = rightEnd_;
    rightFirst_ = rightEnd_ = 0;
  }
  return taken;
}

TooltipLineStore& TooltipLines() {
  static TooltipLineStore store;
  return store;
}

}  // namespace qx::ui
