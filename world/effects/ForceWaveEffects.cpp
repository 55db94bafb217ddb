/*
 * Grows, moves and fades waves and rings, mostly through a speed kept in VerticalSpeed and a glow
 * in BlendMeshLight that is divided down. RingStart gives the common state and the set-ups that
 * use it then override parts of it, so it has to run first. Some effects spawn others here: a
 * piercing wave leaves rings behind and sizes them through the characterIndex argument, and a
 * homing part leaves flames of its own type with itself as owner. Steps that follow an owner read
 * its position afresh each time.
 */
#include "world/effects/ForceWaveEffects.h"

#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/ModelIdsAssets.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/fx/ParticlePool.h"

namespace qx::world::effects {

namespace {


float WaveScaled(double v) { return static_cast<float>(client::ScaleByFrameTime(v)); }
float WavePow(double k) { return static_cast<float>(client::PowTickFactor(k)); }

void LightJoints(const float at[3]) {
  const float zero[3] = {0.0f, 0.0f, 0.0f};
  for (int i = 0; i < 60; ++i)
    GetEffectSpawner().SpawnJoint(32002, at, at, zero, 0, nullptr, static_cast<float>(client::Rand() % 40 + 70));
}

// The set-up every ring shares.
void RingStart(OBJECT& e) {
  e.LifeTime = {20.0, 20.0};
  e.VerticalSpeed = 0.1f;
  e.BlendMesh = -2;
  e.BlendMeshLight = 1.0f;
  e.Angle[0] = e.Angle[1] = e.Angle[2] = 0.0f;
  std::copy(e.Position, e.Position + 3, e.StartPosition);
  e.Position[2] += 50.0f;
}

void SetUpWaveForce(OBJECT& e, const EffectSpawnArgs& a) {
  e.LifeTime = {12.0, 12.0};
  e.BlendMesh = -2;
  e.PlaySpeed = 0.5f;
  e.Skill = 0;
  e.CharacterIndex = -1;
  // The characterIndex argument carries a size in hundredths, 150 for 1.5, so the object's own
  // index is set to -1 and not to it.
  e.Scale = static_cast<float>(a.characterIndex) / 100.0f;
  e.BlendMeshLight = 0.1f;
}

bool StepWaveForce(OBJECT& e, int, EffectFrame& f) {
  // Overrides the 0.1 of the set-up: the glow is about 0.6 at the start (12/20) and falls evenly
  // to 0. The negative light below darkens the ground around it.
  e.BlendMeshLight = static_cast<float>(e.LifeTime.current / 20.0);
  const float dark[3] = {-0.5f * f.flicker, -0.5f * f.flicker, -0.5f * f.flicker};
  CharacterEffectServices().AddTerrainLight(e.Position[0], e.Position[1], dark, 5);
  return true;
}

void SetUpSpear(OBJECT& e, const EffectSpawnArgs&) {
  e.LifeTime = {20.0, 20.0};
  e.Scale = 1.5f;
  // Heading 0 gives (0, -5) and 90 gives (5, 0), since forward is -y. No step is registered for
  // the spear, so this direction is not changed here later.
  const float a = e.Angle[2] * 3.1415927f / 180.0f;
  e.Direction[0] = std::sin(a) * 5.0f;
  e.Direction[1] = std::cos(a) * -5.0f;
  e.Direction[2] = 0.0f;
}

void SetUpCombo(OBJECT& e, const EffectSpawnArgs&) {
  RingStart(e);
  if (e.SubType == 0) LightJoints(e.Position);
}

void GrowWhileYoung(OBJECT& e) {
  // The growth itself speeds up: one-tick steps add 0.1, 0.2, 0.3, so 0.6 after three. It stops
  // for the last 4 ticks, while the fade runs throughout and leaves about 19% after five ticks.
  if (e.LifeTime.current > 4.0) {
    e.Scale += WaveScaled(e.VerticalSpeed);
    e.VerticalSpeed += WaveScaled(0.1);
  }
  e.BlendMeshLight /= WavePow(1.4);
}

bool StepCombo(OBJECT& e, int, EffectFrame&) {
  if (e.SubType == 0) GrowWhileYoung(e);
  return true;
}

void SetUpAirForce(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0) {
    e.LifeTime = {15.0, 15.0};
    e.BlendMeshLight = 1.0f;
    e.Scale = 0.6f;
  } else if (e.SubType == 1) {
    e.LifeTime = {20.0, 20.0};
    e.BlendMeshLight = 1.0f;
    e.Scale = 1.2f;
  }
}

bool StepAirForce(OBJECT& e, int, EffectFrame&) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  if (owner == nullptr) {
    e.Live = 0;
    return false;
  }
  if (e.SubType == 0) {
    e.BlendMeshLight /= WavePow(1.5);
    e.Scale += WaveScaled(0.2);
  } else if (e.SubType == 1) {
    e.BlendMeshLight = static_cast<float>(e.LifeTime.current / 10.0);
    // Position and angle are copied from the owner again on each step, so the offsets of 70 ahead
    // and 100 up do not pile up.
    std::copy(owner->Position, owner->Position + 3, e.Position);
    std::copy(owner->Angle, owner->Angle + 3, e.Angle);
    client::Matrix34 m;
    client::EulerDegreesToMatrix(e.Angle, m);
    const float ahead[3] = {0.0f, -70.0f, 0.0f};
    float p[3];
    client::RotateVector(ahead, m, p);
    for (int i = 0; i < 3; ++i) e.Position[i] += p[i];
    e.Position[2] += 100.0f;
  }
  return true;
}

