// The smallest skill tooltip: the skill's name in a dark box, what the skill
// bar, the skill list and panel and the helper's settings window show until
// the tooltip system registers the full skill tooltip.
#pragma once

namespace qx::ui::hud {

// The name of the skill at the hero's skill position in a 120 x 14 box whose
// corner is (x, y); false (nothing drawn) for an empty position or a skill
// without a name.
bool RenderSkillNameTooltip(int x, int y, int position);

}  // namespace qx::ui::hud
