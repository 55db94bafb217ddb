/*
 * Gives decorations of an owner their set-up and per-frame step, filed with the effect pool under
 * texture ids. The set-up chooses life and look by subtype; the step looks the owner up again,
 * takes a point from its body or position, and emits sprites or particles there. Lasting effects
 * stay alive by resetting their life while a condition holds, and end by clearing Live or letting
 * the life run out. State is kept in OBJECT fields, some of them used for another purpose, such as
 * Spin for an orbit phase and Sway for a radius.
 */
#include "world/effects/OwnerGlowEffects.h"

#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectSharedSteps.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/TextureFamilyKit.h"

namespace qx::world::effects {

namespace owner_glows {

constexpr int kWindBuffFirst = 129, kWindBuffSecond = 130, kWindBuffMirror = 131, kHiddenBuff = 18, kSkullBuff = 58;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
constexpr double kPi = 3.14159265358979323846;

int R() { return client::Rand(); }
IEffectSpawner& Spawn() { return GetEffectSpawner(); }
double WorldTime() { return client::WorldTimeMs; }

// The orbit phase of the sprite rings (radians) lives in the spin's first slot.
float& OrbitPhase(OBJECT& e) { return e.Spin[0]; }

// Guards the random bone picks: callers take a number modulo NumBones and use the model without a
// null check, so both must be valid. A null owner gives false, so the result of OwnerObject can be
// passed in directly.
bool HasModelBones(const OBJECT* owner) {
  if (owner == nullptr || owner->GetBoneBuffer() == nullptr) return false;
  const assets::BMD* model = FindLoadedModel(owner->Type);
  return model != nullptr && model->NumBones > 0 && !model->Bones.empty();
}

bool HasWindBuff(const OBJECT& o) {
  return o.Buffs.HasBuff(kWindBuffFirst) || o.Buffs.HasBuff(kWindBuffSecond) || o.Buffs.HasBuff(kWindBuffMirror);
}

// Sparkles rise from random points of the owner's body while it lives.
void BodySparkle(OBJECT& e) {
  if (!OwnerIsLive(e) || !HasModelBones(OwnerObject(e))) {
    e.Live = 0;
    return;
  }
  // Resetting the life each frame means the effect never expires by itself. It ends only through
  // the check above, when the owner dies or has no bones.
  SetEffectLife(e, 100.0);
  const float local[3] = {0.0f, 0.0f, 100.0f};
  float p[3];
  // The bone point is drawn before the coin toss, so half of the points found are dropped.
  if (!RandomOwnerBonePoint(e, local, p) || R() % 2 != 0) return;
  p[2] -= 20.0f;
  // The effect's own type serves as the particle texture, so this works only for effects
  // registered under a texture id. ScatterSparkle relies on the same.
  Spawn().SpawnParticlePaced(e.Type, p, e.Angle, e.Light, 0, e.Scale);
}

// Places one sparkle in a box about 500 units wide around the effect, between roughly 50 and 150
// units above it.
void ScatterSparkle(OBJECT& e, int subType) {
  const float x = e.Position[0] + RandomOf(500) - 250.0f;
  const float y = e.Position[1] + RandomOf(500) - 250.0f;
  const float z = e.Position[2] - RandomOf(100) + 150.0f;
  const float p[3] = {x, y, z};
  Spawn().SpawnParticlePaced(e.Type, p, e.Angle, e.Light, subType, e.Scale);
}

void SetUpShiny4(OBJECT& e, const EffectSpawnArgs& a) {
  SetEffectLife(e, 16.0);
  e.Scale = a.scale;
}

bool StepShiny4(OBJECT& e, int, EffectFrame&) {
  // The draws run z, y, x. Changing their order would give other points for the same random
  // sequence.
  const float z = e.Position[2] + RandomOf(100) + 50.0f;
  const float y = e.Position[1] + RandomOf(100) - 40.0f;
  const float x = e.Position[0] + RandomOf(100) - 40.0f;
  const float p[3] = {x, y, z};
  const float light[3] = {e.Light[0], e.Light[1], e.Light[2]};
  Spawn().SpawnParticlePaced(assets::BITMAP_SHINY + 4, p, e.Angle, light, 2, e.Scale);
  return true;
}

void SetUpShiny6(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0) SetEffectLife(e, 24.0);
  // For these two subtypes the 100 is only a start value, since BodySparkle renews it while the
  // owner lives.
  if (e.SubType == 1 || e.SubType == 2) SetEffectLife(e, 100.0);
  // The comma makes both assignments depend on the condition; splitting them without braces would
  // set RenderMode for the other subtypes too.
  if (e.SubType == 3) SetEffectLife(e, 24.0), e.RenderMode = 3;
}

bool StepShiny6(OBJECT& e, int, EffectFrame&) {
  if (e.SubType == 0) {
    ScatterSparkle(e, 0);
  } else if (e.SubType == 1 || e.SubType == 2) {
    BodySparkle(e);
  } else if (e.SubType == 3) {
    OBJECT* owner = OwnerObject(e);
    if (!HasModelBones(owner)) {
      e.Live = 0;
      return true;
    }
    float p[3];
    // A bone that gives no point only skips this frame; the next frame picks another.
    if (!ObjectBonePoint(*owner, R() % FindLoadedModel(owner->Type)->NumBones, p)) return true;
    const float v[3] = {0.0f, -20.0f, 0.0f};
    float d[3];
    // The offset of 20 units along negative y is turned by the owner's angles, so the sprite stays
    // on the same side of the body however the owner faces.
    TurnByAngles(owner->Angle, v, d);
    for (int k = 0; k < 3; ++k) p[k] += d[k];
    Spawn().SpawnSprite(assets::BITMAP_SHINY + 6, p, 2.0f, e.Light, &e, 0.0f, 1);
  }
  return true;
}

void SetUpPinLight(OBJECT& e, const EffectSpawnArgs&) {
  switch (e.SubType) {
    case 0: case 3: SetEffectLife(e, 40.0); break;
    case 1: case 2: SetEffectLife(e, 100.0); break;
    case 4:
      SetEffectLife(e, 30.0);
      e.Alpha = 1.0f;
      e.Scale += RandomOf(5) / 10.0f;
      e.Angle[1] = RandomOf(360);
      break;
    default: break;
  }
}

bool StepPinLight(OBJECT& e, int, EffectFrame&) {
  switch (e.SubType) {
    case 0: case 3: {
      // The sparkle's point is drawn before the chance.
      const float x = e.Position[0] + RandomOf(500) - 250.0f;
      const float y = e.Position[1] + RandomOf(500) - 250.0f;
      const float z = e.Position[2] - RandomOf(100) + 150.0f;
      const float p[3] = {x, y, z};
      if (R() % 2 == 0) Spawn().SpawnParticlePaced(assets::BITMAP_PIN_LIGHT, p, e.Angle, e.Light, e.SubType == 3 ? 1 : 0, e.Scale);
      break;
    }
    case 1: case 2: BodySparkle(e); break;
    case 4: {
      OBJECT* owner = OwnerObject(e);
      if (!OwnerIsLive(e) || e.Alpha <= 0.0f) {
        e.Live = 0;
        break;
      }
      // Over the 30 ticks of life the size drops by 0.6 while Alpha loses only 0.03, so it is
      // normally the life that ends this light.
      e.Scale -= TickScaled(0.02);
      e.Alpha -= TickScaled(0.001);
      const assets::BMD* model = FindLoadedModel(owner->Type);
      // The size is checked before bone 11 is read, and an empty bone is passed over. In either
      // case the light stays alive but draws nothing.
      if (model == nullptr || model->Bones.size() <= 11 || model->Bones[11].EmptyBone != 0) break;
      if (!ObjectBonePoint(*owner, 11, e.Position)) break;
      Spawn().SpawnSprite(assets::BITMAP_PIN_LIGHT, e.Position, e.Scale, e.Light, owner, e.Angle[1], 0);
      break;
    }
    default: break;
  }
  return true;
}

// Emits the aura's single particle. It is called from the set-up only, so the aura is renewed
// through a fresh copy: resetting the life would bring no new particle.
void AuroraParticle(OBJECT& e) {
  Spawn().SpawnParticle(assets::BITMAP_ORORA, e.Position, e.Angle, e.Light, e.SubType, 1.0f);
}

void SetUpAurora(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0 || e.SubType == 1) SetEffectLife(e, 100.0);
  if (e.SubType == 2 || e.SubType == 3) SetEffectLife(e, 25.0);
  AuroraParticle(e);
}