void SetUpWaves(OBJECT& e, const EffectSpawnArgs& a) {
  RingStart(e);
  // RingStart has just cleared the object's angles, so the heading has to come from the arguments;
  // a null angle means 0.
  const float za = a.angle != nullptr ? a.angle[2] : 0.0f;
  const int ci = a.characterIndex;
  switch (e.SubType) {
    case 0:
      LightJoints(e.Position);
      break;
    case 1: {
      e.LifeTime = {15.0, 15.0};
      e.RenderMode = 0x2000;
      e.Position[2] += 80.0f;
      e.Scale = static_cast<float>(client::Rand() % 50) / 100.0f + 0.1f;
      e.VerticalSpeed = 0.01f;
      e.Angle[0] = 90.0f, e.Angle[1] = 0.0f, e.Angle[2] = za;
      for (int i = 0; i < 2; ++i)
        GetEffectSpawner().SpawnJoint(32276, e.Position, e.Position, e.Angle, 0, nullptr,
                                      static_cast<float>(client::Rand() % 40 + 70));
      e.Position[0] += static_cast<float>(client::Rand() % 100 - 50);
      e.Position[1] += static_cast<float>(client::Rand() % 100 - 50);
      break;
    }
    case 2: case 3: case 4:
      e.LifeTime = {15.0, 15.0};
      e.CharacterIndex = -1;
      // The argument is a size again: 10 gives 0.5. The 50 taken off below undoes the raise of
      // RingStart.
      e.Scale = static_cast<float>(ci) * 0.05f;
      e.VerticalSpeed = 0.01f;
      e.Position[2] -= 50.0f;
      e.Angle[0] = 90.0f, e.Angle[1] = 0.0f, e.Angle[2] = za;
      break;
    case 5: case 6:
      e.LifeTime = {10.0, 10.0};
      e.CharacterIndex = -1;
      e.Scale = static_cast<float>(ci) * 0.05f;
      e.VerticalSpeed = 0.08f;
      e.Position[2] -= 50.0f;
      e.Angle[0] = -90.0f, e.Angle[1] = 0.0f, e.Angle[2] = za;
      break;
    default:
      break;
  }
}

// How one ring subtype develops: growth is added to the speed per tick, bound caps the scale, fade
// divides the glow per tick, and turns spins the ring by 45 degrees a tick.
struct RingGrowth {
  double growth;
  float bound;
  double fade;
  bool turns;
};

