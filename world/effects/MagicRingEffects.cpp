/*
 * Drives flat circles and rings by changing their scale, alpha, light and angle over a limited
 * life. Registration ties a set-up and a step to each texture type; the set-up picks life and
 * starting values by SubType, and the step moves the same fields while LifeTime counts down. Rates
 * are given per tick and pass through TickScaled or TickPow, so fades and turns do not depend on
 * the frame rate. Some circles also use their owner: they follow it, or fade it along with
 * themselves.
 */
#include "world/effects/MagicRingEffects.h"

#include <algorithm>

#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/CompoundSpawners.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectSharedSteps.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/TextureFamilyKit.h"

namespace qx::world::effects {

namespace magic_rings {

constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Fades out over the last 20 ticks, else climbs towards its ceiling.
void BreathingAlpha(OBJECT& e, double fall, double rise, float ceiling) {
  // Life alone chooses the branch. With 44 ticks, a rise of 0.05 and a fall of 0.03, alpha climbs
  // from 0 to about 1.0 in the first 24 ticks and sinks to about 0.4 in the last 20.
  if (e.LifeTime.current < 20.0)
    e.Alpha -= TickScaled(fall);
  else if (e.Alpha < ceiling)
    e.Alpha += TickScaled(rise);
}

void Flare(OBJECT& e, int subType) {
  GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_FLARE, e.Position, e.Angle, e.Light, subType, 0.19f);
}

bool InFlareWindow(const OBJECT& e) { return e.LifeTime.current > 5.0 && e.LifeTime.current < 10.0; }

// Subtypes not listed keep 20 ticks and a scale of 0.5. Subtypes 9 and 11 clear AuxVector because
// their step only adds to it.
void SetUpMagic(OBJECT& e, const EffectSpawnArgs& a) {
  double life = 20.0;
  e.Scale = 0.5f;
  switch (e.SubType) {
    case 0: life = 15.0; break;
    case 8: life = 30.0, e.Scale = 1.0f; break;
    case 9:
      life = 40.0, e.Scale = 2.4f;
      std::fill(e.AuxVector, e.AuxVector + 3, 0.0f);
      break;
    case 10: life = 44.0, e.Scale = 12.0f, e.Alpha = 0.0f; break;
    case 11:
      life = 24.0, e.Scale = 0.8f;
      std::fill(e.AuxVector, e.AuxVector + 3, 0.0f);
      break;
    case 12: life = 20.0, e.Scale = a.scale * 0.1f; break;
    case 13: case 14: life = 30.0, e.Scale = 1.0f; break;
    default: break;
  }
  SetEffectLife(e, life);
}

bool StepMagic(OBJECT& e, int, EffectFrame&) {
  switch (e.SubType) {
    case 0:
      // The child is subtype 1, which takes the default branch in both functions: it lives 20
      // ticks and spawns nothing, so the chain ends with it.
      SpawnPlainChild(assets::BITMAP_MAGIC, e.Position, e.Angle, e.Light, 1, nullptr, true);
      if (InFlareWindow(e)) Flare(e, 0);
      break;
    case 2: case 3: case 7:
      if (InFlareWindow(e)) Flare(e, e.SubType == 3 ? 10 : 0);
      break;
    case 4: Flare(e, 12); break;
    case 8: e.Scale += TickScaled(1.8); break;
    case 9:
      BreathingAlpha(e, 0.05, 0.05, 1.0f);
      e.AuxVector[0] += TickScaled(4.0);
      e.AuxVector[1] += TickScaled(-8.0);
      e.AuxVector[2] += TickScaled(4.0);
      break;
    case 10: BreathingAlpha(e, 0.03, 0.05, 1.0f); break;
    case 11:
      e.AuxVector[0] += TickScaled(2.0);
      e.AuxVector[1] += TickScaled(-2.0);
      e.AuxVector[2] += TickScaled(2.0);
      if (e.LifeTime.current <= 10.0) {
        e.Alpha -= TickScaled(0.05);
        // The falling alpha is itself the damping factor, so the light drops faster than alpha
        // does.
        DampChannels(e.Light, e.Alpha);
      }
      break;
    case 12:
      if (e.Alpha > 0.0f)
        e.Alpha -= TickScaled(0.05);
      else
        e.Alpha = 0.0f;
      // Alpha serves as the speed of growth, so the circle spreads quickly at first and comes to
      // rest once alpha is held at 0.
      e.Scale += TickScaled(e.Alpha);
      if (e.Scale > 5.0f) DampChannels(e.Light, 0.5);
      break;
    case 13: case 14:
      // Growing by a tenth a tick from 1.0, the circle passes 4 after about 15 ticks and 8 after
      // about 22, so its size ends it before its 30 ticks are up.
      e.Scale *= TickPow(1.1);
      DampChannels(e.Light, 0.95);
      if (e.Scale > 8.0f) e.Live = 0;
      if (e.Scale > 4.0f) DampChannels(e.Light, 0.5);
      break;
    default: break;
  }
  return true;
}

void SetUpMagicGather(OBJECT& e, const EffectSpawnArgs& a) {
  double life = 20.0;
  switch (e.SubType) {
    case 4: case 10: life = 40.0, e.Scale = (RandomOf(50) + 50.0f) / 100.0f * 4.0f; break;
    case 6:
      life = 60.0, e.Scale = (RandomOf(50) + 50.0f) / 100.0f * 4.0f;
      // DissolveOwner later places the owner's bones from this stored spawn point.
      std::copy(e.Position, e.Position + 3, e.StartPosition);
      break;
    case 7: life = 40.0, e.Angle[2] = RandomOf(360); break;
    case 9: life = 10.0, e.Scale = 0.1f; break;
    case 13: life = 40.0, e.Scale = a.scale; break;
    default: break;
  }
  SetEffectLife(e, life);
}

// The owner dissolves into light on its bones and fades with the circle.
void DissolveOwner(OBJECT& e) {
  OBJECT* owner = OwnerObject(e);
  assets::BMD* model = owner != nullptr ? FindLoadedModel(owner->Type) : nullptr;
  const client::Matrix34* bones = owner != nullptr ? owner->GetBoneBuffer() : nullptr;
  // Without an owner, a loaded model or bones the circle ends here, before the modulo below could
  // divide by zero.
  if (model == nullptr || model->NumBones <= 0 || model->Bones.empty() || bones == nullptr) {
    e.Live = 0;
    return;
  }
  e.BlendMeshLight = RandomOf(10) * 0.1f;
  const int count = std::min<int>(model->NumBones, owner->BoneBufferCount());
  // There are as many tries as ticks left, so the light thins out towards the end. A try that
  // picks an empty bone, or one beyond the bone buffer, is dropped and not repeated.
  for (int i = 0; e.LifeTime.current > i; ++i) {
    const int b = client::Rand() % model->NumBones;
    if (b >= count || static_cast<size_t>(b) >= model->Bones.size() || model->Bones[b].EmptyBone != 0) continue;
    float o[3];
    o[2] = RandomOf(20) - 10.0f;
    o[1] = RandomOf(20) - 10.0f;
    o[0] = RandomOf(100) - 50.0f;
    float p[3];
    BonePointAtOrigin(*model, bones, b, o, e.StartPosition, p);
    GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_LIGHT, p, owner->Angle, kWhite, 8, 1.0f);
  }
  // 60 ticks left give an alpha of 0.75 and 20 give 0.25, so the owner has all but vanished when
  // the circle ends.
  owner->Alpha = static_cast<float>(e.LifeTime.current / 80.0);
}