// Near its end the aura hands over to a fresh copy with the same owner. The
// copy is made on a ticking frame, so the hand-over waits for one: ending on
// another frame would leave the owner without its aura.
bool StepAurora(OBJECT& e, int, EffectFrame&) {
  if (!OwnerIsLive(e)) {
    e.Live = 0;
  } else if (e.LifeTime.current <= 5.0 && TickingFrame()) {
    e.Live = 0;
    SpawnPlainChild(assets::BITMAP_ORORA, e.Position, e.Angle, e.Light, e.SubType, OwnerObject(e));
  }
  return true;
}

void SetUpLightMarks(OBJECT& e, const EffectSpawnArgs&) { SetEffectLife(e, 65.0); }

bool StepLightMarks(OBJECT& e, int, EffectFrame&) {
  if (!OwnerIsLive(e))
    e.Live = 0;
  else if (e.LifeTime.current <= 5.0)
    SetEffectLife(e, 65.0);
  return true;
}

void SetUpLightRed(OBJECT& e, const EffectSpawnArgs& a) {
  // This is the life for subtypes without a case of their own; the lines below replace it for 1, 3
  // and 4.
  SetEffectLife(e, 9999.0);
  e.PlaySpeed = 0.0f;
  e.Scale = 1.5f;
  std::fill(e.Light, e.Light + 3, 1.0f);
  if (e.SubType == 1) SetEffectLife(e, 50.0);
  if (e.SubType == 3 || e.SubType == 4) {
    e.Scale = a.scale;
    SetEffectLife(e, e.SubType == 3 ? 100.0 : 50.0);
    const float k = RandomOf(5) * 0.01f;
    AddEffectLight(e, 1.0f + k, 0.2f + k, 0.2f + k, e.SubType == 4 ? 4 : 2);
  }
}

