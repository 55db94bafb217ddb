/*
 * Draws glows, sprites and trails that cling to a character's body, and flies one glowing arrow.
 * Each effect type has a set-up that picks life and starting values, most have a step that runs
 * per frame, and SubType selects the variant inside both. Effects also start one another: the
 * swell and its lasting aura spawn hand glows, which look up their bone on the owner again each
 * frame, while the flame strike poses a sword along the owner's swing to lay blur trails. State
 * lives in the effect's own fields, some of them reused, such as CreateTime for the aura's clock
 * and Flag for the finished swing.
 */
#include "world/effects/PowerAuraEffects.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/Matrix34.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelIdsEffects.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/effects/BlurTrails.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectFamilySteps.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/MissileHits.h"

namespace qx::world::effects {

namespace power_aura {

using namespace family;

constexpr int kSwingAction = 184, kSwordBone = 33;
// Bone numbers in the owner's skeleton. The swell and the aura hand the first two to the hand
// glow, which reads them back from CharacterIndex; the third is the fixed bone that SubType 2 of
// the glow hangs on.
constexpr int kLeftHand = 28, kRightHand = 37, kHandGuardBone = 20;
constexpr uint32_t kRenewalMs = 6000;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};

// False for an effect without an owner too, so a step that passes this test may dereference
// OwnerOf right after it.
bool OnPlayer(const OBJECT& e) { return OwnerOf(e) != nullptr && OwnerOf(e)->Type == assets::MODEL_PLAYER; }


// ---- The trace and the star -----------------------------------------------

void SetUpTrace(OBJECT& e, const EffectSpawnArgs&) {
  // The joint takes the trace itself as its owner and starts with both ends on the trace's
  // position. Other subtypes get neither the life nor the joint.
  if (e.SubType != 0) return;
  SetLife(e, 50.0);
  std::copy(e.Position, e.Position + 3, e.LastPosition);
  Fx().SpawnJointLit(assets::BITMAP_JOINT_ENERGY, e.Position, e.Position, e.Angle, e.Light, 17, &e, e.Scale);
}

void SetUpStarShine(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType != 0) return;
  SetLife(e, 30.0);
  e.Alpha = 0.2f;
  e.Angle[0] = RandomOf(360);
}

// Scale, alpha and light change by the same factor, so the star grows as it brightens and shrinks
// as it dims. At 1.1 per tick, ten ticks take the alpha from 0.2 to about 0.52.
void ScaleShine(OBJECT& e, double k) {
  const float f = TickPow(k);
  e.Scale *= f;
  e.Alpha *= f;
  for (float& c : e.Light) c *= f;
}

// The life of 30 falls into three parts of ten ticks: the star grows, then holds its size with a
// second sprite on top for extra brightness, then shrinks. The tests run from the lowest life
// upwards, so each branch covers just its own ten ticks.
bool StepStarShine(OBJECT& e, int, EffectFrame&) {
  if (e.SubType != 0) return true;
  const double life = Life(e);
  if (life <= 10.0)
    ScaleShine(e, 0.9);
  else if (life <= 20.0)
    Fx().SpawnSprite(assets::BITMAP_SHINY, e.Position, e.Scale, e.Light, &e, e.Angle[0], 0);
  else if (life <= 30.0)
    ScaleShine(e, 1.1);
  Fx().SpawnSprite(assets::BITMAP_SHINY, e.Position, e.Scale, e.Light, &e, e.Angle[0], 0);
  return true;
}

// ---- The swell of magic power ---------------------------------------------

void SetUpSwell(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0) SetLife(e, 45.0);
}

