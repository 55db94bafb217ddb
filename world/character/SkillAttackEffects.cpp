/*
 * Draws and times a character's skill attack in two phases. During the wind-up,
 * UpdateSkillAttackEffects sets the shared AttackTime for the character, then a per-skill chain
 * may hold AttackTimer or push it to 15. RunAttackMoment plays the landing: first the effects
 * around the caster, then arrows, blood, buffs and effects on the target, and last the hit sound.
 * The caller's workingLight links these steps, since the first may recolour it and the second
 * reads it. A small Caster struct carries the character and its object through the helpers.
 */
#include "world/character/SkillAttackEffects.h"

#include <cmath>
#include <initializer_list>

#include "assets/BMD.h"
#include "assets/CharacterAttribute.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/MapObjectRuleHelpers.h"
#include "world/RuntimeSystems.h"
#include "world/RuzoruWorlds.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterGround.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterUpdate.h"

namespace qx::world {

using assets::CharacterAttr;

namespace {

constexpr int kSceneLogin = 2;

using rules::Lists;

bool IsPlayer(const OBJECT& o) { return o.Type == MODEL_PLAYER; }
bool IsMonsterModel(const OBJECT& o) { return EffectInRange(o.Type, 777, 1176); }
// Used to mute some skill sounds in that scene; the effects themselves are still spawned.
bool InLoginScene() { return CharacterNeighbours().SceneId() == kSceneLogin; }

// Ends the wind-up at once by writing 15 to both timer values, whatever the animation has reached.
void Force(CHARACTER& c) { c.AttackTimer = {15.0, 15.0}; }
// Called again on each update, this pins the timer at the value, so it can't run on by itself.
void HoldTimer(CHARACTER& c, double value) { c.AttackTimer = {value, value}; }

// One caster's attack: the spawn helpers of the tables.
struct Caster {
  // Plain references: the const methods still change the character and object, and both must
  // outlive the Caster, which is built for one call.
  CHARACTER& c;
  OBJECT& o;

  IEffectSpawner& Spawn() const { return GetEffectSpawner(); }
  void Sound(int id) const { audio::PlaySoundEffect(id, &o); }
  double Timer() const { return c.AttackTimer.current; }
  float Frame() const { return o.AnimationFrame; }
  // Looks the character's skill up in the hero's skill list again on each call, so a changed
  // c.Skill is picked up.
  int SkillSlot() const { return CharacterEffectServices().FindHeroSkillIndex(c.Skill); }

