/*
 * Carries out the hero's skill casts by class: checks, aiming, range, the request to the server,
 * then the body action. Most routines first test costs and start the cooldown, then set the target
 * cell and skill point that the range tests and direction bytes read. A target out of range is
 * often walked to; PendingCast() then keeps the slot and target for the arrival.
 * CastMountActionSkill takes its target from that record too, so it has to be filled before a
 * targeted skill gets there.
 */
#include "game/HeroClassCasts.h"

#include "assets/CharacterAttribute.h"
#include "game/CastEffect.h"
#include "game/HeroCastSteps.h"
#include "game/HeroControl.h"
#include "game/HeroControlServices.h"
#include "game/HeroSkillCast.h"
#include "game/HeroWeaponCasts.h"
#include "game/SkillManager.h"
#include "net/SocialState.h"
#include "net/requests/MoveCombatRequests.h"
#include "platform/ClientLogWrite.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/SideMatchStates.h"
#include "world/maps/SiegeState.h"

namespace qx::game {

using namespace cast_steps;
using world::CHARACTER;
using world::OBJECT;

namespace {

constexpr int kNoKey = 0xFFFF;
constexpr int kCastTargetPlayerKind = 1;
constexpr int kSiegeWorldNumber = 30;

// Slots 0 and 1 are the two hands. Type -1 marks an empty slot, which is returned as null just
// like a missing hero record. The pointer refers into the record and is not a copy.
const assets::ITEM* Hand(int slot) {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr || a->equipment[slot].Type == -1) return nullptr;
  return &a->equipment[slot];
}

// The costs in the order mana, AG, delay gate, energy; every shortage is
// told. False ends the cast.
bool PassesCostsManaFirst(const CHARACTER& hero, int skill, bool flag) {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return false;
  // The cast fails, but the function goes on, so that a shortage of energy is reported as well.
  if (const unsigned mana = ManaCost(hero, skill); a->mana < mana) {
    ReportSkillShortage(kShortMana, mana, a->mana);
    DrinkManaPotion();
    flag = false;
  }
  // Skipped once the cast has failed. StartCooldown changes state, so it must run only when the
  // caller's own conditions, the mana and the AG have all passed; otherwise a refused cast would
  // still set the skill's delay running.
  if (flag) {
    if (const unsigned ag = AgCost(skill); a->skill_mana < ag) {
      ReportSkillShortage(kShortAg, ag, a->skill_mana);
      flag = false;
    } else if (!CSkillManager::StartCooldown(hero.CurrentSkillSlot)) {
      flag = false;
    }
  }
  // A requirement of 0 or less means none. Testing that first also keeps a negative number out of
  // the unsigned comparison.
  if (const int energy = EnergyRequirement(skill); energy > 0 && HeroEnergy() < static_cast<unsigned>(energy)) {
    ReportSkillShortage(kShortEnergy, static_cast<unsigned>(energy), HeroEnergy());
    flag = false;
  }
  return flag;
}

void SelfCast(CHARACTER& hero, int skill) {
  network::SendRequestSkill(skill, hero.Key);
  world::SetCharacterSkillAction(hero);
}

// Without a live pointed character both the index and the key are stored as -1, so no stale target
// stays in the record.
void RememberPointed(CHARACTER& hero) {
  HeroControlState& s = HeroControl();
  const CHARACTER* pointed = Pointed();
  PendingCast() = PendingCastRecord{true, hero.CurrentSkillSlot, pointed != nullptr ? s.PointedCharacter : -1,
                                    pointed != nullptr ? pointed->Key : -1};
}

// The area request of the weapon classes from the hero's cell.
void AreaFromHero(CHARACTER& hero, int skill, uint8_t facing, uint8_t offset, uint8_t second, int key) {
  network::SendRequestAreaSkill(skill, hero.PositionX, hero.PositionY, facing, offset, second, key, nullptr);
  ClientLogWrite("[HERO] cast area skill %d from %d,%d\r\n", skill, hero.PositionX, hero.PositionY);
}

// In a safe zone the foot action is used even on a mount. Helper 37 is asked before the general
// riding test because it has an action of its own.
int RideAction(const CHARACTER& hero, int helper37, int mounted, int foot) {
  if (hero.SafeZone != 0) return foot;
  if (hero.IsRidingHelper37()) return helper37;
  return hero.IsRidingHelper() ? mounted : foot;
}

}  // namespace

