/*
 * Builds each table row twice, as one string padded with spaces and as separate column texts, both
 * stored under the same line index. The columns share one pixel width, found from the headers and
 * sample numbers in the bold font, and PadToColumn fills each cell to about that width. Measuring
 * depends on the renderer's current font, so SetFont comes before it.
 */
#include "ui/tooltip/TooltipTable.h"

#include <algorithm>
#include <cctype>

#include "text/LanguageService.h"
#include "ui/kit/KitText.h"
#include "ui/tooltip/TooltipLineStore.h"

namespace qx::ui {

namespace {

constexpr int kUtf8Page = 65001;
constexpr uint32_t kTableRowColor = PackColor(170, 170, 170, 255);
constexpr uint32_t kTableHighlightColor = PackColor(255, 255, 255, 255);
constexpr uint32_t kTableHighlightBackground = PackColor(22, 70, 190, 235);

int TableTextWidth(std::string_view text) { return KitText().GetTextExtentPoint(std::string(text).c_str()).cx; }

std::string_view TableCell(std::span<const std::string> column, int row) {
  return row < static_cast<int>(column.size()) ? std::string_view(column[static_cast<size_t>(row)])
                                               : std::string_view();
}

}  // namespace

bool IsTooltipLanguage(std::string_view code) {
  const text::CLanguageService* language = text::CLanguageService::Global();
  // Without a language service no code matches, and the first header keeps its default wording.
  if (language == nullptr) return false;
  const std::string& own = language->LanguageCode();
  // The four-iterator form compares lengths too, so "En" doesn't match "Eng".
  return std::equal(own.begin(), own.end(), code.begin(), code.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

std::string TooltipTableFirstHeader() {
  std::u16string_view wording = u"N\u00EDvel do evento";
  if (IsTooltipLanguage("Eng")) wording = u"Event Level";
  else if (IsTooltipLanguage("Spn")) wording = u"Nivel del evento";
  std::string out;
  text::CLanguageService::ToMultiByte(out, wording, kUtf8Page);
  return out;
}

void PadToColumn(std::string& out, std::string_view text, int width, int font) {
  KitText().SetFont(font);
  // At least 1, since it divides below.
  const int space = std::max(1, TableTextWidth(" "));
  const int free = std::max(0, width - TableTextWidth(text));
  // Rounded to the nearest space: with width 100, text 40 and a space of 4, free is 60, left 8 and
  // right 7, which fills 32 + 40 + 28 = 100.
  const int left = (space / 2 + free / 2) / space;
  out.append(static_cast<size_t>(left), ' ');
  out.append(text);
  const int right = (free + space / 2 - left * space) / space;
  if (right > 0) out.append(static_cast<size_t>(right), ' ');
}

int RenderTooltipTable(int firstLine, std::string_view header2, std::span<const std::string> column1,
                       std::span<const std::string> column2, int rowCount, int highlightedRow, const char* header3,
                       std::span<const std::string> column3) {
  rowCount = std::max(0, rowCount);
  const bool third = header3 != nullptr && column3.data() != nullptr;
  const std::string header1 = TooltipTableFirstHeader();
  TooltipLineStore& lines = TooltipLines();

  KitText().SetFont(kKitFontBold);
  // The sample numbers set a least width, so short headers don't squeeze the columns.
  int widest = std::max({TableTextWidth(header1), TableTextWidth(header2), TableTextWidth("400~400")});
  if (third) widest = std::max(widest, TableTextWidth("999.000"));
  const int width = widest + TableTextWidth("                ");

  std::string header;
  PadToColumn(header, header1, width, kKitFontBold);
  PadToColumn(header, header2, width, kKitFontBold);
  if (third) PadToColumn(header, header3, width, kKitFontBold);
  lines.Set(firstLine, header, 0, true);
  // Has to follow Set, which clears the line's columns.
  lines.AddColumns(firstLine, header1, header2, third ? header3 : nullptr);

  for (int r = 0; r < rowCount; ++r) {
    const bool highlighted = r == highlightedRow;
    const int font = highlighted ? kKitFontBold : kKitFontNormal;
    // Copied into a string because AddColumns takes the third text as a zero-terminated pointer.
    const std::string cell3(third ? TableCell(column3, r) : std::string_view());
    std::string row;
    PadToColumn(row, TableCell(column1, r), width, font);
    PadToColumn(row, TableCell(column2, r), width, font);
    if (third) PadToColumn(row, cell3, width, font);
    const int line = firstLine + 1 + r;
    lines.Set(line, row, PackedColorCode(highlighted ? kTableHighlightColor : kTableRowColor), highlighted);
    lines.AddColumns(line, TableCell(column1, r), TableCell(column2, r), third ? cell3.c_str() : nullptr);
    // Set has just zeroed the background, so this must come after it.
    if (highlighted) lines.SetBackground(line, kTableHighlightBackground);
  }
  // PadToColumn leaves the font of the last cell selected, which may be the bold one.
  KitText().SetFont(kKitFontNormal);
  return firstLine + rowCount + 1;
}

}  // namespace qx::ui