// Runs only on a player. The swell moves to the owner's position first, because what it spawns
// below starts from its own position.
bool StepSwell(OBJECT& e, int, EffectFrame&) {
  if (e.SubType != 0 || !OnPlayer(e)) return true;
  OBJECT& owner = *OwnerOf(e);
  std::copy(owner.Position, owner.Position + 3, e.Position);
  static constexpr float kViolet[3] = {0.4f, 0.3f, 0.9f};
  // Three bursts ten ticks apart, the first at the start of the life of 45. SubType 14 of the
  // shock wave follows its owner, here the swell, which itself follows the player, so the rings
  // stay around a moving body.
  if (e.LifeTime.Passes(45) || e.LifeTime.Passes(35) || e.LifeTime.Passes(25)) {
    for (int i = 0; i < 2; ++i) SpawnChildEffect(assets::BITMAP_SHOCK_WAVE, 14, e.Position, e.Angle, kViolet, &e, 5.0f, -1);
    SpawnChildEffect(assets::BITMAP_TWLIGHT, 3, e.Position, e.Angle, kViolet, &e, 6.0f, -1);
  }
  // In the last twenty ticks each bone of the player's model glows. The factor falls with the
  // life: at 20 it is 1.0 and the glow is 0.7, 0.3, 0.9; at 10 it is 0.5 and the glow is half as
  // bright.
  if (Life(e) <= 20.0) {
    const float c = 0.05f * static_cast<float>(Life(e));
    const float glow[3] = {c * 0.7f, c * 0.3f, c * 0.9f};
    if (const assets::BMD* model = FindLoadedModel(owner.Type))
      for (int b = 0; b < model->NumBones; ++b) {
        float p[3];
        if (ObjectBonePoint(owner, b, p)) Fx().SpawnSprite(assets::BITMAP_LIGHT, p, 1.5f, glow, &e, 0.0f, 0);
      }
  }
  if (e.LifeTime.Passes(45)) {
    static constexpr float kHandBlue[3] = {0.2f, 0.2f, 0.9f};
    for (int bone : {kLeftHand, kRightHand}) {
      float p[3];
      // If the bone gives no point, the glow starts at the player's own position.
      if (!ObjectBonePoint(owner, bone, p)) std::copy(owner.Position, owner.Position + 3, p);
      // The owner passed on is the player and not the swell, since the hand glow does nothing
      // unless its owner is a player model. The bone number goes along so that the glow can follow
      // that hand.
      SpawnChildEffect(assets::MODEL_ARROWSRE06, 1, p, e.Angle, kHandBlue, &owner, 0.0f, static_cast<int16_t>(bone));
    }
  }
  // Limited to ticking frames, so a higher frame rate does not add more ghost lines: two per tick
  // while the life is 30 or more.
  if (Life(e) >= 30.0 && Ticking()) {
    static constexpr float kGhost[3] = {0.3f, 0.2f, 0.9f};
    for (int i = 0; i < 2; ++i)
      Fx().SpawnJointLit(assets::BITMAP_2LINE_GHOST, e.Position, e.Position, e.Angle, kGhost, 1, &e, 20.0f + RandomOf(10));
  }
  return true;
}

void SetUpHandGlow(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0 || e.SubType == 2) SetLife(e, 30.0);
  if (e.SubType == 1) SetLife(e, 40.0);
}

// Two sprites lie on the same spot, the second at 0.8 of the size, which makes the centre brighter
// than the rim. In the last ten ticks the alpha fades by 0.95 per tick.
void HandSprites(OBJECT& e, OBJECT& owner) {
  Fx().SpawnSprite(assets::BITMAP_LIGHT, e.Position, e.Scale, e.Light, &owner, 0.0f, 0);
  Fx().SpawnSprite(assets::BITMAP_LIGHT, e.Position, 0.8f * e.Scale, e.Light, &owner, 0.0f, 0);
  if (Life(e) <= 10.0) e.Alpha *= TickPow(0.95);
}