// The list holds the same numbers as the case labels in CastClass134Skill and has to be kept in
// step with them. A number found only here would pass the costs, start its cooldown and then reach
// the default case, which sends nothing.
bool IsClass134Skill(int skill) {
  constexpr int kSkills[] = {41,  330, 332, 481, 42,  331, 333, 48,  356, 360, 363, 55,  490, 493, 56,  482,
                             63,  64,  75,  511, 515, 517, 522, 76,  78,  518, 520, 232, 337, 340, 343, 236,
                             492, 494, 237, 496, 238, 523, 256, 62,  510, 512, 516, 65,  519};
  return OneOf(skill, kSkills);
}

bool IsWeaponSkill(int skill) {
  constexpr int kSkills[] = {18, 43, 44, 47, 49, 57, 60, 61, 74, 78, 336, 339, 342, 479, 508, 509, 514, 518, 520, 523};
  return Within(skill, 19, 23) || Within(skill, 326, 329) || OneOf(skill, kSkills);
}

bool IsSkillGrantedByEquipment(int skill) {
  // Equipment matters for weapon skills alone. Skill 41 is not one and is granted at once, while
  // skill 19 needs a matching special on an item in either hand.
  if (!IsWeaponSkill(skill)) return true;
  for (int slot = 0; slot < 2; ++slot)
    if (const assets::ITEM* item = Hand(slot); item != nullptr)
      for (int i = 0; i < item->SpecialNum; ++i)
        if (SkillMatchesItemSkill(skill, item->Special[i])) return true;
  return false;
}

bool HeroHasRangedWeapon() { return world::CCharacterManager::GetHeroRangedWeaponType() != 0; }

// The skill needs an attackable pointed character: in range it is struck at once, out of range the
// hero walks up to it. The caller must have set the skill target point already, since the facing
// and the offset byte come from it.
void CastDashSkill(CHARACTER& hero, int skill, float distance, float walkTolerance) {
  HeroControlState& s = HeroControl();
  CHARACTER* target = AttackablePointed();
  // The target cell is moved onto the character, so the range test below measures to the character
  // and not to the cell chosen before.
  if (target != nullptr) {
    s.TargetCellX = target->PositionX;
    s.TargetCellY = target->PositionY;
  }
  if (WithinCellsOfTarget(hero, distance)) {
    if (target == nullptr) {
      s.SkillTargetIndex = -1;
      return;
    }
    // Turning comes first because FacingByte reads the angle set here.
    FaceSkillPoint(hero);
    CSkillManager::StartCooldown(hero.CurrentSkillSlot);
    s.SkillTargetIndex = s.PointedCharacter;
    AreaFromHero(hero, skill, FacingByte(hero.Object), 0, OffsetToSkillPoint(hero), target->Key);
    hero.Movement = 0;
    if (IsPlayerBody(hero.Object)) world::SetCharacterAttackAction(hero);
    return;
  }
  if (target == nullptr) {
    // With nobody to approach, the attack repeat is switched off.
    s.AttackRepeatMode = -1;
    return;
  }
  // The record is filled before the walk, because WalkIntoRange sets only the arrival action and
  // not the target it is meant for.
  PendingCast() = PendingCastRecord{true, hero.CurrentSkillSlot, s.PointedCharacter, target->Key};
  WalkIntoRange(hero, skill, walkTolerance);
}

