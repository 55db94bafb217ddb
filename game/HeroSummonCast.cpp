/*
 * Aims the hero's summon cast and sends its request. The step fixes a target point, puts the cell
 * of an attackable player in its place, and records the cast in the hero control and the hero;
 * only then does it test the range and send. The target cell travels through the shared hero
 * control state, so a call that returns false may already have changed the target and the current
 * skill.
 */
#include "game/HeroSummonCast.h"

#include <cmath>

#include "game/HeroControl.h"
#include "game/HeroControlServices.h"
#include "game/SkillManager.h"
#include "net/requests/MoveCombatRequests.h"
#include "world/CharacterLookup.h"
#include "world/character/SummonSystem.h"

namespace qx::game {

namespace {

constexpr int kSummonTargetPlayerKind = 1;

// The hero control's skill target: the pointed character's position, or the
// ground point under the mouse; false when there is neither.
bool SetHeroSkillTarget(world::CHARACTER& hero, float& tx, float& ty) {
  HeroControlState& s = HeroControl();
  if (const world::CHARACTER* target = world::GetCharacter(s.PointedCharacter); target != nullptr && target->IsLive()) {
    tx = target->Object.Position[0];
    ty = target->Object.Position[1];
  } else {
    float point[3];
    if (!HeroControlServices().PickGround(point)) return false;
    tx = point[0];
    ty = point[1];
  }
  hero.SkillTargetPosition[0] = tx;
  hero.SkillTargetPosition[1] = ty;
  // A cell is 100 units wide and the fraction is cut: 1250 gives cell 12.
  s.TargetCellX = static_cast<int>(tx / 100.0f);
  s.TargetCellY = static_cast<int>(ty / 100.0f);
  return true;
}

}  // namespace

bool HeroSummonCastStep(int skill, world::CHARACTER& hero, world::OBJECT& object, int& x, int& y) {
  HeroControlState& s = HeroControl();
  float tx = 0.0f;
  float ty = 0.0f;
  if (!SetHeroSkillTarget(hero, tx, ty)) return false;
  // A player the hero may attack is the target: its key, its cell.
  int targetKey = -1;
  const world::CHARACTER* target = world::GetCharacter(s.PointedCharacter);
  if (target != nullptr && target->IsLive() && target->Object.Kind == kSummonTargetPlayerKind &&
      HeroControlServices().CanAttackCharacter(s.PointedCharacter)) {
    targetKey = target->Key;
    s.TargetCellX = target->PositionX;
    s.TargetCellY = target->PositionY;
  }
  s.CurrentSkill = skill;
  // The index is stored even when the pointed character may not be attacked; the key of -1 tells
  // that case apart.
  s.SkillTargetIndex = s.PointedCharacter;
  s.SkillTargetKey = targetKey;
  hero.Skill = static_cast<uint16_t>(skill);
  hero.TargetIndex = static_cast<int16_t>(s.PointedCharacter);
  const double cells = std::hypot(static_cast<double>(s.TargetCellX - hero.PositionX),
                                  static_cast<double>(s.TargetCellY - hero.PositionY));
  // Straight-line distance in cells: from (10, 10) to (13, 14) it is 5, which a range of 5 still
  // allows.
  if (cells > CSkillManager::GetSkillDistance(skill, &hero)) return false;
  x = s.TargetCellX;
  y = s.TargetCellY;
  if (targetKey != -1) {
    x = static_cast<int>(hero.SkillTargetPosition[0] / 100.0f);
    y = static_cast<int>(hero.SkillTargetPosition[1] / 100.0f);
  }
  // Maps a full turn to one byte: 90 degrees gives 64, and 360 gives 256, which wraps to 0.
  const uint8_t heading = static_cast<uint8_t>(static_cast<int>(object.Angle[2] / 360.0f * 256.0f));
  network::SendRequestAreaSkill(skill, x, y, heading, 0, 0, targetKey != -1 ? targetKey : 0, nullptr);
  return true;
}

void RegisterHeroSummonCast() { world::SetSummonHeroCastStep(&HeroSummonCastStep); }

}  // namespace qx::game
