// What a character's frame draws on a player after the body parts: the guild
// mark on the back, the light refresh before the weapons (with the red tint
// of some monsters), the items on the back and the weapons in the hands.
// Until those are built each step draws nothing.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;

// The guild mark on a player's back (body-part path only).
void RenderCharacterGuildMark(CHARACTER& character, OBJECT& object);
// Refreshes PartLight from the frame's base light and the object's light;
// answers the flicker value the weapons are drawn with.
float RefreshCharacterLight(CHARACTER& character, OBJECT& object, const float baseLight[3]);
// The items worn on the back; true when they stand in for the hand weapons.
bool RenderBackItems(CHARACTER* character, OBJECT* object, bool translate);
// The two hand weapons and their effects, paired weapons in the frame's glow
// mode; false when a bone the weapons hang on is missing, which ends the
// character's frame.
bool RenderCharacterHandWeapons(CHARACTER& character, OBJECT& object, float flicker, int glowMode = 0);

}  // namespace qx::world
