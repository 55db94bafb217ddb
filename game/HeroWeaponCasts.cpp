/*
 * Casts the skills that depend on a hand item or a target character. The hand and bow routines
 * take the skill in the hero's current slot, test it against item, mana and cooldown, and send it.
 * Weapon skills pass through the approach routine, which fills the shared PendingCast record and
 * then casts at once or starts a walk. CastWeaponSkill and CastTargetSkill read their target from
 * that record, so it must be filled before they run. StartCooldown both tests and starts the
 * delay, so it stands after the mana test.
 */
#include "game/HeroWeaponCasts.h"

#include "assets/CharacterAttribute.h"
#include "game/HeroCastSteps.h"
#include "game/HeroControl.h"
#include "game/HeroControlServices.h"
#include "game/HeroSkillCast.h"
#include "game/SkillManager.h"
#include "net/requests/MoveCombatRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/MasterSkillValues.h"

namespace qx::game {

using namespace cast_steps;
using world::CHARACTER;
using world::OBJECT;

namespace {

// Each pair holds the first and last model of a range, both included.
constexpr int kSwordModels[] = {1304, 1815};
constexpr int kSpearModels[] = {2840, 3351};
constexpr int kStaffModels[] = {3864, 4375};

bool ModelIn(int model, const int (&range)[2]) { return model >= range[0] && model <= range[1]; }

// The hero's mana and AG against the skill; 0 without a record.
bool ManaShort(const CHARACTER& hero, int skill) {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  // A missing record counts as short, so no cast gets past this test without one.
  return a == nullptr || a->mana < ManaCost(hero, skill);
}
bool AgShort(int skill, bool report) {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return true;
  const unsigned ag = AgCost(skill);
  // Having exactly the cost is enough. The missing record above also counts as short, but raises
  // no message.
  if (a->skill_mana >= ag) return false;
  if (report) ReportSkillShortage(kShortAg, ag, a->skill_mana);
  return true;
}

int CurrentSkill(const CHARACTER& hero) {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  // The 0 for a missing record or a slot past the end matches no item skill, because
  // SkillMatchesItemSkill refuses ids of 0 or less.
  if (a == nullptr || hero.CurrentSkillSlot >= assets::kHeroSkillSlots) return 0;
  return a->skills[hero.CurrentSkillSlot];
}

// The action of a weapon skill on the player body; -1 none, -2 the attack action.
int WeaponSkillAction(const CHARACTER& hero, int skill) {
  constexpr int kNoAction[] = {60, 61, 74, 78, 238, 508, 509, 514, 518, 520, 523};
  // For these the caller starts no action and leaves the current one running.
  if (OneOf(skill, kNoAction)) return -1;
  if (skill == 43 || skill == 336 || skill == 339 || skill == 342) return 71;
  if (skill == 44) return 137;
  if (skill == 47) return hero.IsRidingHelper37() ? 99 : 70;
  if (skill == 49) return ActiveWorld() == 8 || ActiveWorld() == 10 || InSkyLikeStage() ? 69 : 68;
  if (skill == 327) return 64;
  if (skill == 328) return 60;
  if (skill == 329) return 61;
  if (skill == 326 || skill == 479) return 63;
  // Tested after the named skills, so they keep their own actions while riding.
  if (hero.IsRidingHelper37() && hero.SafeZone == 0) return 97;
  // The fallback depends on the slot and not on the skill: slot 3 gives action 44.
  return hero.CurrentSkillSlot + 41;
}

// The step of a facing sector 0..7 (angle / 45): (x, y) cells.
constexpr int kSectorSteps[8][2] = {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}};

bool LungesBeyond(const CHARACTER* target) {
  constexpr int kTypes[] = {277, 278, 283, 288};
  return target != nullptr && OneOf(target->MonsterIndex, kTypes);
}

// Asks the server to place the hero at the target's cell after a blow, or one cell further along
// the hero's facing for certain skills, monsters and stages. Several skills and hero states end it
// without a request.
void Lunge(CHARACTER& hero, int skill, const CHARACTER* target) {
  if (hero.Object.Buffs.HasBuff(57) || hero.IsRidingHelper4()) return;
  if (skill == 78 || skill == 518 || skill == 520) return;
  const HeroControlState& s = HeroControl();
  int x = s.TargetCellX;
  int y = s.TargetCellY;
  constexpr int kBeyondSkills[] = {22, 44, 57, 60, 509};
  if (InVurirArozuz() || OneOf(skill, kBeyondSkills) || LungesBeyond(target)) {
    const float angle = hero.Object.Angle[2];
    if (angle >= 0.0f && angle < 360.0f) {
      // An angle of 100 falls in sector 2, a step of (-1, 0), so target cell (50, 60) becomes (49,
      // 60). An angle outside 0 to 360 leaves the cell as it is.
      const int sector = static_cast<int>(angle / 45.0f) & 7;
      x += kSectorSteps[sector][0];
      y += kSectorSteps[sector][1];
    }
  }
  constexpr int kNoLanding[] = {47, 49, 60, 61, 74, 509};
  // The attribute is read at the shifted cell, and either bit of 0x0C is enough to stop the
  // landing.
  if ((AttributeAt(x, y) & 0x0C) != 0 || OneOf(skill, kNoLanding)) return;
  constexpr int kStayingSkills[] = {43, 336, 339, 342, 508, 514};
  if (OneOf(skill, kStayingSkills)) return;
  network::SendRequestPosition(x, y);
}

}  // namespace