bool StepMagicGather(OBJECT& e, int, EffectFrame&) {
  const int s = e.SubType;
  if (s == 1 || s == 2 || s == 3 || s == 5 || s >= 14) {
    SpawnConvergingJointsOfEffect(e);
  } else if (s == 6) {
    DissolveOwner(e);
  } else if (s == 9) {
    e.Scale += TickScaled(0.3);
    DivideChannels(e.Light, 1.1);
  }
  return true;
}

void SetUpInfluenceGround(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType != 0) return;
  SetEffectLife(e, 50.0);
  e.Scale = 0.6f;
  e.Alpha = 1.0f;
  e.GroundGlow = 0.75f;
}

bool StepInfluenceGround(OBJECT& e, int, EffectFrame&) {
  if (e.SubType != 0) return true;
  // This test must stay ahead of the position copy, which reads the owner without a null check.
  if (!OwnerIsLive(e)) {
    e.Live = 0;
    return true;
  }
  const OBJECT* owner = OwnerObject(e);
  std::copy(owner->Position, owner->Position + 3, e.Position);
  e.Alpha -= TickScaled(0.02);
  e.Scale += TickScaled(0.01);
  // One pulse takes about 50 ticks: alpha falls from 1 to 0 while the scale grows from 0.6 to
  // about 1.1, then both jump back.
  if (e.Alpha < 0.0f) {
    e.Alpha = 1.0f;
    e.Scale = 0.6f;
  }
  if (e.LifeTime.current < 25.0)
    e.GroundGlow -= TickScaled(0.02);
  else if (e.GroundGlow < 1.0f)
    e.GroundGlow += TickScaled(0.02);
  // Renewing the life before it runs out keeps the ring going while its owner is live, and starts
  // the glow's rise and fall again.
  if (e.LifeTime.Passes(1)) SetEffectLife(e, 50.0);
  return true;
}

void SetUpMagicZin(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0) SetEffectLife(e, 50.0);
  if (e.SubType == 1) SetEffectLife(e, 40.0), e.Alpha = 0.0f;
  if (e.SubType == 2) SetEffectLife(e, 30.0);
}

