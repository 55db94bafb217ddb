// Per-character services of the per-frame update: the weapon trail that
// follows a swinging weapon into the blur pool, the map modules' monster
// trail hooks, the monster action sounds and the hero's step sound.
#pragma once

#include "world/character/CharacterRecords.h"

namespace qx::world {

// What the trail of one frame is made of: trail kind, blade mode (0 none),
// the two hands (0 right, 1 left), the light and whether the weapon-slot
// test of the re-posed trail is waived.
struct WeaponTrailChoice {
  int kind = 0;
  int mode = 0;
  int hand1 = 0;
  int hand2 = 0;
  int level = 0;
  bool anyWeapon = false;
};

// The trail kind, blade mode and hands for the character's action, weapon and model.
WeaponTrailChoice ChooseWeaponTrail(const CHARACTER& character, const OBJECT& object);
// The trail light for the right-hand weapon type, its level and the kind.
void WeaponTrailLight(int weaponType, int level, int kind, float out[3]);

// Per-frame trail feeding and the map modules' trail hook chain.
void UpdateWeaponTrail(CHARACTER& character, OBJECT& object, assets::BMD& model);

}  // namespace qx::world
