// The small tables of the item tooltip: two or three centred columns under
// a bold header row, one row highlighted, written into the tooltip line
// store with their column texts registered for aligned drawing. Texts are
// measured with the kit's text renderer (the classic one in the client).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qx::ui {

// The first header of every table in the client's language ("Eng", "Spn",
// anything else), UTF-8 as the glyph renderer takes it.
std::string TooltipTableFirstHeader();
// Whether the client's language code is code, ignoring case.
bool IsTooltipLanguage(std::string_view code);

// Appends text centred with spaces in a column width pixels wide, measured
// in the kit font font.
void PadToColumn(std::string& out, std::string_view text, int width, int font);

// Writes the header into firstLine and row r into firstLine + 1 + r; the
// next line after the table. A highlighted row outside the rows highlights
// nothing; the third column is drawn only when its header and texts are
// both given. A row past the end of a column's texts has an empty cell.
int RenderTooltipTable(int firstLine, std::string_view header2, std::span<const std::string> column1,
                       std::span<const std::string> column2, int rowCount, int highlightedRow,
                       const char* header3 = nullptr, std::span<const std::string> column3 = {});

}  // namespace qx::ui