// Lasts while the owner keeps a wind buff, with at most one mirror whirl.
bool StepLightRed(OBJECT& e, int, EffectFrame&) {
  OBJECT* owner = OwnerObject(e);
  if (OwnerIsLive(e) && HasWindBuff(*owner)) {
    // While the buff lasts the life is held at 10.
    SetEffectLife(e, 10.0);
    // The draw succeeds once in 70, and only when the mirror buff is present. HasEffect comes last
    // and prevents a second whirl on the same owner.
    if (owner->Buffs.HasBuff(kWindBuffMirror) && R() % 70 == 7 && !HasEffect(assets::MODEL_WINDFOCE_MIRROR, owner, -1)) {
      static constexpr float kMirror[3] = {0.6f, 0.6f, 1.0f};
      SpawnPlainChild(assets::MODEL_WINDFOCE_MIRROR, owner->Position, e.Angle, kMirror, 0, owner, true);
    }
  } else if (e.SubType == 3 || e.SubType == 4) {
    const float k = RandomOf(5) * 0.1f;
    AddEffectLight(e, k + 0.4f, k, k, e.SubType == 3 ? 2 : 3);
  } else {
    SetEffectLife(e, 0.0);
  }
  // The owner is checked only here because the flicker above also works without one. From here on
  // only the smoke is left to do.
  if (owner == nullptr) return true;
  // The hidden buff suppresses the smoke, except for subtype 3.
  if (owner->Buffs.HasBuff(kHiddenBuff) && e.SubType != 3) return true;
  // Smoke needs the first of the three wind buffs and is made on even tick counts only.
  if (!owner->Buffs.HasBuff(kWindBuffFirst) || (e.TickCount & 1) != 0) return true;
  const int bone = R() % 2 != 0 ? 35 : 26;
  float p[3];
  if (!ObjectBonePoint(*owner, bone, p)) return true;
  static constexpr float kSmoke[3] = {1.0f, 0.12f, 0.0f};
  Spawn().SpawnParticle(assets::BITMAP_SMOKELINE1, p, e.Angle, kSmoke, 5, 0.005f);
  return true;
}

