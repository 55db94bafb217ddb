// The healing joints that home on or circle their owner, the force rotors
// and ground runners (whose hits the hero's own skills report), and the
// flash meteors and bouncing fireballs.
#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "world/CharacterLookup.h"
#include "world/PlayerModelLoads.h"
#include "world/TerrainGrid.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"
#include "world/effects/EffectPool.h"
#include "world/fx/JointHitServices.h"
#include "world/fx/JointTypeCases.h"
#include "world/fx/JointUpdate.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/SpritePool.h"
#include "world/mesh/MeshEffects.h"

namespace qx::world::fx {

namespace force_cases {

// The remainder is taken on integers, so results are whole steps: RandF(5) - 2.0f can be -2, -1,
// 0, 1 or 2 but nothing between. n must not be zero.
float RandF(int n) { return static_cast<float>(JointRand() % n); }
float T(const JointFrame& f) { return static_cast<float>(f.TickFactor); }

// Hero is tested first because the address of its Object means nothing while there is no hero.
bool OwnedByTheHero(const JointRecord& j) { return Hero && j.Owner == &Hero->Object; }

// Owner is dereferenced without a test, so callers must have ruled out a null owner beforehand.
void OwnerPoint(const JointRecord& j, float lift, float out[3]) {
  std::copy(j.Owner->Position, j.Owner->Position + 3, out);
  out[2] += lift;
}

// The tail moves with its anchor: the old anchor out, the new one in.
void CarryTail(JointRecord& j, const float oldAnchor[3], const float newAnchor[3]) {
  // The loop includes index TailCount itself, so TailCount + 1 rows of four corners are shifted.
  for (int p = j.TailCount; p >= 0; --p)
    for (int c = 0; c < 4; ++c)
      for (int k = 0; k < 3; ++k) j.Tail[p][c][k] += newAnchor[k] - oldAnchor[k];
}

void SetLight(JointRecord& j, float r, float g, float b) {
  j.Light[0] = r;
  j.Light[1] = g;
  j.Light[2] = b;
}

// ---- 32224 ----------------------------------------------------------------

bool NeedsOwner(int s) { return s <= 4 || (s >= 9 && s <= 11) || (s >= 14 && s <= 16) || s >= 18; }

// Circles the owner at radius Drift[0] with Aux * 0.1 as the angle in radians, so 2 units of Aux
// per tick turn it 0.2 radians. TargetPoint remembers last frame's centre.
void Orbit(JointRecord& j, const JointFrame& f) {
  const bool ten = j.SubType == 10;
  float centre[3];
  OwnerPoint(j, 0.0f, centre);
  // This has to run before TargetPoint is overwritten, since the tail shift is the difference
  // between the old and new centre.
  CarryTail(j, j.TargetPoint, centre);
  std::copy(centre, centre + 3, j.TargetPoint);
  const float a = j.Aux * 0.1f;
  j.Position[0] = j.TargetPoint[0] + std::sin(a) * j.Drift[0];
  j.Position[1] = j.TargetPoint[1] + std::cos(a) * j.Drift[0];
  // Subtype 10 sinks towards the owner as Life runs down, from 300 up at Life 80 to 150 at Life
  // 40. The other subtype climbs instead, from 20 up at Life 80 to 100 at Life 0.
  j.Position[2] = ten ? j.TargetPoint[2] + static_cast<float>(j.Life) / 80.0f * 300.0f
                      : j.TargetPoint[2] + 100.0f - static_cast<float>(j.Life);
  j.Aux += (ten && !j.Triggered ? -2.0f : 2.0f) * T(f);
  j.Drift[0] -= T(f);
  // The radius loses one unit per tick, and reaching the centre ends the joint even if Life
  // remained.
  if (j.Drift[0] < 0.0f) {
    j.Drift[0] = 0.0f;
    j.Life = 0.0;
    if (ten) j.LifeFrames = 0;
  }
  // Light grows early, holds in the middle and fades late. For subtype 10 the steady stretch is
  // Life 68 down to 40.
  if (j.Life < (ten ? 40.0 : 50.0))
    FadeJointLight(j, 1.1);
  else if (j.Life > (ten ? 68.0 : 80.0))
    ScaleJointLight(j, ten ? 1.2 : 1.25);
}

// Returns false only when the joint has been freed, so the caller must not touch it afterwards. In
// the first switch, subtypes that return are finished, while those that break go on to the colour
// ramp and closing flash below.
bool HealingCase(JointRecord& j, const JointFrame& f) {
  const int s = j.SubType;
  if (NeedsOwner(s) && !j.Owner) {
    FreeJoint(&j);
    return false;
  }
  // Brightness ramp for the last ticks: Life 12 gives 0, Life 7 gives 0.5 and Life 2 gives 1.
  const float w = static_cast<float>(12.0 - j.Life) * 0.1f;
  float aim[3];
  std::copy(j.TargetPoint, j.TargetPoint + 3, aim);
  switch (s) {
    case 4:
      // For this subtype TargetPoint is an offset from the owner, not a world position. Raising it
      // at a growing Speed lifts the joint while it still follows the owner.
      j.TargetPoint[2] += j.Speed * T(f);
      for (int k = 0; k < 3; ++k) j.Position[k] = j.Owner->Position[k] + j.TargetPoint[k];
      j.Speed += 10.0f * T(f);
      SetLight(j, 0.4f * w, 0.6f * w, w);
      return true;
    case 5: SetLight(j, 0.4f * w, 0.6f * w, w); return true;
    case 9:
    case 10: Orbit(j, f); return true;
    case 14:
      std::copy(j.Owner->Position, j.Owner->Position + 3, j.Position);
      // The growth of 1.05 per tick goes through PowTickFactor because a multiplying rate can't be
      // scaled by the frame's tick fraction the way the added rates are.
      j.Scale *= static_cast<float>(client::PowTickFactor(1.05));
      if (j.Life < 5.0)
        for (float& c : j.Light) c *= static_cast<float>(j.Life) / 5.0f;
      return true;
    case 15:
    case 16: {
      j.Speed += 4.0f * T(f);
      // These two home on the owner's own position, without the 120 lift that the default case
      // uses.
      TurnTowardPoint(j.Position, j.Angle, j.Owner->Position, 10.0f, true);
      FadeJointLight(j, 1.08);
      SpawnSprite(32114, j.Owner->Position, (RandF(4) + 4.0f) * 0.2f, j.Light, j.Owner, RandF(360), s == 16 ? 1 : 0);
      return true;
    }
    case 6:
    case 7:
    case 12: j.Speed += (s == 12 ? 4.0f : 2.0f) * T(f); break;
    case 8:
    case 13:
    case 17:
      j.Speed += 4.0f * T(f);
      // Steering stops at Life 10, after which the joint keeps the angle it last had.
      if (j.Life > 10.0) TurnTowardPoint(j.Position, j.Angle, aim, 10.0f, true);
      if (j.Life < 6.0) FadeJointLight(j, 1.8);
      SpawnSprite(32002, j.Position, 1.0f, j.Light, nullptr, 0.0f, 0);
      break;
    default:
      // Subtypes 0 to 3, 11 and 18 upwards arrive here. NeedsOwner covers all of them, so Owner is
      // not null when OwnerPoint reads it. The lifted point also replaces aim, which moves the
      // closing flash to the owner.
      j.Speed += 4.0f * T(f);
      OwnerPoint(j, 120.0f, aim);
      TurnTowardPoint(j.Position, j.Angle, aim, 10.0f, true);
      break;
  }
  switch (s) {
    case 1: SetLight(j, 0.4f * w, 0.6f * w, w); break;
    case 2: SetLight(j, 0.4f * w, w, 0.6f * w); break;
    case 3: SetLight(j, w, 0.6f * w, 0.4f * w); break;
    case 11: SetLight(j, 0.9f * w, 0.49f * w, 0.04f * w); break;
    case 12: SetLight(j, 0.9f * w, 0.39f * w, 0.03f * w); break;
    default: break;
  }
  if (s == 6 && j.Life <= 10.0) {
    // A triangular pulse peaking at Life 6: Life 10 gives 0.3, Life 6 gives 0.9 and Life 0 gives
    // 0.
    const float g = (6.0f - std::fabs(static_cast<float>(j.Life) - 6.0f)) * 0.15f;
    const float grey[3] = {g, g, g};
    SpawnSprite(32114, aim, (RandF(8) + 8.0f) * 0.05f, grey, nullptr, RandF(360), 0);
  }
  // Testing for equality, not a threshold, limits the flash to the point where one tick's worth of
  // frames is left. Subtype 6 has its own pulse above.
  if (s != 6 && s != 7 && s != 8 && s != 12 && j.LifeFrames == JointTicksToFrames(1.0)) {
    SpawnSprite(32114, aim, (RandF(8) + 8.0f) * 0.2f, j.Light, nullptr, RandF(360), 0);
    if (s == 11) {
      const float l = (RandF(4) + 4.0f) * 0.01f;
      const float grey[3] = {l, l, l};
      AddTerrainLightDeferred(aim[0], aim[1], grey, 1, Terrain().TerrainFrameLight);
    }
  }
  return true;
}

// ---- 32215 ----------------------------------------------------------------

// The half-tick marks of this frame's life span [Life - t, Life) that lie at
// or above the floor: the rotor's hit reports, two a tick at any frame rate.
int HitMarks(const JointRecord& j, const JointFrame& f, double floor) {
  // At Life 20 a full-tick frame gives 40 - 38 = 2 marks. Four quarter-tick frames over the same
  // span give 0, 1, 0 and 1, again 2 in total.
  const double high = j.Life, low = std::max(j.Life - f.TickFactor, floor);
  // Once Life is at or under the floor, low is no longer below high, and the subtraction would
  // give zero or a negative count.
  if (high <= low) return 0;
  return static_cast<int>(std::ceil(high * 2.0) - std::ceil(low * 2.0));
}

// Sweeps an arm of 145 units around TargetPoint, adding one tail row per sub-step until the tail
// is full. From then on Position stays put, but hit reports and light changes carry on.
void Rotor(JointRecord& j, const JointFrame& f) {
  const int s = j.SubType;
  const bool reports = OwnedByTheHero(j);
  const int hits = reports ? HitMarks(j, f, 18.0) : 0;
  int sent = 0;
  constexpr int kSubSteps = 8;
  for (int step = 0; step < kSubSteps; ++step) {
    const bool growing = j.TailCount < j.TailCapacity - 1;
    if (growing) {
      float previous[3];
      std::copy(j.Position, j.Position + 3, previous);
      const float out[3] = {0.0f, -145.0f, 0.0f};
      client::Matrix34 spin;
      client::EulerDegreesToMatrix(j.Drift, spin);
      float v[3];
      client::RotateVector(out, spin, v);
      for (int k = 0; k < 3; ++k) j.Position[k] = j.TargetPoint[k] + v[k];
      client::Matrix34 r;
      client::EulerDegreesToMatrix(j.Angle, r);
      PushJointTail(j, r, false);
      // Eight sub-steps of 11 degrees make 88 degrees per tick. Drift holds Euler angles here, not
      // a velocity.
      j.Drift[2] -= 11.0f * T(f);
      if (s != 8 && JointRand() % 2 == 0) SpawnParticlePaced(32071, j.Position, j.Angle, j.Light, 0, 1.0f, nullptr);
      // The arcs are tied to logic ticks, so their number doesn't rise with the frame rate.
      // Subtype 8 starts and ends them at the same point, the others span the last sub-step's
      // movement.
      if (f.LogicTick) {
        const float* from = s == 8 ? j.Position : previous;
        SpawnJoint(assets::BITMAP_JOINT_THUNDER, from, j.Position, j.Angle, 3, nullptr, RandF(10) + 5.0f, 5, 10);
        SpawnJoint(assets::BITMAP_JOINT_THUNDER, from, j.Position, j.Angle, 3, nullptr, RandF(8) + 4.0f, 5, 10);
      }
    }
    // The frame's hit marks spread over its sub-steps.
    while (sent < hits && sent * kSubSteps <= step * hits) {
      // With two marks in a frame, the first goes out at step 0 and the second at step 4, because
      // 1 * 8 <= step * 2 first holds there. Each report therefore uses the arm's position at that
      // moment.
      ++sent;
      // This leaves the whole update, so the remaining sub-steps, reports and the light change
      // below are skipped too.
      if (StopsOnSiegeCell(j)) return;
      JointHitServices().SendAreaSkillHit(j.ParamB, j.Position, s == 10 ? 225.0f : 150.0f, j.Counter, j.ParamA, 0);
    }
  }
  if (s == 8) return;
  // With ParamC set, subtype 10 keeps its given colour until under ten ticks remain, then fades.
  if (s == 10 && j.ParamC != 0) {
    if (j.LifeTicks < 10) FadeJointLight(j, 1.5);
    return;
  }
  if (j.Life < 10.0) {
    // Each channel is set from red alone, so the light is grey from here on. Above this range it
    // follows the time left, such as 0.5 at 15.
    std::fill(j.Light, j.Light + 3, j.Light[0] / 1.5f);
  } else {
    const float l = (s == 10 ? static_cast<float>(j.LifeTicks) : static_cast<float>(j.Life)) / 30.0f;
    std::fill(j.Light, j.Light + 3, l);
  }
}

// As in HealingCase, false means the joint was freed.
bool ForceCase(JointRecord& j, const JointFrame& f) {
  const int s = j.SubType;
  switch (s) {
    case 0:
    case 8:
    case 10: Rotor(j, f); return true;
    case 1:
      if (FreeWithoutLiveOwner(j)) return false;
      OwnerPoint(j, 100.0f, j.Position);
      j.Scale -= T(f);
      if (j.Life < 15.0) FadeJointLight(j, 1.3);
      return true;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 20: {
      const bool runner = s == 7 || s == 20;
      // Runners stop once their horizontal distance from TargetPoint passes the limit; height is
      // ignored because they follow the ground.
      if (runner && std::hypot(j.Position[0] - j.TargetPoint[0], j.Position[1] - j.TargetPoint[1]) >
                        (s == 20 ? 900.0f : 650.0f)) {
        j.Speed = j.Drift[2] = j.Drift[0] = 0.0f;
        // Life is only ever cut to 4, never extended, and PrevLife is set with it so the two
        // agree.
        if (j.Life > 4.0) j.Life = j.PrevLife = 4.0;
      }
      j.Speed += j.Drift[2] * T(f);
      // Drift[2] is the acceleration and Drift[0] its rate of growth. Near the end of life the
      // rate becomes a fixed 0.5 per tick.
      j.Drift[2] += (j.Life < (runner ? 20.0 : 15.0) ? 0.5f : j.Drift[0]) * T(f);
      if (s != 4 && j.TailCount >= j.TailCapacity - 1) j.DrawTail = false;
      if (j.Life < j.Aux) FadeJointLight(j, 1.3);
      if (runner) j.Position[2] = GetTerrainHeight(j.Position[0], j.Position[1]) + 3.0f;
      if (s == 2 && j.LifeTicks % 5 == 0) {
        effects::EffectSpawnArgs e;
        e.type = 411;
        e.position = j.AnchorPoint;
        e.angle = j.Heading;
        e.light = j.Light;
        e.subType = 6;
        e.characterIndex = 20;
        effects::SpawnEffectPaced(e);
      }
      if (s == 4) {
        SpawnJointPaced(32229, j.Position, j.Position, j.Angle, 6, nullptr, 30.0f);
        const float blue[3] = {0.1f, 0.6f, 1.0f};
        const float turn = static_cast<float>(client::WorldTimeMs * 0.1);
        SpawnSprite(32002, j.Position, 1.6f, blue, nullptr, turn, 0);
        SpawnSprite(32114, j.Position, 1.5f, blue, nullptr, turn, 0);
      }
      return true;
    }
    default: return true;
  }
}

// ---- 32236 ----------------------------------------------------------------

// Where a meteor lands, the shadow body posed as its owner sheds skin shells
// from the corners of its first mesh.
void ShedShadowBodyShells(OBJECT& owner, int subType) {
  // Does nothing when the model isn't loaded or has no mesh. The pose is written into the model
  // and the shared bone buffer, so Animation has to fill the bones before Transform uses them.
  assets::BMD* m = FindLoadedModel(assets::MODEL_SHADOW_BODY);
  if (!m || m->NumMeshs <= 0) return;
  std::copy(owner.Position, owner.Position + 3, m->BodyOrigin);
  m->ModelScale = owner.Scale;
  assets::Animation(*m, assets::SharedBoneBuffer, owner.AnimationFrame, owner.PriorAnimationFrame, owner.PriorAction,
                    owner.Angle, owner.HeadTurn, false, false);
  // The shells read the skinned corners back, so this pose skins on the CPU
  // even for a model resident on the GPU.
  const int32_t gpuState = m->GpuState;
  // Cleared for the Transform call only; the saved value goes back before the shells are made.
  m->GpuState = 0;
  assets::OrientedBox box;
  assets::Transform(*m, assets::SharedBoneBuffer, owner.BoundingBoxMin, owner.BoundingBoxMax, box, true, 0.0f);
  m->GpuState = gpuState;
  world::RenderMeshEffect(*m, 0, assets::MODEL_SKIN_SHELL, subType);
}

bool FlashCase(JointRecord& j, const JointFrame& f) {
  const int s = j.SubType;
  if (s == 4) {
    if (FreeWithoutLiveOwner(j)) return false;
    std::copy(j.Owner->Position, j.Owner->Position + 3, j.Position);
    if (j.Life < 15.0) FadeJointLight(j, 1.3);
    return true;
  }
  if (s == 6) {
    // Drift is a velocity in the joint's own frame here: a sideways jitter of -2 to 2, and a pull
    // of 10 per tick on the third axis.
    j.Drift[1] += (RandF(5) - 2.0f) * T(f);
    j.Drift[2] -= 10.0f * T(f);
    client::Matrix34 r;
    client::EulerDegreesToMatrix(j.Angle, r);
    float v[3];
    client::RotateVector(j.Drift, r, v);
    for (int k = 0; k < 3; ++k) j.Position[k] += v[k] * T(f);
    // Counter serves as the starting lifetime, so the difference is the age. During the first ten
    // ticks the joint is large and AnchorPoint gives off particles.
    if (static_cast<double>(j.Counter) - j.Life < 10.0) {
      SpawnParticlePaced(32096, j.AnchorPoint, j.Angle, j.Light, 0, 3.0f, nullptr);
      j.Scale = 100.0f;
    } else {
      j.Scale = 40.0f;
    }
    const float ground = GetTerrainHeight(j.Position[0], j.Position[1]);
    if (ground >= j.Position[2]) {
      SpawnJoint(assets::BITMAP_JOINT_THUNDER, j.Position, j.Position, j.Angle, 4, nullptr, 60.0f);
      // Speed acts as a phase in radians here, giving a rebound of at most 20. A joint already
      // rising keeps its velocity, and the 5 unit lift below sets it clear of the ground.
      if (j.Drift[2] <= 0.0f) j.Drift[2] = 20.0f * std::sin(j.Speed);
      j.Position[2] = ground + 5.0f;
      const float at[3] = {j.Position[0], j.Position[1], j.Position[2] + 30.0f};
      SpawnParticle(32264, at, j.Angle, j.Light, 2, 3.0f, nullptr);
    }
    PushJointTailAxis(j, r, true);
    if (j.Life < j.Counter / 2.0) FadeJointLight(j, 1.3);
    return true;
  }
  if (s > 5) return true;
  // Only Angle spins. Travel uses Heading, so the tail twists while the course stays straight.
  if (s == 2) j.Angle[2] += (RandF(10) + 10.0f) * T(f);
  j.Speed += 10.0f * T(f);
  client::Matrix34 r;
  client::EulerDegreesToMatrix(j.Angle, r);
  if (j.DrawTail) PushJointTail(j, r, false);
  // The second half of a gain of 20 per tick. The tail row is pushed between the halves, before
  // this frame's move.
  j.Speed += 10.0f * T(f);
  client::Matrix34 h;
  client::EulerDegreesToMatrix(j.Heading, h);
  const float forward[3] = {0.0f, -j.Speed, 0.0f};
  float v[3];
  client::RotateVector(forward, h, v);
  for (int k = 0; k < 3; ++k) j.Position[k] += v[k] * T(f);
  const float ground = GetTerrainHeight(j.Position[0], j.Position[1]) - j.Aux;
  if (j.Position[2] < ground) {
    j.Position[2] = ground;
    // DrawTail doubles as a latch that makes the landing burst happen once. Subtype 5 keeps its
    // tail, so ParamA does that job for it.
    if (j.DrawTail && j.ParamA != 1 && s >= 2) {
      const float light[3] = {s == 5 ? 1.0f : 0.3f, 0.8f, s == 5 ? 0.3f : 1.0f};
      effects::SpawnEffect(32279, j.Position, j.Angle, light, 4, nullptr);
    } else if (j.DrawTail && j.ParamA != 1 && j.Owner) {
      ShedShadowBodyShells(*j.Owner, s);
    }
    if (s == 5) {
      j.ParamA = 1;
      // A negative speed sends it back along its heading until the steady gain turns it forward
      // again.
      j.Speed = -20.0f;
    } else {
      j.DrawTail = false;
    }
    FadeJointLight(j, 1.2);
  }
  if (s <= 1)
    SpawnSprite(32131, j.Position, 1.0f, j.Light, nullptr, RandF(360), 0);
  else if (s <= 3) {
    const float cyan[3] = {0.0f, 1.0f, 1.0f};
    SpawnSprite(32115, j.Position, 1.6f, cyan, nullptr, RandF(360), 0);
  } else {
    SpawnSprite(32131, j.Position, 2.5f, j.Light, nullptr, RandF(360), 0);
  }
  return true;
}

}  // namespace force_cases

using namespace force_cases;

// Passes on the handler's result: false when the joint was freed, true for types not handled here.
bool UpdateForceJoint(JointRecord& j, int /*index*/, const JointFrame& f) {
  switch (j.Type) {
    case 32224: return HealingCase(j, f);
    case 32215: return ForceCase(j, f);
    case 32236: return FlashCase(j, f);
    default: return true;
  }
}

}  // namespace qx::world::fx
