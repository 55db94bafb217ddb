// The small golden marker the health-bar overlay puts over a monster that
// counts for the character's quests: a downward triangle of flat strips.
#pragma once

namespace qx::ui::quest {

// The marker centred on window pixel x, its top edge 34 s above y and its
// tip about 16 s above (s: the window width / 1600, within 0.75..1.6).
void RenderQuestTargetMarker(float x, float y);
// That scale for a window width in pixels.
float QuestTargetMarkerScale(unsigned windowPixelWidth);

}  // namespace qx::ui::quest