void SetUpSkull(OBJECT& e, const EffectSpawnArgs&) {
  SetEffectLife(e, 1000.0);
  if (e.SubType == 1) e.LifeTime.current = 940.0;
  if (e.SubType == 2) {
    // Subtype 2 is a short flash: the step uses a tenth of the remaining life as brightness, so it
    // falls from 0.8 to 0 over these 8 ticks.
    SetEffectLife(e, 8.0);
    e.Position[2] += 150.0f;
  }
  if (e.SubType == 4) {
    SetEffectLife(e, 20.0);
    // For subtype 4 PlaySpeed is an acceleration: the step takes 2 a tick from the y direction, so
    // -10 becomes -20 after five ticks.
    e.PlaySpeed = 2.0f;
    e.Direction[0] = e.Direction[2] = 0.0f;
    e.Direction[1] = -10.0f;
  }
}

// Draws three skulls 120 degrees apart around the owner. The angle follows the remaining life,
// 0.17 radians for each tick, or a full circle in about 37. Subtype 3 reverses the sense and sits
// at 250 instead of 200, so both rings can be seen on one owner.
void CirclingSkulls(OBJECT& e, const OBJECT& owner) {
  const float sign = e.SubType == 3 ? -1.0f : 1.0f;
  const float h = e.SubType == 3 ? 250.0f : 200.0f;
  for (int i = 0; i < 3; ++i) {
    const double a = sign * (i * 2.0 * kPi / 3.0 + e.LifeTime.current * 0.17);
    // The radius swings between 30 and 70 with the world clock, and the offset per skull keeps the
    // three from moving in and out together.
    const double r = std::sin(i * 15.37 + WorldTime() * 0.0031) * 20.0 + 50.0;
    const float p[3] = {static_cast<float>(std::sin(a) * r) + owner.Position[0],
                        static_cast<float>(std::cos(a) * r) + owner.Position[1], h * owner.Scale + owner.Position[2]};
    Spawn().SpawnSprite(assets::BITMAP_SKULL, p, 1.0f, kWhite, OwnerObject(e), 0.0f, 0);
  }
}