bool StepWaves(OBJECT& e, int, EffectFrame&) {
  if (e.SubType == 0) {
    GrowWhileYoung(e);
    return true;
  }
  static constexpr RingGrowth kRingGrowth[7] = {
      {0.0, 0.0f, 1.0, false},   {0.07, 2.0f, 1.5, false},  {0.01, 1.5f, 1.5, false}, {0.005, 1.5f, 1.3, true},
      {0.002, 2.5f, 1.2, true}, {0.015, 2.5f, 1.3, true}, {0.015, 2.5f, 1.3, true},
  };
  // The subtype is the table index, so this must come before the lookup; row 0 only fills the
  // place of the subtype handled above.
  if (e.SubType < 1 || e.SubType > 6) return true;
  const RingGrowth& g = kRingGrowth[e.SubType];
  e.Scale += WaveScaled(e.VerticalSpeed);
  e.VerticalSpeed += WaveScaled(g.growth);
  // The speed goes on rising, but the scale stays at the bound. A ring created larger is cut back
  // at once: subtype 2 with argument 40 starts at 2.0 and drops to 1.5.
  e.Scale = std::min(e.Scale, g.bound);
  e.BlendMeshLight /= WavePow(g.fade);
  if (g.turns) e.Angle[1] += WaveScaled(45.0);
  return true;
}

void SetUpPiercingWave(OBJECT& e, const EffectSpawnArgs&) {
  e.Scale = 2.0f;
  const double life = e.SubType == 1 ? 6.0 : 10.0;
  e.LifeTime = {life, life};
  if (e.SubType == 2) e.Scale = 3.0f;
  e.BlendMesh = -2;
  e.Direction[0] = e.Direction[2] = 0.0f;
  e.Direction[1] = -60.0f;
  std::copy(e.Position, e.Position + 3, e.StartPosition);
  e.Position[2] += 130.0f;
}

bool StepPiercingWave(OBJECT& e, int, EffectFrame&) {
  e.Direction[1] += WaveScaled(12.0);
  // From -60 at 12 a tick the wave stops after five ticks, and the clamp keeps it from running
  // backwards.
  if (e.Direction[1] >= 0.0f) e.Direction[1] = 0.0f;
  // For subtype 0 the trail ends with 5 ticks left, about when the wave stops; subtypes 1 and 2
  // trail on until 1.
  const double floor = (e.SubType == 1 || e.SubType == 2) ? 1.0 : 5.0;
  if (e.LifeTime.current > floor) {
    e.BlendMeshLight /= WavePow(1.6);
    EffectSpawnArgs a;
    a.type = assets::MODEL_WAVES;
    a.position = e.Position;
    a.angle = e.Angle;
    a.light = e.Light;
    a.subType = 2;
    // The whole ticks left become the ring's size: 9.6 is cut to 9, and SetUpWaves makes 0.45 of
    // it, so the rings start smaller along the trail.
    a.characterIndex = static_cast<int16_t>(e.LifeTime.current);
    SpawnEffectPaced(a);
  }
  return true;
}

// The piercing strike's parts: 0 a part that homes on a point beside its
// owner and leaves flames, 1 such a flame, 2 a force that homes on its owner.
void SetUpPiercingPart(OBJECT& e, const EffectSpawnArgs& a) {
  const float za = a.angle != nullptr ? a.angle[2] : 0.0f;
  switch (e.SubType) {
    case 0:
      e.LifeTime = {20.0, 20.0};
      e.VerticalSpeed = 2.0f;
      e.PlaySpeed = 10.0f;
      e.HiddenMesh = 1;
      e.Scale = 1.2f;
      e.Light[0] = e.Light[1] = e.Light[2] = 1.0f;
      e.Direction[0] = e.Direction[2] = 0.0f;
      e.Direction[1] = -26.0f;
      // The creator hands the part's offset from its owner as the light.
      for (int i = 0; i < 3; ++i) e.StartPosition[i] = a.light != nullptr ? a.light[i] : 0.0f;
      if (a.angle != nullptr) std::copy(a.angle, a.angle + 3, e.AuxVector);
      e.Angle[0] = e.Angle[1] = 0.0f, e.Angle[2] = za;
      break;
    case 1: {
      // The flame takes over what is left of the part's life, so later flames are shorter. Alpha
      // follows from it: 18 ticks left gives 0.4, 15 gives 1.0.
      if (const auto* part = static_cast<const OBJECT*>(e.Owner)) e.LifeTime = part->LifeTime;
      e.HiddenMesh = 0;
      e.Scale = 0.5f;
      e.Alpha = static_cast<float>((20.0 - e.LifeTime.current) / 5.0);
      e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
      fx::SpawnParticle(32072, e.Position, e.Angle, e.Light, 0, 1.0f, &e);
      break;
    }
    case 2:
      e.LifeTime = {20.0, 20.0};
      e.PlaySpeed = 50.0f;
      e.HiddenMesh = -2;
      e.Position[2] -= 20.0f;
      e.Direction[0] = e.Direction[2] = 0.0f;
      e.Direction[1] = -40.0f;
      if (a.angle != nullptr) std::copy(a.angle, a.angle + 3, e.AuxVector);
      e.Angle[0] = e.Angle[1] = 0.0f, e.Angle[2] = za;
      break;
    default:
      break;
  }
}