// Works through numbered steps in which a skill may pass several. Costs are settled first, so each
// return further down comes after the cooldown has been started.
void CastClass2Skill(CHARACTER& hero, int skill, float distance) {
  if (!PassesCostsManaFirst(hero, skill, true)) return;
  // Must precede the steps below: FaceSkillPoint and the range tests rely on the point and the
  // target cell.
  SetSkillTargetPoint(hero);
  OBJECT& o = hero.Object;
  HeroControlState& s = HeroControl();
  IHeroControlServices& services = HeroControlServices();
  // 1. The self buffs.
  if (Within(skill, 30, 36) || skill == 200 || skill == 432) {
    // In these places the self buffs are not sent at all.
    if (ActiveWorld() == 10 || InRazozUdezov() || InSkyLikeStage()) return;
    SelfCast(hero, skill);
    return;
  }
  // 2. The multi-shot.
  if ((skill == 52 || skill == 416) && IsPlayerBody(o) && HeroHasRangedWeapon() && services.HasRequiredAmmunition() &&
      WithinUnitsOfTarget(hero, distance)) {
    // There is no return after the shot. Skills 52 and 416 go on to step 3, which walks closer
    // when the target was out of range, and they have no row in step 5, so a shot is not sent
    // twice.
    FaceSkillPoint(hero);
    AreaFromHero(hero, skill, FacingByte(o), 0, 0, AttackableTargetKey(s.PointedCharacter));
    world::SetCharacterAttackAction(hero);
  }
  // 3. The target, the walk into range.
  CHARACTER* pointed = Pointed();
  // Stored before the range test, so that a walk begun below already has its target on record.
  if (pointed != nullptr) RememberPointed(hero);
  constexpr int kHeals[] = {413, 415, 417, 419, 420, 422, 423, 425, 426, 428, 429, 430, 433};
  // Besides steering the approach, this flag decides in steps 4 and 5 whether the cast falls back
  // to the hero.
  const bool heal = Within(skill, 26, 28) || OneOf(skill, kHeals);
  if (!WithinUnitsOfTarget(hero, distance)) {
    if (pointed != nullptr) {
      constexpr int kApproached[] = {78, 413, 415, 419, 425, 426, 428, 429, 430, 433, 518, 520};
      const bool attackable = services.CanAttackCharacter(s.PointedCharacter);
      const bool player = pointed->Object.Kind == kCastTargetPlayerKind;
      // Players are approached when attackable or for the heals and buffs;
      // other characters only when attackable, and never for a heal.
      const bool approach = player ? attackable || OneOf(skill, kApproached) || Within(skill, 26, 28)
                                   : attackable && !heal;
      if (approach) {
        s.TargetCellX = pointed->PositionX;
        s.TargetCellY = pointed->PositionY;
        // The walk's tolerance equals the skill's range, so the path may end as soon as the hero
        // is near enough to cast.
        WalkIntoRange(hero, skill, distance);
      }
    }
    // Out of range the cast ends here for nearly all skills. Skill 76 goes on because
    // CastDashSkill does its own range test and walk; 67 to 71 go on too, but no later step has a
    // row for them.
    if (!Within(skill, 67, 71) && skill != 76) return;
  }
  // 4. A clear line to the pointed character.
  bool castOnTarget = false;
  // A blocked line does not end the cast: an arrow skill is simply not shot, and a heal goes to
  // the hero in step 5.
  if (pointed != nullptr &&
      services.IsLineOfSightClear(hero.PositionX, hero.PositionY, pointed->PositionX, pointed->PositionY)) {
    constexpr int kArrows[] = {46, 51, 424, 427, 434};
    if (pointed->Object.Kind == kCastTargetPlayerKind && heal) {
      CastTargetSkill(hero, o, skill);
      // Remembers that the heal went to the player, which keeps step 5 from sending it a second
      // time on the hero.
      castOnTarget = true;
    } else if (OneOf(skill, kArrows) && services.CanAttackCharacter(s.PointedCharacter) && IsPlayerBody(o) &&
               HeroHasRangedWeapon()) {
      CastTargetSkill(hero, o, skill);
    }
  }
  // 5. By skill.
  if (heal) {
    if (!castOnTarget) SelfCast(hero, skill);
  } else if (skill == 53) {
    SelfCast(hero, skill);
    hero.Movement = 0;
  } else if (skill == 76) {
    // The walk may end a fifth beyond the cast range: a range of 5 gives a tolerance of 6.
    CastDashSkill(hero, skill, distance, distance * 1.2f);
  } else if (skill == 77 || skill == 441) {
    // While buff 6 is active the skill is not sent again.
    if (o.Buffs.HasBuff(6)) return;
    network::SendRequestSkill(skill, hero.Key);
    // A rider takes the general skill action; action 228 is played only on foot.
    if (hero.IsRidingHelper()) world::SetCharacterSkillAction(hero);
    else world::SetObjectAction(o, 228, 0);
    hero.Movement = 0;
  } else if (Within(skill, 205, 209)) {
    network::SendRequestSkill(skill, hero.Key);
    hero.Movement = 0;
  } else if (skill == 234) {
    EffectAtHero(hero, 32292, 0.0f);
    world::SetObjectAction(o, 246, 0);
    const bool player = pointed != nullptr && pointed->Object.Kind == kCastTargetPlayerKind;
    // Only a pointed player receives this skill. A pointed character of another kind is passed
    // over and the hero's own key is sent.
    network::SendRequestSkill(skill, player ? pointed->Key : hero.Key);
  } else if (skill == 235 || skill == 411 || skill == 431) {
    // Ammunition, a ranged weapon and the range are all required before anything is sent or
    // played.
    if (!services.HasRequiredAmmunition() || !HeroHasRangedWeapon() || !WithinUnitsOfTarget(hero, distance)) return;
    // The two direction bytes point opposite ways: angle 0 gives 0 for the front and 127 for the
    // back.
    AreaFromHero(hero, skill, FacingByte255(o), OffsetToTargetCell(hero), BackFacingByte(o),
                 AttackableTargetKey(s.PointedCharacter));
    world::SetCharacterAttackSpeed(hero);
    hero.Movement = 0;
    for (const int effect : {9560, 9560, 9558, 9558, 9558, 9559, 9559, 520}) EffectAtHero(hero, effect, 0.0f);
    SoundAtHero(hero, 841);
  }
}

