// What lies under the mouse, decided every frame after the 3D world is
// drawn: the character, NPC, dropped item or map object the mouse ray meets
// first in the order of the Alt key and the hero's skill, kept in the hero
// control's pointed values for the next frame's clicks and the cursor.
#pragma once

namespace qx::world {
class OBJECT;
}

namespace qx::game {

// Kind mask bits of PickCharacterByKind.
inline constexpr int kPickPlayer = 1;
inline constexpr int kPickMonster = 2;
inline constexpr int kPickNpc = 4;
inline constexpr int kPickOther = 32;

void UpdateMousePicking();
// The nearest character of a kind in the mask that the mouse ray meets; -1 none.
int PickCharacterByKind(int mask);
int PickDroppedItem();
int PickMapObject();

// Whether the segment meets the object's box (turned with the object),
// grown by the model's picking margins.
bool SegmentMeetsObjectBox(const float start[3], const float end[3], const world::OBJECT& object);

}  // namespace qx::game
