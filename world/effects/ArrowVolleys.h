// Arrow volleys: one shot of a bow or crossbow user becomes one arrow, or a
// fan of three to five for a multi-shot. The arrow's look follows from the
// weapon: a built-in table for the known bows and crossbows, the custom
// crossbow table of the client custom data for any other.
#pragma once

#include <functional>

namespace qx::world {
class CHARACTER;
class OBJECT;
}  // namespace qx::world

namespace qx::world::effects {

// The arrow effect type a weapon model shoots; 0 when it shoots none.
int ArrowTypeForWeapon(int weaponModel);
// One arrow effect (skill 46: the arrow impact on the target instead).
void CreateArrow(CHARACTER& shooter, OBJECT& object, OBJECT* target, int skillValue, int mode, int skill);
// One volley: mode 1 a multi-shot fan, mode 2 arrows marked with sub-type 99.
void FireArrows(CHARACTER& shooter, OBJECT& object, OBJECT* target, int skillValue, int mode, int skill);
// The skill of the last arrow or area-skill request (one value for both: the
// attack moment of skill 49 shows it); the area-skill sender sets it.
int LastSkill();
void SetLastSkill(int skill);

// Whether the hero's master skill tree holds a skill; until the tree
// registers it, none.
void SetArrowMasterSkillQuery(std::function<bool(int skill)> query);

}  // namespace qx::world::effects
