/*
 * Turns the right mouse button into skill requests to the server, together with the hero's turn,
 * stop and action that go with them. UseSkillByMouseStep decides whether a cast is due, runs the
 * place, state and action checks, and hands the skill to a hand item routine or the routine of the
 * base class; CastClass035Skill is the one defined here. SetSkillTargetPoint has to run before
 * anything reads the target cell in HeroControl. The aimed cast is kept in the pending record,
 * from which CastPendingSkillStep takes it up again against the target's present cell, casting in
 * range and walking otherwise.
 */
#include "game/HeroSkillCast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "game/HeroCastSteps.h"
#include "game/HeroClassCasts.h"
#include "game/HeroControl.h"
#include "game/HeroControlServices.h"
#include "game/HeroWeaponCasts.h"
#include "game/SkillManager.h"
#include "assets/InventoryItem.h"
#include "net/requests/DuelPetRequests.h"
#include "net/requests/InventoryWindows.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/MoveCombatRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/Random.h"
#include "text/TextArgFormat.h"
#include "text/TranslationTable.h"
#include "ui/events/CursedTempleSystem.h"
#include "ui/hud/SkillList.h"
#include "world/CharacterLookup.h"
#include "world/ObjectBlocks.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/HeadingHelpers.h"
#include "world/character/SummonSystem.h"
#include "world/maps/SiegeState.h"