  // Spawns without a key: the last two arguments stay 0. A null angle means the caster's own
  // angle, and without an owner argument the effect has none.
  void Effect(int type, const float* at, const float* light, int subType = 0, OBJECT* owner = nullptr,
              const float* angle = nullptr, float scale = 0.0f) const {
    Spawn().SpawnEffectKeyed(type, at, angle != nullptr ? angle : o.Angle, light, subType, owner, scale, 0, 0);
  }
  // Spawns with the caster as owner and sends o.EventState along with the skill slot, so
  // EventState must be set before the call. A negative skillSlot means the slot of the current
  // skill is looked up.
  void KeyedEffect(int type, const float* at, const float* light, int subType = 0, const float* angle = nullptr,
                   int skillSlot = -1) const {
    Spawn().SpawnEffectKeyed(type, at, angle != nullptr ? angle : o.Angle, light, subType, &o, 0.0f, o.EventState,
                             skillSlot >= 0 ? skillSlot : SkillSlot());
  }
  void Joint(int type, const float* from, const float* to, const float* angle, int subType, OBJECT* owner,
             float scale, int targetKey = 0, int variant = 0, int characterIndex = -1, bool paced = false) const {
    Spawn().SpawnJointKeyed(type, from, to, angle, subType, owner, scale, targetKey, 0, variant, characterIndex,
                            paced);
  }
  void Raised(float up, float out[3]) const { SetVector(out, o.Position[0], o.Position[1], o.Position[2] + up); }
  // Turns the target tile into the world point at its centre, 100 units to a tile: tile 10 gives
  // (10 + 0.5) * 100 = 1050. The height is read at that centre, so x and y must be filled in
  // first.
  void Cell(float out[3]) const {
    out[0] = (static_cast<float>(c.SkillTargetX) + 0.5f) * 100.0f;
    out[1] = (static_cast<float>(c.SkillTargetY) + 0.5f) * 100.0f;
    out[2] = CharacterGround().Height(out[0], out[1]);
  }
  // Counts casts of the hero alone; other characters run the same branches without touching the
  // counter.
  void HeroCounter() const {
    if (&c == Hero && CharacterAttr != nullptr) ++CharacterAttr->effect_cast_count;
  }
  // Copies the weapon of slot 0 onto the object, as an item type (model type minus MODEL_ITEM) and
  // a level. Callers do this before spawning an effect that gets the object as owner.
  void TakeWeaponItem() const {
    o.WeaponItemType = static_cast<int16_t>(c.Weapon[0].Type - MODEL_ITEM);
    o.WeaponLevel = c.Weapon[0].Level;
  }
  assets::BMD* Model() const { return assets::GetModel(o.Type); }
  // The attacking hand's weapon bone (hand 1 in the left-hand actions).
  bool WeaponBone(float out[3]) const {
    assets::BMD* model = Model();
    const int hand = (o.CurrentAction == 41 || o.CurrentAction == 42) ? 1 : 0;
    // Returns false without writing the point when the type has no model, so callers must test the
    // result before using it.
    return model != nullptr && BonePoint(*model, o, c.Weapon[hand].LinkBone, 0, 0, 0, out);
  }
  bool LinkBone(int slot, float out[3]) const {
    assets::BMD* model = Model();
    return model != nullptr && BonePoint(*model, o, c.Weapon[slot].LinkBone, 0, 0, 0, out);
  }
};

// ---- Wind-up ------------------------------------------------------------------------

void DefaultForcing(const Caster& k) {
  OBJECT& o = k.o;
  // Action 66 is tested first because it also lies within 38 to 155: at frame 1.5 it already
  // forces the attack, while action 70 waits for frame 5. Monster models force from frame 5 of
  // actions 3 and 4. With any other action the timer is left alone.
  bool force = false;
  if (IsPlayer(o) && o.CurrentAction == 66)
    force = k.Frame() >= 1.0f;
  else if ((IsPlayer(o) && EffectInRange(o.CurrentAction, 38, 155)) ||
           (IsMonsterModel(o) && (o.CurrentAction == 3 || o.CurrentAction == 4)))
    force = k.Frame() >= 5.0f;
  if (!force) return;
  Force(k.c);
  if (IsPlayer(o) && CharacterAttr != nullptr && CharacterAttr->equipment[1].Type == 2069)
    for (int i = 0; i < 18; ++i) k.Spawn().SpawnParticle(32049, o.Position, o.Angle, o.Light, 12, 2.0f);
}

// Works as a timeline on the attack timer: joints from 2 to 8, a strike point up to 8, paired
// effects from 6 to 12 and a shock on the target after 10. At 12 the timer jumps to AttackTime.
void WindUpSkill43(const Caster& k) {
  CHARACTER& c = k.c;
  OBJECT& o = k.o;
  if (k.Timer() >= 12.0) HoldTimer(c, AttackTime);
  float bone[3];
  // The jump above comes before this return, so a caster without a usable weapon bone loses the
  // drawing but still finishes its wind-up.
  if (!k.WeaponBone(bone)) return;
  // Read after the jump, so the steps below see the new time: a timer of 12 with an AttackTime of
  // 15 arrives as 15, and then just the shock step runs.
  const double t = k.Timer();
  if (c.AttackTimer.Passes(8) && !InLoginScene()) k.Sound(113);
  if (t > 2.0 && t <= 8.0) {
    for (int i = 0; i < 3; ++i) {
      float at[3];
      // The negative distance puts the point 1400 units behind the caster; the three joints then
      // start up to 300 units around it on each axis, raised by 120.
      ForwardPoint(o, -1400.0f, at);
      at[0] += static_cast<float>(RandomBetween(-300, 300));
      at[1] += static_cast<float>(RandomBetween(-300, 300));
      at[2] += static_cast<float>(RandomBetween(-300, 300)) + 120.0f;
      k.Joint(440, at, at, o.Angle, 2, &o, 40.0f);
    }
  }
  if (t <= 8.0) {
    // Starts again from the bone on each update, so the forward offset below doesn't add up over
    // time.
    CopyVector(bone, o.StrikePoint);
    // Heading 0 faces negative y: the offset is (d sin a, -d cos a), so a heading of 90 degrees
    // moves the point by d along positive x.
    const float a = o.Angle[2] * 3.14159265358979f / 180.0f;
    const float d = static_cast<float>(300.0 * CharacterTickFactor());
    o.StrikePoint[0] += d * std::sin(a);
    o.StrikePoint[1] -= d * std::cos(a);
  }
  if (t > 6.0 && t <= 12.0) {
    const float a = o.Angle[2] * 3.14159265358979f / 180.0f;
    // The pair moves away from the weapon as time runs: at t = 7 the distance is (7 - 8) * 10 +
    // 100 = 90, at t = 11 it is 130.
    const float d = static_cast<float>((t - 8.0) * 10.0 + 100.0);
    const float at[3] = {bone[0] + d * std::sin(a), bone[1] - d * std::cos(a), bone[2]};
    for (int i = 0; i < 2; ++i) k.Spawn().SpawnEffectPaced(2840, at, o.Angle, kWhiteLight, 1, &o);
  }
  if (t > 10.0) {
    CHARACTER* target = GetCharacter(c.TargetIndex);
    // Written again on each update after 10, so the count stays at 35 until the wind-up ends. A
    // target that is gone or not live is skipped.
    if (target != nullptr && target->IsLive()) target->Object.ShockTicks = 35;
  }
}

// Serves skills 44 and 269, which differ here in the particle sub type, 2 or 18. Forcing depends
// on the frame alone, with no test of model or action, and the drawing goes on in the same call.
void WindUpSkill44(const Caster& k, int particleSubType) {
  OBJECT& o = k.o;
  if (k.Frame() > 5.0f) Force(k.c);
  // One scattered start point is shared by the four joints and particles below; their pitch is
  // drawn anew for each pair.
  const float at[3] = {o.Position[0] + static_cast<float>(RandomBetween(-15, 14)),
                       o.Position[1] + static_cast<float>(RandomBetween(-15, 14)), o.Position[2] + 20.0f};
  for (int i = 0; i < 4; ++i) {
    const float angle[3] = {static_cast<float>(RandomBetween(150, 209)), 0.0f, o.Angle[2]};
    k.Spawn().SpawnJointPaced(32222, at, at, angle, 0, nullptr, 10.0f);
    k.Spawn().SpawnParticlePaced(32071, at, angle, o.Light, particleSubType, 1.5f);
  }
}

void WindUpSkill47(const Caster& k) {
  CHARACTER& c = k.c;
  OBJECT& o = k.o;
  const int weaponType = c.Weapon[0].Type;
  // At most one of these three steps runs in a call, with 10 tested before 4 and 8.
  if (c.AttackTimer.Passes(10)) {
    k.Sound(125);
  } else if (c.AttackTimer.Passes(4)) {
    float bone[3];
    const float light[3] = {1.0f, 1.0f, 0.5f};
    // The weapon's type travels in the sub type argument here and in the last step, so the effect
    // can depend on the weapon held.
    if (k.WeaponBone(bone)) k.Effect(2841, bone, light, weaponType, &o);
  } else if (c.AttackTimer.Passes(8)) {
    float at[3];
    ForwardPoint(o, 50.0f, at);
    at[2] += 110.0f;
    for (int i = 0; i < 2; ++i) k.Effect(2840, at, kWhiteLight, 0, &o);
  }
  if (k.Timer() > 13.0 && k.Timer() <= 14.0) {
    const float grey[3] = {0.3f, 0.3f, 0.3f};
    for (int i = 0; i < 3; ++i) {
      float at[3];
      ForwardPoint(o, 145.0f, at);
      at[2] += 110.0f;
      if (!c.AttackTimer.Passes(11))
        for (float& v : at) v += static_cast<float>(RandomBetween(-30, 29));
      k.Spawn().SpawnEffectPaced(440, at, o.Angle, grey, weaponType, &o);
    }
  }
}

void WindUpSkill55(const Caster& k) {
  CHARACTER& c = k.c;
  OBJECT& o = k.o;
  if (!IsPlayer(o)) return;
  // Pins the action on each update, so the frame tested below belongs to action 65 whatever was
  // playing before.
  o.CurrentAction = 65;
  if (k.Timer() >= 1.0 && k.Timer() <= 2.0) k.Spawn().SpawnEffectPaced(32217, o.Position, o.Angle, o.Light, 1, &o);
  // From here on the code runs on logic ticks from frame 3. The paced effect above stands before
  // this gate because it is drawn between timer 1 and 2.
  if (!CharacterLogicTick() || k.Frame() < 3.0f) return;
  Force(c);
  ICharacterFrameServices& frame = CharacterFrameServices();
  // Must come before the keyed spawn below, which sends o.EventState with the effect.
  o.EventState = frame.GetAttackTargetKey(c, frame.SelectedCharacterIndex(), 0);
  ICharacterEffectServices& hooks = CharacterEffectServices();
  k.Sound(114);
  k.KeyedEffect(32039, o.Position, o.Light, hooks.SkillTableKind(c.Skill) == 3 ? 1 : 0);
  // Writes the speed to the model's action, found by model type, not to this caster. An attack
  // speed of 100 gives 0.54 + 0.004 * 100 = 0.94; without attributes it is 0.54.
  if (assets::BMD* model = k.Model())
    if (assets::ModelAction* action = model->GetAction(65))
      action->PlaySpeed =
          0.54f + 0.004f * static_cast<float>(CharacterAttr != nullptr ? CharacterAttr->attack_speed : 0);
}

// Draws five joints in two groups told apart by their key: 2 and 3 in an early frame window, then
// 0, 1 and 4 together with the forcing after frame 5.
void WindUpSkill57(const Caster& k) {
  OBJECT& o = k.o;
  if (k.Frame() > 5.0f) {
    Force(k.c);
    for (int key : {0, 1, 4}) k.Joint(32131, o.Position, o.Position, o.Angle, 23, nullptr, 40.0f, key);
    k.Sound(687);
  }
  if (k.Frame() >= 2.3f && k.Frame() <= 2.6f) {
    // The window can span several updates, so these joints pass true for paced; the 0 and -1
    // before it repeat the defaults.
    for (int key : {2, 3}) k.Joint(32131, o.Position, o.Position, o.Angle, 23, nullptr, 40.0f, key, 0, -1, true);
    k.Sound(687);
  }
}

// Forces from the frame when the player model plays one of the actions.
void ForcePlayerFrom(const Caster& k, float frame, std::initializer_list<int> actions) {
  // Does nothing for other models or actions, whose timer then runs at its own pace. The given
  // frame itself already counts.
  if (IsPlayer(k.o) && Lists(actions, k.o.CurrentAction) && k.Frame() >= frame) Force(k.c);
}

// The first matching branch decides and returns, so a listed skill that isn't ready yet doesn't
// fall through to DefaultForcing. Skills without a branch end there. A skill added here must
// return as well, or the default rule could force it early.
void DispatchWindUp(const Caster& k) {
  CHARACTER& c = k.c;
  OBJECT& o = k.o;
  const int s = c.Skill;
  if (Lists({40, 392}, s)) return ForcePlayerFrom(k, 14.0f, {73});
  if (Lists({43, 336, 339, 342}, s)) return WindUpSkill43(k);
  if (s == 44) return WindUpSkill44(k, 2);
  if (s == 269) return WindUpSkill44(k, 18);
  if (s == 47) return WindUpSkill47(k);
  if (Lists({48, 356, 360, 363}, s)) {
    // Forces by time instead of frame: after 9, and just in action 67.
    if (k.Timer() > 9.0 && IsPlayer(o) && o.CurrentAction == 67) Force(c);
    return;
  }
  if (s == 49) return ForcePlayerFrom(k, 5.0f, {68, 69});
  if (Lists({52, 416}, s)) {
    if (IsPlayer(o) && EffectInRange(o.CurrentAction, 38, 155) && k.Frame() >= 5.0f) {
      // Freezes the pose for skills 52 and 416: once frame 5 is reached, each call puts the frame
      // back to 5 and the prior one to 4.
      o.AnimationFrame = 5.0f;
      o.PriorAnimationFrame = 4.0f;
    }
    // Tested before Force, which overwrites both timer values.
    if (c.AttackTimer.Passes(3)) {
      k.Effect(32217, o.Position, o.Light, 0, &o);
      k.Sound(129);
    }
    return Force(c);
  }
  if (s == 53) {
    // Unlike the default rule, action 66 has no early start here and waits for frame 5 like the
    // others.
    const bool player = IsPlayer(o) && EffectInRange(o.CurrentAction, 38, 155);
    const bool monster = IsMonsterModel(o) && (o.CurrentAction == 3 || o.CurrentAction == 4);
    if ((player || monster) && k.Frame() >= 5.0f) Force(c);
    return;
  }
  if (Lists({55, 490, 493}, s)) return WindUpSkill55(k);
  if (Lists({56, 482}, s)) {
    if (!IsPlayer(o) || o.CurrentAction != 145) return;
    Force(c);
    for (int i = 0; i < 5; ++i) {
      // Spreads five effects evenly about the facing: -40, -20, 0, 20 and 40 degrees.
      const float angle[3] = {o.Angle[0], o.Angle[1], o.Angle[2] - 40.0f + 20.0f * static_cast<float>(i)};
      k.Effect(359, o.Position, o.Light, 2, &o, angle);
    }
    return k.Sound(114);
  }
  if (s == 57) return WindUpSkill57(k);
  if (Lists({60, 61, 74, 508, 514}, s)) return ForcePlayerFrom(k, 3.0f, {80, 82, 92});
  if (Lists({62, 512, 516}, s)) return ForcePlayerFrom(k, 5.0f, {87});
  if (s == 63) {
    if (k.Timer() > 5.0 && IsPlayer(o) && Lists({81, 83, 94}, o.CurrentAction)) Force(c);
    return;
  }
  if (Lists({65, 519}, s)) {
    // Until frame 5.5 of one of these actions the timer is put back to 10 on each update; then it
    // jumps to 15. Other models stay held at 10 by this branch.
    if (IsPlayer(o) && Lists({152, 85, 95}, o.CurrentAction) && k.Frame() >= 5.5f)
      Force(c);
    else
      HoldTimer(c, 10.0);
    return;
  }
  // Leaves the timer to its own pace; without this return the default rule would force both skills
  // by frame.
  if (Lists({67, 69}, s)) return;
  // These skills have no wind-up of their own: they are forced on the first call, whatever the
  // model, action or frame.
  if (Lists({68, 70, 71, 230, 232, 236, 266, 267, 268, 337, 340, 343, 456, 492, 494}, s)) return Force(c);
  if (s == 72) {
    if (k.Frame() >= 3.5f) Force(c);
    return;
  }
  if (s == 73) return ForcePlayerFrom(k, 3.0f, {138});
  if (Lists({237, 496}, s)) {
    if (k.Frame() > 7.0f) Force(c);
    return;
  }
  if (Lists({261, 262}, s)) {
    // Keeps the link to the target up to date during the wind-up and leaves the timer alone. The
    // cast turns a target index of -1 into 65535.
    o.LinkedTargetIndex = static_cast<uint16_t>(c.TargetIndex);
    return;
  }
  // Pinned at 1 on each call, so this skill doesn't advance through its wind-up here.
  if (s == 265) return HoldTimer(c, 1.0);
  DefaultForcing(k);
}

// ---- Stage 1 ------------------------------------------------------------------------

void JointFan(const Caster& k, int jointSubType, int effectSubType, const float* effectLight) {
  OBJECT& o = k.o;
  float at[3];
  k.Raised(100.0f, at);
  // Makes a full circle of joints, one per 10 degrees, from 100 units above the caster. The ground
  // effect joins at two headings, i = 0 (0 degrees) and i = 20 (200 degrees).
  for (int i = 0; i < 36; ++i) {
    const float angle[3] = {-10.0f, 0.0f, 10.0f * static_cast<float>(i)};
    k.Joint(32220, at, at, angle, jointSubType, &o, 60.0f);
    if (i == 0 || i == 20) k.Effect(32141, o.Position, effectLight, effectSubType, &o, angle);
  }
}

// Writes the colour into the caller's light, where it stays for the hit step that follows. The sub
// type tells the hand, and weapon type 3367 in slot 0 or 3359 in slot 1 gives no spark.
void WeaponSparks(const Caster& k, float workingLight[3], float r, float g, float b) {
  SetVector(workingLight, r, g, b);
  float at[3];
  if (k.c.Weapon[0].Type != 3367 && k.LinkBone(0, at)) k.Effect(448, at, workingLight, 0, nullptr);
  if (k.c.Weapon[1].Type != 3359 && k.LinkBone(1, at)) k.Effect(448, at, workingLight, 1, nullptr);
}

void StrikeFromAbove(const Caster& k, int subType) {
  CHARACTER* target = GetCharacter(k.c.TargetIndex);
  // A self-targeted cast draws nothing, the same as one whose target isn't found.
  if (target == nullptr || target == &k.c) return;
  OBJECT& t = target->Object;
  const float at[3] = {t.Position[0], t.Position[1], t.Position[2] + 1200.0f};
  k.Joint(32236, at, at, t.Angle, subType, &t, 120.0f);
}

// Maps the helper's excellent option to a sub type; options other than 1, 2 and 4, such as 0 or 3,
// take the last value.
int ByHelperOption(int option, int a, int b, int c4, int other) {
  return option == 1 ? a : option == 2 ? b : option == 4 ? c4 : other;
}

// Strikes the main target and up to ten more characters near the caster. The further targets are
// gathered first, in index order, so with more than ten in reach the lowest indices win.
void ChainStrike(const Caster& k) {
  CHARACTER& c = k.c;
  OBJECT& o = k.o;
  k.Sound(700);
  ICharacterEffectServices& hooks = CharacterEffectServices();
  const float reach = hooks.SkillDistance(c.Skill);
  CHARACTER* further[10];
  int count = 0;
  for (int i = 0; i < kMaxCharacters && count < 10; ++i) {
    CHARACTER* other = GetCharacter(i);
    // The main target is left out because it gets its own strike below; otherwise it would be hit
    // twice.
    if (other == nullptr || other == &c || !other->IsLive() || i == c.TargetIndex) continue;
    const OBJECT& t = other->Object;
    const bool monster = t.Kind == 2 && t.CurrentAction != 6;
    // Characters of kind 1 join in just when the hero may attack them and the left control key is
    // held; monsters need neither.
    const bool player = t.Kind == 1 && t.CurrentAction != 231 && hooks.HeroMayAttack(*other) &&
                        hooks.IsLeftControlHeld();
    if (!monster && !player) continue;
    const float dx = t.Position[0] - o.Position[0];
    const float dy = t.Position[1] - o.Position[1];
    // Reach is counted in tiles of 100 units and ignores height: dx = 300 and dy = 400 give 500 /
    // 100 = 5, which a reach of 5 still includes.
    if (std::sqrt(dx * dx + dy * dy) / 100.0f <= reach) further[count++] = other;
  }
  CHARACTER* target = GetCharacter(c.TargetIndex);
  // Without the main target the gathered ones aren't struck either, though the sound has already
  // played.
  if (target == nullptr) return;
  const int option = c.Helper.ExcellentOption;
  float from[3];
  TurnedPoint(o.Position, o.Angle, 0.0f, -140.0f, 130.0f, from);
  // Sends two wide and two narrow joints from the shared start to one target, each pair with its
  // own random angle.
  auto pair = [&](OBJECT& t, int wide, int narrow) {
    for (int i = 0; i < 2; ++i) {
      const float angle[3] = {static_cast<float>(RandomBelow(360)), 0.0f, static_cast<float>(RandomBelow(360))};
      k.Joint(508, from, t.Position, angle, wide, &t, 100.0f);
      k.Joint(508, from, t.Position, angle, narrow, &t, 80.0f);
    }
  };
  // The wide sub type is the same for main and further targets, the narrow one is one higher for
  // the latter: option 2 gives 2 and 5 here, 2 and 6 below.
  pair(target->Object, ByHelperOption(option, 0, 2, 3, 1), ByHelperOption(option, 3, 5, 6, 4));
  for (int i = 0; i < count; ++i)
    pair(further[i]->Object, ByHelperOption(option, 0, 2, 3, 1), ByHelperOption(option, 4, 6, 7, 5));
  for (int i = 0; i < 6; ++i) {
    float at[3];
    TurnedPoint(o.Position, o.Angle, 0.0f, 10.0f + static_cast<float>(RandomBetween(-20, 19)), 130.0f, at);
    const float angle[3] = {static_cast<float>(RandomBelow(360)), 0.0f, static_cast<float>(RandomBelow(360))};
    k.Joint(32230, at, at, angle, ByHelperOption(option, 11, 13, 14, 12), nullptr, 60.0f);
  }
}

void TwinBlades(const Caster& k) {
  CHARACTER& c = k.c;
  OBJECT& o = k.o;
  // The object itself is moved and turned for the side copies, since the keyed spawns read its
  // position and angle. Both must be restored afterwards, or the caster would stay displaced.
  const float saved[3] = {o.Position[0], o.Position[1], o.Position[2]};
  const float savedFacing = o.Angle[2];
  for (int side = 0; side < 3; ++side) {
    if (side > 0) {
      o.Angle[2] = savedFacing + (side == 1 ? 10.0f : -10.0f);
      // Starts from the saved position, so the second shift of -80 doesn't build on the first of
      // 80. With the centre, three places get two effects each.
      TurnedPoint(saved, o.Angle, side == 1 ? 80.0f : -80.0f, 0.0f, 0.0f, o.Position);
    }
    k.KeyedEffect(533, o.Position, o.Light);
    k.KeyedEffect(534, o.Position, o.Light);
  }
  CopyVector(saved, o.Position);
  o.Angle[2] = savedFacing;
  const int helper = c.Helper.Type;
  const int mount = o.MountKind;
  const bool outside = c.SafeZone == 0;
  int action = 80;
  // Mounts count just when SafeZone is 0, while the listed helper types count anywhere. The first
  // match wins, so helper 7962 with mount 5 still takes action 82.
  if (helper == 7962 || helper == 7963 || helper == 7964 || (outside && (mount == 6 || mount == 7 || mount == 11)))
    action = 82;
  else if (helper == 7997 || (outside && mount == 5))
    action = 92;
  SetObjectAction(o, action, 1);
}

void BurstOfRed(const Caster& k, float workingLight[3], bool green) {
  OBJECT& o = k.o;
  // With green set, the colours passed below are ignored and one fixed tone is used throughout;
  // scales and sub types stay the same for both skills. The last colour remains in the caller's
  // light.
  auto light = [&](float r, float g, float b) {
    if (green)
      SetVector(workingLight, 0.25f, 1.0f, 0.7f);
    else
      SetVector(workingLight, r, g, b);
  };
  light(2.0f, 0.1f, 0.1f);
  k.Effect(32378, o.Position, workingLight, 1, nullptr, nullptr, 7.0f);
  light(2.0f, 0.4f, 0.3f);
  k.Effect(32378, o.Position, workingLight, 0, nullptr, nullptr, 2.0f);
  for (float scale : {1.0f, 0.2f, 0.1f}) k.Effect(32378, o.Position, workingLight, 2, nullptr, nullptr, scale);
  for (int type : {557, 558, 559}) k.Effect(type, o.Position, workingLight, 1, nullptr, nullptr, 0.6f);
  light(1.4f, 0.2f, 0.2f);
  k.Effect(32119, o.Position, workingLight, 0, nullptr, nullptr, 0.5f);
  k.Effect(32376, o.Position, workingLight, 0, nullptr, nullptr, 1.0f);
}

// Spawns what belongs to the caster or the target tile, before any target is looked up, so it also
// runs for a cast without one. One branch at most applies. Some branches recolour w, which the hit
// step reads afterwards.
void SkillEffectsAtMoment(const Caster& k, float w[3]) {
  CHARACTER& c = k.c;
  OBJECT& o = k.o;
  const int s = c.Skill;
  float cell[3];
  k.Cell(cell);
  if (Lists({5, 378, 483}, s)) {
    k.KeyedEffect(32077, cell, o.Light);
    k.HeroCounter();
    if (!InLoginScene()) k.Sound(121);
  } else if (s == 8) {
    k.KeyedEffect(360, o.Position, w);
    k.Sound(116);
  } else if (Lists({9, 385, 487}, s)) {
    float from[3];
    k.Raised(100.0f, from);
    // Each of the four headings gets a keyed joint of scale 80 and a plain one of scale 20 along
    // the same line.
    for (float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
      const float angle[3] = {0.0f, 0.0f, heading};
      k.Spawn().SpawnJointKeyed(32220, from, o.Position, angle, 0, &o, 80.0f, o.EventState, k.SkillSlot(),
                                o.JointVariant, -1, false);
      k.Joint(32220, from, o.Position, angle, 0, &o, 20.0f);
    }
    k.HeroCounter();
    k.Sound(117);
  } else if (Lists({10, 388}, s)) {
    k.KeyedEffect(356, o.Position, o.Light);
    k.Effect(357, o.Position, o.Light);
    if (IsRuzoruWorld()) CharacterEffectServices().RuzoruGroundHook(c.PositionX, c.PositionY, 2, -1500);
    k.Sound(119);
  } else if (s == 12) {
    float at[3];
    TurnedPoint(o.Position, o.Angle, -20.0f, -90.0f, 100.0f, at);
    k.KeyedEffect(32089, at, w);
    k.Sound(122);
  } else if (Lists({13, 382, 484}, s)) {
    for (int i = 0; i < 2; ++i) k.KeyedEffect(410, cell, o.Light);
    k.HeroCounter();
  } else if (Lists({14, 381, 486}, s)) {
    k.Spawn().SpawnGroundBurstRing(o.Position, 0);
    k.KeyedEffect(411, o.Position, o.Light);
    k.HeroCounter();
  } else if (EffectInRange(s, 30, 36) || s == 432) {
    k.Effect(32141, o.Position, o.Light, 3, &o);
  } else if (Lists({38, 387}, s)) {
    SetVector(w, 0.8f, 0.5f, 0.1f);
    for (int i = 0; i < 2; ++i) k.Effect(347, cell, w, 6, nullptr);
    k.HeroCounter();
    k.Sound(142);
  } else if (Lists({39, 391, 393}, s)) {
    for (int i = 0; i < 10; ++i) {
      // The random height grows with i: the first lies on the ground, the last anywhere up to 49 *
      // 9 = 441 above it. The keys run from 1 to 10.
      float at[3] = {cell[0], cell[1], cell[2] + static_cast<float>(RandomBelow(50) * i)};
      k.Spawn().SpawnEffectKeyed(433, at, o.Angle, w, 0, nullptr, 0.0f, i + 1, 0);
    }
    k.HeroCounter();
    k.Sound(144);
  } else if (Lists({40, 392}, s)) {
    k.Effect(356, o.Position, o.Light, 1, &o);
    // Ends sound 146 before the release sound starts, so the two don't overlap.
    audio::StopSoundEffect(146);
    k.Sound(147);
  } else if (Lists({41, 330, 332, 481}, s)) {
    k.TakeWeaponItem();
    if (o.ShotLock < 1) k.KeyedEffect(408, o.Position, o.Light);
    // Relies on the shared AttackTime still being this character's; UpdateSkillAttackEffects sets
    // it anew for each character it handles.
    c.StartRepeatShots(AttackTime);
    if (!InLoginScene()) k.Sound(115);
  } else if (Lists({42, 331, 333}, s)) {
    k.TakeWeaponItem();
    k.KeyedEffect(419, o.Position, o.Light);
    k.Sound(149);
  } else if (s == 44 || s == 269) {
    k.Effect(484, o.Position, w, s == 269 ? 2 : 0, &o);
    k.Sound(683);
  } else if (Lists({48, 356, 360, 363}, s)) {
    JointFan(k, 2, 4, o.Light);
    k.Sound(127);
  } else if (s == 49) {
    // Passes the last skill number in place of the looked-up slot; a negative number would fall
    // back to the look-up.
    k.KeyedEffect(32264, o.Position, o.Light, 0, nullptr, CharacterEffectServices().LastSkillNumber());
    k.Sound(114);
  } else if (s == 53) {
    const float up = o.Position[2] + 300.0f;
    const float a1[3] = {o.Position[0] + 80.0f * std::sin(4.5f), o.Position[1] + 80.0f * std::cos(4.5f), up};
    const float a2[3] = {o.Position[0] + 80.0f * std::cos(22.5f), o.Position[1] + 80.0f * std::sin(22.5f), up};
    const float angles[4][3] = {{-45, 0, 45}, {-45, 0, 405}, {-45, 0, 225}, {-45, 0, 450}};
    for (int i = 0; i < 4; ++i) {
      const float* at = i < 2 ? a1 : a2;
      k.Joint(32224, at, at, angles[i], 10, &o, 15.0f);
    }
    k.Sound(127);
  } else if (Lists({55, 56, 482, 490, 493}, s)) {
    // Just notes the weapon: the visible effects of these skills are spawned in the wind-up, when
    // it is forced.
    k.TakeWeaponItem();
  } else if (s == 63) {
    k.Effect(356, o.Position, o.Light, 2, &o);
    k.Effect(357, o.Position, o.Light, 3, nullptr);
    k.Sound(459);
  } else if (Lists({64, 511, 515, 517, 522}, s)) {
    WeaponSparks(k, w, 1.0f, 0.6f, 0.3f);
    k.Sound(463);
  } else if (Lists({65, 519}, s)) {
    // Lifts the point to suit the action: the base offset of -50 becomes 30 in action 85, -10 in
    // action 95 and stays -50 otherwise.
    const float up = o.CurrentAction == 85 ? 80.0f : o.CurrentAction == 95 ? 40.0f : 0.0f;
    float at[3];
    TurnedPoint(o.Position, o.Angle, 0.0f, -90.0f, -50.0f, at);
    at[2] += up;
    k.Effect(32230, at, o.Light, 0, &o);
    k.Sound(461);
  } else if (s == 67) {
    k.Joint(32236, o.Position, o.Position, o.Angle, 7, nullptr, 10.0f);
    k.Sound(677);
  } else if (s == 68 || s == 71) {
    StrikeFromAbove(k, s == 71 ? 1 : 0);
    k.Sound(678);
  } else if (s == 69) {
    JointFan(k, 21, 10, w);
    k.Sound(679);
  } else if (s == 70) {
    if (CHARACTER* target = GetCharacter(c.TargetIndex)) {
      OBJECT& t = target->Object;
      // Takes away the joints of sub types 4 and 9, the ones skill 27 looks for on its target
      // before binding it again.
      k.Spawn().RemoveJoints(440, &t, 4);
      k.Spawn().RemoveJoints(440, &t, 9);
      k.Effect(32141, t.Position, t.Light, 6, &t, t.Angle);
    }
    k.Sound(680);
  } else if (s == 72) {
    // Drops the listed buffs from the caster, among them 1, 2, 4, 55 and 56, which TargetEffects
    // puts on targets.
    o.Buffs.UnregisterBuffList({55, 56, 57, 58, 61, 72, 86, 8, 1, 2, 7, 18, 19, 4, 140, 5, 25});
    // The three tables are read side by side: i = 1 gives height 90, heading 135 and sub type 6.
    // They must keep the same length as the loop.
    const float ups[6] = {100, 90, 80, 80, 70, 60};
    const float headings[6] = {45, 135, 225, 90, 180, 270};
    const int subTypes[6] = {5, 6, 7, 5, 6, 7};
    for (int i = 0; i < 6; ++i) {
      float at[3];
      k.Raised(ups[i], at);
      const float angle[3] = {0.0f, 0.0f, headings[i]};
      k.Joint(440, at, at, angle, subTypes[i], &o, 170.0f);
    }
    k.Sound(682);
  } else if (s == 75) {
    WeaponSparks(k, w, 1.0f, 1.0f, 1.0f);
    k.Effect(481, o.Position, o.Light, 0, nullptr);
    k.Sound(689);
  } else if (s == 76) {
    ChainStrike(k);
  } else if (Lists({78, 518, 520}, s)) {
    TwinBlades(k);
    k.Sound(736);
  } else if (Lists({218, 469, 470, 472}, s)) {
    SetVector(w, 1.0f, 0.1f, 0.2f);
    k.Effect(32141, o.Position, w, 11, &o);
    k.Effect(336, o.Position, w, 0, &o);
    k.Effect(337, o.Position, w, 0, &o);
    k.Sound(814);
  } else if (Lists({221, 459}, s)) {
    BurstOfRed(k, w, false);
    k.Sound(812);
  } else if (Lists({222, 460}, s)) {
    BurstOfRed(k, w, true);
    k.Sound(813);
  } else if (Lists({230, 456}, s)) {
    k.Effect(341, o.Position, kWhiteLight, 0, &o);
    k.Sound(839);
  } else if (Lists({232, 337, 340, 343}, s)) {
    k.TakeWeaponItem();
    // The light here carries a position, not a colour: the target tile's x and y with the caster's
    // z. Tile (10, 20) gives 1050 and 2050. The values stay in o.Light after the spawn.
    SetVector(o.Light, cell[0], cell[1], o.Position[2]);
    k.Effect(616, o.Position, o.Light, 0, &o);
    k.Sound(836);
  } else if (Lists({236, 492, 494}, s)) {
    k.Effect(624, o.Position, o.Light, 0, &o);
    k.Sound(837);
  } else if (Lists({237, 496}, s)) {
    for (int i = 0; i < 5; ++i) {
      // Places five effects on a ring of radius 200 around the caster, 72 degrees apart, each
      // turned by its own angle.
      const float angle[3] = {o.Angle[0], o.Angle[1], o.Angle[2] + 72.0f * static_cast<float>(i)};
      float at[3];
      TurnedPoint(o.Position, angle, 0.0f, 200.0f, 0.0f, at);
      k.Effect(32134, at, o.Light, 0, nullptr, angle);
    }
    k.Sound(838);
  } else if (s == 260) {
    // Uses the caster's own height, so the turn towards the target point is a level one.
    const float to[3] = {c.SkillTargetPosition[0], c.SkillTargetPosition[1], o.Position[2]};
    o.Angle[2] = CalcHeadingAngle(o.Position, to);
    o.LinkedTargetIndex = static_cast<uint16_t>(c.TargetIndex);
  } else if (s == 261) {
    o.LinkedTargetIndex = static_cast<uint16_t>(c.TargetIndex);
  }
}

// ---- Stage 2 ------------------------------------------------------------------------

bool WantsArrows(const CHARACTER& c, const OBJECT& o, bool bowPending) {
  // Needs a player model, and then either a bow action or a bow attack the caller reports as
  // pending.
  return (IsPlayer(o) && IsPlayerBowAction(o.CurrentAction)) || (IsPlayer(o) && bowPending);
}

bool IsNoProjectileSkill(int skill) { return skill == 235 || skill == 411 || skill == 431; }

void RegisterTargetBuff(CHARACTER& target, int buff) { target.Object.Buffs.RegisterBuff(buff); }

void FiveBinds(const Caster& k, OBJECT& t, int subType, int characterIndex) {
  // The target is both place and owner of the joints, which lets HasJoint and RemoveJoints find
  // them through its object.
  for (int i = 0; i < 5; ++i) k.Joint(440, t.Position, t.Position, t.Angle, subType, &t, 20.0f, 0, 0, characterIndex);
}

// Draws what the skill does to its target and registers its buffs. Here o is the caster and t the
// target, and a spawn's owner may be either, so the two mustn't be swapped. The heading points
// from caster to target; some branches use the caster's or target's own angle instead.
void TargetEffects(const Caster& k, CHARACTER& target, const float heading[3], const float w[3]) {
  CHARACTER& c = k.c;
  OBJECT& o = k.o;
  OBJECT& t = target.Object;
  const int s = c.Skill;
  if (Lists({1, 384}, s)) {
    if (IsPlayer(o)) k.Effect(348, t.Position, o.Light, 0, &o);
    const float blue[3] = {0.4f, 0.6f, 1.0f};
    for (int i = 0; i < 10; ++i) k.Spawn().SpawnParticle(32101, t.Position, o.Angle, blue, 1, 1.0f);
    if (c.SkillBuffFlag) RegisterTargetBuff(target, 55);
    k.Sound(34);
  } else if (s == 2) {
    k.Effect(347, t.Position, o.Light, 0, &o, t.Angle);
    k.Sound(66);
  } else if (s == 4) {
    k.Effect(347, o.Position, o.Light, 1, &t, heading);
    k.Sound(66);
  } else if (Lists({5, 378, 483}, s)) {
    const float at[3] = {t.Position[0], t.Position[1], CharacterGround().Height(t.Position[0], t.Position[1])};
    // Looks up skill 5 whichever of the three skills was cast, so 378 and 483 send that slot as
    // well.
    k.KeyedEffect(32077, at, o.Light, 5, nullptr, CharacterEffectServices().FindHeroSkillIndex(5));
    k.Sound(121);
  } else if (s == 7) {
    k.Effect(346, t.Position, w, 0, nullptr);
    for (int i = 0; i < 5; ++i) k.Effect(355, t.Position, o.Light, 0, &o);
    if (c.SkillBuffFlag && !t.Buffs.HasBuff(56)) RegisterTargetBuff(target, 56);
    k.Sound(120);
  } else if (s == 11) {
    if (o.Type == 795) {
      // Caster model 795 sends three effects, 10 degrees to either side and one straight ahead;
      // others send the straight one.
      for (float turn : {10.0f, -10.0f}) {
        const float angle[3] = {heading[0], heading[1], heading[2] + turn};
        k.Effect(359, o.Position, o.Light, 0, &o, angle);
      }
    }
    k.Effect(359, o.Position, o.Light, 0, &o, heading);
    k.Sound(118);
  } else if (Lists({16, 403, 404, 406}, s)) {
    // Caster model 832 takes the buff itself, with no joints or sound. Otherwise a target holding
    // buff 18 is left untouched.
    if (o.Type == 832) {
      o.Buffs.RegisterBuff(4);
    } else if (!t.Buffs.HasBuff(18)) {
      RegisterTargetBuff(target, 4);
      k.Sound(132);
      // The old joints go first, so a repeated cast replaces the five binds instead of doubling
      // them.
      k.Spawn().RemoveJoints(440, &t, 0);
      FiveBinds(k, t, 0, -1);
    }
  } else if (s == 17) {
    static constexpr std::initializer_list<int> kSilent = {37,  46,  61,  66,  69,  70,  73,  75,  77,  87,  89,
                                                           93,  95,  99,  112, 116, 118, 122, 124, 128, 130, 141,
                                                           143, 163, 165, 167, 169, 171, 173, 293, 303, 427};
    // These monster indices of the caster draw nothing for skill 17, so the test must stand before
    // the model cases.
    if (Lists(kSilent, c.MonsterIndex)) return;
    if (o.Type == 789) {
      k.Effect(380, o.Position, o.Light, 0, &t, heading);
    } else if (o.Type == 911) {
      k.Effect(376, o.Position, o.Light, 0, &t, heading);
    } else if (o.Type == 915) {
      k.Effect(603, o.Position, kWhiteLight, 0, &t, o.Angle);
    } else {
      k.Effect(32054, o.Position, o.Light, 0, &t, heading);
      k.Sound(118);
    }
  } else if (Lists({24, 414, 418}, s)) {
    k.Spawn().CreateAttackArrows(c, o, nullptr, 0, 1, 0);
    k.Spawn().CreateAttackArrows(c, o, nullptr, 0, 0, s);
  } else if (Lists({26, 413, 425, 426, 429}, s)) {
    k.Effect(32141, t.Position, t.Light, 1, &t, t.Angle);
  } else if (Lists({27, 417, 423}, s)) {
    if (!c.SkillBuffFlag || o.Buffs.HasBuff(18)) return;
    k.Effect(32141, t.Position, t.Light, 2, &t, t.Angle);
    // A fresh buff brings its binds at once. A target that already has it gets new ones just when
    // no joint of sub type 4 or 9 is left, so recasting restores them without stacking.
    if (!t.Buffs.HasBuff(2)) {
      RegisterTargetBuff(target, 2);
      FiveBinds(k, t, 4, c.TargetIndex);
    } else if (!k.Spawn().HasJoint(440, &t, 4) && !k.Spawn().HasJoint(440, &t, 9)) {
      FiveBinds(k, t, 4, c.TargetIndex);
    }
  } else if (Lists({28, 420, 422}, s)) {
    if (o.Buffs.HasBuff(18)) return;
    k.Effect(32141, t.Position, t.Light, 3, &t, t.Angle);
    if (c.SkillBuffFlag) RegisterTargetBuff(target, 1);
  } else if (s == 45) {
    for (int sub = 0; sub < 3; ++sub) k.Effect(482, o.Position, o.Light, sub, &t);
    k.Sound(684);
  } else if (s == 46) {
    k.Spawn().CreateAttackArrows(c, o, &t, 0, 0, s);
    k.Sound(685);
  } else if (Lists({51, 424, 427, 434, 52, 416}, s)) {
    k.Spawn().CreateAttackArrows(c, o, nullptr, 0, 0, s);
  } else if (Lists({60, 509}, s)) {
    for (int i = 0; i < 2; ++i) k.Effect(445, o.Position, o.Light, 1, &o);
    k.Effect(446, o.Position, o.Light, 0, &o);
    k.Sound(456);
  } else if (Lists({61, 508, 514}, s)) {
    assets::BMD* model = k.Model();
    float p[3];
    if (model == nullptr || !BonePoint(*model, o, 0, 80.0f, 0.0f, 20.0f, p)) return;
    const float h = t.BoundingBoxMax[2];
    const float turns[3] = {90.0f, 0.0f, -90.0f};
    // The light's third value carries a height, not a colour: a box top of 200 gives 200 for the
    // first effect and 100 for the other two.
    const float heights[3] = {h, h / 2.0f, h / 2.0f};
    for (int i = 0; i < 3; ++i) {
      const float angle[3] = {0.0f, 0.0f, o.Angle[2] + turns[i]};
      const float light[3] = {0.0f, 0.0f, heights[i]};
      k.Effect(447, p, light, 0, &t, angle);
    }
    const float orange[3] = {1.0f, 0.6f, 0.3f};
    for (int sub = 0; sub < 2; ++sub) k.Effect(448, p, orange, sub, nullptr);
  } else if (s == 73) {
    float at[3];
    k.Raised(130.0f, at);
    k.Joint(32215, at, at, heading, 4, nullptr, 40.0f);
    k.Sound(686);
  } else if (s == 74) {
    k.Effect(447, o.Position, o.Light, 2, &t);
    k.Sound(688);
  } else if (Lists({214, 458, 462}, s)) {
    if (CHARACTER* linked = GetCharacter(c.TargetIndex)) {
      // Set before the spawn, which gets the caster as owner. The pointer leads into the target's
      // object and stays there after this call.
      o.Owner = &linked->Object;
      k.Effect(338, o.Position, o.Light, 0, &o);
      k.Sound(811);
    }
  } else if (Lists({215, 455}, s)) {
    k.Sound(810);
  } else if (s == 216) {
    k.Effect(334, o.Position, kWhiteLight, 0, &t);
    k.Sound(806);
  } else if (Lists({217, 219, 454, 220}, s)) {
    const bool violet = s == 219 || s == 454;
    const float light217[3] = {0.8f, 0.5f, 0.2f};
    const float casterViolet[3] = {0.7f, 0.3f, 0.8f};
    const float targetViolet[3] = {0.8f, 0.3f, 0.9f};
    // Skill 217 uses one colour for both sides, 219 and 454 a slightly different violet for caster
    // and target, and 220 white. The sub type on the target follows the same split: 2, 0 and 1.
    const float* first = s == 217 ? light217 : violet ? casterViolet : kWhiteLight;
    const float* second = s == 217 ? light217 : violet ? targetViolet : kWhiteLight;
    const int sub = s == 217 ? 2 : violet ? 0 : 1;
    k.Effect(32141, o.Position, first, s == 220 ? 12 : 11, &o);
    k.Effect(336, t.Position, second, sub, &t, t.Angle);
    k.Effect(337, t.Position, second, sub, &t, t.Angle);
  } else if (Lists({390, 394}, s)) {
    for (int i = 0; i < 4; ++i) {
      // Scatters four effects over a square of about 1024 units around the target, at the target's
      // height.
      const float at[3] = {t.Position[0] + static_cast<float>(RandomBetween(-512, 511)),
                           t.Position[1] + static_cast<float>(RandomBetween(-512, 511)), t.Position[2]};
      k.Effect(347, at, t.Light, 0, &o, t.Angle);
    }
    k.Sound(66);
  }
}

}  // namespace

void UpdateSkillAttackEffects(CHARACTER& character, OBJECT& object) {
  // Must be set before the dispatch, because the wind-up of skill 43 jumps to this value. It is
  // shared by all characters, so it holds for this one until the next call.
  AttackTime = character.Skill == 57 ? 15 : ClassAttackTimeOf(character);
  DispatchWindUp(Caster{character, object});
}

void RunAttackMomentSkillEffects(CHARACTER& character, OBJECT& object, float workingLight[3]) {
  SkillEffectsAtMoment(Caster{character, object}, workingLight);
}

// Sends the arrows, then blood, sparks and the skill's own target effects. The result tells a cast
// without a target (index -1) from one whose target can't be found, because RunAttackMoment treats
// the two differently.
AttackHitResult RunAttackMomentHit(CHARACTER& c, OBJECT& o, bool bowPending, const float w[3]) {
  const Caster k{c, o};
  IEffectSpawner& spawn = k.Spawn();
  const int slot = k.SkillSlot();
  if (c.TargetIndex == -1) {
    // Without a target, models other than the player also shoot if their kind is 1; with a target
    // that extra case doesn't apply.
    const bool arrows = WantsArrows(c, o, bowPending) || (!IsPlayer(o) && o.Kind == 1);
    if (arrows && !IsNoProjectileSkill(c.Skill))
      spawn.CreateAttackArrows(c, o, nullptr, slot, Lists({24, 414, 418}, c.Skill) ? 1 : 0, c.Skill);
    // A further arrow call for these models, with slot and skill 0, on top of the one above.
    if (Lists({799, 812, 817, 823}, o.Type)) spawn.CreateAttackArrows(c, o, nullptr, 0, 0, 0);
    return AttackHitResult::kNoTarget;
  }
  // The packet's target index reaches the pool only through the checked look-up.
  CHARACTER* target = GetCharacter(c.TargetIndex);
  if (target == nullptr) return AttackHitResult::kTargetMissing;
  OBJECT& t = target->Object;
  if (WantsArrows(c, o, bowPending) && !IsNoProjectileSkill(c.Skill))
    spawn.CreateAttackArrows(c, o, &t, slot, 0, c.Skill);
  if (Lists({799, 812, 817}, o.Type)) spawn.CreateAttackArrows(c, o, &t, 0, 0, 0);
  if (target->ShowsHitBlood != 0) {
    // Target type 784 sheds no particles, but the siege call below is still made for it.
    if (t.Type != 784) {
      for (int i = 0; i < 10; ++i) {
        const float at[3] = {t.Position[0] + static_cast<float>(RandomBetween(-32, 31)),
                             t.Position[1] + static_cast<float>(RandomBetween(-32, 31)),
                             t.Position[2] + 90.0f + static_cast<float>(RandomBelow(64))};
        spawn.SpawnParticle(32084, at, o.Angle, w, 0, 1.0f);
      }
    }
    if (t.Type == 837) {
      for (int i = 0; i < 5; ++i) {
        // Each of the five has an even chance, so between none and five effects appear.
        if (RandomBelow(2) != 0) continue;
        const float at[3] = {t.Position[0], t.Position[1], t.Position[2] + 50.0f + static_cast<float>(RandomBelow(30))};
        k.Effect(436, at, o.Light, 0, nullptr);
      }
      k.Sound(136);
    }
    // Stands inside the blood test, so a target that shows no blood isn't reported.
    CharacterEffectServices().OnSiegeTargetHit(t);
  }
  if (EffectInRange(o.CurrentAction, 60, 64)) spawn.SpawnHitSparks(target, t.Position, o.Angle);
  // Takes pitch and roll from the caster but the yaw from the line to the target; the caster
  // itself isn't turned.
  const float heading[3] = {o.Angle[0], o.Angle[1], CalcHeadingAngle(o.Position, t.Position)};
  TargetEffects(k, *target, heading, w);
  if (c.AttackVariant == 2)
    for (int sub = 0; sub < 2; ++sub) k.Joint(32223, t.Position, t.Position, o.Angle, sub, &o, 20.0f);
  return AttackHitResult::kTargetHit;
}

void PlayAttackMomentHitSound(const CHARACTER& c) {
  static constexpr std::initializer_list<int> kQuiet = {
      16,  26,  27,  28,  30,  31,  32,  33,  34,  35,  36,  37,  40,  43,  47,  48,  63,  64,  67,  68,
      69,  70,  72,  75,  356, 360, 363, 392, 403, 404, 406, 417, 420, 422, 423, 425, 426, 429, 430, 432,
      433, 511, 515, 517, 522};
  // The listed skills, and attackers with a monster index from 68 to 75, leave without a hit
  // sound.
  if (Lists(kQuiet, c.Skill) || EffectInRange(c.MonsterIndex, 68, 75)) return;
  bool maces = false;
  if (CharacterAttr != nullptr) {
    const int right = CharacterAttr->equipment[0].Type;
    const int left = CharacterAttr->equipment[1].Type;
    // Both hands must hold a type from 2048 to 2559; one alone keeps the plain set.
    maces = EffectInRange(right, 2048, 2559) && EffectInRange(left, 2048, 2559);
  }
  // Picks one of four sounds in a row: a draw of 2 gives 72 from the plain set or 77 from the
  // other.
  const int id = (maces ? 75 : 70) + RandomBelow(4);
  audio::PlaySoundEffect(id, &c.Object);
}

// The skill effects must run first: skill 64, for example, leaves (1.0, 0.6, 0.3) in workingLight,
// and the blood particles of the hit then use that colour. Returns false just when the target
// index finds no character; a cast without a target returns true but plays no hit sound.
bool RunAttackMoment(CHARACTER& character, OBJECT& object, bool bowAttackPending, float workingLight[3]) {
  RunAttackMomentSkillEffects(character, object, workingLight);
  const AttackHitResult hit = RunAttackMomentHit(character, object, bowAttackPending, workingLight);
  if (hit == AttackHitResult::kTargetMissing) return false;
  if (hit == AttackHitResult::kTargetHit) PlayAttackMomentHitSound(character);
  return true;
}

}  // namespace qx::world