bool SkillMatchesItemSkill(int current, int itemSkill) {
  // Refused before the comparison, so two zero ids do not count as a match.
  if (current <= 0 || itemSkill <= 0) return false;
  if (current == itemSkill) return true;
  // The lookup goes one way: a current skill matches an item that carries its base, but a base
  // skill does not match an item that carries a skill derived from it.
  return world::GetMasterSkillValues().GetBaseSkillIndex(current) == itemSkill;
}

void CastTargetSkill(CHARACTER& hero, OBJECT& /*object*/, int skill) {
  const PendingCastRecord& cast = PendingCast();
  constexpr int kBuffs[] = {26, 27, 28, 234, 413, 417, 420, 422, 423};
  IHeroControlServices& services = HeroControlServices();
  const bool buff = OneOf(skill, kBuffs);
  const bool arrow = skill == 46 && services.HasRequiredAmmunition();
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  // Base and added dexterity count together: 600 + 46 just reaches the limit.
  const bool aimed = (skill == 51 || skill == 424) && a != nullptr && a->dexterity + a->add_dexterity >= 646 &&
                     services.HasRequiredAmmunition();
  // Returning here, before StopMove, leaves the hero's movement untouched when the skill fits no
  // group or the ammunition is missing.
  if (!buff && !arrow && !aimed) return;
  StopMove(hero);
  FacePendingTarget(hero);
  network::SendRequestSkill(skill, cast.TargetKey);
  if (buff) world::SetCharacterSkillAction(hero);
  else if (arrow) world::SetCharacterRangedSkillAction(hero);
  else world::SetCharacterAttackAction(hero);
  ClientLogWrite("[HERO] cast skill %d on key %d\r\n", skill, cast.TargetKey);
}

