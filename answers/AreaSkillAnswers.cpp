// Skills aimed at a ground cell, skills that strike a list of characters at
// once, and the end of a skill's lasting buff.
#include <initializer_list>

#include "assets/BitmapIdsLoading.h"
#include "assets/CharacterAttribute.h"
#include "net/DecryptErrorReport.h"
#include "answers/AnswerReader.h"
#include "answers/DamageAnswers.h"
#include "answers/MoveCombatAnswers.h"
#include "answers/MoveCombatServices.h"
#include "answers/ObjectBuffPath.h"
#include "answers/WorldPopulationServices.h"
#include "answers/WorldEntryGuard.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterModelIds.h"
#include "world/items/MonkSystem.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::network {

using world::CHARACTER;
using world::OBJECT;

namespace {

// Action the caster plays in ReceiveChainHit.
constexpr int kChainHitAction = 154;
// Buff shared by skills 232, 337, 340 and 343, which have no row in kSkillEndRows.
constexpr int kCommonEndBuff = 86;

bool IsHeroOf(const CHARACTER& c) { return &c == world::Hero; }

void AreaAct(CHARACTER& c, int action) { world::SetObjectAction(c.Object, action, 1); }
void AreaMountAct(CHARACTER& c, const MountActionSet& set) { AreaAct(c, ChooseMountAction(c, set)); }
void AreaSound(int id) { WorldPopulationServices().PlaySound(id); }

// Places two pairs of arrows at a point just off the caster, three more on its position and a
// flash at a raised point. These appear even when SetRangedSkillAction leaves the action
// unchanged.
void ArrowVolley(CHARACTER& c) {  // 411, 431, 235
  OBJECT& o = c.Object;
  SetRangedSkillAction(c);
  static constexpr float kLight[3] = {0.8f, 0.9f, 1.6f};
  float front[3];
  OffsetByFacing(o, 0.0f, -20.0f, 0.0f, front);
  for (int type : {9560, 9560, 9559, 9559}) SpawnSkillEffect(type, front, o, 0, kLight);
  for (int i = 0; i < 3; ++i) SpawnSkillEffect(9558, o.Position, o, 0, kLight);
  float muzzle[3];
  OffsetByFacing(o, 0.0f, -120.0f, 145.0f, muzzle);
  SpawnSkillEffect(520, muzzle, o, 1);
}

void ThunderStrike(CHARACTER& c) {  // 523, 238
  OBJECT& o = c.Object;
  AreaMountAct(c, kActionSetM80);
  static constexpr float kLight[3] = {0.5f, 0.5f, 0.5f};
  for (int i = 0; i < 4; ++i) SpawnSkillEffect(32119, o.Position, o, 3, kLight, 0.5f);
  for (int i = 0; i < 6; ++i) {
    // Each of the six joints starts on a random side, 119 units out, at a random offset of 49 to
    // 108 units in height, and belongs to the caster.
    const float side = (client::Rand() & 1) == 0 ? -119.0f : 119.0f;
    const float above = 49.0f + static_cast<float>(client::Rand() % 60);
    float from[3];
    OffsetByFacing(o, side, 0.0f, above, from);
    WorldPopulationServices().SpawnJoint({32405, 0, from, o.Angle, nullptr, 1.0f, &o});
  }
  AreaSound(843);
}

// Skill 270 passes false and gets just the action; 264 and 560 get their effect first.
void MonkAreaAction(CHARACTER& c, int skill, bool withEffect) {
  if (withEffect) MoveCombatServices().CreateMonkSkillEffect(c.Object, skill);
  world::CMonkSystem::SetSkillAction(skill, c.Object);
}

// The animation of a player caster other than the hero.
void AnimateAreaCaster(CHARACTER& c, int skill, int cellX, int cellY) {
  IMoveCombatServices& services = MoveCombatServices();
  OBJECT& o = c.Object;
  // Sets the action and spawns effects, nothing more: ReceiveAreaSkill resets the frame and starts
  // the timer for every case afterwards. A skill without a case gets the general skill action.
  switch (skill) {
    case 330: case 332: case 481: case 490: case 493: case 41: case 55: AreaAct(c, 65); return;
    case 331: case 333: case 42: AreaAct(c, 66); return;
    case 336: case 339: case 342: case 43: AreaAct(c, 71); return;
    case 337: case 340: case 343: case 232: AreaAct(c, 176); return;
    case 381: case 486: case 14: AreaAct(c, 153); return;
    case 388: case 10: AreaAct(c, 154); return;
    case 12: AreaAct(c, 152); return;
    case 411: case 431: case 235: ArrowVolley(c); return;
    case 414: case 416: case 418: case 24: case 52: case 54: world::SetCharacterAttackAction(c); return;
    case 456: case 230: AreaAct(c, 185); return;
    case 458: case 462: case 214: AreaMountAct(c, {168, 171, 169, 170, 171}); return;
    case 459: case 460: case 221: case 222: AreaMountAct(c, kActionSetS156); return;
    case 482: case 56: AreaAct(c, 145); return;
    case 492: case 494: case 236: AreaAct(c, 184); return;
    case 496: case 237: AreaAct(c, 183); return;
    case 510: case 512: case 516: case 62: AreaAct(c, 87); AreaSound(462); return;
    case 518: case 520: case 78: AreaMountAct(c, kActionSetM80); AreaSound(736); return;
    case 519: case 65: AreaMountAct(c, {152, 95, 95, 95, 95}); return;
    case 523: case 238: ThunderStrike(c); return;
    case 560: case 264: MonkAreaAction(c, skill, true); return;
    case 270: MonkAreaAction(c, skill, false); return;
    case 47: {
      // Same conditions as ChooseMountAction, but helper 37 is the one mount that changes this
      // action.
      const bool flying = c.IsRidingHelper37() && c.SafeZone == 0 && !c.UsedSkillRecently();
      AreaAct(c, flying ? 99 : 70);
      return;
    }
    case 67: case 70: AreaAct(c, 67); return;
    case 76: AreaAct(c, services.Skill76Action(c)); return;
    case 216: AreaMountAct(c, {164, 167, 165, 166, 166}); return;
    // The summons are the one use of the cell; the other cases work from the caster's position and
    // facing.
    case 223: case 224: case 225: services.CreateSummon(c, skill, cellX, cellY); return;
    // An area skill has no target character, so the strike is shown at the caster instead.
    case 234: SpawnSkill234Effects(c, o.Position); return;
    case 256: {
      AreaMountAct(c, kActionSetM80);
      float point[3];
      // The dash ends 400 units away, four cells, in the direction the caster faces. That relies
      // on the angle having been taken from the packet before this call.
      OffsetByFacing(o, 0.0f, -400.0f, 0.0f, point);
      services.StartDash(c, point);
      return;
    }
    default: world::SetCharacterSkillAction(c); return;
  }
}

// Skill -> the buff its end removes.
struct SkillEndRow {
  int skill;
  int buff;
};
// Several skills may share a buff, as 1, 38 and 384 do with 55, but a skill should have one row:
// the search stops at the first match.
constexpr SkillEndRow kSkillEndRows[] = {
    {1, 55},    {38, 55},   {384, 55},  {7, 56},    {39, 56},   {389, 56},  {16, 4},    {27, 2},
    {417, 2},   {423, 2},   {28, 1},    {420, 1},   {422, 1},   {48, 8},    {356, 8},   {51, 57},
    {53, 7},    {55, 58},   {490, 58},  {493, 58},  {64, 5},    {511, 5},   {515, 5},   {67, 61},
    {69, 9},    {70, 18},   {75, 19},   {266, 129}, {267, 130}, {268, 131}, {360, 135}, {363, 136},
    {406, 140}, {517, 148}, {522, 149}, {201, 2},   {202, 4},
};

int SkillEndBuff(int skill) {
  for (const SkillEndRow& row : kSkillEndRows) {
    if (row.skill == skill) return row.buff;
  }
  // Zero means that the skill leaves no buff in this table, and ReceiveSkillEnd then removes
  // nothing for it.
  return 0;
}

}  // namespace

