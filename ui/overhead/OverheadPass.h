// The frame's steps of the texts over the characters, in the place of the
// name window's render slot and the main scene's move step: which plates
// are asked for, the bubbles and plates drawn, the shop titles placed and
// drawn, and the ageing and key check after the move.
#pragma once

namespace qx::ui::overhead {

// Inside the 2D pass: a name plate for the character under the mouse (a
// monster is named by its life bar instead) or, while the name key is held,
// for every player and NPC in view; then the plates and bubbles, then the
// shop titles.
void RenderOverheadTexts();
// After the hero and item moves: the plates age, then the shop titles are
// checked against their characters.
void UpdateOverheadTexts();

}  // namespace qx::ui::overhead