// The checks that need no aim come first, then costs, then aiming, and a switch sends the request.
// Range, key and offset are worked out once before the switch, so a case that changed the target
// cell would have to compute them again.
void CastClass134Skill(CHARACTER& hero, int skill, float distance) {
  if (skill == 520) {
    const assets::ITEM* first = Hand(0);
    const assets::ITEM* second = Hand(1);
    auto shielded = [](const assets::ITEM* item) { return item != nullptr && Within(item->Type, 2560, 3071); };
    // Skill 520 needs an item in the first hand and refuses types 2560 to 3071 in either hand. An
    // empty second hand is accepted.
    if (first == nullptr || shielded(first) || shielded(second)) return;
  }
  // Failed conditions are gathered in the flag instead of returning at once. PassesCostsManaFirst
  // can then still report missing mana or energy, while the false flag keeps it from starting the
  // cooldown.
  bool flag = IsSkillGrantedByEquipment(skill);
  // Skill 63 needs a party and is refused during a duel and in the Doppelganger world.
  if (skill == 63 && (network::g_nPartyCount <= 0 || world::SideMatchStates().IsDueling() || InDoppelganger()))
    flag = false;
  const bool riding = skill == 62 || skill == 510 || skill == 512 || skill == 516;
  // Durability 0 in equipment slot 8 blocks the four riding skills.
  if (riding && assets::CharacterAttr != nullptr && assets::CharacterAttr->equipment[8].Durability == 0) flag = false;
  constexpr int kChaosForbidden[] = {49, 62, 76, 120, 121, 122, 123, 510, 512, 516};
  if (InRazozUdezov() && OneOf(skill, kChaosForbidden)) flag = false;
  if (!PassesCostsManaFirst(hero, skill, flag)) return;
  // Base class 4 must also meet the skill's command requirement, compared with charisma plus its
  // added part. A negative requirement counts as 0.
  if (hero.GetBaseClass() == 4) {
    int command = 0;
    CSkillManager::GetCommandRequirement(skill, &command);
    const assets::CharacterAttribute* a = assets::CharacterAttr;
    if (a == nullptr || a->charisma + a->add_charisma < static_cast<unsigned>(std::max(command, 0))) return;
  }
  SetSkillTargetPoint(hero);
  OBJECT& o = hero.Object;
  HeroControlState& s = HeroControl();
  const bool inRange = WithinCellsOfTarget(hero, distance);
  // The fraction is cut off for the request byte, so a range of 4.5 is sent as 4, while the range
  // test above uses the full value.
  const uint8_t reach = static_cast<uint8_t>(distance);
  const int key = AttackableTargetKey(s.PointedCharacter);
  const uint8_t offset = OffsetToTargetCell(hero);
  constexpr int kStopRepeat[] = {42, 331, 333, 78, 518, 520, 232, 337, 340, 343, 62, 510, 512, 516, 65, 519};
  // These skills do not walk closer, so repeating them out of range would be pointless. Skill 76
  // stops only without an attackable target, because with one CastDashSkill starts a walk.
  if (!inRange && (OneOf(skill, kStopRepeat) || (skill == 76 && AttackablePointed() == nullptr)))
    s.AttackRepeatMode = -1;
  auto oneMeleeFrontAction = [&](int action) {
    world::SetCharacterAttackSpeed(hero);
    world::SetObjectAction(o, action, 0);
  };
  switch (skill) {
    case 41: case 330: case 332: case 481:
      // The turn has to come before FacingByte, which reads the new angle from the object.
      FaceSkillPoint(hero);
      StopHeroWalk(&hero, false);
      AreaFromHero(hero, skill, FacingByte(o), 0, 0, key);
      oneMeleeFrontAction(65);
      return;
    case 42: case 331: case 333:
      FaceSkillPoint(hero);
      // The hero has already turned at this point, so out of range the only visible result is the
      // new facing.
      if (!inRange) return;
      AreaFromHero(hero, skill, FacingByte(o), offset, reach, key);
      world::SetObjectAction(o, 66, 0);
      return;
    case 48: case 356: case 360: case 363:
      network::SendRequestSkill(skill, hero.Key);
      world::SetObjectAction(o, 67, 0);
      return;
    case 55: case 490: case 493: {
      FaceSkillPoint(hero);
      const assets::CharacterAttribute* a = assets::CharacterAttr;
      // The added strength counts: 500 plus 96 reaches the limit of 596, one point less does not.
      if (a == nullptr || a->strength + a->add_strength < 596 || !inRange) return;
      AreaFromHero(hero, skill, FacingByte(o), offset, 0, key);
      oneMeleeFrontAction(65);
      return;
    }
    case 56: case 482:
      // A rider gets past this only shortly after another skill use. The mounted action 97 below
      // is therefore reached only in that state and outside a safe zone.
      if (hero.IsRidingHelper() && !hero.UsedSkillRecently()) return;
      FaceSkillPoint(hero);
      if (!inRange) return;
      AreaFromHero(hero, skill, FacingByte255(o), offset, BackFacingByte(o), key);
      oneMeleeFrontAction(hero.IsRidingHelper() && hero.SafeZone == 0 ? 97 : 145);
      return;
    case 63:
      // In this event the skill is sent only when the hero carries the required item; elsewhere no
      // item is asked for.
      if (InDezaduVudive() && !HeroControlServices().CarriesGateBlockItem()) return;
      network::SendRequestSkill(skill, hero.Key);
      return;
    case 64: case 75: case 511: case 515: case 517: case 522:
      network::SendRequestSkill(skill, hero.Key);
      return;
    case 76:
      CastDashSkill(hero, skill, distance, distance);
      return;
    case 78: case 518: case 520:
      if (!inRange) return;
      // Without an attackable target this group passes 0xFFFF as the key, where the neighbouring
      // cases pass -1.
      AreaFromHero(hero, skill, FacingByte(o), offset, reach, key != -1 ? key : kNoKey);
      oneMeleeFrontAction(hero.UsedSkillRecently() ? 80 : RideAction(hero, 92, 82, 80));
      return;
    case 232: case 337: case 340: case 343:
      FaceSkillPoint(hero);
      if (!inRange) return;
      // Sends the target cell as the position of the area; most other cases send the hero's own
      // cell through AreaFromHero.
      network::SendRequestAreaSkill(skill, s.TargetCellX, s.TargetCellY, FacingByte(o), offset, reach, key, nullptr);
      world::SetObjectAction(o, 176, 0);
      return;
    case 236: case 492: case 494: case 237: case 496:
      if (!inRange) return;
      StopHeroWalk(&hero, false);
      AreaFromHero(hero, skill, FacingByte255(o), offset, BackFacingByte(o), key);
      oneMeleeFrontAction(skill == 237 || skill == 496 ? 183 : 184);
      return;
    case 238: case 523:
      if (!inRange) return;
      AreaFromHero(hero, skill, FacingByte255(o), offset, BackFacingByte(o), key);
      EffectAtHero(hero, 32119, 0.5f);
      SoundAtHero(hero, 843);
      return;
    case 256: {
      FaceSkillPoint(hero);
      CHARACTER* target = Pointed();
      if (!inRange || target == nullptr) return;
      // Any live pointed character will do here. If it may not be attacked, key is -1 and the
      // character's own key is sent instead.
      const int aimed = key != -1 ? key : target->Key;
      AreaFromHero(hero, skill, FacingByte255(o), offset, BackFacingByte(o), aimed);
      oneMeleeFrontAction(RideAction(hero, 92, 82, 80));
      SpawnCastEffect(&o, &target->Object, target->Object.Position);
      hero.Movement = 0;
      return;
    }
    case 62: case 510: case 512: case 516:
      // Needs mount kind 6 outside a safe zone; on foot or on another mount nothing is sent.
      if (o.MountKind != 6 || hero.SafeZone != 0 || !inRange) return;
      AreaFromHero(hero, skill, FacingByte(o), offset, reach, key);
      oneMeleeFrontAction(87);
      SoundAtHero(hero, 462);
      return;
    case 65: case 519: {
      if (!inRange) return;
      AreaFromHero(hero, skill, FacingByte(o), offset, reach, key);
      // The safe zone is tested first, so there even a rider plays action 152, the same one as on
      // foot.
      const int action = hero.SafeZone != 0 ? 152 : o.MountKind == 6 ? 85 : o.MountKind == 5 ? 95 : 152;
      oneMeleeFrontAction(action);
      return;
    }
    default:
      return;
  }
}

