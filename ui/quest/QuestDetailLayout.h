// The detail pane's lines of the selected quest: the requirement while the
// quest is offered, the description, note and alert wrapped to the pane's
// width, then the objective and reward sections; and the word wrapping they
// use, measured with the kit's text renderer.
#pragma once

#include <string>
#include <vector>

namespace qx::ui::quest {

// The pane's width in UI units and the lines it shows at once.
inline constexpr int kQuestDetailWrapWidth = 314;
inline constexpr int kQuestDetailVisibleLines = 19;

// Greedy wrapping by words in the kit font: every line feed starts a line
// (an empty paragraph gives an empty line); a word wider than the width
// stays whole on a line of its own.
void WrapQuestText(const std::string& text, int width, int font, std::vector<std::string>& lines);

// Lays the held detail out again into the state's detail lines, clears the
// dirty flag and pulls the detail scroll back inside the new line count.
void BuildQuestDetailLines();

}  // namespace qx::ui::quest