int ReceiveAreaSkill(const uint8_t* packet, int size, bool enciphered) {
  if (!enciphered) {
    SendDecryptErrorReport(0, kAreaSkillHead);
    return 1;
  }
  if (!AnswerAfterWorldEntry("ReceiveAreaSkill")) return 1;
  const AnswerReader reader(packet, size, "ReceiveAreaSkill");
  CHARACTER* c = world::GetCharacter(world::FindCharacterIndex(reader.U16BE(5)));
  if (c == nullptr) return 1;
  const int skill = reader.U16BE(3);
  const int cellX = reader.U8(7);
  const int cellY = reader.U8(8);
  OBJECT& o = c->Object;
  c->Skill = static_cast<uint16_t>(skill);
  // The direction byte spans the full circle: 0 gives 0 degrees, 64 about 90 and 255 gives 360. It
  // is set before the animation because several effects are placed by the caster's facing.
  o.Angle[2] = static_cast<float>(reader.U8(9)) / 255.0f * 360.0f;
  // Non-players attack from frame zero whatever the skill. The hero is marked and timed here but
  // not animated, so the action he is already in runs on.
  if (o.Type != world::MODEL_PLAYER) {
    world::SetCharacterAttackAction(*c);
    o.AnimationFrame = 0.0f;
  } else {
    o.MarkSkillUse(skill);
    if (!IsHeroOf(*c)) {
      AnimateAreaCaster(*c, skill, cellX, cellY);
      o.AnimationFrame = 0.0f;
    }
  }
  StartAttackTimer(*c);
  // The skill is aimed at a cell, so any character target from an earlier skill is dropped and the
  // cell stored instead.
  c->TargetIndex = -1;
  c->AreaSkillState = 0;
  c->SkillTargetX = static_cast<uint8_t>(cellX);
  c->SkillTargetY = static_cast<uint8_t>(cellY);
  return 1;
}