// Takes skills 67 to 72 through their costs, sends an area or a plain request, and ends with an
// action chosen by mount. Unlike PassesCostsManaFirst, it returns at the first shortage and
// reports only that one.
void CastSummonSkill(CHARACTER& hero, int skill) {
  if (!Within(skill, 67, 72)) return;
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return;
  if (const unsigned mana = ManaCost(hero, skill); a->mana < mana) {
    ReportSkillShortage(kShortMana, mana, a->mana);
    DrinkManaPotion();
    return;
  }
  if (const unsigned ag = AgCost(skill); a->skill_mana < ag) {
    ReportSkillShortage(kShortAg, ag, a->skill_mana);
    return;
  }
  if (const int energy = EnergyRequirement(skill); energy > 0 && HeroEnergy() < static_cast<unsigned>(energy)) {
    ReportSkillShortage(kShortEnergy, static_cast<unsigned>(energy), HeroEnergy());
    return;
  }
  // The cooldown is tried last, so none of the shortages above starts it.
  if (!CSkillManager::StartCooldown(hero.CurrentSkillSlot)) return;
  HeroControlState& s = HeroControl();
  OBJECT& o = hero.Object;
  // Only skill 67 is sent as an area request with facing and offsets; the others name a single
  // character by key.
  if (skill == 67) {
    FaceSkillPoint(hero);
    const int key = AttackableTargetKey(s.PointedCharacter);
    uint8_t serial = 0;
    network::SendRequestAreaSkill(skill, hero.PositionX, hero.PositionY, FacingByte(o), OffsetToTargetCell(hero),
                                  OffsetToSkillPoint(hero), key != -1 ? key : kNoKey, &serial);
    world::SetCharacterAttackSpeed(hero);
  } else {
    // With nothing pointed at, the hero is the target. A pointed index that no longer leads to a
    // live character ends the cast instead of falling back to the hero, and skill 70 accepts only
    // players.
    int key = hero.Key;
    if (s.PointedCharacter != -1) {
      const CHARACTER* pointed = Pointed();
      if (pointed == nullptr) return;
      if (skill == 70 && pointed->Object.Kind != kCastTargetPlayerKind) return;
      key = pointed->Key;
    }
    network::SendRequestSkill(skill, key);
  }
  // These are the actions on foot. A mount outside a safe zone overrides them: skill 68 plays 139
  // on foot but 68 on helper 3.
  int action = skill == 68 ? 139 : 67;
  if (hero.SafeZone == 0 && !hero.UsedSkillRecently()) {
    if (hero.IsRidingHelper37()) action = 97;
    else if (hero.IsRidingHelper3()) action = 68;
    else if (hero.IsRidingHelper2()) action = 69;
    else if (hero.IsRidingHelper4()) action = 86;
  }
  world::SetObjectAction(o, action, 0);
  hero.Movement = 0;
  ClientLogWrite("[HERO] cast summon skill %d\r\n", skill);
}