namespace qx::game {

namespace skill_cast_detail {

using namespace cast_steps;
using world::CHARACTER;
using world::OBJECT;

constexpr int kSiegeWorld = 30;
// The least time between two shortage messages of the same kind; a held button would otherwise
// repeat the line with each refused cast.
constexpr double kShortageEveryMs = 2000.0;
// The charge skill, the skill its hold starts with and the longest hold in ticks.
constexpr int kChargeSkill = 40;
constexpr int kChargeStartSkill = 58;
// RightHoldTicks starts at 1 on the press and is compared with "greater than", so 500 further
// calls bring it to 501 and the call after them releases the charge.
constexpr int kChargeTicks = 500;
constexpr float kCastHoldLimitSeconds = 3600.0f;
// The strip at the bottom of the screen the main frame takes.
constexpr float kMainFrameStrip = 52.0f;

// The index is the shortage kind, shared with the two arrays of four below. Each text takes the
// needed amount first and the present one second, both unsigned, which is the order
// ReportSkillShortage passes them in.
constexpr const char* kShortageTexts[] = {
    "",
    "Mana insuficiente para a skill: precisa %u, você tem %u.",
    "AG insuficiente para a skill: precisa %u, você tem %u.",
    "Energia insuficiente para a skill: precisa %u, você tem %u.",
};

// The last aimed cast. A TargetIndex of -1 stands for no target, and with FromSlot set SlotOrSkill
// is a slot number, not a skill number.
PendingCastRecord g_pendingCast;
// Moved up to the present time by calls that reach the hold check without a cast, so the distance
// from it to now is the length of the unbroken casting.
double CastHoldStartMs = 0.0;
// 0 means no charge is being held; any other value makes UseSkillByMouseStep look for the release
// before it looks at a new press.
int RightHoldTicks = 0;
float CastHoldSeconds = 0.0f;
double g_lastShortageMs[4] = {};
// Tells a kind not yet reported from one reported at time 0; without it a first message would be
// swallowed while the clock still reads under 2000 ms.
bool g_shortageShown[4] = {};



// The master skill tree is not built yet: every skill is its own base.
int BaseSkillOf(int skill) { return skill; }

bool AutoRepeatAllowed() {
  return HeroControlServices().IsAutoAttackOn() && ActiveWorld() != 6 && !InRazozUdezov();
}


// The lower edge is exclusive: with a screen height of 480 the pointer must be above 428. Outside
// the area only a left press has an effect in UseSkillByMouseStep; a right press there still
// casts.
bool InPlayArea() {
  const HeroControlState& s = HeroControl();
  IHeroControlServices& services = HeroControlServices();
  if (s.MouseOnInterface || services.IsMouseUsedByWindow() || services.IsMouseOverMainFrame()) return false;
  // The play area ends where the open side windows' columns begin.
  return client::PointerX >= 0.0f && client::PointerY >= 0.0f &&
         client::PointerX < static_cast<float>(services.GameViewRight()) &&
         client::PointerY < client::GetScreenHeight() - kMainFrameStrip;
}

// The base skills a safe zone of Vurir Arozuz or Razoz Udezov lets through.
bool CastsInSafeZone(int base) {
  constexpr int kSkills[] = {16,  26,  27,  28,  48,  53,  63,  64,  76,  77,  218, 233, 234, 380, 383, 403, 404,
                             413, 417, 420, 422, 423, 441, 469, 470, 472, 569, 572, 575};
  return OneOf(base, kSkills) || Within(base, 67, 72) || Within(base, 266, 268);
}

// True makes the caller store repeat mode -1 instead of 2. The rule turns round for class 2, where
// just the listed skills repeat: base 24 gives false and goes on, base 30 gives true and stops.
// The shared list above is asked first and holds for each class.
bool NeverRepeats(int base, int skill, int baseClass) {
  constexpr int kBases[] = {75, 454, 459, 460, 469, 470, 472, 569, 572, 575};
  if (OneOf(base, kBases) || Within(base, 67, 72) || Within(base, 217, 222) || Within(base, 266, 268)) return true;
  if (baseClass == 1 && skill == 48) return true;
  if (baseClass == 4 && (base == 64 || skill == 63)) return true;
  if (baseClass == 0 && (skill == 40 || skill == 58)) return true;
  constexpr int kClass2Repeats[] = {24, 52, 76, 235, 414, 416, 418};
  return baseClass == 2 && !OneOf(base, kClass2Repeats);
}

// The hero's action lets a skill start; false also clears nothing else.
bool ActionLetsSkillPass(const OBJECT& o, int base) {
  const int a = o.CurrentAction;
  if (o.Type != world::MODEL_PLAYER) return a == 0 || a == 1;
  constexpr int kBuffSkills[] = {26, 27, 28, 413, 417, 420, 422, 423};
  constexpr int kBuffActions[] = {58, 59, 98, 101, 150};
  if (OneOf(base, kBuffSkills) &&
      (Within(a, 50, 53) || OneOf(a, kBuffActions) || Within(a, 130, 135) || Within(a, 178, 181)))
    return true;
  // From frame 5 on, actions 66 and 176 let another skill follow but not their own, 42 and 232.
  // Before that frame they fall through to the list below, which holds neither, and the skill is
  // refused.
  if (o.AnimationFrame >= 5.0f) {
    if (a == 66) return base != 42;
    if (a == 176) return base != 232;
  }
  constexpr int kActions[] = {72, 76, 78, 142, 261, 283, 285};
  return Within(a, 1, 14) || OneOf(a, kActions) || Within(a, 122, 125) || Within(a, 274, 277);
}

// Energy, mana and AG (the order of the class 0/3/5 routine), then the
// slot's delay gate; false ends the cast.
bool PassesCostsEnergyFirst(const CHARACTER& hero, int castSkill) {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return false;
  // The charge pair pays the costs of the charge skill; its release pays no AG.
  const bool charge = castSkill == kChargeSkill || castSkill == kChargeStartSkill;
  // Costs are looked up under the charge skill for both halves of the pair, so the start is
  // refused when the release could not be paid.
  const int skill = charge ? kChargeSkill : castSkill;
  int energy = 0;
  CSkillManager::GetEnergyRequirement(skill, &energy);
  const unsigned haveEnergy = a->energy + a->add_energy;
  if (energy > 0 && haveEnergy < static_cast<unsigned>(energy)) {
    ReportSkillShortage(kShortEnergy, static_cast<unsigned>(energy), haveEnergy);
    return false;
  }
  int mana = 0;
  int ag = 0;
  CSkillManager::GetSkillInfo(skill, nullptr, 0, &mana, nullptr, &ag);
  if (mana > 0 && a->mana < static_cast<unsigned>(mana)) {
    ReportSkillShortage(kShortMana, static_cast<unsigned>(mana), a->mana);
    DrinkManaPotion();
    return false;
  }
  if (castSkill != kChargeSkill && ag > 0 && a->skill_mana < static_cast<unsigned>(ag)) {
    ReportSkillShortage(kShortAg, static_cast<unsigned>(ag), a->skill_mana);
    // Only the charge start can get here with charge set, as the release skips the AG test. The
    // hold was already counted as begun by the mouse step, so it is taken back; otherwise letting
    // the button go would send the charge skill.
    if (charge) {
      ClearRightButton();
      RightHoldTicks = 0;
    }
    return false;
  }
  // Asked last, so that a cast refused for energy, mana or AG returns before it touches the slot's
  // delay.
  return CSkillManager::StartCooldown(hero.CurrentSkillSlot);
}

bool IsFaded(const OBJECT& o) { return o.FadeState == 1 || o.FadeState == 2 || o.Alpha < 0.7f; }
// Must name the same actions as StartTeleportAction, since this test is what keeps a second
// teleport from being asked for while the first one still plays.
bool InTeleportAction(const OBJECT& o) { return o.CurrentAction == (o.Type == world::MODEL_PLAYER ? 151 : 5); }
void StartTeleportAction(OBJECT& o) {
  world::SetObjectAction(o, o.Type == world::MODEL_PLAYER ? 151 : 5, 0);
}

// Skill 6: the hero moves itself to the skill target cell.
void CastTeleport(CHARACTER& hero) {
  OBJECT& o = hero.Object;
  if (HeroControlServices().HoldsItemOnCursor() || HasOneOfBuffs(o, {61, 72, 57})) return;
  // With the charge skill noted as the previous skill, this call sends skill 40 on the hero
  // instead of the teleport. Storing 6 as the previous skill lets the next call go on to the
  // teleport itself.
  if (ui::hud::CNewUISkillList* list = ui::hud::GetSkillList(); list != nullptr && list->GetPreviousSkill() == 40) {
    network::SendRequestSkill(40, hero.Key);
    world::SetCharacterAttackSpeed(hero);
    world::SetObjectAction(o, 72, 0);
    hero.Movement = 0;
    list->SetPreviousSkill(6);
    return;
  }
  if (InTeleportAction(o) || IsFaded(o)) return;
  const HeroControlState& s = HeroControl();
  // Only the attribute bits 0x20 and 0x40 are tolerated: a cell of 0x60 leaves 0 and passes, a
  // cell of 0x04 leaves 4 and is refused.
  if ((AttributeAt(s.TargetCellX, s.TargetCellY) & ~0x60) != 0) return;
  FaceSkillPoint(hero);
  int sent = 0;
  network::SendRequestTeleport(&sent, 0, s.TargetCellX, s.TargetCellY);
  // The action starts only once the request has reported itself sent, so the hero does not play a
  // teleport that was never asked for.
  if (sent == 0) return;
  StartTeleportAction(o);
  ClientLogWrite("[HERO] teleport to %d,%d\r\n", s.TargetCellX, s.TargetCellY);
}

// Skill 15: a pointed party member is brought to a free cell beside the hero.
void CastAllyTeleport(CHARACTER& hero) {
  IHeroControlServices& services = HeroControlServices();
  HeroControlState& s = HeroControl();
  if (world::GetMapManager().IsCursedTempleWorld(ActiveWorld()) && !services.CarriesGateBlockItem()) return;
  CHARACTER* member = world::GetCharacter(s.PointedCharacter);
  if (member == nullptr || !member->IsLive() || !world::CharacterNeighbours().IsPartyMember(*member)) return;
  if (services.HoldsItemOnCursor() || InTeleportAction(member->Object) || IsFaded(member->Object)) return;
  const bool siegeGround = ActiveWorld() == kSiegeWorld && Within(hero.PositionX, 150, 200) &&
                           Within(hero.PositionY, 180, 230);
  // Each try draws an offset of -1, 0 or 1 on both axes, which gives nine cells; drawing the
  // hero's own cell uses up a try. The first cell that fits ends the search whether or not the
  // request goes out, and after eleven misses nothing is sent.
  for (int tries = 0; tries < 11; ++tries) {
    const int x = hero.PositionX + client::Rand() % 3 - 1;
    const int y = hero.PositionY + client::Rand() % 3 - 1;
    if (x == hero.PositionX && y == hero.PositionY) continue;
    // Stricter than the hero's own teleport, as bit 0x20 alone is tolerated here. Inside the siege
    // rectangle the cell's attributes are not asked at all.
    if (!siegeGround && (AttributeAt(x, y) & ~0x20) != 0) continue;
    s.TargetCellX = x;
    s.TargetCellY = y;
    int sent = 0;
    network::SendRequestTeleportCharacter(&sent, member->Key, x, y);
    if (sent != 0) StartTeleportAction(member->Object);
    return;
  }
}

void SelfSkill(CHARACTER& hero, int skill) {
  network::SendRequestSkill(skill, hero.Key);
  hero.Movement = 0;
}

void AreaFromHero(CHARACTER& hero, int skill, int action) {
  network::SendRequestAreaSkill(skill, hero.PositionX, hero.PositionY, FacingByte(hero.Object), 0, 0, -1, nullptr);
  world::SetCharacterAttackSpeed(hero);
  world::SetObjectAction(hero.Object, action, 0);
  hero.Movement = 0;
}

// The dark spirit's command of a pet slot 120..123 of the skill list; the
// attack (123) on the pointed monster or player the hero may attack.
void SendPetCommandBySlot(int slot) {
  constexpr int kDarkSpirit = 0;
  // Slots 120 to 123 become commands 0 to 3. Only command 3 looks for a target, and without a
  // fitting one it is still sent, with the no-target key.
  const int command = slot - 120;
  int key = network::kNoPetTarget;
  if (command == 3)
    if (const CHARACTER* target = AttackablePointed();
        target != nullptr && (target->Object.Kind == 1 || target->Object.Kind == 2))
      key = target->Key;
  network::SendRequestPetCommand(kDarkSpirit, command, key);
  ClearRightButton();
  RightHoldTicks = 0;
  ClientLogWrite("[HERO] pet command %d\r\n", command);
}

}  // namespace skill_cast_detail

using namespace skill_cast_detail;

PendingCastRecord& PendingCast() { return g_pendingCast; }

void ResetHeroSkillCast() {
  g_pendingCast = PendingCastRecord{};
  CastHoldStartMs = 0.0;
  CastHoldSeconds = 0.0f;
  RightHoldTicks = 0;
  for (int i = 0; i < 4; ++i) {
    g_lastShortageMs[i] = 0.0;
    g_shortageShown[i] = false;
  }
}

void ReportSkillShortage(int kind, unsigned need, unsigned have) {
  // Keeps the kind inside the arrays it indexes; an unknown kind reports nothing.
  if (kind < kShortMana || kind > kShortEnergy) return;
  const double now = client::GetClockSource().NowMs();
  // The wait runs per kind: a mana message at 5000 ms holds back the next mana message until 7000
  // ms, while an AG message may still come in between.
  if (g_shortageShown[kind] && now - g_lastShortageMs[kind] < kShortageEveryMs) return;
  g_shortageShown[kind] = true;
  g_lastShortageMs[kind] = now;
  // The translated text is filled by the checked filler: a stray conversion prints as text.
  const std::string message = text::FormatTextArgs(text::TranslateText(kShortageTexts[kind]), {need, have});
  HeroControlServices().AddChatLine(message, 4);
}

// A live pointed character wins over the ground under the mouse, whether or not it may be
// attacked. On false the former point and target cell stay as they were, so callers must check the
// result before using them.
bool SetSkillTargetPoint(CHARACTER& hero) {
  HeroControlState& s = HeroControl();
  if (const CHARACTER* target = world::GetCharacter(s.PointedCharacter); target != nullptr && target->IsLive()) {
    hero.SkillTargetPosition[0] = target->Object.Position[0];
    hero.SkillTargetPosition[1] = target->Object.Position[1];
  } else {
    float point[3];
    if (!HeroControlServices().PickGround(point)) return false;
    hero.SkillTargetPosition[0] = point[0];
    hero.SkillTargetPosition[1] = point[1];
  }
  // A cell is 100 units wide and the fraction is cut off, so position 1250 lies in cell 12.
  s.TargetCellX = static_cast<int>(hero.SkillTargetPosition[0] / 100.0f);
  s.TargetCellY = static_cast<int>(hero.SkillTargetPosition[1] / 100.0f);
  return true;
}

bool CanUseSkillHere(const OBJECT& /*object*/, int skill) {
  constexpr int kSiegeSkills[] = {44, 45, 46, 57, 73, 74, 269};
  if (OneOf(skill, kSiegeSkills)) return ActiveWorld() == kSiegeWorld && world::IsSiegeBattleOn();
  return true;
}

void CastSpellSkill(CHARACTER& hero, OBJECT& object, int skill) {
  constexpr int kNoSpell[] = {47, 43, 336, 339, 342};
  if (OneOf(skill, kNoSpell)) return;
  // Skill 73 needs a staff in the first hand.
  if (skill == 73 && !Within(hero.Weapon[0].Type, 3864, 4375)) return;
  const PendingCastRecord& cast = PendingCast();
  // The target may have moved since it was recorded, so its present position replaces the point
  // before the hero turns to it.
  if (const CHARACTER* target = world::GetCharacter(cast.TargetIndex); target != nullptr) {
    hero.SkillTargetPosition[0] = target->Object.Position[0];
    hero.SkillTargetPosition[1] = target->Object.Position[1];
  }
  FaceSkillPoint(hero);
  constexpr int kTargetSpells[] = {7, 11, 17, 45, 379, 384, 389, 390, 394, 480, 489};
  constexpr int kAreaSpells[] = {13, 382, 484};
  HeroControlState& s = HeroControl();
  // Noted ahead of the branches, so these fields change even for a skill that matches no list
  // below and sends nothing.
  s.CurrentSkill = skill;
  s.SkillTargetIndex = cast.TargetIndex;
  s.SkillTargetKey = cast.TargetKey;
  if (Within(skill, 1, 4) || OneOf(skill, kTargetSpells)) {
    network::SendRequestSkill(skill, cast.TargetKey);
    world::SetCharacterSkillAction(hero);
    StopHeroWalk(&hero, true);
    ClientLogWrite("[HERO] cast skill %d on key %d\r\n", skill, cast.TargetKey);
  } else if (OneOf(skill, kAreaSpells)) {
    network::SendRequestAreaSkill(skill, s.TargetCellX, s.TargetCellY, FacingByte(object), 0, 0, cast.TargetKey,
                                  nullptr);
    world::SetCharacterSkillAction(hero);
    StopHeroWalk(&hero, true);
    ClientLogWrite("[HERO] cast area skill %d at %d,%d\r\n", skill, s.TargetCellX, s.TargetCellY);
  } else if (skill == 73) {
    network::SendRequestSkill(skill, cast.TargetKey);
    SetAction(hero, 138, true);
    StopHeroWalk(&hero, true);
    ClientLogWrite("[HERO] cast skill %d on key %d\r\n", skill, cast.TargetKey);
  }
}

void CastClass035Skill(CHARACTER& hero, int skill, float distance) {
  if (!PassesCostsEnergyFirst(hero, skill)) return;
  // A missing point does not end the routine yet, because the skills on the hero itself need none;
  // the result is looked at only before the point and cell spells.
  const bool pointFound = SetSkillTargetPoint(hero);
  OBJECT& o = hero.Object;
  HeroControlState& s = HeroControl();
  // The summoner's summons belong to the summon system.
  if (Within(skill, 223, 225)) {
    world::GetSummonSystem().CastByHero(skill, hero, o);
    return;
  }
  // Skills that need no target.
  if (skill == 10 || skill == 388) return AreaFromHero(hero, skill, 154);
  if (skill == 14 || skill == 381 || skill == 486) return AreaFromHero(hero, skill, 153);
  if (Within(skill, 18, 23) || skill == 47 || skill == 327) return;  // hand weapon skills
  if (skill == 16 || skill == 403 || skill == 404 || skill == 406) return CastPartySkill(hero, skill, distance);
  if (skill == 76) return CastDashSkill(hero, skill, distance, distance * 1.2f);
  if (skill == 40 || skill == 392) {
    const CHARACTER* target = AttackablePointed();
    network::SendRequestSkill(skill, target != nullptr ? target->Key : hero.Key);
    world::SetCharacterAttackSpeed(hero);
    world::SetObjectAction(o, 73, 0);
    hero.Movement = 0;
    return;
  }
  if (skill == 58) {
    network::SendRequestSkill(skill, hero.Key);
    world::SetCharacterAttackSpeed(hero);
    world::SetObjectAction(o, 72, 0);
    hero.Movement = 0;
    return;
  }
  if (skill == 233 || skill == 380 || skill == 383) {
    // The buff belonging to the skill: 82 for 233, 138 for 380 and 139 for 383. While the hero
    // carries it, nothing is sent.
    const int guard = skill == 233 ? 82 : skill == 380 ? 138 : 139;
    if (!o.Buffs.HasBuff(guard)) SelfSkill(hero, skill);
    return;
  }
  // Skills on a target or a point.
  CHARACTER* target = AttackablePointed();
  // Filled before the range test, since the walk into range ends this call and the later step has
  // just this record to go by. It keeps the slot, so the skill is read from the slot again at that
  // time.
  PendingCastRecord& cast = PendingCast();
  cast.FromSlot = true;
  cast.SlotOrSkill = hero.CurrentSkillSlot;
  cast.TargetIndex = target != nullptr ? s.PointedCharacter : -1;
  cast.TargetKey = target != nullptr ? target->Key : -1;
  // Too far away, a target starts the walk and a bare point does nothing. The skills in the list
  // go on regardless of the distance.
  if (CellDistance(hero, s.TargetCellX, s.TargetCellY) > distance) {
    if (target != nullptr) WalkIntoRange(hero, skill, 0.0f);
    constexpr int kGoOn[] = {76, 218, 221, 222, 459, 460, 469, 470, 472};
    if (!Within(skill, 67, 71) && !OneOf(skill, kGoOn)) return;
  }
  // The target spells go out here. The lists further down in this routine share no number with
  // those of CastSpellSkill, so no skill is sent by both.
  if (target != nullptr &&
      HeroControlServices().IsLineOfSightClear(hero.PositionX, hero.PositionY, s.TargetCellX, s.TargetCellY))
    CastSpellSkill(hero, o, skill);
  if (!pointFound) return;
  FaceSkillPoint(hero);
  if (hero.GetBaseClass() == 5 && CastClass5Skill(hero, skill, distance)) return;
  const int key = cast.TargetKey;
  constexpr int kPointSpells[] = {5, 378, 483};
  constexpr int kFrontSpells[] = {8, 9, 385, 487};
  constexpr int kCellSpells[] = {38, 39, 387, 391, 393};
  if (OneOf(skill, kPointSpells)) {
    network::SendRequestAreaSkill(skill, s.TargetCellX, s.TargetCellY, FacingByte(o), 0, 0, 0xFFFF, nullptr);
    world::SetCharacterSkillAction(hero);
  } else if (OneOf(skill, kFrontSpells)) {
    // Skill 8 and targets with an index above 399 go out with 0xFFFF, the same value as a cast
    // without a target.
    const bool keyed = skill != 8 && target != nullptr && cast.TargetIndex <= 399;
    network::SendRequestAreaSkill(skill, hero.PositionX, hero.PositionY, FacingByte(o), 0, 0, keyed ? key : 0xFFFF,
                                  nullptr);
    world::SetCharacterSkillAction(hero);
  } else if (skill == 12) {
    AreaFromHero(hero, skill, 152);
    s.IdleTurnTicks = 0;
  } else if (skill == 6 && hero.GetBaseClass() == 0) {
    CastTeleport(hero);
  } else if (skill == 15 && hero.GetBaseClass() == 0) {
    CastAllyTeleport(hero);
  } else if (OneOf(skill, kCellSpells)) {
    network::SendRequestAreaSkill(skill, s.TargetCellX, s.TargetCellY, FacingByte(o), 0, 0, key, nullptr);
    world::SetCharacterSkillAction(hero);
    hero.Movement = 0;
  }
}

// The order of the steps matters: the hold and press state is settled first, and the class
// routines, which pay costs and start the delay, come last. RightHoldTicks counts calls of this
// function, so its length in time follows the call rate.
void UseSkillByMouseStep(CHARACTER& hero) {
  OBJECT& o = hero.Object;
  HeroControlState& s = HeroControl();
  // 1. Outside the play area a left press forgets the right button.
  if (!InPlayArea() && (client::LeftButtonPressed != 0 || client::LeftButtonDown != 0)) {
    ClearRightButton();
    return;
  }
  // 2. Buffs that hold every cast.
  if (HasOneOfBuffs(o, {61, 72, 98})) return;
  // 3. The fade-out advances.
  if (o.FadeState == 1) {
    // From full opacity it takes about ten calls until the value falls under 0.1 and the state
    // moves to 2.
    o.Alpha -= 0.1f;
    if (o.Alpha < 0.1f) o.FadeState = 2;
  }
  // 4. The current skill.
  const assets::CharacterAttribute* attribute = assets::CharacterAttr;
  if (attribute == nullptr || hero.CurrentSkillSlot >= assets::kHeroSkillSlots) return;
  const int skill = attribute->skills[hero.CurrentSkillSlot];
  const int base = BaseSkillOf(skill);
  const float distance = CSkillManager::GetSkillDistance(skill, &hero);
  // 6. The cast decision; the charge skill 40 starts as 58 and goes out on
  // the release (or a left press, or after 500 ticks).
  bool cast = false;
  // Differs from skill only on the press of the charge, where it becomes 58. On the release it is
  // the slot's own skill again, so 40 goes out.
  int castSkill = skill;
  // While a charge is held this branch alone decides, so neither a still pressed right button nor
  // the auto repeat can start a second cast.
  if (RightHoldTicks != 0) {
    if (client::RightButtonReleased != 0 || (client::LeftButtonPressed != 0 && base == kChargeSkill) ||
        RightHoldTicks > kChargeTicks) {
      ClearRightButton();
      RightHoldTicks = 0;
      cast = true;
    } else {
      ++RightHoldTicks;
    }
  } else if ((client::RightButtonPressed != 0 || client::RightButtonDown != 0) && client::LeftButtonPressed == 0 &&
             client::LeftButtonDown == 0 && hero.Movement == 0) {
    if (base == kChargeSkill) {
      int energy = 0;
      CSkillManager::GetEnergyRequirement(skill, &energy);
      // The energy is tested here without a message, before the hold begins. A negative
      // requirement counts as 0; cast to unsigned, -1 would become 4294967295 and refuse each
      // hero.
      if (!(o.FadeState == 0 || o.FadeState == 3) ||
          attribute->energy + attribute->add_energy < static_cast<unsigned>(std::max(energy, 0)))
        return;
      castSkill = kChargeStartSkill;
      RightHoldTicks = 1;
    }
    if (HeroControlServices().HoldsItemOnCursor()) network::InventoryWindows().ReturnPickedItem();
    cast = true;
    // Only the press is used up. The down flag stays, so a button kept held casts again on later
    // calls.
    client::RightButtonPressed = 0;
  } else if (AutoRepeatAllowed() && s.AttackRepeatMode == 2 && s.PointedCharacter != -1) {
    // No button is needed here: mode 2 was stored by an earlier cast in step 12, and the repeat
    // lasts while a character is pointed at.
    cast = true;
  }
  // 7. The hold limit: an hour of holding stops until the next press.
  const double now = client::GetClockSource().NowMs();
  if (cast) {
    // With the start at 10000 ms, a cast at 3610000 ms gives 3600 seconds and is stopped.
    CastHoldSeconds = static_cast<float>((now - CastHoldStartMs) / 1000.0);
    if (CastHoldSeconds >= kCastHoldLimitSeconds) {
      client::RightButtonPressed = client::RightButtonDown = 0;
      cast = false;
    }
  } else {
    CastHoldStartMs = now;
    CastHoldSeconds = 0.0f;
  }
  if (!cast) return;
  // 8. Pet commands first, then the skill's own place rules.
  s.FollowCharacter = -1;
  if (!o.Buffs.HasBuff(18) && hero.DarkSpirit != nullptr && Within(hero.CurrentSkillSlot, 120, 123)) {
    SendPetCommandBySlot(hero.CurrentSkillSlot);
    return;
  }
  // In the temple, Shift fires the HUD's selected event skill instead.
  ui::events::CNewUICursedTempleSystem* temple = ui::events::GetCursedTempleSystem();
  if (temple != nullptr && world::GetMapManager().IsCursedTempleWorld(ActiveWorld()) &&
      ui::events::IsEventSkillKeyHeld()) {
    const float range = CSkillManager::GetSkillDistance(temple->SelectedSkill(), &hero);
    bool inRange = false;
    if (SetSkillTargetPoint(hero)) {
      // Measured to the middle of the cell: cell 12 gives 1250. The range counts cells, so a range
      // of 6 allows 600 units.
      const double dx = s.TargetCellX * 100.0 + 50.0 - o.Position[0];
      const double dy = s.TargetCellY * 100.0 + 50.0 - o.Position[1];
      inRange = std::hypot(dx, dy) <= range * 100.0;
    }
    temple->UseEventSkill(hero, s.PointedCharacter, range, inRange);
    return;
  }
  if (!CanUseSkillHere(o, skill)) return;
  if (Within(base, 223, 225)) {
    if (!SetSkillTargetPoint(hero)) return;
    const double dx = s.TargetCellX * 100.0 + 50.0 - o.Position[0];
    const double dy = s.TargetCellY * 100.0 + 50.0 - o.Position[1];
    if (std::hypot(dx, dy) > distance * 100.0) return;
  }
  // 9. The hero meets the skill's requirements and lives.
  if (skill <= 0 || !CSkillManager::CanUseSkill(static_cast<uint16_t>(skill)) || !hero.DieTimer.Passes(0)) return;
  // 10. Safe zones.
  if (hero.SafeZone != 0 && !((InVurirArozuz() || InRazozUdezov()) && CastsInSafeZone(base))) return;
  // 12. The repeat mode.
  const int baseClass = hero.GetBaseClass();
  // Where auto repeat is not allowed the stored mode is left as it was; the repeat branch of step
  // 6 asks the same question again before it uses the mode.
  if (AutoRepeatAllowed()) s.AttackRepeatMode = NeverRepeats(base, skill, baseClass) ? -1 : 2;
  // 13. The hero's action.
  if (!ActionLetsSkillPass(o, base)) {
    // A charge ends with a refused action, but not behind the late frames of action 176.
    if (!(o.CurrentAction == 176 && o.AnimationFrame >= 5.0f)) RightHoldTicks = 0;
    return;
  }
  // 14. The skills of the hand items.
  if (baseClass != 0 && base != 270 && SetSkillTargetPoint(hero)) {
    // The target cell read here was set by SetSkillTargetPoint in the condition above, so that
    // call has to stay the last part of it.
    if (HeroControlServices().IsLineOfSightClear(hero.PositionX, hero.PositionY, s.TargetCellX, s.TargetCellY)) {
      for (int hand = 0; hand < 2; ++hand) {
        const assets::ITEM& item = attribute->equipment[hand];
        if (item.Type == -1) continue;
        bool handCast = false;
        if (baseClass == 2) {
          handCast = CastBowSkill(hero, item);
        } else if (baseClass == 1 || baseClass == 3 || baseClass == 4 || baseClass == 6) {
          const CHARACTER* target = AttackablePointed();
          // Written anew for each hand, before the hand routine runs. Only attackable characters
          // become a target; pointing at another one records -1.
          PendingCast() = PendingCastRecord{true, hero.CurrentSkillSlot, target != nullptr ? s.PointedCharacter : -1,
                                            target != nullptr ? target->Key : -1};
          handCast = CastHandWeaponSkill(hero, item);
        }
        // The first hand that casts ends the step, so the second hand and the class routine do not
        // send another skill for the same press.
        if (handCast) return;
      }
    } else {
      // With the line of sight blocked the record is emptied of its target, so an earlier target
      // is not taken up again.
      PendingCast() = PendingCastRecord{true, hero.CurrentSkillSlot, -1, -1};
    }
  }
  // 15. The routine of the base class.
  if (base == 62 || base == 510 || base == 512 || base == 516) return CastClass134Skill(hero, castSkill, distance);
  // The summons: no class routine sends anything for them, so they pass
  // their costs and delay gate once, in the summon routine.
  if (Within(base, 67, 72)) return CastSummonSkill(hero, castSkill);
  // The class routines get castSkill, not skill; with skill the start of a charge would go out as
  // 40 instead of 58.
  if (baseClass == 2) CastClass2Skill(hero, castSkill, distance);
  if (baseClass == 1 || baseClass == 4) CastClass134Skill(hero, castSkill, distance);
  if (baseClass == 6) CastClass6Skill(hero, castSkill, distance);
  if (baseClass == 0 || baseClass == 5) CastClass035Skill(hero, castSkill, distance);
  // Class 3 takes each skill through one of its two routines, so the delay
  // gate is passed once and skill 76 goes out once.
  if (baseClass == 3) {
    if (IsClass134Skill(castSkill)) CastClass134Skill(hero, castSkill, distance);
    else CastClass035Skill(hero, castSkill, distance);
  }
}

// Nothing happens when the recorded target is gone or dead, so a walk towards it is not renewed.
void CastPendingSkillStep(CHARACTER& hero, OBJECT& object) {
  const assets::CharacterAttribute* attribute = assets::CharacterAttr;
  const PendingCastRecord& cast = PendingCast();
  int skill = cast.SlotOrSkill;
  // The slot is bounds-checked before it is used as an index; a record without FromSlot holds the
  // skill number itself.
  if (cast.FromSlot) {
    if (attribute == nullptr || skill < 0 || skill >= assets::kHeroSkillSlots) return;
    skill = attribute->skills[skill];
  }
  const float distance = CSkillManager::GetSkillDistance(skill, &hero);
  const CHARACTER* target = world::GetCharacter(cast.TargetIndex);
  if (target == nullptr || !target->IsLive() || !target->DieTimer.Passes(0)) return;
  HeroControlState& s = HeroControl();
  // The cell follows the target, so the range test, the line of sight and the walk all use where
  // it stands now and not where it was pointed at.
  s.TargetCellX = target->PositionX;
  s.TargetCellY = target->PositionY;
  IHeroControlServices& services = HeroControlServices();
  // A hero inside a safe zone counts as out of range however near the target is, so it walks on
  // instead of casting.
  const bool inRange = CellDistance(hero, s.TargetCellX, s.TargetCellY) <= distance && hero.SafeZone == 0;
  const bool clear = services.IsLineOfSightClear(hero.PositionX, hero.PositionY, s.TargetCellX, s.TargetCellY);
  constexpr int kSpells[] = {7, 11, 17, 45, 73, 379, 384, 389, 480, 489};
  constexpr int kTargetSkills[] = {26, 27, 28, 46, 51, 413, 417, 420, 422, 423, 424};
  constexpr int kWeaponSkills[] = {43, 44, 49, 57, 60, 61, 74, 336, 339, 342, 479, 508, 509, 514};
  constexpr int kComboSkills[] = {260, 261, 262, 264, 265, 269, 270, 551, 552, 554, 555, 558, 560};
  const bool combo = OneOf(skill, kComboSkills);
  // The first matching group ends the step. Spells and target skills do nothing while the line of
  // sight is blocked, whereas weapon skills go out without asking it.
  if (inRange) {
    if (Within(skill, 1, 4) || OneOf(skill, kSpells)) {
      if (clear) CastSpellSkill(hero, object, skill);
      return;
    }
    if (OneOf(skill, kTargetSkills)) {
      if (clear) CastTargetSkill(hero, object, skill);
      return;
    }
    if (Within(skill, 19, 23) || Within(skill, 326, 329) || OneOf(skill, kWeaponSkills) ||
        (skill == 47 && hero.Helper.Type == 7962)) {
      CastWeaponSkill(hero, object, skill);
      return;
    }
    if (skill == 55) {
      if (services.IsLineOfSightClear(hero.PositionX, hero.PositionY, s.TargetCellX, s.TargetCellY))
        CastClass134Skill(hero, skill, distance);
      return;
    }
    // A blocked combo skill does not return here; it falls through to the walk below, which brings
    // the hero to a clearer place.
    if (combo && clear) {
      CastComboSkill(hero, object, skill);
      return;
    }
    // In range, a skill that belongs to none of the groups ends here without a cast or a walk.
    if (!combo) return;
  }
  // Out of range (a combo skill also when blocked): the walk goes on.
  if (!inRange || combo) WalkIntoRange(hero, skill, distance);
}

}  // namespace qx::game
