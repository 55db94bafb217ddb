// The flares: glowing ribbons on analytic paths (spirals, circles, columns,
// orbits) around their target, their owner or a bone of its model; the
// homing wide flares and the flare-force bolts and bone ribbons.
#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/FrameStepRange.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "audio/AudioService.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"
#include "world/effects/EffectPool.h"
#include "world/fx/JointHitServices.h"
#include "world/fx/JointTypeCases.h"
#include "world/fx/JointUpdate.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/SpritePool.h"

namespace qx::world::fx {

namespace flare_cases {

constexpr float kPi = 3.14159265f;

float RandF(int n) { return static_cast<float>(JointRand() % n); }
float Tf(const JointFrame& f) { return static_cast<float>(f.TickFactor); }

// Drift[2] serves as a vertical speed and amount as its acceleration. From rest with an amount of
// 5, three full ticks move the head 5, 10 and 15, 30 in sum. A negative amount makes it sink, and
// X and Y are pinned to TargetPoint.
void Rise(JointRecord& j, const JointFrame& f, float amount) {
  j.Drift[2] += amount * Tf(f);
  j.Position[0] = j.TargetPoint[0];
  j.Position[1] = j.TargetPoint[1];
  j.Position[2] += j.Drift[2] * Tf(f);
}

// The angle is passed in because SteeredRibbon orients its points by Heading, while other callers
// use j.Angle.
void Push(JointRecord& j, const float angle[3]) {
  client::Matrix34 r;
  client::EulerDegreesToMatrix(angle, r);
  PushJointTail(j, r, false);
}

void Rotated(const float angle[3], const float v[3], float out[3]) {
  client::Matrix34 r;
  client::EulerDegreesToMatrix(angle, r);
  client::RotateVector(v, r, out);
}

// Shifts the points already laid by the anchor's movement, so the ribbon keeps its shape and
// travels as one piece. The index TailCount itself is included, so it must be a valid entry of
// Tail.
void CarryTail(JointRecord& j, const float oldAnchor[3], const float newAnchor[3]) {
  for (int p = j.TailCount; p >= 0; --p)
    for (int c = 0; c < 4; ++c)
      for (int k = 0; k < 3; ++k) j.Tail[p][c][k] += newAnchor[k] - oldAnchor[k];
}

void SetLight(JointRecord& j, float r, float g, float b) {
  j.Light[0] = r;
  j.Light[1] = g;
  j.Light[2] = b;
}

bool Collapses(int action) {
  return (action >= 15 && action <= 37) || (action >= 60 && action <= 64) || action == 259 || action == 260;
}

void Spiral(JointRecord& j, const JointFrame& f) {
  const int s = j.SubType;
  const float life = static_cast<float>(j.Life);
  float a;
  // A ParamA of -1 or 0 means no divisor of its own, which also avoids dividing by zero. Life
  // counts down, so the angle runs backward over time. With life 30 and Drift[1] 10, the plain
  // case gives 4 radians and a ParamA of 20 gives 2.
  if (j.ParamA != -1 && j.ParamA != 0)
    a = (life + j.Drift[1]) / static_cast<float>(j.ParamA);
  else if (s == 18)
    a = (2.0f * life + j.Drift[1]) * 0.1f * (j.ParamB == 1 ? -1.0f : 1.0f);
  else
    a = (life + j.Drift[1]) * 0.1f;
  j.Position[0] = j.TargetPoint[0] + std::cos(a) * j.Speed;
  j.Position[1] = j.TargetPoint[1] - std::sin(a) * j.Speed;
  if (s == 0) j.Position[2] += j.Drift[2] * Tf(f);
  if (s == 10) j.Position[2] -= j.Drift[2] * Tf(f);
  if (s == 18) {
    j.Position[2] += 1.1f * j.Drift[2] * Tf(f);
    j.Speed += 0.1f * Tf(f);
    j.Scale += 0.2f * Tf(f);
  }
  // Thin spirals let go when their owner enters one of these actions. Subtype 1 has no case in
  // FlareCase, so the head stops where it is, and a life of at most 10 brings on the common fade.
  // The previous life and both counters are set along with it so that they agree.
  if (j.Scale < 40.0f && j.Owner && Collapses(j.Owner->CurrentAction)) {
    j.SubType = 1;
    j.DrawTail = false;
    j.Life = j.PrevLife = std::min(j.Life, 10.0);
    j.LifeTicks = static_cast<int32_t>(j.Life);
    j.LifeFrames = JointTicksToFrames(j.Life);
  }
}

void Circle(JointRecord& j, const JointFrame& f) {
  const int s = j.SubType;
  // The Drift slots have separate uses here: the second and third move the centre along X and Y,
  // and the first is the starting phase of the circle.
  j.TargetPoint[0] += j.Drift[1] * Tf(f);
  j.TargetPoint[1] += j.Drift[2] * Tf(f);
  const float life = static_cast<float>(j.Life);
  float h, v;
  if (s == 4) {
    // The radius shrinks with life: at 60 it is 65, at 0 it is 26, and the floor holds it at 6.5
    // or more. Subtype 6 uses twice the life instead, with 2 as its smallest radius.
    const float a = (life + j.Drift[0]) * 0.1f, r = std::max(life + 40.0f, 10.0f) * 0.65f;
    h = -r * std::cos(a);
    v = r * std::sin(a);
  } else if (s == 6) {
    const float a = life * (j.Type == 32229 ? 0.8f : 0.5f) + j.Drift[0], r = 2.0f * std::max(life, 1.0f);
    h = -r * std::cos(a);
    v = r * std::sin(a);
  } else {
    const float t = Tf(f) * (life + j.Drift[0]) * 0.1f;
    h = -26.0f * std::cos(t);
    v = 26.0f * std::sin(t) - (90.0f - life) * 0.3f;
  }
  // The circle stands upright: h runs sideways and v is height. This turns h into the ground
  // plane, so an Angle[2] of 0 lays it along Y and 90 lays it along X.
  const float heading = (90.0f - j.Angle[2]) * kPi / 180.0f;
  j.Position[0] = j.TargetPoint[0] + h * std::cos(heading);
  j.Position[1] = j.TargetPoint[1] + h * std::sin(heading);
  j.Position[2] = j.TargetPoint[2] + v;
}

// The wobbling orbit of 7, 11, 25, 45, 46 and 47; false when freed.
bool WobblingOrbit(JointRecord& j, int index, const JointFrame& f) {
  const int s = j.SubType;
  const bool bound = s == 11 || s == 25;
  // Subtypes 11 and 25 live on their owner's StartPosition and go with it. The others carry on
  // without an owner and skip the pull toward it.
  if (bound && (!j.Owner || !j.Owner->Live)) {
    j.Life = -4.0;
    j.LifeTicks = j.LifeFrames = -1;
    FreeJoint(&j);
    return false;
  }
  double time = client::runtime::GetClockService().TotalTicks();
  // The pool index decides the path: even slots run in reverse, and the offset per slot spreads
  // their phases, so joints spawned together do not lie on top of one another.
  if (index % 2 == 0) time = -time;
  time += static_cast<double>(index) * 53731.0;
  const double k1 = s == 11 ? 1.5 : 1.0;
  const double d = (time + 55555.0) * 0.048 * k1, e = 0.0613 * k1 * time, u = (time + 11111.0) * 0.1113 * k1;
  // The three parts form a vector of length 1, so dist below is the true distance from
  // TargetPoint.
  const float w[3] = {static_cast<float>(std::sin(e) * std::sin(d) * std::cos(u) - std::cos(d) * std::sin(u)),
                      static_cast<float>(std::cos(d) * std::cos(u) + std::sin(e) * std::sin(d) * std::sin(u)),
                      static_cast<float>(std::cos(e) * std::sin(d))};
  const float t = 40.0f * static_cast<float>(j.Life) / 30.0f;
  // The bound pair closes in and the others spread out. At life 30, t is 40, giving 150 for the
  // bound ones and 0 for the rest; at life 7.5, t is 10, giving 0 and the cap of 150.
  const float dist = std::min(bound ? std::max(t - 10.0f, 0.0f) * 5.0f : std::max(40.0f - t, 0.0f) * 15.0f, 150.0f);
  for (int k = 0; k < 3; ++k) j.Position[k] = j.TargetPoint[k] + dist * w[k];
  // Comparing the life before and after this frame's step ties the sound to the moment life
  // crosses 30, rather than to an exact value that a fractional step could jump over.
  const client::FrameStepRange lifeStep{j.PrevLife, j.Life};
  if (lifeStep.Passes(30)) audio::PlaySoundEffect(66);
  if (j.Owner) {
    const float g = bound ? (t < 20.0f ? 4.0f * t : t + 60.0f) : (t < 10.0f ? 7.0f * t : t + 60.0f);
    // The pull is a percentage of the orbit's position, and the rest goes to the owner's. At t 40
    // with Aux 0 it is 100 and the owner has no weight; with Aux 30 it is 50, halfway between.
    const float pull = 30.0f * g / (30.0f + j.Aux);
    // The bound subtypes must use StartPosition, because one with ParamB 1 writes its own head
    // into the owner's Position below. Reading that back would feed the orbit its own result.
    const float* p = bound ? j.Owner->StartPosition : j.Owner->Position;
    for (int k = 0; k < 3; ++k) {
      const double wave = 25.0 * std::cos(0.01 * (time / 10.0 + index * 51231.0 + 3711.0 * k));
      j.Position[k] = (pull * j.Position[k] + (100.0f - pull) * (p[k] + static_cast<float>(wave))) * 0.01f;
    }
  }
  float c[3] = {0.5f, 0.5f, 1.0f};
  if (s == 11) {
    c[0] = 0.3f;
    c[1] = 0.3f;
    c[2] = 0.5f;
  } else if (s == 25) {
    c[0] = 0.9f;
    c[1] = 0.4f;
    c[2] = 0.6f;
  } else {
    j.Position[2] += 100.0f;
  }
  if (bound && j.ParamB == 1 && j.Owner) {
    std::copy(j.Position, j.Position + 3, j.Owner->Position);
    JointHitServices().EffectHitStep(*j.Owner);
  }
  if (s == 45 && j.Life <= 1.0 && j.Owner)
    for (int type : {541, 543})
      effects::SpawnEffect(type, j.Owner->Position, j.Owner->Angle, j.Owner->Light, 1, j.Owner);
  if (s != 47) {
    SpawnSprite(32114, j.Position, (RandF(2) + 8.0f) * 0.1f, c, j.Owner, RandF(360), 0);
    SpawnSprite(32002, j.Position, (RandF(2) + 8.0f) * 0.18f, c, j.Owner, RandF(360), 0);
  }
  if (s != 11 && s != 45 && s != 46 && s != 47 && lifeStep.Passes(1)) {
    const float zero[3] = {}, white[3] = {1.0f, 1.0f, 1.0f};
    SpawnParticle(32095, j.Position, zero, white, 1, 0.6f, nullptr);
  }
  return true;
}

void SteeredRibbon(JointRecord& j, const JointFrame& f) {
  // The ribbon waits until life drops below 20, grows until 8, and then pushes its last position
  // again on each call without moving.
  if (j.Life >= 20.0) return;
  if (j.Life < 8.0) {
    j.Speed = 0.0f;
    Push(j, j.Heading);
    return;
  }
  j.Speed = 200.0f;
  // Drift[2] is the number of points laid in a frame and grows by 4 per full tick, so the ribbon
  // speeds up. Drift[1] is the turn per point, growing to a limit of 15.
  for (int step = 0; static_cast<float>(step) < j.Drift[2]; ++step) {
    j.Drift[1] = std::min(j.Drift[1] + 1.5f * Tf(f), 15.0f);
    const float turn = j.Drift[1] * Tf(f);
    switch (static_cast<int>(j.Aux)) {
      case 0: j.Heading[0] += 3.0f * Tf(f); j.Heading[2] -= turn; break;
      case 1: j.Heading[0] -= 3.0f * Tf(f); j.Heading[2] -= turn; break;
      case 2: j.Heading[0] += 3.0f * Tf(f); j.Heading[2] += turn; break;
      case 3: j.Heading[0] -= 3.0f * Tf(f); j.Heading[2] += turn; break;
      case 4: j.Heading[2] -= turn; break;
      case 5: j.Heading[0] -= turn; break;
      default: break;
    }
    const float forward[3] = {0.0f, -j.Speed, 0.0f};
    float v[3];
    Rotated(j.Heading, forward, v);
    // The head is placed 200 from AnchorPoint along the heading, not added to its last place, so
    // the ribbon is drawn on a sphere around the anchor by turning alone.
    for (int k = 0; k < 3; ++k) j.Position[k] = j.AnchorPoint[k] + v[k];
    Push(j, j.Heading);
    // Stops laying when the tail is nearly full, so that further steps do not turn the heading or
    // push more points.
    if (j.TailCount >= j.TailCapacity - 1) {
      j.Speed = 0.0f;
      break;
    }
  }
  j.Drift[2] += 4.0f * Tf(f);
}

// 32131 and 32229; false when freed.
bool FlareCase(JointRecord& j, int index, const JointFrame& f) {
  const int s = j.SubType;
  switch (s) {
    case 0:
    case 10:
    case 18: Spiral(j, f); break;
    case 2:
    case 24:
      // Until life falls to 25 the flare stays as it was spawned; the rise starts from whatever
      // speed Drift[2] already held.
      if (j.Life <= 25.0) Rise(j, f, 5.0f);
      break;
    case 50: Rise(j, f, 5.0f); break;
    case 51: Rise(j, f, j.Life <= 25.0 ? 15.0f : 10.0f); break;
    case 19:
      if (j.Life <= 25.0) Rise(j, f, -5.0f);
      break;
    case 13:
      if (j.Life <= 25.0) Rise(j, f, 1.0f);
      break;
    case 41:
      if (j.Life <= 20.0) {
        Rise(j, f, 1.0f);
        FadeJointLight(j, 1.1);
      }
      LightGroundUnderJoint(j, j.Light[0], j.Light[1], j.Light[2], 1);
      break;
    case 5:
      j.Drift[2] -= 60.0f * Tf(f);
      j.Position[0] = j.TargetPoint[0];
      j.Position[1] = j.TargetPoint[1];
      j.Position[2] += j.Drift[2] * Tf(f);
      j.Scale = RandF(4) + 6.0f;
      break;
    case 4:
    case 6:
    case 12: Circle(j, f); break;
    case 7:
    case 11:
    case 25:
    case 45:
    case 46:
    case 47:
      if (!WobblingOrbit(j, index, f)) return false;
      break;
    case 8: {
      // TargetPoint holds angles here, not a place. The head circles AnchorPoint at a distance of
      // 50, and 10 degrees per call make a full turn in 36 calls.
      const float back[3] = {0.0f, -50.0f, 0.0f};
      float v[3];
      Rotated(j.TargetPoint, back, v);
      for (int k = 0; k < 3; ++k) j.Position[k] = j.AnchorPoint[k] + v[k];
      j.TargetPoint[2] += 10.0f;
      break;
    }
    case 9:
      for (int step = 0; step < j.TailCapacity; ++step) {
        // AnchorPoint is used as the offset between points, so one frame lays a straight row of
        // TailCapacity points.
        for (int k = 0; k < 3; ++k) j.Position[k] += j.AnchorPoint[k];
        Push(j, j.Angle);
      }
      break;
    case 14:
    case 15: {
      if (!j.Owner) break;
      // Subtypes 14 and 15 turn in opposite directions. The phase grows by 4 per full tick, which
      // is 0.4 radians, and the radius widens during the last 20 of life.
      const float a = j.Drift[1] * 0.1f * (s == 15 ? -1.0f : 1.0f);
      j.Position[0] = j.TargetPoint[0] + std::cos(a) * j.Speed;
      j.Position[1] = j.TargetPoint[1] - std::sin(a) * j.Speed;
      j.Position[2] += j.Drift[2] * Tf(f);
      if (j.Life < 20.0) j.Speed += 5.0f * Tf(f);
      j.Scale += 1.0f;
      j.Drift[1] += 4.0f * Tf(f);
      j.Drift[2] += (RandF(200) + 200.0f) / 100.0f * Tf(f);
      break;
    }
    case 16:
      if (!j.Owner) break;
      // TargetPoint still holds the owner's place from the last call, so the tail must be shifted
      // before the copy below. The other way round the difference would be zero and the ribbon
      // would stay behind.
      CarryTail(j, j.TargetPoint, j.Owner->Position);
      std::copy(j.Owner->Position, j.Owner->Position + 3, j.TargetPoint);
      if (j.Life >= 40.0)
        ScaleJointLight(j, 1.04);
      else if (j.Life >= 20.0)
        SetLight(j, 0.25f, 0.25f, 0.25f);
      else
        FadeJointLight(j, 1.1);
      break;
    case 17:
      if (j.Owner && j.Owner->CurrentAction >= 15) {
        // An owner in action 15 or above burns this flare's life off by a further 10 per tick and
        // stops its drift.
        j.Life -= 10.0 * f.TickFactor;
      } else {
        const float r = RandF(360) * 0.1f;
        j.Drift[0] += 4.0f * std::sin(r) * Tf(f);
        j.Drift[1] += 4.0f * std::cos(r) * Tf(f);
        j.Drift[2] += j.Speed * Tf(f);
        for (int k = 0; k < 3; ++k) j.Position[k] = j.TargetPoint[k] + j.Drift[k];
      }
      if (j.Life < 12.0) FadeJointLight(j, 1.3);
      break;
    case 20: {
      if (!j.Owner) {
        FreeJoint(&j);
        return false;
      }
      const float origin[3] = {};
      OwnerBoneWorldPoint(*j.Owner, 33, origin, j.Position);
      break;
    }
    case 23: SteeredRibbon(j, f); break;
    case 40: {
      static double startLife = -1.0;
      if (startLife < 0.0) startLife = j.Life;
      const float e = static_cast<float>(startLife - j.Life);
      j.DrawTail = false;
      j.TailCount = 0;
      float kept[3];
      std::copy(j.Position, j.Position + 3, kept);
      const float y = (90.0f - j.Angle[2]) * kPi / 180.0f;
      // Steps of 30 degrees make twelve points to a ring, so 120 points give ten rings while the
      // centre moves on between them. Position is used as the pen here, which is why it was kept
      // and is put back afterwards.
      for (int i = 0; i < 120; ++i) {
        j.TargetPoint[0] += e * j.Drift[0] * Tf(f);
        j.TargetPoint[1] += e * j.Drift[1] * Tf(f);
        const float a = static_cast<float>(i) * kPi / 6.0f;
        j.Position[0] = j.TargetPoint[0] + 50.0f * std::cos(a) * std::cos(y);
        j.Position[1] = j.TargetPoint[1] + 50.0f * std::cos(a) * std::sin(y);
        j.Position[2] = j.TargetPoint[2] + 50.0f * std::sin(a);
        Push(j, j.Angle);
      }
      std::copy(kept, kept + 3, j.Position);
      j.Position[0] += 12.0f * j.Drift[0] * Tf(f);
      j.Position[1] += 12.0f * j.Drift[1] * Tf(f);
      std::copy(j.Position, j.Position + 3, j.TargetPoint);
      j.Scale *= static_cast<float>(client::PowTickFactor(1.1));
      SetLight(j, 0.5f + RandF(64) / 255.0f, 0.5f + RandF(64) / 255.0f, 0.5f + RandF(128) / 255.0f);
      break;
    }
    case 42: {
      if (!j.Owner || !j.Owner->Live) {
        RemoveJoints(32131, j.Owner, 42);
        // The removal by type, owner and subtype can take this joint along with the others, so it
        // is freed here just if it is still live.
        if (j.Live) FreeJoint(&j);
        return false;
      }
      // Life is held up for as long as the owner lives, so the test above is what ends this joint.
      KeepJointAlive(j);
      j.Angle[2] += 15.0f * Tf(f);
      float v[3];
      Rotated(j.Angle, j.Drift, v);
      for (int k = 0; k < 3; ++k) j.Position[k] = j.AnchorPoint[k] + v[k];
      // The truncated angle must be a multiple of 45 and then 51 draws in 100 pass, so the rising
      // flares of subtype 41 are left at eight places around the circle with random gaps.
      if (static_cast<int>(j.Angle[2]) % 45 == 0 && JointRand() % 100 < 51) {
        const float zero[3] = {};
        SpawnJoint(32131, j.Position, j.Position, zero, 41, nullptr, j.Scale);
      }
      AddTerrainLightDeferred(j.TargetPoint[0], j.TargetPoint[1], j.Light, 2, Terrain().TerrainFrameLight);
      break;
    }
    case 43:
      if (!j.Owner || !j.Owner->Live) {
        RemoveJoints(j.Type, j.Owner, 43);
        if (j.Live) FreeJoint(&j);
        return false;
      }
      KeepJointAlive(j);
      // Limiting the draw to logic ticks keeps the number of spawned flares from rising with the
      // frame rate.
      if (f.LogicTick && JointRand() % 3 == 0) {
        for (int k = 0; k < 2; ++k) j.Position[k] = j.Owner->Position[k] + (RandF(60) - 30.0f) * Tf(f);
        j.Position[2] = j.Owner->Position[2] + 30.0f * Tf(f);
        SpawnJointPaced(j.Type, j.Position, j.Position, j.Angle, 44, j.Owner, j.Scale, -1, 0, 0, -1, j.Light);
      }
      break;
    case 44:
      if (!j.Owner || !j.Owner->Live) {
        FreeJoint(&j);
        return false;
      }
      if (j.Life <= 20.0) {
        Rise(j, f, 1.0f);
        FadeJointLight(j, 1.05);
        SpawnSprite(32376, j.Position, 1.5f, j.Light, nullptr, 0.0f, 0);
        SpawnSprite(32376, j.Position, 0.5f, j.Light, nullptr, 0.0f, 0);
      }
      if (j.Position[2] >= 400.0f) {
        FreeJoint(&j);
        return false;
      }
      break;
    default: break;
  }
  // Subtypes 5, 7 and 11 keep their brightness to the end. A case that fades itself, such as 41,
  // 44 or 17, is faded a second time here and so goes dark faster.
  if (j.SubType != 5 && j.SubType != 7 && j.SubType != 11 && j.Life < 10.0) FadeJointLight(j, 1.3);
  return true;
}

// 32132: false when freed.
bool WideFlareCase(JointRecord& j, const JointFrame& f) {
  const int s = j.SubType;
  auto homing = [&](const float aim[3], float brake) {
    j.Speed = std::min(j.Speed + 5.0f * Tf(f), 30.0f);
    HomingTurn(j, aim, j.Speed, f.TickFactor, brake);
  };
  auto greenLight = [&](float gMul, float bMul) {
    const float l = (RandF(4) + 8.0f) * 0.03f;
    LightGroundUnderJoint(j, 0.4f * l, gMul * l, bMul * l, 2);
  };
  auto greyFade = [&](double below) {
    // Green and blue are overwritten with the faded red, so the flare loses its colour as soon as
    // this begins.
    if (j.Life < below) std::fill(j.Light, j.Light + 3, j.Light[0] / static_cast<float>(client::PowTickFactor(1.2)));
  };
  switch (s) {
    case 5:
    case 16:
      // The flare spins and rises until life drops below 25 and then steers for its aim. Subtype
      // 16 follows its owner's current position, while 5 flies to the stored point.
      if (j.Life >= 25.0) {
        j.Angle[2] -= 10.0f * Tf(f);
        j.Position[2] += 2.5f * Tf(f);
      } else {
        if (s == 16 && !j.Owner) return true;
        const float* aim = s == 16 ? j.Owner->Position : j.TargetPoint;
        homing(aim, s == 16 ? 10.0f : 5.0f);
        greyFade(10.0);
      }
      if (s == 5)
        greenLight(0.8f, 0.4f);
      else
        LightGroundUnderJoint(j, 1.0f, 1.0f, 1.0f, 1);
      return true;
    case 6: {
      if (!j.Owner) {
        FreeJoint(&j);
        return false;
      }
      if (j.Life >= 30.0) {
        j.Angle[2] -= 10.0f * Tf(f);
        j.Position[2] += 2.5f * Tf(f);
      }
      const float aim[3] = {j.Owner->Position[0], j.Owner->Position[1], j.Owner->Position[2] + 150.0f * Tf(f)};
      // Unlike subtypes 5 and 16, this one steers from the start, on top of the spin and rise
      // above.
      homing(aim, 10.0f);
      greyFade(15.0);
      greenLight(1.0f, 0.8f);
      return true;
    }
    case 7:
      // Life drives the sway along X, and Drift[0] is its width, which narrows as Speed, the
      // climb, also falls off.
      j.Position[0] = j.AnchorPoint[0] + std::sin(static_cast<float>(j.Life) / 2.5f) * j.Drift[0];
      j.Position[1] = j.AnchorPoint[1];
      j.Position[2] += j.Speed * Tf(f);
      j.Speed -= 0.1f * Tf(f);
      j.Drift[0] -= 0.1f * Tf(f);
      if (j.Life < 15.0) FadeJointLight(j, 1.2);
      return true;
    case 8:
    case 9:
      if (FreeWithoutLiveOwner(j)) return false;
      std::copy(j.Owner->Position, j.Owner->Position + 3, j.Position);
      if (s == 8) j.Position[2] = 300.0f;
      if (s == 9) j.Position[2] += j.Aux * Tf(f);
      return true;
    case 12:
    case 13:
    case 14:
    case 15:
    case 17:
    case 18:
      if (FreeWithoutLiveOwner(j)) return false;
      if (s == 17) SetLight(j, 1.0f, 1.0f, 0.2f);
      if (s == 14) {
        SpawnSprite(32049, j.Position, 5.0f, j.Light, nullptr, 0.0f, 0);
        SpawnParticlePaced(32101, j.Position, j.Angle, j.Light, 34, 1.0f, nullptr);
        SpawnParticlePaced(32101, j.Position, j.Angle, j.Light, 35, 1.0f, nullptr);
        // Light is changed for the one particle below and set back to yellow after it, because the
        // joint's own ribbon and the next frame's sprite read the same field.
        SetLight(j, 0.7f, 0.3f, 0.3f);
        SpawnParticlePaced(32049, j.Position, j.Angle, j.Light, 10, 4.0f, nullptr);
        SetLight(j, 1.0f, 1.0f, 0.2f);
      }
      if (s == 15)
        for (int k = 0; k < 2; ++k) SpawnParticlePaced(32113, j.Position, j.Angle, j.Light, 3, 0.5f, nullptr);
      if (j.Life < 15.0) FadeJointLight(j, 1.2);
      if (s != 18) greenLight(1.0f, 0.8f);
      return true;
    default: {
      // Follows its owner's movement in three sub-steps.
      if (!j.Owner) {
        FreeJoint(&j);
        return false;
      }
      const bool fixedSpin = s == 19 || s == 20;
      // Subtypes 19 and 20 go on while the owner record exists, live or not. For the others a dead
      // owner ends the life here, with the head moved to just above the last centre.
      const bool alive = fixedSpin || j.Owner->Live;
      if (!alive) {
        j.Life = -4.0;
        j.LifeTicks = -1;
        j.LifeFrames = JointTicksToFrames(-1.0);
        std::copy(j.TargetPoint, j.TargetPoint + 3, j.Position);
        j.Position[2] += 50.0f * Tf(f);
        return true;
      }
      float d[3];
      // The owner's movement in this frame is split in three, so a move of 30 lays points at 10,
      // 20 and 30. One point per frame would leave a fast owner's ribbon with coarse corners.
      for (int k = 0; k < 3; ++k) d[k] = (j.Owner->Position[k] - j.Owner->StartPosition[k]) / 3.0f;
      std::copy(j.Owner->StartPosition, j.Owner->StartPosition + 3, j.TargetPoint);
      float spin[3] = {j.Heading[0], j.Heading[1], j.Heading[2]};
      if (!fixedSpin) {
        spin[0] = j.Owner->HeadTurn[0];
        spin[1] = j.Owner->HeadTurn[1];
        // Speed is an angle in this case, added to the owner's own turn; the offset in Drift is
        // then swung around the owner by it.
        spin[2] = j.Speed - 90.0f + j.Owner->HeadTurn[2];
      }
      for (int step = 0; step < 3; ++step) {
        for (int k = 0; k < 3; ++k) j.TargetPoint[k] += d[k];
        float v[3];
        Rotated(spin, j.Drift, v);
        for (int k = 0; k < 3; ++k) j.Position[k] = j.TargetPoint[k] + v[k];
        // A full tail takes no more points unless ParamB is set, so by default the ribbon freezes
        // once it is complete.
        if (j.TailCount < j.TailCapacity - 1 || j.ParamB != 0) Push(j, j.Angle);
        if (s == 19) spin[1] += 30.0f;
        if (!fixedSpin) spin[2] += 30.0f;
      }
      // Subtype 19 keeps its spin for the next call, adding 90 degrees per call over the three
      // sub-steps.
      if (s == 19) std::copy(spin, spin + 3, j.Heading);
      if (!fixedSpin && j.Life < 15.0) FadeJointLight(j, 1.5);
      return true;
    }
  }
}

// 32230 (no heading step); false when freed.
bool FlareForceCase(JointRecord& j, const JointFrame& f) {
  const int s = j.SubType;
  if (s >= 5 && s <= 7) {
    if (!j.Owner) {
      FreeJoint(&j);
      return false;
    }
    const client::Matrix34* bone = j.Owner->GetBoneTransform(static_cast<int>(j.Aux));
    const float lift[3] = {0.0f, 20.0f, 0.0f};
    // The bone pointer is tested as well because the loop below reads its matrix directly.
    // AnchorPoint receives the start of the ribbon, 20 along the bone's Y axis.
    if (!bone || !OwnerBoneWorldPoint(*j.Owner, static_cast<int>(j.Aux), lift, j.AnchorPoint)) {
      FreeJoint(&j);
      return false;
    }
    std::copy(j.AnchorPoint, j.AnchorPoint + 3, j.Position);
    // The tail is emptied so that the loop lays the whole ribbon again from where the bone is now.
    j.TailCount = 0;
    j.TailCapacity = std::min<int32_t>(j.TailCapacity, j.Counter);
    // TargetPoint holds no place here: the first slot is the radius of the coil, the second the
    // running angle, and the third the angle each frame starts from. The radius is not restored,
    // so the coil narrows from frame to frame.
    j.TargetPoint[1] = j.TargetPoint[2];
    float step[3];
    std::copy(j.Drift, j.Drift + 3, step);
    for (int p = 0; p < j.TailCapacity; ++p) {
      float v[3];
      // Just the rotation part of the bone matrix is applied, since step is a direction; adding
      // the translation column would throw the point far off.
      for (int k = 0; k < 3; ++k)
        v[k] = (*bone)[k][0] * step[0] + (*bone)[k][1] * step[1] + (*bone)[k][2] * step[2];
      for (int k = 0; k < 3; ++k) j.AnchorPoint[k] += v[k];
      j.TargetPoint[1] += (s % 2 == 1 ? 40.0f : -40.0f);
      const float turn[3] = {j.TargetPoint[1], 0.0f, 0.0f};
      const float up[3] = {0.0f, 0.0f, j.TargetPoint[0]};
      float w[3];
      Rotated(turn, up, w);
      for (int k = 0; k < 3; ++k) j.Position[k] = j.AnchorPoint[k] + w[k];
      client::Matrix34 r;
      std::copy(&(*bone)[0][0], &(*bone)[0][0] + 12, &r[0][0]);
      PushJointTail(j, r, false);
      j.TargetPoint[0] -= 0.15f;
      if (j.ParamA == -1) step[1] -= 0.05f;
      if (p % 2 == 0) SpawnSprite(32131, j.AnchorPoint, j.Light[0] * 0.5f, j.Light, nullptr, 0.0f, 0);
    }
    // The ribbon grows by one point per logic tick. The minimum taken above brings it back to
    // Counter on the next call, so Counter is its lasting length.
    if (f.LogicTick && j.TailCapacity < kMaxTailPoints) ++j.TailCapacity;
    if (j.Life < 7.0) FadeJointLight(j, 1.5);
    return true;
  }
  const bool bolt = (s >= 1 && s <= 4) || (s >= 11 && s <= 13);
  if (s != 0 && !bolt) return true;
  if (j.TailCount < j.TailCapacity - 1) {
    // Counter is a start delay in logic ticks for the bolts; subtype 0 has none and begins at
    // once.
    if (bolt && j.Counter > 0) {
      if (f.LogicTick) --j.Counter;
    } else {
      // Counting starts at 1, so an Aux of 5 lays four points. Aux grows by 2 per full tick, while
      // each point shortens the stride by lowering Speed.
      for (int step = 1; static_cast<float>(step) < j.Aux; ++step) {
        Push(j, j.Angle);
        const float ahead[3] = {0.0f, j.Speed, 0.0f};
        float v[3];
        Rotated(j.Angle, ahead, v);
        for (int k = 0; k < 3; ++k) j.AnchorPoint[k] += v[k];
        std::copy(j.AnchorPoint, j.AnchorPoint + 3, j.Position);
        // AnchorPoint runs along the straight core and the head is set beside it, coiling around
        // by a falling angle and a shrinking radius. Subtypes 3 and 4 take the opposite side, so
        // they mirror the others. Subtype 0 stays on the core.
        if (bolt) {
          j.TargetPoint[1] -= 20.0f * Tf(f);
          const float turn[3] = {0.0f, j.TargetPoint[1], j.Angle[2]};
          const float up[3] = {0.0f, 0.0f, j.TargetPoint[0]};
          float w[3];
          Rotated(turn, up, w);
          const float sign = s == 3 || s == 4 ? -1.0f : 1.0f;
          for (int k = 0; k < 3; ++k) j.Position[k] = j.AnchorPoint[k] + sign * w[k];
          j.TargetPoint[0] -= 2.5f * Tf(f);
        }
        j.Speed -= 2.0f * Tf(f);
        if (j.TailCount >= j.TailCapacity - 1) break;
      }
      j.Aux += 2.0f * Tf(f);
    }
  }
  if (j.Life < 10.0) FadeJointLight(j, 1.3);
  return true;
}

}  // namespace flare_cases

// False means the joint was freed and must not be used further. Types 32131 and 32229 share one
// function and differ in the speed of Circle's subtype 6, 0.8 for 32229 against 0.5.
bool UpdateFlareJoint(JointRecord& j, int index, const JointFrame& f) {
  switch (j.Type) {
    case 32131:
    case 32229: return flare_cases::FlareCase(j, index, f);
    case 32132: return flare_cases::WideFlareCase(j, f);
    case 32230: return flare_cases::FlareForceCase(j, f);
    default: return true;
  }
}

}  // namespace qx::world::fx