// CharacterIndex has two meanings here: a bone number for SubType 0 and 1, but a choice of side
// for SubType 2. Only SubType 1 and 2 draw sprites.
bool StepHandGlow(OBJECT& e, int, EffectFrame&) {
  if (!OnPlayer(e)) return true;
  OBJECT& owner = *OwnerOf(e);
  switch (e.SubType) {
    case 0:
      ObjectBonePoint(owner, e.CharacterIndex, e.Position);
      // The scale loses 1.0 per tick, and 0.5 of it is given back from life 15 down, so the
      // shrinking goes on at half the pace.
      e.Scale -= TickScaled(1.0);
      if (Life(e) <= 15.0) e.Scale += TickScaled(0.5);
      return true;
    case 1:
      ObjectBonePoint(owner, e.CharacterIndex, e.Position);
      // Grows by 1.05 per tick until the life drops below 15, then shrinks by 0.95.
      e.Scale *= TickPow(Life(e) >= 15.0 ? 1.05 : 0.95);
      HandSprites(e, owner);
      return true;
    case 2: {
      const assets::BMD* model = FindLoadedModel(owner.Type);
      const client::Matrix34* bone = owner.GetBoneTransform(kHandGuardBone);
      // The bone number is checked against the model before the transform is used; without a
      // usable bone the glow ends itself.
      if (model == nullptr || model->NumBones <= kHandGuardBone || bone == nullptr) {
        e.Live = 0;
        return true;
      }
      // The size shrinks by 0.9 per tick, jumps back to 2.0 at the moment the life passes 15, then
      // falls quickly by 0.65 per tick: 2.0, 1.3, 0.85. This gives a second, shorter flash.
      if (e.LifeTime.Passes(15))
        e.Scale = 2.0f;
      else
        e.Scale *= TickPow(Life(e) > 15.0 ? 0.9 : 0.65);
      // A point beside the bone, 10 units to one side or the other. The transform yields it
      // relative to the owner, so the owner's position is added below.
      const float local[3] = {13.0f, 14.0f, e.CharacterIndex != 0 ? 10.0f : -10.0f};
      float p[3];
      assets::TransformPosition(*model, *bone, local, p, false);
      for (int i = 0; i < 3; ++i) e.Position[i] = owner.Position[i] + p[i];
      HandSprites(e, owner);
      return true;
    }
    default:
      return true;
  }
}

// The aura's last renewal, in the client's 32-bit milliseconds.
uint32_t& RenewedAt(OBJECT& e) { return e.CreateTime; }

void SetUpSwellBuff(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType != 0) return;
  SetLife(e, 999.0);
  // The clock starts at creation, so the first renewal here comes six seconds later.
  RenewedAt(e) = client::GetClientTickCount();
}

bool StepSwellBuff(OBJECT& e, int, EffectFrame&) {
  if (e.SubType != 0) return true;
  OBJECT* owner = OwnerOf(e);
  if (owner != nullptr) std::copy(owner->Position, owner->Position + 3, e.Position);
  const uint32_t now = client::GetClientTickCount();
  // Every six seconds of the clock (wrap-safe), on a tick so the paced glows come.
  if (now - RenewedAt(e) >= kRenewalMs && Ticking()) {
    static constexpr float kHandBlue[3] = {0.2f, 0.2f, 0.9f};
    for (int16_t bone : {kLeftHand, kRightHand})
      SpawnChildEffect(assets::MODEL_ARROWSRE06, 1, e.Position, e.Angle, kHandBlue, owner, 0.0f, bone);
    RenewedAt(e) = now;
  }
  // The life is filled up again on each step, so the aura does not run out by its own countdown.
  SetLife(e, 999.0);
  return true;
}

// ---- The flame strike -----------------------------------------------------

// The swing is replayed once: SwingDone sits in Flag.
uint8_t& SwingDone(OBJECT& e) { return e.Flag; }

// Returns 0 for a null model or an action outside its list. In ReplaySwing a speed of 0 puts the
// ten samples on one and the same frame.
float ActionSpeed(const assets::BMD* model, int action) {
  if (model == nullptr || action < 0 || static_cast<size_t>(action) >= model->Actions.size()) return 0.0f;
  return model->Actions[static_cast<size_t>(action)].PlaySpeed;
}

// The alpha starts at 0 because the step fades it in. SwingDone is cleared so that this strike
// lays its trails afresh.
void SetUpFlameStrike(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType != 0) return;
  SetLife(e, 35.0);
  e.Alpha = 0.0f;
  const OBJECT* owner = OwnerOf(e);
  e.PlaySpeed = ActionSpeed(owner != nullptr ? FindLoadedModel(owner->Type) : nullptr, kSwingAction);
  SwingDone(e) = 0;
  // A base for the identities of its three trails.
  e.Phase = static_cast<int32_t>((static_cast<uint32_t>(client::Rand()) << 16) ^ static_cast<uint32_t>(client::Rand()));
}