void HomingPartSteps(OBJECT& e, const OBJECT& owner) {
  float target[3];
  for (int i = 0; i < 3; ++i) target[i] = owner.Position[i] + e.StartPosition[i];
  const int steps = static_cast<int>(e.VerticalSpeed);
  // Counting from 1 makes one move fewer than steps: a speed of 2 gives one move, 3 (after about
  // ten ticks) gives two. Each move asks for its own flame, so the trail stays dense as the part
  // speeds up.
  for (int i = 1; i < steps; ++i) {
    // On about half the moves the pitch is pushed toward -90 or back from beyond it, which makes
    // the path waver before the turn toward the target.
    if (client::Rand() % 2 == 0) e.Angle[0] += e.Angle[0] >= -90.0f ? -WaveScaled(20.0) : WaveScaled(20.0);
    TurnTowardPoint(e.Position, e.Angle, target, e.PlaySpeed, true);
    e.PlaySpeed += WaveScaled(0.4);
    if (e.TickCount < 10) e.PlaySpeed += WaveScaled(0.1);
    MoveByDirection(e, true);
    EffectSpawnArgs flame;
    flame.type = assets::MODEL_PIER_PART;
    flame.position = e.Position;
    flame.angle = e.Angle;
    flame.light = e.Light;
    flame.subType = 1;
    flame.owner = &e;
    SpawnEffectPaced(flame);
  }
  e.VerticalSpeed += WaveScaled(0.1);
  audio::PlaySoundEffect(458, nullptr, false);
}

void HomingForceStep(OBJECT& e, const OBJECT& owner) {
  TurnTowardPoint(e.Position, e.Angle, owner.Position, e.PlaySpeed, true);
  e.PlaySpeed += WaveScaled(2.4);
  MoveByDirection(e, true);
  if (e.TickCount % 3 == 0) {
    const float angle[3] = {-90.0f, 0.0f, e.Angle[2]};
    GetEffectSpawner().SpawnJointPaced(32215, e.Position, e.Position, angle, 2, nullptr, 150.0f);
  }
}

bool StepPiercingPart(OBJECT& e, int, EffectFrame&) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  if (e.SubType == 0 && owner != nullptr) HomingPartSteps(e, *owner);
  // Over its last five ticks the flame fades to about 27% of its alpha (1.3 to the fifth is 3.7).
  if (e.SubType == 1 && e.LifeTime.current < 5.0) e.Alpha /= WavePow(1.3);
  if (e.SubType == 2 && owner != nullptr) HomingForceStep(e, *owner);
  return true;
}

}  // namespace

void RegisterForceWaveEffects() {
  SetEffectSetup(assets::MODEL_WAVE_FORCE, SetUpWaveForce);
  SetEffectStep(assets::MODEL_WAVE_FORCE, StepWaveForce);
  SetEffectSetup(assets::MODEL_SPEARSKILL, SetUpSpear);
  SetEffectSetup(assets::MODEL_COMBO, SetUpCombo);
  SetEffectStep(assets::MODEL_COMBO, StepCombo);
  SetEffectSetup(assets::MODEL_AIR_FORCE, SetUpAirForce);
  SetEffectStep(assets::MODEL_AIR_FORCE, StepAirForce);
  SetEffectSetup(assets::MODEL_WAVES, SetUpWaves);
  SetEffectStep(assets::MODEL_WAVES, StepWaves);
  SetEffectSetup(assets::MODEL_PIERCING2, SetUpPiercingWave);
  SetEffectStep(assets::MODEL_PIERCING2, StepPiercingWave);
  SetEffectSetup(assets::MODEL_PIER_PART, SetUpPiercingPart);
  SetEffectStep(assets::MODEL_PIER_PART, StepPiercingPart);
}

}  // namespace qx::world::effects
