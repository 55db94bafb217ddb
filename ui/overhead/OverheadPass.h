// The frame's steps of the texts over the characters, in the place of the
// name window's render slot and the main scene's move step: which plates
// are asked for, the bubbles and plates drawn, the shop titles placed and
// drawn, and the ageing and key check after the move.
#pragma once

namespace qx::ui::overhead {

// Inside the 2D pass, under the windows: the name plates asked for (the
// character under the mouse, or every player and NPC while the name key is
// held), dropped items' names and the power notice; the macro cooldown; the
// plates and bubbles; the experience labels; the shop titles.
void RenderOverheadTexts();
// After every overlay of the world, which lie under them, and before the
// windows: the boss bar, the battle-royale overlay, the off-PvP countdown
// and the match board.
void RenderMapPanels();
// After the hero and item moves: the plates age, then the shop titles are
// checked against their characters.
void UpdateOverheadTexts();

}  // namespace qx::ui::overhead