void CastWeaponSkill(CHARACTER& hero, OBJECT& object, int skill) {
  const PendingCastRecord& cast = PendingCast();
  StopMove(hero);
  if (IsPlayerBody(object)) {
    world::SetCharacterAttackSpeed(hero);
    if (const int action = WeaponSkillAction(hero, skill); action >= 0) world::SetObjectAction(object, action, 0);
  } else {
    world::SetCharacterAttackAction(hero);
  }
  // Skills in this list skip the common effect and sound; the others get sound 60 or 61 at random.
  constexpr int kQuiet[] = {60, 61, 74, 78, 260, 261, 508, 509, 514, 518, 520, 551, 552, 554, 555};
  if (!OneOf(skill, kQuiet)) {
    EffectAtHero(hero, 32115, 0.0f);
    SoundAtHero(hero, 60 + client::Rand() % 2);
  }
  FacePendingTarget(hero);
  network::SendRequestSkill(skill, cast.TargetKey);
  HeroControlState& s = HeroControl();
  s.CurrentSkill = skill;
  s.SkillTargetIndex = cast.TargetIndex;
  s.SkillTargetKey = cast.TargetKey;
  ClientLogWrite("[HERO] cast weapon skill %d on key %d\r\n", skill, cast.TargetKey);
  // Lunge reads the hero's angle, so it must follow the turn toward the target. It accepts a null
  // target and then only skips the monster test.
  Lunge(hero, skill, world::GetCharacter(cast.TargetIndex));
}

bool ApproachAndCastWeaponSkill(CHARACTER& hero, OBJECT& object, const assets::ITEM& item, int skill) {
  if (item.Kind < 1 || item.Kind > 7) return false;
  HeroControlState& s = HeroControl();
  CHARACTER* target = Pointed();
  if (target == nullptr) return false;
  s.TargetCellX = target->PositionX;
  s.TargetCellY = target->PositionY;
  PendingCastRecord& cast = PendingCast();
  // The false marks the number as a skill id instead of a slot. The record is filled before the
  // range test because both outcomes need it: CastWeaponSkill reads it now, and the cast on
  // arrival reads it after a walk.
  cast = PendingCastRecord{false, skill, s.PointedCharacter, target->Key};
  float distance = CSkillManager::GetSkillDistance(skill, &hero);
  // This replaces the skill's own distance for both the range test and the walk, so the hero stops
  // where the test will pass.
  if (InVurirArozuz() && (Within(skill, 19, 23) || Within(skill, 326, 329))) distance = 1.8f;
  if (WithinCellsOfTarget(hero, distance)) {
    CastWeaponSkill(hero, object, skill);
    return true;
  }
  return WalkIntoRange(hero, skill, distance);
}

