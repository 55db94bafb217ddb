#include "ui/tooltip/LevelTableColumns.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/HelpWindow.h"
#include "ui/kit/KitText.h"
#include "ui/tooltip/TooltipLineStore.h"

namespace qx::ui {

namespace {

struct LevelHeading {
  int kind, text;
};

// Pairs of column kind and global text number. Kinds 2 and 3 share text 162; a kind that is not
// listed, such as 1, 12 or 13, has no heading and gives 0.
constexpr LevelHeading kLevelHeadings[] = {{0, 161},  {2, 162},  {3, 162}, {4, 163},  {5, 1144},
                                           {6, 1239}, {7, 164},  {8, 165}, {9, 166},  {10, 167},
                                           {11, 168}, {14, 1900}, {15, 169}, {16, 1931}};

// The tooltip drawer widens every box by this many pixels beside its text.
constexpr int kTooltipBoxMargin = 12;

int LevelTextWidth(const std::string& text) { return KitText().GetTextExtentPoint(text.c_str()).cx; }

// A column format fills its one number: "%d" with an optional width of one
// or two digits ("%3d" pads with spaces on the left) and "%%" for a percent
// sign; any other conversion, and a second one, is copied as it stands.
std::string FormatLevelCell(const std::string& format, int value) {
  std::string out;
  bool filled = false;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 >= format.size()) {
      out += format[i];
      continue;
    }
    if (format[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    size_t j = i + 1;
    int width = 0;
    while (j < format.size() && j < i + 3 && format[j] >= '0' && format[j] <= '9') width = width * 10 + (format[j++] - '0');
    if (filled || j >= format.size() || format[j] != 'd') {
      // Only the percent sign is copied and i stays on it, so the next rounds copy the digits and
      // the letter behind it as plain text.
      out += format[i];
      continue;
    }
    std::string number = std::to_string(value);
    if (static_cast<int>(number.size()) < width) number.insert(0, static_cast<size_t>(width) - number.size(), ' ');
    out += number;
    filled = true;
    // Leaves i on the 'd', which the loop's own step then passes.
    i = j;
  }
  return out;
}

}  // namespace

int LevelTableHeadingText(int kind) {
  for (const LevelHeading& h : kLevelHeadings)
    if (h.kind == kind) return h.text;
  return 0;
}

void RenderLevelTableHeading(int kind, int x, int y) {
  TooltipLineStore& store = TooltipLines();
  store.Clear();
  std::vector<TooltipLine> lines;
  if (const int number = LevelTableHeadingText(kind); number != 0) {
    // The heading text is filled as a format that takes no argument.
    store.Set(0, text::FormatTextArgs(text::GetGlobalText(number), {}), 1, false);
    lines = store.Lines(1);
  }
  TooltipTextRequest request;
  request.x = x;
  request.y = y;
  request.alignment = 4;
  request.background = 1;
  RenderTooltipText(request, lines);
  store.Clear();
}

int LevelTableHeadingBoxWidth(int kind) {
  const int number = LevelTableHeadingText(kind);
  if (number == 0) return 0;
  // The font has to be chosen before measuring, as the width depends on it; the bold font stays
  // selected on return.
  KitText().SetFont(kKitFontBold);
  const int pixels = LevelTextWidth(text::FormatTextArgs(text::GetGlobalText(number), {})) + kTooltipBoxMargin;
  // A scale that is not positive counts as 1, which keeps the division below defined.
  const float scale = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  // Rounded up so the box is never narrower than its text: 100 pixels at scale 1.5 give 67 units.
  return static_cast<int>(std::ceil(static_cast<float>(pixels) / scale));
}

int LevelTableColumnAdvance(const char* sample, int itemClass) {
  const float scale = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  // Measured in whichever font is selected at the call and rounded down; the 5 units for class 6
  // are added after scaling.
  return static_cast<int>(static_cast<float>(LevelTextWidth(sample != nullptr ? sample : "")) / scale) +
         (itemClass == 6 ? 5 : 0);
}

bool LevelColumnHasValues(const world::ItemLevelRows& rows, int column) {
  if (column < 0 || column >= world::kLevelTableFields) return false;
  for (const auto& row : rows)
    if (row[static_cast<size_t>(column)] != 0) return true;
  return false;
}

std::vector<std::string> LevelTableColumnTexts(const world::ItemLevelRows& rows, int column, const std::string& format,
                                              int itemClass) {
  std::vector<std::string> texts;
  if (column < 0 || column >= world::kLevelTableFields) return texts;
  // Item class 5 gets the row of level 0 alone; the others get a line for every row.
  const int count = itemClass == 5 ? 1 : world::kLevelTableRows;
  for (int L = 0; L < count; ++L)
    texts.push_back(FormatLevelCell(format, rows[static_cast<size_t>(L)][static_cast<size_t>(column)]));
  return texts;
}

void RenderLevelTableColumn(const world::ItemLevelRows& rows, int column, const std::string& format, int& x,
                            const char* sample, int y, int itemClass) {
  const std::vector<std::string> texts = LevelTableColumnTexts(rows, column, format, itemClass);
  TooltipLineStore& store = TooltipLines();
  store.Clear();
  int widest = 0;
  for (size_t L = 0; L < texts.size(); ++L) {
    // Line L belongs to row L, so the row's own requirement field picks the colour of its line.
    const bool met = rows[L][world::kLevelRequirementsMet] != 0;
    store.Set(static_cast<int>(L), texts[L], met ? 0 : 2, false);
    widest = std::max(widest, LevelTextWidth(texts[L]));
  }
  TooltipTextRequest request;
  request.x = x;
  request.y = y;
  request.alignment = 3;
  request.background = 1;
  RenderTooltipText(request, store.Lines(static_cast<int>(texts.size())));
  // The column's own widest line, never a line an earlier tooltip left in the store.
  const int width = sample != nullptr ? LevelTextWidth(sample) : widest;
  const float scale = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  // Moves x for the next column by the same rule as LevelTableColumnAdvance, so a layout computed
  // with that function matches the drawing when both get the same sample and font.
  x += static_cast<int>(static_cast<float>(width) / scale) + (itemClass == 6 ? 5 : 0);
  store.Clear();
}

}  // namespace qx::ui