// Ten samples of the owner's swing this frame, the sword model hung on the
// owner's hand bone; the blade's bones lay the trails while the swing is in
// its striking frames.
void ReplaySwing(OBJECT& e, OBJECT& owner) {
  assets::BMD* ownerModel = FindLoadedModel(owner.Type);
  assets::BMD* sword = FindLoadedModel(assets::MODEL_EFFECT_FLAME_STRIKE);
  // The poses are written into fixed arrays of kMaxModelBones entries, hence the upper limits. The
  // lower ones cover the bones read below: the hand bone of the owner and bones up to 9 of the
  // sword.
  if (ownerModel == nullptr || sword == nullptr || ownerModel->NumBones <= kSwordBone ||
      ownerModel->NumBones > assets::kMaxModelBones || sword->NumBones <= 9 || sword->NumBones > assets::kMaxModelBones)
    return;
  // Both buffers are static and shared by all flame strikes. Each sample overwrites them, so their
  // contents count only until the next pose.
  static client::Matrix34 ownerBones[assets::kMaxModelBones];
  static float blade[assets::kMaxModelBones][3];
  const float s1 = ActionSpeed(ownerModel, owner.CurrentAction);
  // Sampling starts one speed step behind the owner's frame and advances by tenths. With frame 8.0
  // and speed 0.5 the samples are 7.5, 7.55 and so on up to 7.95, which keeps the trail smooth
  // even when the swing covers much ground in one frame.
  float f1 = owner.AnimationFrame - s1;
  assets::ObjectPose parent;
  parent.BoneTransform = ownerBones;
  std::copy(owner.Position, owner.Position + 3, parent.Position);
  parent.Scale = owner.Scale;
  for (int i = 0; i < 10; ++i) {
    assets::Animation(*ownerModel, ownerBones, f1, std::trunc(f1 - 1.0f), owner.PriorAction, owner.Angle,
                      owner.HeadTurn, false, false);
    assets::ComputeAttachedBonePositions(*sword, parent, kSwordBone, nullptr, blade);
    if (f1 >= 5.0f && f1 <= 13.0f) {
      // The pair of bones 9 and 6 is laid twice under two identities, giving two trails on one
      // edge; bones 8 and 5 make the third trail.
      AddObjectBlurPoint(&e, blade[9], blade[6], kWhite, 2, 0, e.Phase + 1, -1);
      AddObjectBlurPoint(&e, blade[9], blade[6], kWhite, 2, 0, e.Phase + 2, -1);
      AddObjectBlurPoint(&e, blade[8], blade[5], kWhite, 5, 0, e.Phase + 3, -1);
    }
    f1 += s1 / 10.0f;
  }
}

bool StepFlameStrike(OBJECT& e, int, EffectFrame&) {
  if (e.SubType != 0) return true;
  OBJECT* owner = OwnerOf(e);
  // Freed once the fade-out is nearly done, or at once when the owner is gone. This is the one
  // path that returns false, and the effect must not be touched after FreeEffect.
  if ((Life(e) < 20.0 && e.Alpha < 0.1f) || owner == nullptr) {
    FreeEffect(e);
    return false;
  }
  // The alpha rises by 0.1 per tick to about 1 while the life is 20 or more, then falls at the
  // same pace. From 1.0 at life 20 it drops below 0.1 some ten ticks later, before the life of 35
  // is used up.
  if (Life(e) < 20.0)
    e.Alpha -= TickScaled(0.1);
  else if (e.Alpha < 1.0f)
    e.Alpha += TickScaled(0.1);
  // Once the owner's frame has passed 13, the mark stays set for the rest of the effect's life, so
  // a second swing lays no trails. The frame is tested before the action, whatever action the
  // owner is in.
  if (owner->AnimationFrame > 13.0f || SwingDone(e) == 1) {
    SwingDone(e) = 1;
    return true;
  }
  if (owner->CurrentAction != kSwingAction) return true;
  e.AnimationFrame = owner->AnimationFrame;
  ReplaySwing(e, *owner);
  return true;
}