bool CastHandWeaponSkill(CHARACTER& hero, const assets::ITEM& item) {
  OBJECT& o = hero.Object;
  const int a = o.CurrentAction;
  // A cast is refused while one of these actions is current. Action 186 is the one skill 18 starts
  // below, so that skill cannot restart itself on a player body.
  if (IsPlayerBody(o) ? (Within(a, 60, 63) || a == 145 || a == 186) : (a == 3 || a == 4)) return false;
  const int skill = CurrentSkill(hero);
  const int firstHand = hero.Weapon[0].Type;
  const bool chopping = skill == 43 || skill == 336 || skill == 339 || skill == 342;
  // These skills need a first-hand item outside the staff range; a type of 0 or less is refused as
  // well.
  if (chopping && (firstHand <= 0 || ModelIn(firstHand, kStaffModels))) return false;
  const bool mounted = hero.IsRidingHelper();
  // When mounted, skill 47 needs the player body and a first-hand model from 2840 to 3351; on foot
  // this line does not restrict it.
  if (skill == 47 && mounted && !(IsPlayerBody(o) && ModelIn(firstHand, kSpearModels))) return false;
  if (skill == 57 && !ModelIn(firstHand, kSwordModels)) return false;

  IHeroControlServices& services = HeroControlServices();
  HeroControlState& s = HeroControl();
  constexpr int kDirect[] = {43, 336, 339, 342, 44, 49, 57, 60, 61, 74, 508, 509, 514};
  // Skills on this route are not looked up in the item's skill list, and a shortage or a running
  // cooldown ends the whole call. Skill 47 takes it only when mounted.
  if (OneOf(skill, kDirect) || (skill == 47 && mounted)) {
    if (ManaShort(hero, skill)) {
      DrinkManaPotion();
      return false;
    }
    if (AgShort(skill, true)) return false;
    if (!CSkillManager::StartCooldown(hero.CurrentSkillSlot)) return false;
    if (services.CanAttackCharacter(s.PointedCharacter)) return ApproachAndCastWeaponSkill(hero, o, item, skill);
  }

  bool cast = false;
  // The loop ends with the first cast, so an item that lists matching skills twice does not cast
  // twice.
  for (int i = 0; i < item.SpecialNum && !cast; ++i) {
    if (!SkillMatchesItemSkill(skill, item.Special[i])) continue;
    if (ManaShort(hero, skill)) {
      DrinkManaPotion();
      continue;
    }
    // The delay gate only for a skill that goes out here, so the class
    // routine still passes it for the others (78, 238, 518, 520, 523).
    const bool approach = (Within(skill, 19, 23) || skill == 49 || Within(skill, 326, 329) || skill == 479) &&
                          services.CanAttackCharacter(s.PointedCharacter);
    // StartCooldown stands last so that short-circuiting keeps it from running for a skill that is
    // not cast here.
    if ((skill != 18 && !approach) || !CSkillManager::StartCooldown(hero.CurrentSkillSlot)) continue;
    if (skill == 18) {
      hero.Movement = 0;
      if (IsPlayerBody(o)) world::SetObjectAction(o, 186, 0);
      else world::SetCharacterAttackAction(hero);
      // Skill 18 targets the hero's own key, so it needs no pointed character and no range test.
      network::SendRequestSkill(18, hero.Key);
      cast = true;
    } else {
      cast = ApproachAndCastWeaponSkill(hero, o, item, skill);
    }
  }

  // These skills are not sent here: the hero is only turned toward the skill point when in range,
  // and the result is still false, which leaves the cast to the caller.
  if (skill == 78 || skill == 518 || skill == 520 || skill == 523 || skill == 238) {
    if (ManaShort(hero, skill)) DrinkManaPotion();
    else if (WithinCellsOfTarget(hero, CSkillManager::GetSkillDistance(skill, &hero))) FaceSkillPoint(hero);
  }
  return cast;
}

bool CastBowSkill(CHARACTER& hero, const assets::ITEM& item) {
  const int skill = CurrentSkill(hero);
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return false;
  IHeroControlServices& services = HeroControlServices();
  // A failed test moves on to the item's next skill; the first one that passes them all is sent
  // and ends the call.
  for (int i = 0; i < item.SpecialNum; ++i) {
    if (!SkillMatchesItemSkill(skill, item.Special[i])) continue;
    if (ManaShort(hero, skill)) {
      DrinkManaPotion();
      continue;
    }
    if (AgShort(skill, true)) continue;
    if ((skill == 24 || skill == 414 || skill == 418) && !services.HasRequiredAmmunition()) continue;
    // The gate starts the delay only for a shot that goes out, so an out of
    // range skill still walks through the class routine.
    if (!WithinCellsOfTarget(hero, CSkillManager::GetSkillDistance(skill, &hero))) continue;
    if (!CSkillManager::StartCooldown(hero.CurrentSkillSlot)) continue;
    FaceSkillPoint(hero);
    const int key = AttackableTargetKey(HeroControl().PointedCharacter);
    OBJECT& o = hero.Object;
    // Skill 54 also sends the offset to the target cell and a backward facing, two fields that are
    // 0 for the other skills.
    if (skill == 54)
      network::SendRequestAreaSkill(skill, hero.PositionX, hero.PositionY, FacingByte255(o), OffsetToTargetCell(hero),
                                    BackFacingByte(o), key, nullptr);
    else
      network::SendRequestAreaSkill(skill, hero.PositionX, hero.PositionY, FacingByte(o), 0, 0, key, nullptr);
    world::SetCharacterAttackAction(hero);
    ClientLogWrite("[HERO] cast hand skill %d on key %d\r\n", skill, key);
    return true;
  }
  return false;
}

}  // namespace qx::game
