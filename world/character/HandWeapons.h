// The two weapons in a character's hands: the weapon-buff effect at each
// hand, the weapon's own action and play speed, the draw through the linked
// item renderer with its glow, and the light sprites, particles and joints
// along the blades.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;
class _PART_t;

// The effect of buffs 5 and 149 at each hand, paced by WeaponBuffTimer;
// false when the link bone of a hand it needs is missing.
bool SpawnWeaponBuffEffect(CHARACTER& character, OBJECT& object);
// Slot k is left empty this frame: the right hand early in action 66 or while
// repeated shots run (which clears Skill), an empty slot, ammunition and 7965.
bool IsHandWeaponSkipped(CHARACTER& character, const OBJECT& object, int slot);
// The weapon model's own action and play speed for the character's action.
void SetHandWeaponAction(const OBJECT& object, _PART_t& part);
// The blade light colour of an item level at the flicker value f.
void WeaponLevelColour(int level, float f, float out[3]);
// Draws slot k with its glow and blade effects; false when the bone it hangs
// on is missing for the blade effects.
bool RenderHandWeapon(CHARACTER& character, OBJECT& object, int slot, float flicker, int glowMode = 0);

}  // namespace qx::world
