// The right mouse button's skill casts: whether a cast may start this frame
// (buttons, the hold limit, safe zones, the skill's own conditions and the
// hero's action), the pet commands, the hand items and the hand-over to the
// routine of the hero's base class, the cast record, the spell routine of
// base classes 0, 3 and 5, the cast on arrival and the throttled shortage
// messages. The hero control runs UseSkillByMouseStep once a frame and
// CastPendingSkillStep when a walk toward a cast target arrives.
#pragma once

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::game {

// The cast being made: a slot of the hero's skill list or a skill id, and its
// target (pool index and key, -1 none).
struct PendingCastRecord {
  bool FromSlot = true;
  int SlotOrSkill = 0;
  int TargetIndex = -1;
  int TargetKey = -1;
};
PendingCastRecord& PendingCast();

// The per-frame right-button step.
void UseSkillByMouseStep(world::CHARACTER& hero);
// The cast of the pending skill when the walk toward its target arrives.
void CastPendingSkillStep(world::CHARACTER& hero, world::OBJECT& object);

// Spells on a target (skills 1..4, 7, 11, 13, 17, 45, 73, 379, 382, 384, 389,
// 390, 394, 480, 484 and 489); the checks are made before.
void CastSpellSkill(world::CHARACTER& hero, world::OBJECT& object, int skill);
// The routine of base classes 0, 3 and 5: costs, delay gate, target, walk
// into range and the spell or area request.
void CastClass035Skill(world::CHARACTER& hero, int skill, float distance);

// The hero's skill target: the pointed character's position or the ground
// under the mouse; the target cell follows. False when there is neither.
bool SetSkillTargetPoint(world::CHARACTER& hero);
// Siege skills only in the siege world during a siege; a skill needing
// buff 19 only with it.
bool CanUseSkillHere(const world::OBJECT& object, int skill);

// Kinds of ReportSkillShortage.
enum SkillShortageKind : int { kShortMana = 1, kShortAg = 2, kShortEnergy = 3 };
// The shortage message of the kind in the chat log (type 4), at most once per
// 2000 ms for each kind; other kinds are ignored.
void ReportSkillShortage(int kind, unsigned need, unsigned have);

// Every value back to its start (a new session, tests).
void ResetHeroSkillCast();

}  // namespace qx::game
