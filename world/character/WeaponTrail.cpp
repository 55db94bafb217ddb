/*
 * Turns a swinging weapon into points of the blur pool. UpdateWeaponTrail first picks a choice
 * from action, weapon and model, then turns its blade mode into two points on the weapon's link
 * bone and its kind and level into a light. Some weapons and models then add one pair from the
 * owner's current bones; the others are posed again ten times into a shared scratch buffer. The
 * module hooks run last, even when the choice was to draw no trail.
 */
#include "world/character/WeaponTrail.h"

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "world/BlurPool.h"
#include "world/EffectSpawner.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/MonsterHookChains.h"
#include "world/items/MonkSystem.h"
#include "world/maps/WorldModuleChains.h"

namespace qx::world {

namespace {

// A marker in the level field rather than a real level: WeaponTrailLight tests it before the level
// steps, where 99 would otherwise come out orange.
constexpr int kLevelLight = 99;

// The first matching branch wins, so the order matters: action 64 has its own test ahead of the
// later range that also names it. With no match mode stays 0 and no trail is drawn.
WeaponTrailChoice ChoosePlayerTrail(const CHARACTER& c, const OBJECT& o) {
  WeaponTrailChoice t;
  const int a = o.CurrentAction;
  const int w = c.Weapon[0].Type;
  t.level = c.Weapon[0].Level;
  // Both blade points move to the left weapon's bone, but type and level are still read from the
  // right hand.
  if (a == 41 || a == 42) t.hand1 = t.hand2 = 1;
  if (a == 136 || a == 137 || a == 80) {
    t.mode = 1, t.kind = 2;
  } else if (EffectInRange(a, 61, 63)) {
    t.mode = 1, t.kind = (w == 1318 || w == 1325 || w == 1335) ? 1 : 2;
  } else if (EffectInRange(a, 164, 167)) {
    // UpdateWeaponTrail returns below frame 3, so for its callers this window really runs from 3
    // to 8.
    t.mode = 1, t.kind = 1;
  } else if (a == 176 && o.AnimationFrame >= 2.0f && o.AnimationFrame <= 8.0f) {
    t.mode = 1, t.kind = 2;
  } else if (a == 64) {
    t.mode = 1, t.kind = w == 2333 ? 1 : 2;
  } else if ((EffectInRange(a, 39, 45) || a == 145) && EffectInRange(w, 1304, 1815)) {
    t.mode = 1;
    // Weapon 1321 is tested before the action. Otherwise action 45 gives 2 for weapon 1329 and 1
    // for the rest, while action 40 gives 0, the kind coloured by weapon level.
    if (w == 1321)
      t.kind = 6;
    else if (a == 45 || a == 145)
      t.kind = w == 1329 ? 2 : 1;
    else
      t.kind = 0;
  } else if (EffectInRange(a, 60, 64) && (w == 1819 || EffectInRange(w, 1821, 2839))) {
    t.mode = 1, t.kind = 2;
  } else if (EffectInRange(a, 46, 49) && EffectInRange(w, 2840, 3351)) {
    // Mode 3 marks just the last 20 units of the blade (-100 to -120), mode 1 the 100 units from
    // -20 to -120.
    t.mode = w == 2850 ? 1 : 3;
    t.kind = (a == 49 && w != 2850) ? 1 : 0;
  }
  return t;
}

// Monster index and model are tested before the weapon range, so a model with its own branch never
// falls through to it: model 843 in action 4 draws no trail whatever it holds.
WeaponTrailChoice ChooseOtherTrail(const CHARACTER& c, const OBJECT& o) {
  WeaponTrailChoice t;
  const int a = o.CurrentAction;
  const bool attack = a == 3 || a == 4;
  const int w = c.Weapon[0].Type;
  t.level = c.Weapon[0].Level;
  const int mi = c.MonsterIndex;
  if ((mi == 71 || mi == 74 || mi == 301) && attack) {
    t.mode = 1, t.kind = 6;
  } else if (o.Type == 843) {
    // The near point sits on the right weapon's bone and the far point on the left one's, so the
    // strip spans the two hands.
    if (a == 3) t.mode = 5, t.kind = 2, t.hand2 = 1;
  } else if (o.Type == 844) {
    if (attack) t.mode = 4, t.kind = 0, t.level = kLevelLight;
  } else if (o.Type == 846) {
    if (attack) {
      t.mode = 1;
      if (o.SubType == 9) {
        t.kind = 2;
      } else {
        t.kind = 0, t.level = kLevelLight;
        // Its blade is part of its body: no weapon in hand is needed.
        t.anyWeapon = true;
      }
    }
  } else if (EffectInRange(w, 1304, 1815) && attack) {
    t.mode = 1, t.kind = 0;
  }
  return t;
}

// The blade's two points along the weapon's link bone, by blade mode.
void BladePoints(int mode, float p1[3], float p2[3]) {
  // Indexed by mode without a check: a new mode needs an entry in both tables. Entry 0 is a
  // filler, as mode 0 is skipped before this call.
  static constexpr float kNear[6] = {0, -20, -80, -100, 0, 0};
  static constexpr float kFar[6] = {0, -120, -120, -120, -200, -20};
  SetVector(p1, 0.0f, kNear[mode], 0.0f);
  SetVector(p2, 0.0f, kFar[mode], 0.0f);
}

// True means one pair a frame from the bones the owner already has; false means the ten re-posed
// samples.
bool UsesDirectPairs(const CHARACTER& c, const OBJECT& o) {
  if (o.Type == MODEL_PLAYER) {
    const int w = c.Weapon[0].Type;
    return w == 1307 || w == 1310 || w == 1313 || w == 1315 || w == 2844;
  }
  return o.Type != 843 && o.Type != 844 && o.Type != 846;
}

// Ten poses between the previous and the current frame rebuild a full
// pose each; one scratch buffer serves every character.
client::Matrix34 g_trailScratchBones[assets::kMaxModelBones];

// Reads the pose that the last Animation call left in the scratch buffer, so it must follow that
// call. On false, out is left untouched.
bool ScratchBonePoint(const assets::BMD& model, int bone, const float local[3], float out[3]) {
  if (bone < 0 || bone >= model.NumBones || bone >= assets::kMaxModelBones) return false;
  assets::TransformPosition(model, g_trailScratchBones[bone], local, out, true);
  return true;
}

void FeedSampledTrail(CHARACTER& c, OBJECT& o, assets::BMD& model, const WeaponTrailChoice& t,
                      const float near[3], const float far[3], const float light[3]) {
  // A paired Monk weapon draws the Monk system's own trail.
  if (o.Type == MODEL_PLAYER && CharacterEffectServices().IsPairedItem(c.Weapon[0].Type)) {
    GetMonkSystem().DrawWeaponTrail(c, o, model);
    return;
  }
  const assets::ModelAction* action = model.GetAction(o.CurrentAction);
  const float speed = action != nullptr ? action->PlaySpeed : 0.0f;
  const bool holds = t.anyWeapon || c.Weapon[0].Type != -1 || c.Weapon[1].Type != -1;
  // Starts one play speed back and advances by tenths: at frame 5.0 and speed 0.5 the samples are
  // 4.5, 4.55 and so on to 4.95. Without an action the speed is 0 and all ten samples share one
  // frame.
  float frame = o.AnimationFrame - speed;
  for (int i = 0; i < 10; ++i) {
    assets::Animation(model, g_trailScratchBones, frame, o.PriorAnimationFrame, o.PriorAction, o.Angle, o.HeadTurn,
                      false, false);
    float p1[3], p2[3];
    if (ScratchBonePoint(model, c.Weapon[t.hand1].LinkBone, near, p1) &&
        ScratchBonePoint(model, c.Weapon[t.hand2].LinkBone, far, p2)) {
      if (holds) GetBlurPool().AddBlurPoint(&c, p1, p2, light, t.kind, true, 0);
      // Samples 0, 2, 4, 6 and 8 leave a particle at the far point, whether or not a weapon is
      // held.
      if (o.Type == 843 && i % 2 == 0) GetEffectSpawner().SpawnParticle(32074, p2, o.Angle, light, 12, 1.0f);
    }
    frame += speed * 0.1f;
  }
}

void RunTrailHooks(CHARACTER& c, OBJECT& o, assets::BMD& model) {
  // Each module acts only on its own models, so every hook is asked.
  for (const MonsterHook& hook : GetMonsterHookChains().trail)
    if (hook) hook(c, o, model);
  ChainUpdateMonsterMove(c, o, model);
}

}  // namespace

WeaponTrailChoice ChooseWeaponTrail(const CHARACTER& character, const OBJECT& object) {
  return object.Type == MODEL_PLAYER ? ChoosePlayerTrail(character, object) : ChooseOtherTrail(character, object);
}

// The tests go from strongest to weakest: weapon type, level marker, kind, then level. A kind 0
// trail at level 5 is blue, and from level 7 it is orange.
void WeaponTrailLight(int weaponType, int level, int kind, float out[3]) {
  if (weaponType == 1317 || weaponType == 2334 || weaponType == 2849) return SetVector(out, 1.0f, 0.2f, 0.2f);
  if (level == kLevelLight) return SetVector(out, 0.3f, 0.2f, 1.0f);
  if (kind != 0) return SetVector(out, 1.0f, 1.0f, 1.0f);
  if (level <= 2) return SetVector(out, 0.8f, 0.8f, 0.8f);
  if (level <= 4) return SetVector(out, 1.0f, 0.2f, 0.2f);
  if (level <= 6) return SetVector(out, 0.2f, 0.4f, 1.0f);
  SetVector(out, 1.0f, 0.6f, 0.2f);
}

void UpdateWeaponTrail(CHARACTER& character, OBJECT& object, assets::BMD& model) {
  // The start of an action records where the owner stood and leaves, skipping the hooks as well;
  // action 145 is exempt and draws from its first frame.
  if (object.AnimationFrame < 3.0f && object.CurrentAction != 145) {
    CopyVector(object.Position, object.TrailOrigin);
    return;
  }
  const WeaponTrailChoice t = ChooseWeaponTrail(character, object);
  if (t.mode != 0) {
    float near[3], far[3], light[3];
    BladePoints(t.mode, near, far);
    WeaponTrailLight(character.Weapon[0].Type, t.level, t.kind, light);
    if (UsesDirectPairs(character, object)) {
      float p1[3], p2[3];
      if (BonePoint(model, object, character.Weapon[t.hand1].LinkBone, near[0], near[1], near[2], p1) &&
          BonePoint(model, object, character.Weapon[t.hand2].LinkBone, far[0], far[1], far[2], p2))
        GetBlurPool().AddBlurPoint(&character, p1, p2, light, t.kind, false, 0);
    } else {
      FeedSampledTrail(character, object, model, t, near, far, light);
    }
  }
  RunTrailHooks(character, object, model);
}

}  // namespace qx::world