bool StepSkull(OBJECT& e, int, EffectFrame&) {
  // Handled before the owner check, because this skull flies free and needs no owner.
  if (e.SubType == 4) {
    e.Direction[1] -= TickScaled(e.PlaySpeed);
    e.Angle[0] -= TickScaled(1.0);
    Spawn().SpawnSprite(assets::BITMAP_SKULL, e.Position, 10.0f, e.Light, nullptr, 0.0f, 0);
    return true;
  }
  if (!OwnerIsLive(e)) {
    SetEffectLife(e, 0.0);
    e.Live = 0;
    return true;
  }
  const OBJECT& owner = *OwnerObject(e);
  switch (e.SubType) {
    case 0:
      // The buff keeps the life at 10, and hiding suppresses the skulls only while it lasts. Once
      // it is gone they are drawn until those last ticks are used up.
      if (owner.Buffs.HasBuff(kSkullBuff)) {
        SetEffectLife(e, 10.0);
        if (owner.Buffs.HasBuff(kHiddenBuff)) break;
      }
      CirclingSkulls(e, owner);
      break;
    case 1: case 3: CirclingSkulls(e, owner); break;
    case 2: {
      const float v = static_cast<float>(e.LifeTime.current * 0.1);
      const float light[3] = {v, v, v};
      Spawn().SpawnSprite(assets::BITMAP_SKULL, e.Position, 1.5f, light, OwnerObject(e), 0.0f, 0);
      break;
    }
    case 5: {
      static constexpr float kBlue[3] = {0.6f, 0.6f, 1.0f};
      // The three lights stand 120 degrees apart at heights of 50, 100 and 150 times the owner's
      // scale, which forms a spiral around the body.
      for (int i = 0; i < 3; ++i) {
        const double a = i * 2.0 * kPi / 3.0 + e.LifeTime.current * 0.17 + WorldTime() * 0.003;
        const float p[3] = {static_cast<float>(std::sin(a) * 50.0) + owner.Position[0],
                            static_cast<float>(std::cos(a) * 50.0) + owner.Position[1],
                            (i + 1) * 50.0f * owner.Scale + owner.Position[2]};
        Spawn().SpawnParticlePaced(assets::BITMAP_LIGHT, p, e.Angle, kBlue, 5, 0.7f);
      }
      break;
    }
    default: break;
  }
  return true;
}

void SetUpWaterfall(OBJECT& e, const EffectSpawnArgs&) {
  SetEffectLife(e, 80.0);
  e.Scale = RandomOf(20) * 0.01f + 0.1f;
  e.Angle[0] = RandomOf(360);
  e.Sway = RandomOf(10) + 5.0f;
  // The phase is used in radians, but any start value serves, since sine and cosine repeat; the
  // draw only makes effects start at different points.
  OrbitPhase(e) = RandomOf(360);
}

// Three rings of sprites around the owner's bone; without an owner (or its
// bones) the rings turn about the effect's own point.
bool StepWaterfall(OBJECT& e, int, EffectFrame&) {
  // The effect's own position is filled in first as the fallback that stays in place when there is
  // no owner. CharacterIndex is used as the bone number.
  float c[3] = {e.Position[0], e.Position[1], e.Position[2]};
  if (const OBJECT* owner = OwnerObject(e)) ObjectBonePoint(*owner, e.CharacterIndex, c);
  OrbitPhase(e) += TickScaled(0.1);
  // Sway is the ring radius. It starts between 5 and about 14 and grows by 2.1 a tick, while the
  // light below falls by 5 percent a tick, so the rings fade as they widen.
  e.Sway += TickScaled(2.1);
  e.Angle[0] += TickScaled(0.7);
  DampChannels(e.Light, 0.95);
  const float a = OrbitPhase(e), r = e.Sway;
  // One point for each plane: the first circles in x and z, the second in x and y, the third in y
  // and z.
  const float points[3][3] = {{std::cos(a) * r + c[0], c[1], std::sin(a) * r + c[2]},
                              {std::sin(a) * r + c[0], std::cos(a) * r + c[1], c[2]},
                              {c[0], std::sin(a) * r + c[1], std::cos(a) * r + c[2]}};
  for (const auto& p : points) Spawn().SpawnSprite(assets::BITMAP_WATERFALL_4, p, e.Scale, e.Light, &e, e.Angle[0], 0);
  return true;
}

void SetUpImpact(OBJECT& e, const EffectSpawnArgs&) {
  SetEffectLife(e, 80.0);
  e.Scale = 0.0f;
  e.BlendMesh = -2;
}