int ReceiveChainHit(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveChainHit")) return 1;
  const AnswerReader reader(packet, size, "ReceiveChainHit");
  const int casterIndex = world::FindCharacterIndex(reader.U16BE(3));
  CHARACTER* caster = world::GetCharacter(casterIndex);
  if (caster == nullptr) return 1;
  g_iLastAttackerIndex = casterIndex;
  IWorldPopulationServices& s = WorldPopulationServices();
  OBJECT& o = caster->Object;
  static constexpr float kSparkLight[3] = {1.0f, 0.5f, 0.2f};
  for (int sub : {0, 2}) s.SpawnParticle({assets::BITMAP_SHINY + 1, sub, o.Position, o.Angle, kSparkLight, 1.0f, &o});
  AreaSound(118);
  AreaAct(*caster, kChainHitAction);
  caster->Skill = reader.U16BE(5);
  StartAttackTimer(*caster);

  // Keys past the frame's end are not read.
  const CountedList targets = reader.List(reader.U8(9), 10, 2);
  // Keys are two bytes each from offset 10, so the third one is at 14. The first key without a
  // character ends the walk, while a target with zero damage is just passed over.
  for (int i = 0; i < targets.count; ++i) {
    CHARACTER* target = world::GetCharacter(world::FindCharacterIndex(reader.U16BE(targets.RecordOffset(i))));
    if (target == nullptr) break;
    // About half of the targets flinch, chosen at random. The damage comes from LastDamage, which
    // this packet does not carry.
    if ((client::Rand() & 1) == 0) s.PlayHitReaction(*target, target->LastDamage);
    const int damage = target->LastDamage;
    if (damage == 0) continue;
    static constexpr float kNumberColour[3] = {1.0f, 0.6f, 0.0f};
    s.CreateDamageNumber(target->Object.Position, damage, kNumberColour, 15.0f);
    if (IsHeroOf(*target) && assets::CharacterAttr != nullptr) {
      uint32_t& life = assets::CharacterAttr->life;
      // The comparison keeps the unsigned life from wrapping below zero: with 30 life left, 45
      // damage gives 0 and 10 damage gives 20. Negative damage changes nothing.
      if (damage > 0) life = static_cast<uint32_t>(damage) >= life ? 0 : life - static_cast<uint32_t>(damage);
      s.UpdateHeroBar();
    }
  }
  return 1;
}

int ReceiveSkillEnd(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveSkillEnd")) return 1;
  const AnswerReader reader(packet, size, "ReceiveSkillEnd");
  CHARACTER* c = world::GetCharacter(world::FindCharacterIndex(reader.U16BE(5)));
  if (c == nullptr) return 1;
  const int skill = reader.U16BE(3);
  OBJECT& o = c->Object;
  // For these two skills the shield is broken as well as the buff from the table being removed.
  if (skill == 201 || skill == 202) world::RuzoruMap::BreakMonsterShield(o);
  const int buff = SkillEndBuff(skill);
  if (buff != 0) UnregisterObjectBuff(buff, &o);
  // These four skills yield zero from SkillEndBuff, so their shared buff is removed here.
  if (skill == 232 || skill == 337 || skill == 340 || skill == 343) UnregisterObjectBuff(kCommonEndBuff, &o);
  return 1;
}

}  // namespace qx::network
