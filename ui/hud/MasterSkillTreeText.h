// The texts of the master skill tree views: a description with its value
// filled in, the rows of a wrapped text and the tree titles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qx::ui::hud {

// The description with each conversion replaced by the value: "%%" is one
// '%'; without a value every other '%' stays as it is. With one, d, i and u
// give the value truncated to an integer; e, E, f, F, g and G the value in
// fixed notation (precision 2 unless given, at most 6); another letter after
// flags, a width or a precision gives the fixed value and stays as text; a
// letter directly after the '%' leaves the '%' as it is. At most length - 1
// characters.
std::string FormatSkillValue(std::string_view text, float value, bool hasValue, size_t length = 256);

// Rows of at most n characters (at most 127) and at most maxRows rows:
// leading spaces skipped, a long row breaks at its last space within n, or
// after n characters when there is none; the rest is dropped.
std::vector<std::string> WrapSkillText(std::string_view text, int maxRows, int n);

// The title format of a tree: the built-in texts for base 3330, else the
// global text base + tree.
std::string GetTreeTitleFormat(int textBase, int tree);
// The title filled with the tree's points, cut at its first ':' when asked.
std::string FormatTreeTitle(int textBase, int tree, int points, bool cutAtColon);

}  // namespace qx::ui::hud
