// Merges what itemtooltip.json configures for one item into the tooltip
// line store while the item tooltip is built: the replacement name line,
// the tier line of stars, the lines after the name and at the end (with
// their placeholders, translations and line backgrounds) and the replace
// mode that keeps only the configured lines. The tooltip renderer asks it
// for the box behind the tooltip of the item being drawn.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "ui/tooltip/ItemTooltipJson.h"

namespace qx::ui {

// The builder's calls for one item, in this order.
void EndItemTooltipJson();
void BeginItemTooltipJson(int type, int level);
// Null stores an empty text; cut to 63 and 127 bytes.
void SetTooltipValueTexts(const char* valueText, const char* priceText);
void SetTooltipTimeInfo(bool rental, bool expired, std::time_t expiry);
void ApplyItemNameOverride(int type, int level, int nameLine);
// The next free line.
int AppendTierAndAfterNameLines(int type, int level, int first);
int AppendEndLines(int type, int level, int count);
// The new line count; separators is written only when the tooltip is replaced.
int ApplyTooltipReplaceMode(int type, int level, int count, int* separators);

// Writes the lines from first on (never line 159); the next free line.
int AppendTooltipLines(const std::vector<ItemTooltipLine>& lines, int first, int level, const char* name);
// Every placeholder of text filled in.
std::string ExpandTooltipPlaceholders(const std::string& text, int level, const char* name);

// The box of the item tooltip being drawn.
bool GetCurrentTooltipBackground(TooltipRgba& fill, TooltipRgba& border, int& borderSize);
bool GetTooltipLineBgColor(int line, uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a);
void SetTooltipLineBgColor(int line, TooltipColorCode code);
// The lines written for the current tooltip, in the order written.
const std::vector<int>& TooltipCustomLines();

}  // namespace qx::ui
