// The item level table drawn one column at a time through the tooltip line
// store: a heading by column kind, then a column of the 16 levels' values
// coloured by whether the hero meets each row, after which x moves past the
// column's width.
#pragma once

#include <string>
#include <vector>

#include "world/items/ItemLevelTable.h"

namespace qx::ui {

// The heading text of a column kind; 0 for a kind without one.
int LevelTableHeadingText(int kind);
// Draws the heading at (x, y) (nothing for a kind without one).
void RenderLevelTableHeading(int kind, int x, int y);
// The width in UI units of the heading's box as the tooltip drawer makes it
// (its text in the bold font and the box margin); 0 for a kind without one.
int LevelTableHeadingBoxWidth(int kind);
// How far a column moves x (UI units): the sample text's width, 5 more for
// item class 6.
int LevelTableColumnAdvance(const char* sample, int itemClass);
// Some row has a non-zero value in the column.
bool LevelColumnHasValues(const world::ItemLevelRows& rows, int column);
// The lines of one column: format filled with the row's field of that
// column ("%d" with an optional width of up to two digits, "%%" a percent
// sign, any other conversion copied as it stands); only level 0 for item
// class 5.
std::vector<std::string> LevelTableColumnTexts(const world::ItemLevelRows& rows, int column, const std::string& format,
                                              int itemClass);
// Draws the column at (x, y), each line in colour 0 when its row's
// requirements are met and 2 otherwise, and moves x past its width: the sample text's
// when one is given, else the widest of its lines (5 more for item class 6).
void RenderLevelTableColumn(const world::ItemLevelRows& rows, int column, const std::string& format, int& x,
                            const char* sample, int y, int itemClass);

}  // namespace qx::ui
