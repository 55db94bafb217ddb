// The fist class's routine (base class 6) and its combo skills.
#include <cmath>

#include "assets/CharacterAttribute.h"
#include "game/HeroCastSteps.h"
#include "game/HeroClassCasts.h"
#include "game/HeroControl.h"
#include "game/HeroControlServices.h"
#include "game/HeroSkillCast.h"
#include "game/SkillManager.h"
#include "answers/MoveCombatServices.h"
#include "net/requests/MoveCombatRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterModelIds.h"
#include "world/items/MonkSystem.h"

namespace qx::game {

using namespace cast_steps;
using world::CHARACTER;
using world::OBJECT;

namespace {

// Goes into the area request of 264, 270 and 560 in place of a target's key when the pending cast
// leads to no character.
constexpr int kNoComboKey = 0xFFFF;

// The hero's target index on its object, and the fist class's effect of the skill.
void ComboEffect(CHARACTER& hero, int skill) {
  // The cast to 16 unsigned bits stores a target index of -1 as 65535.
  hero.Object.LinkedTargetIndex = static_cast<uint16_t>(hero.TargetIndex);
  network::MoveCombatServices().CreateMonkSkillEffect(hero.Object, skill);
}

// The lunge of 260, 269, 551 and 554: toward the point 100 units short of the
// target (CMonkSystem::MoveToSkillTarget, run by the combo cast below).
void ComboLunge(CHARACTER& hero, int skill, const CHARACTER* target) {
  const HeroControlState& s = HeroControl();
  int x = s.TargetCellX;
  int y = s.TargetCellY;
  constexpr int kBeyondTypes[] = {277, 278, 283, 288};
  // The cell tested below is normally the target cell itself; in these three cases it is the
  // neighbouring cell, one step on along the hero's angle. An angle outside 0 to 360 leaves the
  // cell as it is.
  if (InVurirArozuz() || skill == 269 || (target != nullptr && OneOf(target->MonsterIndex, kBeyondTypes))) {
    constexpr int kSteps[8][2] = {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}};
    const float angle = hero.Object.Angle[2];
    if (angle >= 0.0f && angle < 360.0f) {
      // Eight sectors of 45 degrees: an angle of 100 gives 100 / 45 = 2.2, so sector 2 and the
      // step (-1, 0).
      const int sector = static_cast<int>(angle / 45.0f) & 7;
      x += kSteps[sector][0];
      y += kSteps[sector][1];
    }
  }
  const double dx = hero.SkillTargetPosition[0] - hero.Object.Position[0];
  const double dy = hero.SkillTargetPosition[1] - hero.Object.Position[1];
  const double length = std::hypot(dx, dy);
  // At 100 units or less the scale below would be zero or negative, and a length of 0 would divide
  // by zero. Bits 0x04 and 0x08 of the tested cell also forbid the lunge; the skill request has
  // already gone out by then.
  if (length <= 100.0 || (AttributeAt(x, y) & 0x0C) != 0) return;
  // A target 500 units away gives 400 / 500 = 0.8, a point 400 units along the line. The division
  // by 100 then turns world units into cells.
  const double scale = (length - 100.0) / length;
  network::SendRequestPosition(static_cast<int>((hero.Object.Position[0] + dx * scale) / 100.0),
                               static_cast<int>((hero.Object.Position[1] + dy * scale) / 100.0));
}

}  // namespace