bool StepMagicZin(OBJECT& e, int, EffectFrame&) {
  if (e.SubType == 0) BreathingAlpha(e, 0.05, 0.05, 1.0f);
  if (e.SubType == 1) BreathingAlpha(e, 0.03, 0.06, 0.7f);
  if (e.SubType == 2) {
    if (e.Scale < 3.5f) e.Scale += TickScaled(0.1);
    BreathingAlpha(e, 0.05, 0.05, 1.0f);
  }
  return true;
}

void SetUpTwilight(OBJECT& e, const EffectSpawnArgs& a) {
  switch (e.SubType) {
    case 0: case 1: case 2: SetEffectLife(e, 80.0), e.Scale = 8.0f; break;
    case 3:
      SetEffectLife(e, 30.0);
      e.Alpha = 0.0f;
      e.CharacterIndex = 0;
      // Spin holds the original light here, not a rotation; LightFromCounter scales it by
      // CharacterIndex, which serves as the fade counter.
      std::copy(e.Light, e.Light + 3, e.Spin);
      break;
    case 4: e.Scale = a.scale, SetEffectLife(e, 30.0); break;
    case 5: e.Scale = a.scale, SetEffectLife(e, 2.0); break;
    default: break;
  }
}

void LightFromCounter(OBJECT& e) {
  for (int i = 0; i < 3; ++i) e.Light[i] = static_cast<float>(e.CharacterIndex) * 0.1f * e.Spin[i];
}

bool StepTwilight(OBJECT& e, int, EffectFrame&) {
  switch (e.SubType) {
    case 0: case 1: case 2: {
      static constexpr double kTurn[3] = {10.0, 5.0, 15.0};
      // Losing 0.1 a tick from 8.0 brings the scale to about 0 just as the 80 ticks end.
      e.Scale -= TickScaled(0.1);
      e.Angle[2] += TickScaled(kTurn[e.SubType]);
      break;
    }
    case 3:
      if (const OBJECT* owner = OwnerObject(e)) std::copy(owner->Position, owner->Position + 3, e.Position);
      e.Scale -= TickScaled(0.15);
      e.Angle[2] += TickScaled(10.0);
      if (e.LifeTime.current >= 20.0) {
        // A whole number cannot take a fraction of a tick, so it moves on ticking frames alone.
        // Ten steps give the full light, as 10 * 0.1 is 1; between 20 and 10 ticks left it is
        // held.
        if (TickingFrame()) ++e.CharacterIndex;
        e.Alpha += TickScaled(0.1);
        LightFromCounter(e);
      } else if (e.LifeTime.current <= 10.0) {
        if (TickingFrame()) --e.CharacterIndex;
        e.Alpha -= TickScaled(0.1);
        LightFromCounter(e);
      }
      break;
    case 4:
      e.Angle[2] -= TickScaled(60.0);
      e.Scale += TickScaled(0.12);
      e.Position[2] = 130.0f;
      DampChannels(e.Light, e.LifeTime.current <= 18.0 ? 0.75 : 1.05);
      break;
    case 5: e.Position[2] = 130.0f; break;
    default: break;
  }
  return true;
}

void SetUpGradationRing(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0) SetEffectLife(e, 20.0);
}

bool StepGradationRing(OBJECT& e, int, EffectFrame&) {
  // The ring keeps its values unchanged in the frame where its life passes 20.
  if (e.SubType != 0 || e.LifeTime.Passes(20)) return true;
  e.Scale += TickScaled(0.1);
  DivideChannels(e.Light, 1.1);
  const float k = TickPow(1.1);
  e.Alpha /= k;
  return true;
}

}  // namespace magic_rings

void RegisterMagicRingEffects() {
  namespace m = magic_rings;
  SetEffectSetup(assets::BITMAP_MAGIC, m::SetUpMagic);
  SetEffectStep(assets::BITMAP_MAGIC, m::StepMagic);
  for (int type : {assets::BITMAP_MAGIC + 1, assets::BITMAP_MAGIC + 2}) {
    SetEffectSetup(type, m::SetUpMagicGather);
    SetEffectStep(type, m::StepMagicGather);
  }
  for (int type : {assets::BITMAP_OUR_INFLUENCE_GROUND, assets::BITMAP_ENEMY_INFLUENCE_GROUND}) {
    SetEffectSetup(type, m::SetUpInfluenceGround);
    SetEffectStep(type, m::StepInfluenceGround);
  }
  SetEffectSetup(assets::BITMAP_MAGIC_ZIN, m::SetUpMagicZin);
  SetEffectStep(assets::BITMAP_MAGIC_ZIN, m::StepMagicZin);
  SetEffectSetup(assets::BITMAP_TWLIGHT, m::SetUpTwilight);
  SetEffectStep(assets::BITMAP_TWLIGHT, m::StepTwilight);
  SetEffectSetup(assets::BITMAP_RING_OF_GRADATION, m::SetUpGradationRing);
  SetEffectStep(assets::BITMAP_RING_OF_GRADATION, m::StepGradationRing);
}

}  // namespace qx::world::effects
