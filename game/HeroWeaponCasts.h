// The hero's casts that a hand item or a target carries: the buff, heal and
// arrow skills on a character, the weapon skills with their lunge, the
// skills a hand weapon or bow grants (tried for each hand) and the walk up
// to a weapon skill's target. The class routines and the cast on arrival
// hand their casts to these.
#pragma once

namespace qx::assets {
struct ITEM;
}

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::game {

// Skills 26..28, 46, 51, 234, 413, 417, 420, 422..424 on the pending target.
void CastTargetSkill(world::CHARACTER& hero, world::OBJECT& object, int skill);
// A weapon skill on the pending target: the action, the blow's effect and
// sound, the request and the lunge to the landing cell.
void CastWeaponSkill(world::CHARACTER& hero, world::OBJECT& object, int skill);
// A skill of a hand item on the pointed character: cast in range, else a
// walk into range. True when it cast or walks.
bool ApproachAndCastWeaponSkill(world::CHARACTER& hero, world::OBJECT& object, const assets::ITEM& item, int skill);
// The current skill through a hand item of base classes 1, 3, 4 and 6; true when it cast.
bool CastHandWeaponSkill(world::CHARACTER& hero, const assets::ITEM& item);
// The current skill through the bow of base class 2; true when it cast.
bool CastBowSkill(world::CHARACTER& hero, const assets::ITEM& item);

// The hero's current skill is the item's skill, or a skill of its chain.
bool SkillMatchesItemSkill(int current, int itemSkill);

}  // namespace qx::game
