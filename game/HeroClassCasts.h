// The cast routines of the hero's base classes past the spell routine: the
// bow class (2), the weapon classes (1, 3, 4, and the riding skills of any
// class), the fist class (6) with its combos, the summons 67..72 and the
// mount-dependent skills of class 5. The right button's step hands the
// current skill to the routine of the hero's base class.
#pragma once

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::game {

void CastClass2Skill(world::CHARACTER& hero, int skill, float distance);
void CastClass134Skill(world::CHARACTER& hero, int skill, float distance);
void CastClass6Skill(world::CHARACTER& hero, int skill, float distance);
// Skills 16, 403, 404 and 406: on a pointed party member, else on the hero.
void CastPartySkill(world::CHARACTER& hero, int skill, float distance);
// The riding skills of base class 5 in the spell routine; false for a skill of no row.
bool CastClass5Skill(world::CHARACTER& hero, int skill, float distance);
// Skills 67..72, after the costs and the delay gate.
void CastSummonSkill(world::CHARACTER& hero, int skill);
// The class-5 skills whose action depends on the mount.
void CastMountActionSkill(world::CHARACTER& hero, world::OBJECT& object, int skill);
// The combo skills of class 6 on the pending target.
void CastComboSkill(world::CHARACTER& hero, world::OBJECT& object, int skill);
// Skill 76, shared by the routines: the dash on an attackable pointed
// character; out of range a walk with the tolerance.
void CastDashSkill(world::CHARACTER& hero, int skill, float distance, float walkTolerance);

// A skill of the weapon classes' routine.
bool IsClass134Skill(int skill);
// A weapon skill: one a hand item must carry.
bool IsWeaponSkill(int skill);
// Not a weapon skill, or one a hand item of the hero carries.
bool IsSkillGrantedByEquipment(int skill);
// The hero holds a bow or crossbow in the first hand.
bool HeroHasRangedWeapon();

}  // namespace qx::game