// ---- The gamble arrow -----------------------------------------------------

void SetUpGambleArrow(OBJECT& e, const EffectSpawnArgs&) {
  e.PlaySpeed = 1.0f;
  static constexpr float kMuzzle[3] = {-10.0f, -60.0f, 135.0f};
  float d[3];
  // The offset is turned by the arrow's angles before it is added, so the starting point lies at
  // the same place on the weapon in whichever direction the shooter faces.
  TurnByAngles(e.Angle, kMuzzle, d);
  for (int i = 0; i < 3; ++i) e.Position[i] += d[i];
  e.Scale = 0.8f;
  e.Direction[1] = -70.0f;
  SetLife(e, 30.0);
  // Comes after the shift above, so the piercing effect starts at the moved position.
  if (e.SubType == 2) {
    SpawnEffect(assets::MODEL_PIERCING, e.Position, e.Angle, e.Light, 0, &e);
    e.HitDelay = 0;
    e.Flag = 1;
  }
  e.SkillSerial = ReadHeroShotCounter();
}

bool StepGambleArrow(OBJECT& e, int, EffectFrame& frame) {
  static constexpr float kGreen[3] = {0.2f, 0.8f, 0.5f};
  e.Angle[1] += TickScaled(60.0);
  for (int i = 0; i < 2; ++i) {
    const float dx = RandomOf(32) - 16.0f;
    const float dy = RandomOf(64) - 32.0f;
    const float dz = RandomOf(32) - 16.0f;
    const float p[3] = {e.Position[0] + dx, e.Position[1] + dy, e.Position[2] + dz};
    Fx().SpawnParticlePaced(assets::BITMAP_SPARK + 1, p, e.Angle, kGreen, 30, 1.0f);
  }
  // Stores the current position before the hit test runs.
  std::copy(e.Position, e.Position + 3, e.LastPosition);
  Fx().SpawnParticlePaced(assets::BITMAP_SMOKE, e.Position, e.Angle, kGreen, 24, 1.0f);
  const float f = frame.flicker;
  // The same green as the sparks, scaled by the frame's flicker so that the light on the ground
  // wavers.
  AddEffectLight(e, 0.2f * f, 0.8f * f, 0.5f * f, 2);
  UpdateMissileHit(e);
  return true;
}

}  // namespace power_aura

// Binds the functions above to their effect types. The trace has no step here, as its visible part
// is the joint made in its set-up. The swell and the aura spawn MODEL_ARROWSRE06, so their hand
// glows depend on that pair being registered too.
void RegisterPowerAuraEffects() {
  using namespace power_aura;
  SetEffectSetup(assets::MODEL_EFFECT_TRACE, SetUpTrace);
  SetEffectSetup(assets::MODEL_STAR_SHINE, SetUpStarShine);
  SetEffectStep(assets::MODEL_STAR_SHINE, StepStarShine);
  SetEffectSetup(assets::MODEL_SWELL_OF_MAGICPOWER, SetUpSwell);
  SetEffectStep(assets::MODEL_SWELL_OF_MAGICPOWER, StepSwell);
  SetEffectSetup(assets::MODEL_ARROWSRE06, SetUpHandGlow);
  SetEffectStep(assets::MODEL_ARROWSRE06, StepHandGlow);
  SetEffectSetup(assets::MODEL_SWELL_OF_MAGICPOWER_BUFF_EFF, SetUpSwellBuff);
  SetEffectStep(assets::MODEL_SWELL_OF_MAGICPOWER_BUFF_EFF, StepSwellBuff);
  SetEffectSetup(assets::MODEL_EFFECT_FLAME_STRIKE, SetUpFlameStrike);
  SetEffectStep(assets::MODEL_EFFECT_FLAME_STRIKE, StepFlameStrike);
  SetEffectSetup(assets::MODEL_ARROW_GAMBLE, SetUpGambleArrow);
  SetEffectStep(assets::MODEL_ARROW_GAMBLE, StepGambleArrow);
}

}  // namespace qx::world::effects