// The caller must have filled PendingCast; mana, AG and range are tested in CastClass6Skill, not
// here. The record is copied into the control state before the switch sends the skill's request. A
// skill without a case still gets its action and log line but sends nothing.
void CastComboSkill(CHARACTER& hero, OBJECT& object, int skill) {
  world::CMonkSystem& monk = world::GetMonkSystem();
  if (!monk.IsSkillUsableWithWeapons(skill) || world::CMonkSystem::IsMountedSkillBlocked(skill, hero.Helper.Type))
    return;
  StopMove(hero);
  // Each cast may show its skill's effects again.
  monk.ClearSkillOnce();
  if (object.Type == world::MODEL_PLAYER) {
    // A negative action means there is none for this skill: the object keeps its current action,
    // and only the attack speed is set.
    if (const int action = world::CMonkSystem::SkillAction(skill); action >= 0) world::SetObjectAction(object, action, 0);
    world::SetCharacterAttackSpeed(hero);
  }
  const PendingCastRecord& cast = PendingCast();
  const CHARACTER* target = world::GetCharacter(cast.TargetIndex);
  // The requests carry key 0 when the recorded index leads to no character, while the control
  // state below still gets the recorded key.
  const int key = target != nullptr ? cast.TargetKey : 0;
  HeroControlState& s = HeroControl();
  s.CurrentSkill = skill;
  s.SkillTargetIndex = cast.TargetIndex;
  s.SkillTargetKey = cast.TargetKey;
  ClientLogWrite("[HERO] cast combo skill %d on key %d\r\n", skill, key);
  switch (skill) {
    case 76:
      FaceSkillPoint(hero);
      CSkillManager::StartCooldown(hero.CurrentSkillSlot);
      hero.TargetIndex = static_cast<int16_t>(cast.TargetIndex);
      network::SendRequestAreaSkill(skill, hero.PositionX, hero.PositionY, FacingByte(object), 0,
                                    OffsetToSkillPoint(hero), AttackableTargetKey(cast.TargetIndex), nullptr);
      hero.Movement = 0;
      if (object.Type == world::MODEL_PLAYER) world::SetCharacterAttackAction(hero);
      return;
    case 260: case 269: case 551: case 554:
      // The point is moved to where the target stands now, because ComboLunge measures its
      // distance from it. Without a target the former point stays.
      if (target != nullptr) {
        hero.SkillTargetPosition[0] = target->Object.Position[0];
        hero.SkillTargetPosition[1] = target->Object.Position[1];
      }
      FaceSkillPoint(hero);
      network::SendRequestSkill(skill, key);
      ComboLunge(hero, skill, target);
      ComboEffect(hero, skill);
      return;
    case 261: case 552: case 555:
      network::SendRequestMonkSkillEnciphered(skill, key);
      monk.SetSkillPhases(3.0f, 7.0f, 0);
      return;
    case 262: case 558:
      network::SendRequestMonkSkillEnciphered(skill, key);
      monk.SetSkillPhases(3.0f, 12.0f, 0);
      ComboEffect(hero, skill);
      return;
    case 263: case 559:
      // One cast sends two requests for the same key, the plain form before the enciphered one.
      network::SendRequestMonkSkillPlain(skill, key);
      network::SendRequestMonkSkillEnciphered(skill, key);
      ComboEffect(hero, skill);
      return;
    case 264: case 560: case 270: {
      uint8_t serial = 0;
      // Sent before 270 turns the hero below, so the facing bytes are those from before the turn.
      network::SendRequestAreaSkill(skill, hero.PositionX, hero.PositionY, FacingByte255(object),
                                    OffsetToTargetCell(hero), BackFacingByte(object),
                                    target != nullptr ? cast.TargetKey : kNoComboKey, &serial);
      if (skill == 270) {
        // Must come before ComboEffect, which copies this index to the object.
        hero.TargetIndex = static_cast<int16_t>(cast.TargetIndex);
        FaceSkillPoint(hero);
      }
      ComboEffect(hero, skill);
      return;
    }
    case 265:
      network::SendRequestMonkSkillEnciphered(skill, key);
      monk.SetSkillPhases(3.0f, 9999.0f, 0);
      ComboEffect(hero, skill);
      return;
    case 266: case 267: case 268: case 569: case 572: case 573: case 575: {
      // Sent on the hero's own key; a pointed target plays no part in these skills.
      network::SendRequestSkill(skill, hero.Key);
      // One draw picks a matching pair: 0 gives action 255 with sound 950, 1 gives action 256 with
      // sound 951. The action replaces the one set before the switch.
      const int pick = client::Rand() % 2;
      world::SetObjectAction(object, 255 + pick, 0);
      SoundAtHero(hero, 950 + pick);
      ComboEffect(hero, skill);
      return;
    }
    default:
      return;
  }
}

void CastClass6Skill(CHARACTER& hero, int skill, float distance) {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return;
  if (a->mana < ManaCost(hero, skill)) {
    DrinkManaPotion();
    return;
  }
  if (a->skill_mana < AgCost(skill)) return;
  // Asked after both costs, so a cast refused for mana or AG does not start the cooldown.
  if (!CSkillManager::StartCooldown(hero.CurrentSkillSlot)) return;
  const bool pointFound = SetSkillTargetPoint(hero);
  HeroControlState& s = HeroControl();
  const CHARACTER* attackable = AttackablePointed();
  // The record is replaced even when no target point was found; -1 as index and key stands for no
  // attackable character.
  PendingCast() = PendingCastRecord{true, hero.CurrentSkillSlot, attackable != nullptr ? s.PointedCharacter : -1,
                                    attackable != nullptr ? attackable->Key : -1};
  if (!pointFound) return;
  OBJECT& o = hero.Object;
  const CHARACTER* target = world::GetCharacter(PendingCast().TargetIndex);
  // Skills of this list need an attackable target and walk up to it when they cannot be cast from
  // here. Those of the next list are cast at once, with or without a target.
  constexpr int kChased[] = {260, 261, 262, 264, 265, 269, 270, 551, 552, 554, 555, 558, 560};
  constexpr int kAtOnce[] = {263, 266, 267, 268, 559, 569, 572, 573, 575};
  if (skill == 76) {
    if (InRazozUdezov() || target == nullptr) return;
    s.TargetCellX = target->PositionX;
    s.TargetCellY = target->PositionY;
    if (WithinCellsOfTarget(hero, distance)) CastComboSkill(hero, o, skill);
    else WalkIntoRange(hero, skill, distance);
  } else if (OneOf(skill, kChased)) {
    const CHARACTER* pointed = Pointed();
    if (pointed == nullptr) return;
    // Set for the pointed character before the check whether it can be attacked, so it changes
    // even when the cast stops on the next line.
    hero.TargetIndex = static_cast<int16_t>(s.PointedCharacter);
    if (target == nullptr || attackable == nullptr) return;
    s.TargetCellX = target->PositionX;
    s.TargetCellY = target->PositionY;
    // The walk is the answer to each failed condition: too far, hero in a safe zone, or no clear
    // line to the target.
    if (WithinCellsOfTarget(hero, distance) && hero.SafeZone == 0 &&
        HeroControlServices().IsLineOfSightClear(hero.PositionX, hero.PositionY, s.TargetCellX, s.TargetCellY))
      CastComboSkill(hero, o, skill);
    else
      WalkIntoRange(hero, skill, distance);
  } else if (OneOf(skill, kAtOnce)) {
    CastComboSkill(hero, o, skill);
  }
}

}  // namespace qx::game