// Swells the flash to size 2 in about 20 ticks, then lets it pulse gently, and fades it once 40 of
// its 80 ticks are left.
bool StepImpact(OBJECT& e, int, EffectFrame&) {
  float s;
  if (e.Scale < 2.0f) {
    e.Scale += TickScaled(0.1);
    s = e.Scale;
  } else {
    if (e.Scale < 2.4f)
      e.Scale += TickScaled(0.02);
    else
      e.Scale = 2.0f;
    s = e.Scale;
    // Scale climbs from 2.0 to 2.4 and jumps back, while the drawn size folds at 2.2: a Scale of
    // 2.3 draws 2.1. At 2.4 the drawn size is 2.0 again, so the jump back is not visible.
    if (s >= 2.2f) s = 4.4f - s;
  }
  if (e.LifeTime.current <= 40.0) {
    e.Alpha -= TickScaled(0.1);
    e.BlendMeshLight -= TickScaled(0.1);
  }
  // Alpha is multiplied into the colour because the sprite call receives only a colour.
  const float c[3] = {e.Light[0] * e.Alpha, e.Light[1] * e.Alpha, e.Light[2] * e.Alpha};
  if (const OBJECT* owner = OwnerObject(e)) {
    const float v[3] = {-10.0f, -30.0f, 0.0f};
    float d[3];
    // Turning the offset by the owner's angles keeps the flash on the same side of the body as the
    // owner turns. Without an owner it stays where it was spawned.
    TurnByAngles(owner->Angle, v, d);
    for (int k = 0; k < 3; ++k) e.Position[k] = owner->Position[k] + d[k];
    e.Position[2] += 130.0f;
  }
  const float turn = static_cast<float>(WorldTime() * -0.08);
  Spawn().SpawnSprite(assets::BITMAP_IMPACT, e.Position, s, c, &e, 0.0f, 0);
  Spawn().SpawnSprite(assets::BITMAP_SHINY + 1, e.Position, s, c, &e, turn, 0);
  // The first aurora layer joins once Scale exceeds 1, after about ten ticks, and the second once
  // it exceeds 2, turning the opposite way.
  if (e.Scale > 1.0f) Spawn().SpawnSprite(assets::BITMAP_ORORA, e.Position, s, c, &e, turn, 0);
  if (e.Scale > 2.0f) Spawn().SpawnSprite(assets::BITMAP_ORORA, e.Position, s, c, &e, -turn, 0);
  return true;
}

}  // namespace owner_glows

// Effect types here are texture ids, some given as an offset from BITMAP_SHINY, so those offsets
// must match the ones used when such an effect is spawned.
void RegisterOwnerGlowEffects() {
  namespace m = owner_glows;
  SetEffectSetup(assets::BITMAP_SHINY + 4, m::SetUpShiny4);
  SetEffectStep(assets::BITMAP_SHINY + 4, m::StepShiny4);
  SetEffectSetup(assets::BITMAP_SHINY + 6, m::SetUpShiny6);
  SetEffectStep(assets::BITMAP_SHINY + 6, m::StepShiny6);
  SetEffectSetup(assets::BITMAP_PIN_LIGHT, m::SetUpPinLight);
  SetEffectStep(assets::BITMAP_PIN_LIGHT, m::StepPinLight);
  SetEffectSetup(assets::BITMAP_ORORA, m::SetUpAurora);
  SetEffectStep(assets::BITMAP_ORORA, m::StepAurora);
  SetEffectSetup(assets::BITMAP_LIGHT_MARKS, m::SetUpLightMarks);
  SetEffectStep(assets::BITMAP_LIGHT_MARKS, m::StepLightMarks);
  SetEffectSetup(assets::BITMAP_LIGHT_RED, m::SetUpLightRed);
  SetEffectStep(assets::BITMAP_LIGHT_RED, m::StepLightRed);
  SetEffectSetup(assets::BITMAP_SKULL, m::SetUpSkull);
  SetEffectStep(assets::BITMAP_SKULL, m::StepSkull);
  SetEffectSetup(assets::BITMAP_WATERFALL_4, m::SetUpWaterfall);
  SetEffectStep(assets::BITMAP_WATERFALL_4, m::StepWaterfall);
  SetEffectSetup(assets::BITMAP_IMPACT, m::SetUpImpact);
  SetEffectStep(assets::BITMAP_IMPACT, m::StepImpact);
}

}  // namespace qx::world::effects
