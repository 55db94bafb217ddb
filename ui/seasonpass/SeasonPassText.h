// How the season pass window fits the server's texts into its small boxes:
// widths in UI units, shortening with "...", a two-line split for reward
// names, the cleanup of a doubled count suffix, numbers grouped with dots
// and the places of the mission category tabs.
#pragma once

#include <cstddef>
#include <string>

namespace qx::ui::seasonpass {

inline constexpr int kSeasonMissionTabs = 6;
// The labels of the mission category tabs: all, then categories 0..4.
extern const char* const kSeasonMissionTabLabels[kSeasonMissionTabs];

// The text's width in UI units in the kit font.
int MeasureTextWidth(const std::string& text, int font);
// The text, or its longest head followed by "..." that fits; a head of one
// character goes without the dots.
std::string FitTextWithEllipsis(const std::string& text, int maxWidth, int font);
// The text on one line, or split at the last space whose head fits, the rest
// shortened to the width.
void SplitTextInTwoLines(const std::string& text, int maxWidth, int font, std::string& first, std::string& second);
// "Name x10 x10" becomes "Name x10"; anything else stays.
std::string TrimRepeatedCountSuffix(const std::string& text);
// The value with a '.' between groups of three digits; negatives print 0.
void FormatSeasonNumber(long long value, char* buffer, size_t size);
std::string FormatSeasonNumber(long long value);
// Where the tab starts: after every earlier tab's bold label and 30 units.
int GetMissionTabX(int tab, int startX);

}  // namespace qx::ui::seasonpass