// Skills 16, 403, 404 and 406: on a pointed party member, else on the hero.
void CastPartySkill(CHARACTER& hero, int skill, float distance) {
  HeroControlState& s = HeroControl();
  CHARACTER* member = Pointed();
  if (member == nullptr || !world::CharacterNeighbours().IsPartyMember(*member)) {
    network::SendRequestSkill(skill, hero.Key);
    world::SetCharacterSkillAction(hero);
    // A cast on the hero happens once; the repeat mode is switched off with it.
    s.AttackRepeatMode = -1;
    return;
  }
  hero.TargetIndex = static_cast<int16_t>(s.PointedCharacter);
  // Filled for both branches below, since the walk resumes the cast from this record on arrival.
  PendingCast() = PendingCastRecord{true, hero.CurrentSkillSlot, s.PointedCharacter, member->Key};
  s.TargetCellX = member->PositionX;
  s.TargetCellY = member->PositionY;
  if (WithinCellsOfTarget(hero, distance)) {
    network::SendRequestSkill(skill, member->Key);
    world::SetCharacterSkillAction(hero);
  } else {
    WalkIntoRange(hero, skill, distance);
  }
}

// The riding skills of base class 5; false for a skill of no row here.
bool CastClass5Skill(CHARACTER& hero, int skill, float distance) {
  HeroControlState& s = HeroControl();
  OBJECT& o = hero.Object;
  IHeroControlServices& services = HeroControlServices();
  constexpr int kStrikes[] = {214, 215, 216, 455, 458, 462};
  constexpr int kPlayerStrikes[] = {219, 220, 454};
  constexpr int kAtOnce[] = {218, 221, 222, 459, 460, 469, 470, 472};
  if (skill == 217) {
    const CHARACTER* player = Pointed();
    if (player != nullptr && player->Object.Kind == 1) {
      // CastMountActionSkill looks its target up through this record, so it must be written before
      // that call.
      PendingCast() = PendingCastRecord{true, hero.CurrentSkillSlot, s.PointedCharacter, player->Key};
      s.TargetCellX = player->PositionX;
      s.TargetCellY = player->PositionY;
      if (!WithinCellsOfTarget(hero, distance)) {
        WalkIntoRange(hero, skill, distance);
      } else if (services.IsLineOfSightClear(hero.PositionX, hero.PositionY, s.TargetCellX, s.TargetCellY)) {
        CastMountActionSkill(hero, o, skill);
      }
      return true;
    }
    // With no player pointed at, the skill is cast on the hero: no range or line of sight is
    // needed.
    StopHeroWalk(&hero, true);
    constexpr int kActions[] = {156, 159, 157, 158};
    // The entries follow MountVariant's order: on foot 156, helper 37 159, helper 3 157, helper 2
    // or 4 158.
    world::SetObjectAction(o, kActions[MountVariant(hero)], 0);
    network::SendRequestSkill(skill, hero.Key);
    return true;
  }
  if (OneOf(skill, kStrikes) || OneOf(skill, kPlayerStrikes)) {
    const CHARACTER* pointed = Pointed();
    // True only says that the skill belongs to this routine. It is returned as well when nothing
    // could be cast.
    if (pointed == nullptr) return true;
    if (OneOf(skill, kStrikes)) hero.TargetIndex = static_cast<int16_t>(s.PointedCharacter);
    // Skills 219, 220 and 454 may strike players only in these events, in the siege while its
    // battle is on, or in a duel. The other strikes depend on CanAttackCharacter alone.
    const bool playerAllowed = InRazozUdezov() || InDezaduVudive() ||
                               (ActiveWorld() == kSiegeWorldNumber && world::IsSiegeBattleOn()) ||
                               world::SideMatchStates().IsDueling();
    if (OneOf(skill, kPlayerStrikes) && pointed->Object.Kind == 1 && !playerAllowed) return true;
    if (!services.CanAttackCharacter(s.PointedCharacter)) return true;
    PendingCast() = PendingCastRecord{true, hero.CurrentSkillSlot, s.PointedCharacter, pointed->Key};
    s.TargetCellX = pointed->PositionX;
    s.TargetCellY = pointed->PositionY;
    // Both conditions must hold for a strike. A hero standing in a safe zone therefore takes the
    // walking branch even when the target is near.
    if (WithinUnitsOfTarget(hero, distance) && hero.SafeZone == 0) {
      if (services.IsLineOfSightClear(hero.PositionX, hero.PositionY, s.TargetCellX, s.TargetCellY))
        CastMountActionSkill(hero, o, skill);
    } else {
      WalkIntoRange(hero, skill, distance);
    }
    return true;
  }
  if (skill == 230 || skill == 456) {
    FaceSkillPoint(hero);
    // The hero turns even when the target is too far, but this pair of skills starts no walk
    // toward it.
    if (!WithinUnitsOfTarget(hero, distance)) return true;
    StopHeroWalk(&hero, false);
    network::SendRequestAreaSkill(skill, hero.PositionX, hero.PositionY, FacingByte255(o), OffsetToTargetCell(hero),
                                  BackFacingByte(o), AttackableTargetKey(s.PointedCharacter), nullptr);
    world::SetCharacterAttackSpeed(hero);
    world::SetObjectAction(o, 185, 0);
    hero.Movement = 0;
    return true;
  }
  // These skills are cast on the hero or from its cell, so they need neither a target nor a range
  // test.
  if (OneOf(skill, kAtOnce)) {
    CastMountActionSkill(hero, o, skill);
    return true;
  }
  return false;
}

