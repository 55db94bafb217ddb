// Actions, skills on a target and monster skills: the caster turns, takes
// the skill's animation and attack timer, buffs come and go, and the
// skill's effects and sounds start. The damage arrives on its own.
#include <algorithm>
#include <initializer_list>

#include "app/DebugConsole.h"
#include "app/Math3D.h"

#include "assets/BitmapIdsLoading.h"
#include "net/DecryptErrorReport.h"
#include "answers/AnswerReader.h"
#include "answers/DamageAnswers.h"
#include "answers/MoveCombatAnswers.h"
#include "answers/MoveCombatServices.h"
#include "answers/ObjectBuffPath.h"
#include "answers/WorldPopulationServices.h"
#include "answers/WorldEntryGuard.h"
#include "net/requests/MoveCombatRequests.h"
#include "platform/Random.h"
#include "text/GlobalText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterModelIds.h"
#include "world/effects/EffectHelpers.h"
#include "world/items/MonkSystem.h"

namespace qx::network {

using world::CHARACTER;
using world::OBJECT;

namespace {

// Text number of the chat line ReceiveSkillOnTarget shows when one of its six listed skills comes
// back without the success bit.
constexpr int kFailedSkillText = 2249;

// Compares addresses, so a copy of the hero's record would not count as the hero, and while
// world::Hero is null no caster does.
bool IsSkillHero(const CHARACTER& c) { return &c == world::Hero; }
bool IsSkillPlayer(const OBJECT& o) { return o.Type == world::MODEL_PLAYER; }

bool SkillIsOneOf(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

void SkillAct(CHARACTER& c, int action) { world::SetObjectAction(c.Object, action, 1); }
void SkillSound(int id) { WorldPopulationServices().PlaySound(id); }

// "cast": the hero only times it; other casters show their skill or attack action.
void SkillCast(CHARACTER& c) {
  // The hero keeps the action and frame he already has. For others the frame goes back to zero
  // after the action is set, so the new animation plays from its start.
  if (!IsSkillHero(c)) {
    if (IsSkillPlayer(c.Object)) world::SetCharacterSkillAction(c);
    else world::SetCharacterAttackAction(c);
    c.Object.AnimationFrame = 0.0f;
  }
  StartAttackTimer(c);
}

// "hit": players take the mounted swing, others their attack.
void SkillHit(CHARACTER& c) {
  // No timer is started here, unlike in SkillCast; a row that needs one has to call
  // StartAttackTimer itself.
  if (IsSkillPlayer(c.Object)) SkillAct(c, ChooseMountAction(c, kActionSetM80));
  else world::SetCharacterAttackAction(c);
}

void SkillMountAct(CHARACTER& c, const MountActionSet& set) { SkillAct(c, ChooseMountAction(c, set)); }

// The skill animation of other casters; the hero's own is already running.
void SkillActionUnlessHero(CHARACTER& c) {
  // The hero leaves early because setting the action and frame again would restart an animation
  // that is already playing. He still needs the timer.
  if (IsSkillHero(c)) {
    StartAttackTimer(c);
    return;
  }
  world::SetCharacterSkillAction(c);
  c.Object.AnimationFrame = 0.0f;
  StartAttackTimer(c);
}

// Switches between two swings by the parity of SwingCount: with 45 and 64, counts 0, 1 and 2 give
// 45, 64 and 45. The count goes up after the choice, so the first argument belongs to even counts.
void SkillAlternate(CHARACTER& c, int first, int second) {
  SkillAct(c, c.SwingCount % 2 == 0 ? first : second);
  ++c.SwingCount;
}

// A buff on the target, with its mark effect first when it is new.
void SkillMarkedBuff(CHARACTER& target, int buff) {
  // The test has to come before RegisterBuff, otherwise the buff would already be there and the
  // mark would not appear. A repeated cast still registers the buff but shows no second mark.
  if (!target.Object.Buffs.HasBuff(buff)) SpawnSkillEffect(assets::BITMAP_LIGHT, target.Object.Position, target.Object, 1);
  target.Object.Buffs.RegisterBuff(buff);
}

// Goes through UnregisterObjectBuff for each id instead of touching object.Buffs directly, the
// same path the skill-end answer uses.
void SkillRemoveBuffs(OBJECT& object, std::initializer_list<int> ids) {
  for (int id : ids) UnregisterObjectBuff(id, &object);
}

// Sound of the RowTiered skills: 219 and 454 give 807, 220 gives 808, and the rest of that row
// (217, 218, 469, 470, 472) falls through to 809.
int SkillTieredSound(int skill) {
  if (skill == 219 || skill == 454) return 807;
  return skill == 220 ? 808 : 809;
}

// ---- Shared rows ----

void RowSoundThenSkill(CHARACTER& caster) {
  // Casters with monster index 77 stay silent but are animated and timed like the others.
  if (caster.MonsterIndex != 77) SkillSound(111);
  SkillActionUnlessHero(caster);
}

// Plays the action, one tinted effect on the caster and the sound. The attack speed is refreshed
// before the action is set. This row starts no attack timer.
void RowLightningSkill(CHARACTER& caster) {  // 380, 383, 233
  world::SetCharacterAttackSpeed(caster);
  SkillAct(caster, 177);
  static constexpr float kLight[3] = {0.3f, 0.2f, 0.9f};
  SpawnSkillEffect(620, caster.Object.Position, caster.Object, 0, kLight);
  SkillSound(840);
}

void RowRangedFrameZero(CHARACTER& caster) {  // 411, 431, 235
  SetRangedSkillAction(caster);
  // The hero's frame is left alone, since his animation was not started by this answer.
  // Non-players keep theirs too, because SetRangedSkillAction gives them no new action.
  if (IsSkillPlayer(caster.Object) && !IsSkillHero(caster)) caster.Object.AnimationFrame = 0.0f;
  StartAttackTimer(caster);
}

// The shot is shown and timed whether or not it succeeded; the effects, the stop and buff 57 on
// the target depend on success.
void RowPinning(CHARACTER& caster, CHARACTER& target, bool success) {  // 424, 51
  SetRangedSkillAction(caster);
  if (success) {
    IWorldPopulationServices& s = WorldPopulationServices();
    OBJECT& t = target.Object;
    // The old effect of this type goes first, so a second hit on the same target replaces the mark
    // instead of stacking another one.
    s.RemoveEffects(EffectKind::Effect, 346, &t, -1);
    SpawnSkillEffect(346, t.Position, t, 1);
    // The second effect faces the opposite way, half a turn about the vertical axis. It calls
    // SpawnEffect directly because SpawnSkillEffect passes the owner's own angle.
    const float turned[3] = {t.Angle[0], t.Angle[1], t.Angle[2] + 180.0f};
    s.SpawnEffect({346, 2, t.Position, turned, nullptr, 1.0f, &t});
    // The walk is stopped and the stand action set before the buff is registered, so the target
    // does not go on with its walking animation while held. ReceiveSkillEnd takes buff 57 off
    // again when skill 51 ends.
    target.Movement = 0;
    world::SetCharacterStandAction(target);
    t.Buffs.RegisterBuff(57);
  }
  StartAttackTimer(caster);
}

void RowShield(CHARACTER& caster, CHARACTER& target, bool success) {  // 490, 493, 55
  if (success) {
    OBJECT& t = target.Object;
    // Renewing the shield removes the previous effect from the target first, so one shield effect
    // is visible however often the skill lands.
    WorldPopulationServices().RemoveEffects(EffectKind::Effect, 32226, &t, -1);
    SpawnSkillEffect(32226, t.Position, t);
    SkillSound(133);
    t.Buffs.RegisterBuff(58);
  }
  // Non-players get their attack action, frame and timer even when the shield failed. For player
  // casters this row sets neither an action nor a timer.
  if (!IsSkillPlayer(caster.Object)) {
    world::SetCharacterAttackAction(caster);
    caster.Object.AnimationFrame = 0.0f;
    StartAttackTimer(caster);
  }
}

void RowTiered(CHARACTER& caster, int skill) {  // 454, 469, 470, 472, 217..220
  SkillMountAct(caster, kActionSetS156);
  StartAttackTimer(caster);
  SkillSound(SkillTieredSound(skill));
}

// The buff goes on the target, the animation and timer on the caster; the two may be the same
// character. Skill 75 passes false for refreshSpeed, the other callers true.
void RowSpeedBuff(CHARACTER& caster, CHARACTER& target, int buff, bool refreshSpeed) {
  if (refreshSpeed) world::SetCharacterAttackSpeed(caster);
  target.Object.Buffs.RegisterBuff(buff);
  SkillMountAct(caster, kActionSetE146);
  StartAttackTimer(caster);
}

// Changes the hero's reach bonus whoever the caster is; the effect and sound belong to the caster.
void RowReachBonus(CHARACTER& caster) {  // 77, 441
  MoveCombatServices().SetHeroSkillReachBonus(10);
  SpawnSkillEffect(513, caster.Object.Position, caster.Object);
  SkillSound(735);
}

void RowStrongSwing(CHARACTER& caster) {  // 518, 520, 78
  SkillMountAct(caster, kActionSetM80);
  SkillSound(736);
}

void RowCurse(CHARACTER& caster, CHARACTER& target) {  // 3, 379, 480
  // Casters of object type 864 make no sound. Targets of the four listed subtypes are put into
  // their stand action before the caster's own action and timer start.
  if (caster.Object.Type != 864) SkillSound(80);
  if (SkillIsOneOf(target.Object.SubType, {233, 235, 239, 240})) world::SetCharacterStandAction(target);
  SkillCast(caster);
}

// ---- The tables ----

void ApplyLowerSkill(int skill, CHARACTER& caster, CHARACTER& target, bool success) {
  OBJECT& o = caster.Object;
  OBJECT& t = target.Object;
  // Skills below 260. The Row helpers hold what these skills share with numbers from 260 up in
  // ApplyUpperSkill, so a change in a Row changes both tables. A number without a case does
  // nothing here.
  switch (skill) {
    case 1: case 2: case 4: case 5: case 7: case 11: case 17: SkillCast(caster); break;
    case 3: RowCurse(caster, target); break;
    case 6:
      // In world 39 a caster of object type 898 shows two sparks and a sound where others start to
      // teleport out. No attack timer is started either way.
      if (world::CurrentWorld() == 39 && o.Type == 898) {
        SpawnSkillEffect(assets::BITMAP_SPARK + 1, o.Position, o);
        SpawnSkillEffect(assets::BITMAP_SPARK + 1, o.Position, o);
        SkillSound(720);
      } else {
        StartTeleportOut(o);
      }
      break;
    // Here it is the target that fades out and the caster that fades in. If the hero cast it, his
    // pending teleport is over and the flag has to be cleared.
    case 15:
      StartTeleportOut(t);
      StartTeleportIn(o);
      if (IsSkillHero(caster)) SetTeleportPending(false);
      SkillSound(131);
      break;
    case 16: SkillActionUnlessHero(caster); break;
    // Four consecutive skills map to four consecutive actions and sounds: skill 21 gives action 60
    // + 2 = 62 and sound 112 + 2 = 114. Inserting a number into either range would break the
    // mapping.
    case 19: case 20: case 21: case 22:
      SkillAct(caster, 60 + (skill - 19));
      StartAttackTimer(caster);
      SkillSound(112 + (skill - 19));
      break;
    case 23: SkillAlternate(caster, 45, 64); StartAttackTimer(caster); SkillSound(115); break;
    case 24: case 52: case 54: SetRangedSkillAction(caster); StartAttackTimer(caster); break;
    case 26: case 27: case 28: case 30: case 31: case 32: case 33: case 34: case 35: case 36:
      RowSoundThenSkill(caster);
      break;
    // For the hero the second mouse button is cleared as well, so a held button does not carry on
    // after this answer.
    case 40:
      SkillAct(caster, 73);
      if (IsSkillHero(caster)) MoveCombatServices().ClearSecondMouseButton();
      StartAttackTimer(caster);
      break;
    case 43:
      SkillAct(caster, 71);
      if (IsSkillPlayer(o) && !IsSkillHero(caster)) o.AnimationFrame = 0.0f;
      StartAttackTimer(caster);
      break;
    case 44: SkillAct(caster, 137); StartAttackTimer(caster); SkillSound(113); break;
    // Of all casters only other players get the skill action, yet the frame is reset for everyone,
    // the hero included.
    case 45:
      if (!IsSkillHero(caster) && IsSkillPlayer(o)) world::SetCharacterSkillAction(caster);
      o.AnimationFrame = 0.0f;
      StartAttackTimer(caster);
      break;
    case 46: SetRangedSkillAction2(caster); StartAttackTimer(caster); break;
    case 47: SkillAct(caster, caster.IsRidingHelper37() ? 99 : 70); StartAttackTimer(caster); break;
    case 48: SkillMarkedBuff(target, 8); SkillAct(caster, 67); StartAttackTimer(caster); break;
    // Worlds 8 and 10 use action 69, and so does world 39 while its stage counts as sky-like;
    // elsewhere it is 68.
    case 49: {
      const int world = world::CurrentWorld();
      const bool high = world == 8 || world == 10 || (world == 39 && MoveCombatServices().IsSkyLikeStage());
      SkillAct(caster, high ? 69 : 68);
      StartAttackTimer(caster);
      break;
    }
    case 50: StartAttackTimer(caster); break;
    case 51: RowPinning(caster, target, success); break;
    // The mark appears and the type 32224 joints are removed when buff 7 is new. Registering
    // happens on each cast. The hero is timed but not animated.
    case 53:
      if (!t.Buffs.HasBuff(7)) {
        SpawnSkillEffect(assets::BITMAP_LIGHT, t.Position, t, 2);
        WorldPopulationServices().RemoveEffects(EffectKind::Joint, 32224, &t, 9);
      }
      t.Buffs.RegisterBuff(7);
      if (!IsSkillHero(caster)) {
        world::SetCharacterSkillAction(caster);
        o.AnimationFrame = 0.0f;
      }
      StartAttackTimer(caster);
      break;
    case 55: RowShield(caster, target, success); break;
    case 56: SkillAct(caster, 145); StartAttackTimer(caster); SkillSound(115); break;
    case 57: SkillAct(caster, 136); StartAttackTimer(caster); SkillSound(113); break;
    case 58: SkillAct(caster, 72); SkillSound(146); o.StatusByte = 0; break;
    case 59: SpawnSkillEffect(443, o.Position, o); SkillSound(148); break;
    case 60: SkillMountAct(caster, kActionSetM80); StartAttackTimer(caster); SkillSound(112); break;
    case 61: SkillMountAct(caster, kActionSetM80); StartAttackTimer(caster); SkillSound(457); break;
    // For a non-player the attack action set second replaces the mounted action set just before,
    // so the order of the two matters.
    case 63:
      SkillMountAct(caster, kActionSetM81);
      if (!IsSkillPlayer(o)) {
        world::SetCharacterAttackAction(caster);
        o.AnimationFrame = 0.0f;
      }
      StartAttackTimer(caster);
      break;
    case 64: RowSpeedBuff(caster, target, 5, true); break;
    case 75: RowSpeedBuff(caster, target, 19, false); break;
    case 67: SkillMountAct(caster, WeaponActionSet(67)); StartAttackTimer(caster); break;
    case 68:
      SkillMountAct(caster, WeaponActionSet(139));
      if (success) UnregisterObjectBuff(61, &t);
      StartAttackTimer(caster);
      break;
    case 69:
      SkillMountAct(caster, WeaponActionSet(67));
      if (success) {
        o.Buffs.RegisterBuff(9);
        SpawnSkillEffect(481, o.Position, o);
      }
      StartAttackTimer(caster);
      break;
    // Buff 18 is not given to the caster himself and not registered twice. Skill 71 takes the same
    // buff off.
    case 70:
      SkillMountAct(caster, WeaponActionSet(139));
      if (success && !t.Buffs.HasBuff(18) && &target != &caster) t.Buffs.RegisterBuff(18);
      StartAttackTimer(caster);
      break;
    case 71:
      SkillMountAct(caster, WeaponActionSet(139));
      if (success) UnregisterObjectBuff(18, &t);
      StartAttackTimer(caster);
      break;
    // Success strips nine buffs from the target in one go, among them those of skills 48, 53's
    // neighbours 64 and 69, and 360. A buff that is not in this list stays on.
    case 72:
      if (success) SkillRemoveBuffs(t, {1, 2, 8, 135, 4, 140, 5, 148, 9});
      SkillMountAct(caster, WeaponActionSet(67));
      StartAttackTimer(caster);
      break;
    case 73: SkillAct(caster, 138); o.AnimationFrame = 0.0f; StartAttackTimer(caster); break;
    case 74: SkillMountAct(caster, kActionSetM80); StartAttackTimer(caster); SkillSound(688); break;
    case 77: RowReachBonus(caster); break;
    case 78: RowStrongSwing(caster); break;
    // Three spark bursts at the target's height, each shifted by 0 to 159 units in x and in y, so
    // they spread to one side of its position rather than around it.
    case 79:
      for (int i = 0; i < 3; ++i) {
        const float point[3] = {t.Position[0] + static_cast<float>(client::Rand() % 160),
                                t.Position[1] + static_cast<float>(client::Rand() % 160), t.Position[2]};
        world::CharacterFrameServices().SpawnSparkBurst(point, 1, 0);
      }
      break;
    case 200: world::SetCharacterAttackAction(caster); break;
    // The buff goes on the caster here, not on the target as in most buff rows.
    case 201: case 202:
      StartAttackTimer(caster);
      o.Buffs.RegisterBuff(skill == 201 ? 4 : 2);
      world::SetCharacterAttackAction(caster);
      break;
    case 215: StartAttackTimer(caster); SkillSound(810); break;
    case 217: case 218: case 219: case 220: RowTiered(caster, skill); break;
    case 233: RowLightningSkill(caster); break;
    // The glow, action and timer are for casters other than the hero; the strike at the target's
    // position is shown for everyone.
    case 234:
      if (!IsSkillHero(caster)) {
        float at[3];
        OffsetByFacing(o, 0.0f, -220.0f, 130.0f, at);
        static constexpr float kLight[3] = {0.7f, 0.6f, 0.0f};
        SpawnSkillEffect(32292, at, o, 0, kLight);
        SkillAct(caster, 246);
        StartAttackTimer(caster);
      }
      SpawnSkill234Effects(caster, t.Position);
      break;
    case 235: RowRangedFrameZero(caster); break;
    case 238: SkillHit(caster); break;
    case 239: SkillAct(caster, 7); o.EventFlag = 0; break;
    default: break;
  }
}

// The monk buffs that the 266 family puts on the object they land on.
int MonkBuffOf(int skill) {
  // Zero stands for no buff. ApplyMonkStance is reached with just these seven skills, so it does
  // not register zero; a skill added to its case list needs a row here too.
  switch (skill) {
    case 266: return 129;
    case 267: return 130;
    case 268: return 131;
    case 569: return 153;
    case 572: return 154;
    case 573: return 155;
    case 575: return 156;
    default: return 0;
  }
}

void ApplyMonkStance(int skill, CHARACTER& caster, CHARACTER& target) {
  IMoveCombatServices& services = MoveCombatServices();
  // For the hero the effect and buff land on the target the answer names. For other casters they
  // land on the caster, whatever the target.
  OBJECT* on = &target.Object;
  if (IsSkillHero(caster)) {
    // The hero's stance is sent out as an action request with his facing. Its two codes are the
    // ones ApplyActionCode turns into actions 255 and 256 with their sounds.
    const int action = caster.Object.SubType == 255 ? 166 : 167;
    SendRequestAction(action, DirectionOfAngle(caster.Object.Angle[2]));
  } else {
    services.CreateMonkSkillEffect(caster.Object, skill);
    on = &caster.Object;
  }
  if (skill == 266 || skill == 575) {
    SpawnSkillEffect(32431, on->Position, *on, 1, nullptr, 1.5f);
  } else if (skill == 267 || skill == 573) {
    SpawnSkillEffect(32431, on->Position, *on, 0);
  } else {
    // What is left here is 268, 569 and 572: a different subtype of the shared effect plus a
    // second, tinted one.
    SpawnSkillEffect(32431, on->Position, *on, 2);
    static constexpr float kLight[3] = {0.7f, 0.7f, 1.0f};
    SpawnSkillEffect(746, on->Position, *on, 1, kLight);
  }
  on->Buffs.RegisterBuff(MonkBuffOf(skill));
  StartAttackTimer(caster);
}

void ApplyUpperSkill(int skill, CHARACTER& caster, CHARACTER& target, int targetIndex, bool success) {
  IMoveCombatServices& services = MoveCombatServices();
  OBJECT& o = caster.Object;
  OBJECT& t = target.Object;
  const bool hero = IsSkillHero(caster);
  // Skills from 260 up. Monk skills call CreateMonkSkillEffect for casters other than the hero, so
  // this answer does not create the effect for his own casts.
  switch (skill) {
    case 260: case 551: case 554:
      world::CMonkSystem::SetSkillAction(skill, o);
      caster.MonkTargetIndex = static_cast<int16_t>(targetIndex);
      StartAttackTimer(caster);
      if (!hero) services.CreateMonkSkillEffect(o, skill);
      break;
    case 261: case 552: case 555: StartAttackTimer(caster); break;
    case 262: case 265: case 558:
      StartAttackTimer(caster);
      if (!hero) services.CreateMonkSkillEffect(o, skill);
      break;
    case 263: case 559:
      // Another player's chain counts its hit here; the hero's own hits are
      // counted as they are sent.
      if (!hero) world::GetMonkSystem().AdvanceChainHit();
      break;
    case 264: case 560: {
      // The counter counts up to 3; at most four marks whatever it says.
      for (int guard = 0; guard < 4; ++guard) {
        const int count = services.MonkCastCounter();
        if (count > 3 || count < 0) break;
        SpawnSkillEffect(754, t.Position, t, count, nullptr, 0.8f);
        services.RaiseMonkCastCounter();
      }
      SpawnSkillEffect(752, t.Position, t);
      // Stopped before it is played, so a repeated cast starts the sound afresh instead of laying
      // it over the last one.
      services.StopSound(947);
      SkillSound(947);
      break;
    }
    case 266: case 267: case 268: case 569: case 572: case 573: case 575:
      ApplyMonkStance(skill, caster, target);
      break;
    case 269: SkillAct(caster, 137); StartAttackTimer(caster); SkillSound(113); break;
    case 270:
      target.MonkTargetIndex = static_cast<int16_t>(targetIndex);
      if (!hero) {
        caster.MonkTargetIndex = static_cast<int16_t>(targetIndex);
        services.CreateMonkSkillEffect(o, skill);
      }
      SpawnSkillEffect(32493, t.Position, t, 0, nullptr, 0.5f);
      break;
    case 326: case 479: SkillAct(caster, 63); StartAttackTimer(caster); SkillSound(115); break;
    case 327: SkillAlternate(caster, 45, 64); StartAttackTimer(caster); SkillSound(115); break;
    case 328: case 329:
      SkillAct(caster, skill == 328 ? 60 : 61);
      StartAttackTimer(caster);
      SkillSound(skill == 328 ? 112 : 113);
      break;
    case 336: case 339: case 342:
      SkillAct(caster, 71);
      if (IsSkillPlayer(o) && !hero) o.AnimationFrame = 0.0f;
      StartAttackTimer(caster);
      break;
    case 356: case 360: case 363:
      // Skill 356 gives buff 8, 360 gives 135 and 363 gives 136; kSkillEndRows in the area skill
      // answers pairs the same numbers, and both places have to change together.
      SkillMarkedBuff(target, skill == 356 ? 8 : skill == 360 ? 135 : 136);
      SkillAct(caster, 67);
      StartAttackTimer(caster);
      break;
    case 378: case 384: case 389: case 390: case 394: case 483: case 489: SkillCast(caster); break;
    case 379: case 480: RowCurse(caster, target); break;
    case 380: case 383: RowLightningSkill(caster); break;
    case 403: case 404: SkillActionUnlessHero(caster); break;
    case 411: case 431: RowRangedFrameZero(caster); break;
    case 413: case 417: case 420: case 422: case 423: RowSoundThenSkill(caster); break;
    case 414: case 416: case 418: SetRangedSkillAction(caster); StartAttackTimer(caster); break;
    case 424: RowPinning(caster, target, success); break;
    case 441: RowReachBonus(caster); break;
    case 454: case 469: case 470: case 472: RowTiered(caster, skill); break;
    case 455: StartAttackTimer(caster); SkillSound(810); break;
    case 482: SkillAct(caster, 145); StartAttackTimer(caster); SkillSound(115); break;
    case 490: case 493: RowShield(caster, target, success); break;
    case 508: case 514: SkillMountAct(caster, kActionSetM80); StartAttackTimer(caster); SkillSound(457); break;
    case 509: SkillMountAct(caster, kActionSetM80); StartAttackTimer(caster); SkillSound(112); break;
    case 511: case 515: RowSpeedBuff(caster, target, 5, true); break;
    case 517: RowSpeedBuff(caster, target, 148, true); break;
    case 522: RowSpeedBuff(caster, target, 149, true); break;
    case 518: case 520: RowStrongSwing(caster); break;
    case 523: SkillHit(caster); break;
    default: break;
  }
}

// The emote bases of action codes 129..145 (128 has its own step).
constexpr int kEmoteBases[] = {239, 237, 187, 189, 191, 197, 195, 199, 201, 193, 203, 205, 207, 209, 211, 213, 215};
// One action for each code from 146 to 155, the same for all classes: code 148 reads index 2 and
// plays 228. The length must match the range tested in ApplyActionCode.
constexpr int kGestureActions[] = {217, 218, 228, 219, 220, 221, 222, 223, 224, 225};

void ApplyActionCode(CHARACTER& c, int code) {
  // Classes with the alternative animations use the action after the base one. Code 131 reads
  // kEmoteBases[2] = 187 and plays 187 or 188; code 128 steps by two instead, 233 or 235.
  const int g = world::CCharacterManager::IsAltAnimationClass(c.Class) ? 1 : 0;
  OBJECT& o = c.Object;
  if (code == 128) {
    SkillAct(c, 233 + 2 * g);
  } else if (code >= 129 && code <= 145) {
    SkillAct(c, kEmoteBases[code - 129] + g);
  } else if (code >= 146 && code <= 155) {
    SkillAct(c, kGestureActions[code - 146]);
  } else if (code >= 160 && code <= 165) {
    // Two groups of three companions: kind is 0 to 2 within each. Code 161 gives kind 1, action
    // 243 and sound 729; code 164 also gives kind 1, but action 244 and sound 731, which its whole
    // group shares.
    const int kind = code >= 163 ? code - 163 : code - 160;
    SkillAct(c, code >= 163 ? 244 : 243);
    MoveCombatServices().SpawnEmoteCompanion(c, kind);
    o.EventState = 0;
    SkillSound(code >= 163 ? 731 : 728 + kind);
  } else {
    switch (code) {
      case 18: SkillAct(c, 186); SkillSound(111); break;
      // An attack by this character: it is aimed at the hero, if there is one, and the character
      // is noted as the last attacker.
      case 120: case 121:
        world::SetCharacterAttackAction(c);
        StartAttackTimer(c);
        o.AnimationFrame = 0.0f;
        if (world::Hero != nullptr) c.TargetIndex = static_cast<int16_t>(world::GetCharacterIndex(world::Hero));
        g_iLastAttackerIndex = world::GetCharacterIndex(&c);
        break;
      case 122: case 123: world::SetCharacterStandAction(c); break;
      case 126: SkillAct(c, 5); break;
      // Picks one of six sounds, 722 to 727, at random.
      case 156: SkillAct(c, 226); SkillSound(722 + client::Rand() % 6); break;
      case 157: SkillAct(c, 227); break;
      case 158: case 159: SkillAct(c, code == 158 ? 241 : 242); o.EventState = 0; break;
      case 166: SkillAct(c, 255); SkillSound(950); break;
      case 167: SkillAct(c, 256); SkillSound(951); break;
      // A code without a row of its own is used directly as the action number.
      default: SkillAct(c, code); break;
    }
  }
}

}  // namespace

// The effect takes its angle from the owner, also when at is a point away from it. Callers that
// need another angle, as RowPinning does, go to SpawnEffect themselves.
void SpawnSkillEffect(int type, const float* at, OBJECT& owner, int subType, const float* light, float scale) {
  WorldPopulationServices().SpawnEffect({type, subType, at, owner.Angle, light, scale, &owner});
}

// Turns the offset by the object's angles first and adds the position afterwards, so the point
// swings around the object as it turns. Adding first would rotate it around the world's origin.
void OffsetByFacing(const OBJECT& o, float x, float y, float z, float out[3]) {
  client::Matrix34 rotation;
  client::EulerDegreesToMatrix(o.Angle, rotation);
  const float offset[3] = {x, y, z};
  client::RotateVector(offset, rotation, out);
  for (int i = 0; i < 3; ++i) out[i] += o.Position[i];
}

// A recent skill use or a safe zone gives the base action even while riding. After that the first
// matching helper decides, and a character with none of the four falls back to base.
int ChooseMountAction(const CHARACTER& c, const MountActionSet& set) {
  if (c.UsedSkillRecently() || c.SafeZone != 0) return set.base;
  if (c.IsRidingHelper37()) return set.helper37;
  if (c.IsRidingHelper3()) return set.helper3;
  if (c.IsRidingHelper2()) return set.helper2;
  if (c.IsRidingHelper4()) return set.helper4;
  return set.base;
}

// Sets both values, so current and previous agree right after the start whatever they held before.
// Calling it while the timer runs starts it over.
void StartAttackTimer(CHARACTER& c) {
  c.AttackTimer.current = 1.0;
  c.AttackTimer.previous = 1.0;
}

void SetRangedSkillAction(CHARACTER& c) {
  // Anyone but a player of base class 2 outside a safe zone keeps the current action. Callers
  // start the attack timer regardless, so a return here skips the animation only.
  if (!IsSkillPlayer(c.Object) || c.GetBaseClass() != 2 || c.SafeZone != 0) return;
  world::SetCharacterAttackSpeed(c);
  const int type = world::CCharacterManager::GetRangedWeaponTypeOfCharacter(c);
  if (type != 1 && type != 2) return;
  const bool leftHand = c.Weapon[1].Type != -1;
  // Weapon type 1 gives 50, or 52 with something in weapon slot 1; type 2 gives 51 or 53. Riding
  // replaces this choice, so a type 2 shot from helper 37 is 98 whatever the slot holds, unless a
  // skill was used recently.
  const int plain = type == 1 ? (leftHand ? 52 : 50) : (leftHand ? 53 : 51);
  int action = plain;
  if (!c.UsedSkillRecently()) {
    if (c.IsRidingHelper37()) action = type == 1 ? 101 : 98;
    else if (c.IsRidingHelper3() || c.IsRidingHelper2() || c.IsRidingHelper4()) action = type == 1 ? 58 : 59;
  }
  SkillAct(c, action);
}

// Unlike SetRangedSkillAction it has no class check and does not refresh the attack speed, and a
// safe zone merely rules out the riding action. Type 1 gives 134 when riding, else 132 or 130 by
// weapon slot 1.
void SetRangedSkillAction2(CHARACTER& c) {
  if (!IsSkillPlayer(c.Object)) return;
  const int type = world::CCharacterManager::GetRangedWeaponTypeOfCharacter(c);
  if (type != 1 && type != 2) return;
  const bool leftHand = c.Weapon[1].Type != -1;
  const bool riding = !c.UsedSkillRecently() && c.IsRidingHelper() && c.SafeZone == 0;
  if (type == 1) SkillAct(c, riding ? 134 : (leftHand ? 132 : 130));
  else SkillAct(c, riding ? 135 : (leftHand ? 133 : 131));
}

void StartTeleportOut(OBJECT& object) { world::effects::BeginTeleportOut(object); }

void StartTeleportIn(OBJECT& object) { world::effects::BeginTeleportIn(object); }

void SpawnSkill234Effects(CHARACTER& caster, const float* at) {
  IWorldPopulationServices& s = WorldPopulationServices();
  OBJECT& o = caster.Object;
  for (int i = 0; i < 19; ++i) s.SpawnJoint({32131, 0, at, o.Angle, nullptr, 1.0f, &o});
  SpawnSkillEffect(523, at, o);
  for (int sub = 0; sub < 3; ++sub) SpawnSkillEffect(32404, at, o, sub);
  for (int i = 0; i < 2; ++i) {
    // Starts as the caster's position, so the point is defined even if RandomBonePoint writes
    // nothing. These two effects sit on the caster, while the others appear at the given point.
    float bone[3] = {o.Position[0], o.Position[1], o.Position[2]};
    MoveCombatServices().RandomBonePoint(caster, bone);
    SpawnSkillEffect(32131, bone, o);
  }
  SkillSound(842);
}

int ReceiveAction(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveAction")) return 1;
  const AnswerReader reader(packet, size, "ReceiveAction");
  CHARACTER* c = CharacterInView(reader.U16BE(3), "ReceiveAction");
  if (c == nullptr) return 1;
  // A character on helper 4 ignores the whole action, including the turn and the move to its cell.
  if (c->IsRidingHelper4()) return 1;
  c->Movement = 0;
  OBJECT& o = c->Object;
  // The direction byte counts from 1 in steps of 45 degrees: 1 gives 0, 3 gives 90 and 8 gives
  // 315.
  o.Angle[2] = static_cast<float>(reader.U8(5) - 1) * 45.0f;
  // Puts the character on the middle of its target cell, as it no longer walks there. Cells are
  // 100 units wide, so TargetX 120 becomes 12050.
  o.Position[0] = static_cast<float>(c->TargetX) * 100.0f + 50.0f;
  o.Position[1] = static_cast<float>(c->TargetY) * 100.0f + 50.0f;
  ApplyActionCode(*c, reader.U8(6));
  DebugConsoleWrite(GetDebugConsole(), 2, "0x18 [ReceiveAction(%d)]", reader.U8(6));
  return 1;
}

int ReceiveSkillOnTarget(const uint8_t* packet, int size, bool enciphered) {
  // A plain frame is reported and dropped before any field is read. It still returns 1, since 0
  // would tell the dispatcher that the answer is malformed.
  if (!enciphered) {
    SendDecryptErrorReport(0, kSkillOnTargetHead);
    return 1;
  }
  if (!AnswerAfterWorldEntry("ReceiveSkillOnTarget")) return 1;
  const AnswerReader reader(packet, size, "ReceiveSkillOnTarget");
  const int skill = reader.U16BE(3);
  const uint16_t targetWire = reader.U16BE(7);
  // The top bit of the target key carries the result and must be masked off before the lookup:
  // 0x8012 means success on key 0x0012.
  const bool success = (targetWire & 0x8000) != 0;
  // A failure of these skills ends in a chat line, before either character is looked up, so nobody
  // turns or is animated.
  if (!success && SkillIsOneOf(skill, {27, 28, 417, 420, 422, 423})) {
    MoveCombatServices().AddChatLine(text::GetGlobalText(kFailedSkillText), 3);
    return 1;
  }
  const int casterIndex = world::FindCharacterIndex(reader.U16BE(5));
  const int targetIndex = world::FindCharacterIndex(targetWire & 0x7FFF);
  CHARACTER* caster = world::GetCharacter(casterIndex);
  CHARACTER* target = world::GetCharacter(targetIndex);
  if (caster == nullptr || target == nullptr) return 1;
  g_iLastAttackerIndex = casterIndex;
  OBJECT& o = caster->Object;
  // Skill 59 leaves the caster's heading, target and stored skill as they were. The hero is not
  // turned by the answer, and neither are casters of the teleport skills 6 and 15.
  if (skill != 59) {
    if (!IsSkillHero(*caster) && skill != 6 && skill != 15 && target->Object.Visible) {
      o.Angle[2] = world::CalcHeadingAngle(o.Position, target->Object.Position);
    }
    caster->TargetIndex = static_cast<int16_t>(targetIndex);
    if (skill == 76) caster->SecondTargetIndex = static_cast<int16_t>(targetIndex);
    caster->SkillSuccess = success ? 1 : 0;
    caster->Skill = static_cast<uint16_t>(skill);
  }
  o.MarkSkillUse(skill);
  // Both tables rely on the target, success and skill fields being stored by now. The split must
  // match the tables: a case on the wrong side of 260 would not be reached.
  if (skill >= 260) ApplyUpperSkill(skill, *caster, *target, targetIndex, success);
  else ApplyLowerSkill(skill, *caster, *target, success);
  return 1;
}

int ReceiveMonsterSkill(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveMonsterSkill")) return 1;
  const AnswerReader reader(packet, size, "ReceiveMonsterSkill");
  // The skill number is big-endian, while the caster and target keys after it are little-endian.
  const int skill = reader.U16BE(3);
  const uint16_t targetKey = reader.U16LE(8);
  const int casterIndex = world::FindCharacterIndex(reader.U16LE(6));
  const int targetIndex = world::FindCharacterIndex(targetKey);
  CHARACTER* caster = world::GetCharacter(casterIndex);
  CHARACTER* target = world::GetCharacter(targetIndex);
  if (caster == nullptr || target == nullptr) return 1;
  g_iLastAttackerIndex = casterIndex;
  caster->TargetIndex = static_cast<int16_t>(targetIndex);
  caster->MonsterSkill = static_cast<uint16_t>(skill);
  caster->SkillSuccess = (targetKey & 0x8000) != 0 ? 1 : 0;
  // Numbers from 1 to 77 turn the monster to its target and play its attack from the first frame.
  // Others are just recorded in MonsterSkill, with target and result.
  if (skill >= 1 && skill <= 77) {
    caster->Object.Angle[2] = world::CalcHeadingAngle(caster->Object.Position, target->Object.Position);
    world::SetCharacterAttackAction(*caster);
    caster->Object.AnimationFrame = 0.0f;
    StartAttackTimer(*caster);
  }
  DebugConsoleWrite(GetDebugConsole(), 2, "0x69 [ReceiveMonsterSkill(Skill : %d | SKey : %d |TKey : %d)]", skill,
                    reader.U16LE(6), targetKey);
  return 1;
}

}  // namespace qx::network
