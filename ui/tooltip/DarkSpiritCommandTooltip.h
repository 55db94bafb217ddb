// The tooltip of the dark spirit's command buttons (skill bar buttons 120 to
// 123) for a hero of the class that leads a spirit.
#pragma once

#include <vector>

#include "ui/HelpWindow.h"

namespace qx::ui {

// The lines of a button's tooltip: its name (text 1099 + id, colour 1), two
// line breaks and its description (texts 1223 to 1226); empty for another id.
std::vector<TooltipLine> DarkSpiritCommandTooltipLines(int buttonId);
// Writes the lines into the shared store and draws them above (x, y), raised
// by the height of their text; false (nothing drawn) for another button or a
// hero of another base class than 4.
bool RenderDarkSpiritCommandTooltip(int x, int y, int buttonId);

}  // namespace qx::ui