// Looks up the skill's actions by mount, then stops the walk and sends the request in the form its
// group needs. A skill without a row does nothing, so each skill passed in from CastClass5Skill
// needs one.
void CastMountActionSkill(CHARACTER& hero, OBJECT& object, int skill) {
  struct Row {
    int skill;
    int actions[4];  // foot / helper 37 / helper 3 / helper 2 or 4; 0 none
  };
  constexpr Row kRows[] = {
      {214, {168, 171, 169, 170}}, {458, {168, 171, 169, 170}}, {462, {168, 171, 169, 170}},
      {216, {164, 167, 165, 166}}, {215, {160, 163, 161, 162}}, {455, {160, 163, 161, 162}},
      {217, {0, 0, 0, 0}},         {219, {0, 0, 0, 0}},         {220, {0, 0, 0, 0}},
      {454, {0, 0, 0, 0}},         {221, {156, 159, 157, 158}}, {222, {156, 159, 157, 158}},
      {459, {156, 159, 157, 158}}, {460, {156, 159, 157, 158}}, {218, {156, 159, 157, 158}},
      {469, {156, 159, 157, 158}}, {470, {156, 159, 157, 158}}, {472, {156, 159, 157, 158}},
  };
  const Row* row = nullptr;
  for (const Row& r : kRows)
    if (r.skill == skill) row = &r;
  if (row == nullptr) return;
  const int action = row->actions[MountVariant(hero)];
  auto act = [&] {
    // Action 0 leaves the body's current action running, as for 217, 219, 220 and 454.
    if (action != 0) world::SetObjectAction(object, action, 0);
  };
  HeroControlState& s = HeroControl();
  const CHARACTER* target = world::GetCharacter(PendingCast().TargetIndex);
  // The target may have vanished since the record was written, so each group that needs one checks
  // it again before sending.
  const int key = target != nullptr ? target->Key : -1;
  if (skill == 214 || skill == 458 || skill == 462 || skill == 216) {
    StopMove(hero);
    act();
    if (target != nullptr)
      network::SendRequestAreaSkill(skill, target->PositionX, target->PositionY, FacingByte(object), 0, 0, key,
                                    nullptr);
  } else if (skill == 215 || skill == 455) {
    StopMove(hero);
    if (target != nullptr)
      network::SendRequestAreaSkill(skill, target->PositionX, target->PositionY, FacingByte(object), 0, 0, key,
                                    nullptr);
    act();
  } else if (skill == 217 || skill == 219 || skill == 220 || skill == 454) {
    StopMove(hero);
    // The hero has been stopped by now, but without a target there is nobody to face or to name in
    // the request.
    if (target == nullptr) return;
    hero.SkillTargetPosition[0] = target->Object.Position[0];
    hero.SkillTargetPosition[1] = target->Object.Position[1];
    FaceSkillPoint(hero);
    network::SendRequestSkill(skill, key);
  } else if (skill == 221 || skill == 222 || skill == 459 || skill == 460) {
    StopMove(hero);
    // An area request around the hero's own cell, with -1 because no single target is meant.
    network::SendRequestAreaSkill(skill, hero.PositionX, hero.PositionY, FacingByte(object), 0, 0, -1, nullptr);
    act();
  } else {
    // Left for this branch are 218, 469, 470 and 472, which are sent on the hero itself.
    StopHeroWalk(&hero, false);
    act();
    network::SendRequestSkill(skill, hero.Key);
  }
  // Reached only when the skill had a row and was not given up for lack of a target; otherwise the
  // previous value stays.
  s.CurrentSkill = skill;
}

}  // namespace qx::game
