// The bolts and beams: each frame they lay their tail anew in a loop of
// steps, turning toward their aim, jittering the heading and pushing a
// point, so the tail is a fresh zig-zag from where the bolt stands to its
// target.
#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"
#include "world/effects/EffectPool.h"
#include "world/fx/JointTypeCases.h"
#include "world/fx/JointUpdate.h"
#include "world/fx/ParticlePool.h"

namespace qx::world::fx {

namespace bolt_cases {

// The result runs from 0 to n - 1 while JointRand() is not negative, so RandF(256) - 128 spans
// -128 to 127 and misses +128. A zero n would divide by zero, which is why callers that compute
// their range from Scale clamp it to 1 first.
float RandF(int n) { return static_cast<float>(JointRand() % n); }

// Drift is added to a copy of the angles, so jitter bends the pushed point and the step but leaves
// j.Angle alone. The next TurnTowardPoint therefore goes on from the unjittered heading.
void Rotation(const JointRecord& j, client::Matrix34 out) {
  const float a[3] = {j.Angle[0] + j.Drift[0], j.Angle[1] + j.Drift[1], j.Angle[2] + j.Drift[2]};
  client::EulerDegreesToMatrix(a, out);
}

// Forward is the local -Y axis turned by r. Callers push the tail point before this, so a point
// marks where the head stood ahead of the move. Speed 30 with a scale of 0.5 moves the head 15
// units.
void ForwardStep(JointRecord& j, const client::Matrix34 r, double scale) {
  const float forward[3] = {0.0f, -j.Speed, 0.0f};
  float step[3];
  client::RotateVector(forward, r, step);
  for (int k = 0; k < 3; ++k) j.Position[k] += step[k] * static_cast<float>(scale);
}

float Distance(const float a[3], const float b[3]) {
  const float d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

// A zero offset asks for the bone's own origin. The false answer is passed through, and
// StartOnOwnersBone gives up on it.
bool OwnerBonePoint(const OBJECT& owner, int bone, float out[3]) {
  const float origin[3] = {};
  return OwnerBoneWorldPoint(owner, bone, origin, out);
}

// ---- 508, 32019 and 32138 -------------------------------------------------

void HomingBeam(JointRecord& j, const JointFrame& f) {
  const bool fenrir = j.Type == 508;
  float aim[3];
  // Subtype 2 of 32019 and 32138 ignores the owner and heads for the stored TargetPoint. The
  // others fall back to that point whenever OwnerPointAbove answers false, so aim is filled on
  // both routes.
  const bool fixedAim = !fenrir && j.SubType == 2;
  for (int s = 0; s < j.TailCapacity; ++s) {
    if (fixedAim || !OwnerPointAbove(j, 80.0f, aim)) std::copy(j.TargetPoint, j.TargetPoint + 3, aim);
    const float d = TurnTowardPoint(j.Position, j.Angle, aim, fenrir ? 50.0f : 25.0f, true);
    if (fenrir) {
      // Type 508 draws new jitter on each step, and dividing by Scale makes thin beams wilder: at
      // Scale 50 the heading swings by about 10 degrees either way, at Scale 10 by about 51.
      j.Drift[0] = (RandF(1024) - 512.0f) / j.Scale;
      j.Drift[2] = (RandF(1024) - 512.0f) / j.Scale;
    } else {
      // Here the jitter adds up from step to step, which gives a wandering curve rather than sharp
      // corners. The damping after it keeps the sum from growing without limit. Drift lives in the
      // joint, so the sum also carries over into the next frame's loop.
      j.Drift[0] += (RandF(256) - 128.0f) / j.Scale * static_cast<float>(f.TickFactor);
      j.Drift[2] += (RandF(256) - 128.0f) / j.Scale * static_cast<float>(f.TickFactor);
      const float k = static_cast<float>(client::PowTickFactor(0.8));
      for (float& v : j.Drift) v *= k;
    }
    client::Matrix34 r;
    Rotation(j, r);
    // Pushed before the arrival test, so the step that ends the beam still leaves its point near
    // the target.
    PushJointTail(j, r, false);
    // The distance was measured before this step's move. With Speed 20, type 508 stops below 30
    // units and the others at 40 or less. Without the test the head would run past the aim and the
    // remaining steps would turn it back around the target.
    const bool arrived = fenrir ? 1.5f * j.Speed > d : 2.0f * j.Speed >= d;
    if (arrived) {
      if (fenrir) {
        if (j.Scale == 50.0f) SpawnParticlePaced(32054, j.Position, j.Angle, j.Light, 0, 1.0f, nullptr);
        if (JointRand() % 8 == 0) SpawnParticlePaced(32101, j.Position, j.Angle, j.Light, 0, 1.0f, nullptr);
      } else if (JointRand() % 2 == 0) {
        SpawnParticlePaced(32071, j.Position, j.Angle, j.Light, 0, 1.0f, nullptr);
      }
      return;
    }
    if (fenrir) {
      if (j.Scale >= 50.0f) {
        // The draw gives 4 to 7, so a full tick yields 0.064 to 0.112 per step. The light is laid
        // at each step of the loop, under the head as it moves, so a long beam lights the ground
        // along its length.
        const float l = (RandF(4) + 4.0f) * static_cast<float>(f.TickFactor) * 0.04f * 0.4f;
        LightGroundUnderJoint(j, l, l, l, 2);
      }
    } else {
      const float l = (RandF(4) + 4.0f) * static_cast<float>(f.TickFactor) * 0.05f;
      if (j.Type == 32019)
        LightGroundUnderJoint(j, 0.0f, 0.1f * l, 0.2f * l, 2);
      else if (j.SubType == 1)
        LightGroundUnderJoint(j, l, 0.1f * l, 0.1f * l, 2);
      else
        LightGroundUnderJoint(j, l, 0.6f * l, 0.3f * l, 2);
    }
    ForwardStep(j, r, f.TickFactor);
  }
}

// ---- 32134 ------------------------------------------------------------------

bool HasArrivalTest(int s) { return s != 3 && s != 6 && s != 7 && s != 9 && s != 18 && s != 19; }

// Drift is cleared and drawn anew for each step, so unlike in HomingBeam nothing adds up. The
// default range shrinks with Scale: at 50 it is about 10 degrees either way, and subtype 11 takes
// 0.7 of that, about 7. Subtypes 4 and 5 tilt one angle and leave the heading around Z alone.
void ThunderJitter(JointRecord& j) {
  const int s = j.SubType;
  j.Drift[0] = j.Drift[1] = j.Drift[2] = 0.0f;
  switch (s) {
    case 1:
    case 28:
      j.Drift[0] = RandF(256) - 128.0f;
      j.Drift[2] = RandF(256) - 128.0f;
      break;
    case 4: j.Drift[0] = RandF(64) - 32.0f; break;
    case 5: j.Drift[0] = RandF(32) - 16.0f; break;
    case 6:
    case 7:
      // These draws run from 20 to 119 and are never negative, so the bend goes to one side at
      // each step and does not average out as the centred draws do.
      j.Drift[0] = RandF(100) + 20.0f;
      j.Drift[2] = RandF(100) + 20.0f;
      break;
    case 11:
      j.Drift[0] = (RandF(1024) - 512.0f) * 0.7f / j.Scale;
      j.Drift[2] = (RandF(1024) - 512.0f) * 0.7f / j.Scale;
      break;
    case 18:
      j.Drift[0] = RandF(64) - 32.0f;
      j.Drift[2] = RandF(64) - 32.0f;
      break;
    case 19:
      for (float& v : j.Drift) v = (RandF(1024) - 512.0f) / j.Scale;
      break;
    default:
      j.Drift[0] = (RandF(1024) - 512.0f) / j.Scale;
      j.Drift[2] = (RandF(1024) - 512.0f) / j.Scale;
      break;
  }
}

// Runs once when a bolt of ThunderCase reaches its aim. ChainLightning lays bolts in pairs of
// Scale 50 and 10 on the same route, and the test for 50 lets just the thick one of a pair throw
// particles.
void ThunderArrival(JointRecord& j) {
  if (j.Scale == 50.0f) {
    SpawnParticleDeferred(32054, j.Position, j.Angle, j.Light);
    if (JointRand() % 8 == 0) SpawnParticleDeferred(32101, j.Position, j.Angle, j.Light);
  }
  // Side bolts are spawned as subtype 28, which this test turns away, so a side bolt cannot breed
  // more of them.
  if (j.SubType != 0 && j.SubType != 27) return;
  // Side bolts are confined to the first half of each second of world time: 12300 ms leaves 300
  // and passes, 12700 ms leaves 700 and returns. Within that half, one arrival in sixteen spawns
  // one.
  if (std::fmod(client::WorldTimeMs, 1000.0) >= 500.0 || JointRand() % 16 != 0) return;
  const float at[3] = {j.TargetPoint[0] + RandF(100) - 50.0f, j.TargetPoint[1] + RandF(100) - 50.0f,
                       j.TargetPoint[2] + RandF(120) - 60.0f};
  SpawnJointDeferred(assets::BITMAP_JOINT_THUNDER, at, j.TargetPoint, j.Angle, 28, j.Owner, RandF(8) + 6.0f, j.Light);
}

void ThunderFlightLight(const JointRecord& j) {
  const int s = j.SubType;
  // Bolts thinner than 50 cast no light, so a thick and thin pair lights the ground once instead
  // of twice.
  if (j.Scale < 50.0f || !(s == 0 || s == 2 || s == 11 || s == 18 || s == 27)) return;
  const float l = (RandF(4) + 4.0f) * 0.04f;
  if (s == 2)
    LightGroundUnderJoint(j, 0.4f * l, 0.1f * l, 0.1f * l, 2);
  else if (s == 27)
    LightGroundUnderJoint(j, j.Light[0], j.Light[1], j.Light[2], 2);
  else
    LightGroundUnderJoint(j, 0.1f * l, 0.1f * l, 0.5f * l, 2);
}

// The first step of 22 to 24: the head on the owner's bone, the target on
// the keyed character; false when either is missing.
bool StartOnOwnersBone(JointRecord& j) {
  if (!j.Owner) return false;
  const int found = FindCharacterIndex(j.ParamD);
  const CHARACTER* struck = GetCharacter(found);
  if (!struck) return false;
  // Subtype 24 starts 80 above its owner and needs no bone; 22 starts at bone 37 and 23 at bone
  // 28. The struck character is looked up before this, so a failed lookup leaves the head where it
  // was.
  if (j.SubType == 24) {
    OwnerPointAbove(j, 80.0f, j.Position);
  } else if (!OwnerBonePoint(*j.Owner, j.SubType == 22 ? 37 : 28, j.Position)) {
    return false;
  }
  j.Drift[0] = RandF(1024) - 512.0f / j.Scale;
  j.Drift[1] = 0.0f;
  j.Drift[2] = RandF(1024) - 512.0f / j.Scale;
  client::Matrix34 r;
  Rotation(j, r);
  // This fixes the tail's first point on the start position. Step 0 of ThunderCase then carries on
  // and pushes a second point from the same spot, because the head has not moved yet.
  PushJointTail(j, r, false);
  std::copy(struck->Object.Position, struck->Object.Position + 3, j.TargetPoint);
  j.TargetPoint[2] += 80.0f;
  return true;
}

// Turns toward this step's aim; answers the distance.
float ThunderTurn(JointRecord& j, int step, const float drawnAim[3]) {
  const int s = j.SubType;
  float aim[3];
  // TargetPoint and a turn of 25 are loaded first, so the cases below state just what differs, and
  // a subtype without a case still has a valid aim.
  std::copy(j.TargetPoint, j.TargetPoint + 3, aim);
  float turn = 25.0f;
  switch (s) {
    case 0:
    case 1:
    case 2:
    case 16:
    case 21:
    case 27:
    case 28:
    case 33:
      OwnerPointAbove(j, 80.0f, aim);
      turn = 50.0f;
      break;
    case 3: turn = 50.0f; break;
    case 4:
      // ThunderCase has put the head on TargetPoint, so an aim 300 below it sends the bolt
      // downward from there, with 300 as the first distance.
      aim[2] -= 300.0f;
      turn = -10.0f;
      break;
    case 5: {
      // The heading is worked out as if the joint stood 600 above the target and looked at the
      // head. The head starts on TargetPoint, so it is driven away from that high point and the
      // first distance returned is 600.
      float from[3] = {j.TargetPoint[0], j.TargetPoint[1], j.TargetPoint[2] + 600.0f};
      TurnTowardPoint(from, j.Angle, j.Position, -10.0f, false);
      return Distance(from, j.Position);
    }
    case 6:
      if (j.Owner) {
        // With an owner the target is drawn again at each step, 2050 to 2249 off in X and Y and
        // 10000 below, which makes a steep, shaking dive. Without an owner the stored TargetPoint
        // stays in use.
        j.TargetPoint[0] = j.Owner->Position[0] + RandF(200) + 2050.0f;
        j.TargetPoint[1] = j.Owner->Position[1] + RandF(200) + 2050.0f;
        j.TargetPoint[2] = j.Owner->Position[2] - 10000.0f;
        std::copy(j.TargetPoint, j.TargetPoint + 3, aim);
      }
      turn = RandF(100) + 50.0f;
      break;
    case 7: turn = RandF(100) + 50.0f; break;
    case 9:
      // This aim was drawn once in ThunderCase before the loop, so the steps of one frame close in
      // on one point while the point itself moves between frames.
      std::copy(drawnAim, drawnAim + 3, aim);
      turn = RandF(80) + 60.0f;
      break;
    case 18: turn = 110.0f; break;
    case 19: turn = j.Scale + 25.0f; break;
    case 20:
      aim[2] += 100.0f;
      turn = 100.0f;
      break;
    case 22:
    case 23:
    case 24:
      turn = j.Speed;
      break;
    case 25:
      OwnerPointAbove(j, 80.0f, aim);
      turn = 40.0f;
      break;
    default: break;
  }
  (void)step;
  return TurnTowardPoint(j.Position, j.Angle, aim, turn, false);
}

// Chain lightning: bolts from the head to the anchor and from there along
// the chained characters, one more hop allowed every other tick.
void ChainLightning(JointRecord& j) {
  // The bolts are spawned while LifeTicks is even, and the odd values return before Aux can grow.
  if (j.LifeTicks % 2 != 0) return;
  const float zero[3] = {};
  SpawnJoint(assets::BITMAP_JOINT_THUNDER, j.Position, j.AnchorPoint, j.Angle, 0, nullptr, 50.0f);
  SpawnJoint(assets::BITMAP_JOINT_THUNDER, j.Position, j.AnchorPoint, j.Angle, 0, nullptr, 10.0f);
  const float white[3] = {1.0f, 1.0f, 1.0f};
  SpawnParticle(32054, j.Position, zero, white, 0, 1.0f, nullptr);
  float from[3] = {j.AnchorPoint[0], j.AnchorPoint[1], j.AnchorPoint[2] + 100.0f};
  // Aux is a running count, and just the multiples of 15 below it are links. With Aux at 16, c
  // reaches 0 and 15, so AuxInts[0] and AuxInts[1] get bolts. Aux grows by one per run, so a new
  // hop opens after 15 runs, and the limit of 5 keeps the index within 0 to 4.
  for (int c = 0; static_cast<float>(c) < j.Aux; ++c) {
    if (c % 15 != 0 || c / 15 >= 5) continue;
    // A stored index of 400 or more is no character.
    const CHARACTER* link = GetCharacter(j.AuxInts[c / 15]);
    // A missing or unfit link is passed over without touching from, so the next bolt springs from
    // the last link that did count and the chain stays joined.
    if (!link) continue;
    const OBJECT& o = link->Object;
    if (!o.Live || !link->DieTimer.Passes(0) || o.Kind != 2 || !o.Visible) continue;
    std::copy(o.Position, o.Position + 3, j.TargetPoint);
    j.TargetPoint[2] += 100.0f;
    SpawnJoint(assets::BITMAP_JOINT_THUNDER, from, j.TargetPoint, j.Angle, 0, nullptr, 50.0f);
    SpawnJoint(assets::BITMAP_JOINT_THUNDER, from, j.TargetPoint, j.Angle, 0, nullptr, 10.0f);
    std::copy(j.TargetPoint, j.TargetPoint + 3, from);
  }
  if (static_cast<int>(j.Aux) < j.Counter) j.Aux += 1.0f;
}

// Places the head by subtype, then runs up to TailCapacity steps of turn, jitter, push, end test,
// light and move. It answers true on every path, including the one that calls KillJointNow.
bool ThunderCase(JointRecord& j, const JointFrame& f) {
  const int s = j.SubType;
  float drawnAim[3] = {};
  switch (s) {
    case 4: {
      std::copy(j.TargetPoint, j.TargetPoint + 3, j.Position);
      const float at[3] = {j.TargetPoint[0], j.TargetPoint[1], j.TargetPoint[2] + 30.0f};
      const float size = (RandF(8) + 8.0f) * 0.2f;
      SpawnSpriteDeferred(32114, at, size, j.Light, RandF(360));
      break;
    }
    case 5: std::copy(j.TargetPoint, j.TargetPoint + 3, j.Position); break;
    case 6:
      if (j.Life > 4.0) return true;
      std::copy(j.AnchorPoint, j.AnchorPoint + 3, j.Position);
      break;
    case 7:
    case 18:
    // The last frame's steps left the head at the far end, so it must go back to the anchor before
    // the tail is laid again.
    case 19: std::copy(j.AnchorPoint, j.AnchorPoint + 3, j.Position); break;
    case 8: return true;
    case 9:
      std::copy(j.AnchorPoint, j.AnchorPoint + 3, j.Position);
      drawnAim[0] = j.TargetPoint[0] + RandF(200) - 100.0f;
      drawnAim[1] = j.TargetPoint[1] + RandF(200) - 100.0f;
      drawnAim[2] = j.TargetPoint[2];
      break;
    case 15: ChainLightning(j); return true;
    default: break;
  }
  const bool startsOnBone = s >= 22 && s <= 24;
  for (int step = 0; step < j.TailCapacity; ++step) {
    if (startsOnBone && step == 0) {
      if (!StartOnOwnersBone(j)) continue;
    }
    float d;
    if (s == 12) {
      // Stands on the body origin of its owner's model, no turn.
      const assets::BMD* model = j.Owner ? FindLoadedModel(j.Owner->Type) : nullptr;
      if (!model) break;
      // The head is put back here on each step, which cancels the ForwardStep below, so this
      // subtype's points all fall on the body origin.
      std::copy(model->BodyOrigin, model->BodyOrigin + 3, j.Position);
      d = Distance(j.Position, j.TargetPoint);
    } else {
      d = ThunderTurn(j, step, drawnAim);
    }
    ThunderJitter(j);
    client::Matrix34 r;
    Rotation(j, r);
    PushJointTail(j, r, false);
    if (s == 3) {
      // Subtype 3 has a reach instead of an arrival: a step that finds its aim more than 150 away
      // ends the whole joint.
      if (d > 150.0f) {
        KillJointNow(j);
        break;
      }
    } else if (HasArrivalTest(s) && 1.5f * j.Speed > d) {
      ThunderArrival(j);
      break;
    }
    ThunderFlightLight(j);
    ForwardStep(j, r, f.TickFactor);
  }
  // These two have no arrival test, so their steps may end anywhere. The head is moved to the
  // target after the loop, without adding a tail point.
  if (s == 7 || s == 18) std::copy(j.TargetPoint, j.TargetPoint + 3, j.Position);
  return true;
}

// ---- 32135 ------------------------------------------------------------------

void PushAt(JointRecord& j, const client::Matrix34 r) { PushJointTail(j, r, false); }

// Dividing means a k above 1 darkens: a factor of 1.2 takes 0.6 to 0.5. The light shrinks toward
// zero but does not turn negative.
void FadeJoint(JointRecord& j, double k) {
  const float f = static_cast<float>(client::PowTickFactor(k));
  for (float& c : j.Light) c /= f;
}

// A bolt falling from its anchor: a shaky descent, then four steps closing
// in on the target and a last point on it.
void FallingBolt(JointRecord& j, float fall, int shake, bool fixedX, bool fixedY) {
  client::Matrix34 r;
  client::EulerDegreesToMatrix(j.Angle, r);
  std::copy(j.AnchorPoint, j.AnchorPoint + 3, j.Position);
  // The descent, the four closing steps and the last point add up to TailCapacity: 20 gives 15 + 4
  // + 1. Below 6 the descent loop does not run, yet the five closing points are still pushed.
  const int descent = j.TailCapacity - 5;
  for (int s = 0; s < descent; ++s) {
    // With a fixed axis the bolt runs along X or Y at constant height and fall is unused, which is
    // why those callers pass 0.
    if (fixedX) {
      j.Position[0] += 21.0f;
    } else if (fixedY) {
      j.Position[1] += 20.0f;
    } else {
      j.Position[0] += RandF(2 * shake) - static_cast<float>(shake);
      j.Position[1] += RandF(2 * shake) - static_cast<float>(shake);
      j.Position[2] -= fall;
    }
    PushAt(j, r);
  }
  float offset[3];
  // The fifth is taken once, before the closing steps. A gap of 50 gives four moves of 10 plus
  // shake, and the last point on the target covers the rest and removes any shake left over.
  for (int k = 0; k < 3; ++k) offset[k] = (j.TargetPoint[k] - j.Position[k]) / 5.0f;
  for (int s = 0; s < 4; ++s) {
    for (int k = 0; k < 3; ++k) j.Position[k] += offset[k];
    // The shake goes on the two axes across the direction of travel: Y and Z when running along X,
    // X and Z along Y, and X and Y when falling.
    const int a = fixedX ? 1 : 0, b = fixedX || fixedY ? 2 : 1;
    j.Position[a] += RandF(2 * shake) - static_cast<float>(shake);
    j.Position[b] += RandF(2 * shake) - static_cast<float>(shake);
    PushAt(j, r);
  }
  std::copy(j.TargetPoint, j.TargetPoint + 3, j.Position);
  PushAt(j, r);
}

void SkyBoltCase(JointRecord& j, const JointFrame& f) {
  const int s = j.SubType;
  client::Matrix34 r;
  switch (s) {
    case 0: {
      // For the last 15 of its life the bolt is not laid again; the blue channel sinks while the
      // tail keeps its last shape.
      if (j.Life <= 15.0) {
        j.Light[2] -= 10.12f * static_cast<float>(f.TickFactor);
        return;
      }
      const float aim[3] = {j.TargetPoint[0] + RandF(200) - 100.0f, j.TargetPoint[1] + RandF(100) - 50.0f,
                            j.TargetPoint[2]};
      std::copy(j.AnchorPoint, j.AnchorPoint + 3, j.Position);
      for (int step = 0; step < j.TailCapacity; ++step) {
        TurnTowardPoint(j.Position, j.Angle, aim, RandF(80) + 60.0f, false);
        j.Drift[0] = (RandF(1400) - 700.0f) / j.Scale;
        j.Drift[2] = (RandF(1400) - 700.0f) / j.Scale;
        Rotation(j, r);
        PushAt(j, r);
        // The whole path is laid within one frame, so each step takes the full Speed. Scaling by
        // the tick factor would make the bolt shorter at higher frame rates.
        ForwardStep(j, r, 1.0);
      }
      return;
    }
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7: {
      FallingBolt(j, s == 6 ? 13.0f : s == 7 ? 20.0f : 16.0f, 10, false, false);
      if (j.Life < 4.0) FadeJoint(j, 1.2);
      const float c[3] = {0.5f * j.Light[0], 0.6f * j.Light[1], j.Light[2]};
      if (s == 3) {
        effects::EffectSpawnArgs e;
        e.type = 346;
        e.position = j.TargetPoint;
        e.angle = j.Angle;
        e.light = c;
        effects::SpawnEffectPaced(e);
      } else if (s == 2) {
        for (int k = 0; k < 2; ++k) SpawnSpriteDeferred(32114, j.TargetPoint, 1.5f, c, RandF(360));
        SpawnParticlePaced(32284, j.TargetPoint, j.Angle, c, 0, 1.0f, nullptr);
      } else if (s == 6) {
        // The target is set 30 above the terrain after the bolt was laid, so a changed height
        // shows in the bolt from the next frame on.
        j.TargetPoint[2] = GetTerrainHeight(j.TargetPoint[0], j.TargetPoint[1]) + 30.0f;
        SpawnParticlePaced(32284, j.TargetPoint, j.Angle, j.Light, 0, 2.0f, nullptr);
      }
      return;
    }
    case 4: {
      if (!j.Owner) {
        KillJointNow(j);
        return;
      }
      std::copy(j.Owner->Position, j.Owner->Position + 3, j.Position);
      client::EulerDegreesToMatrix(j.Angle, r);
      float d1[3];
      // AnchorPoint holds fractions here, not a place. The first leg takes a fixed share of the
      // whole gap per step, plus shake; the second takes a share of what remains. For a gap of
      // 200, a first fraction of 0.1 gives 20 per step. With 80 left, a second fraction of 0.5
      // leaves 40, then 20.
      for (int k = 0; k < 3; ++k) d1[k] = (j.TargetPoint[k] - j.Position[k]) * j.AnchorPoint[0];
      for (int step = 0; step < j.AuxInts[0]; ++step) {
        PushAt(j, r);
        for (int k = 0; k < 3; ++k) j.Position[k] += d1[k] + RandF(20) - 10.0f;
      }
      for (int step = j.AuxInts[0]; step < j.AuxInts[1]; ++step) {
        for (int k = 0; k < 3; ++k) j.Position[k] += (j.TargetPoint[k] - j.Position[k]) * j.AnchorPoint[1];
        PushAt(j, r);
      }
      std::copy(j.TargetPoint, j.TargetPoint + 3, j.Position);
      PushAt(j, r);
      for (int k = 0; k < 2; ++k) SpawnSpriteDeferred(32114, j.TargetPoint, 1.5f, j.Light, RandF(360));
      if (j.Life < 8.0) FadeJoint(j, 1.4);
      return;
    }
    case 8: FallingBolt(j, 20.0f, 5, false, false); return;
    case 9: FallingBolt(j, 0.0f, 10, true, false); return;
    case 10: FallingBolt(j, 0.0f, 10, false, true); return;
    case 11: {
      client::EulerDegreesToMatrix(j.Angle, r);
      const float up[3] = {0.0f, j.Scale / 1.3f, 0.0f};
      float v[3];
      client::RotateVector(up, r, v);
      std::copy(j.AnchorPoint, j.AnchorPoint + 3, j.Position);
      const int straight = j.TailCapacity - 5;
      for (int step = 0; step < straight; ++step) {
        for (int k = 0; k < 3; ++k) j.Position[k] += v[k];
        PushAt(j, r);
        // TargetPoint follows the straight pass and ends on its last point. The second, shaken
        // pass starts from the anchor again and finishes on that same point, so both strands meet.
        std::copy(j.Position, j.Position + 3, j.TargetPoint);
      }
      // A Scale below 8 would truncate to 0 and make RandF divide by zero, hence the floor of 1.
      const int spread = std::max(1, static_cast<int>(j.Scale * 0.125f));
      std::copy(j.AnchorPoint, j.AnchorPoint + 3, j.Position);
      for (int step = 0; step < straight; ++step) {
        for (int k = 0; k < 3; ++k) j.Position[k] += v[k] + RandF(2 * spread) - static_cast<float>(spread);
        PushAt(j, r);
      }
      std::copy(j.TargetPoint, j.TargetPoint + 3, j.Position);
      PushAt(j, r);
      return;
    }
    case 12: {
      client::EulerDegreesToMatrix(j.Angle, r);
      const int spread = std::max(1, static_cast<int>(j.Scale / 5.0f));
      std::copy(j.AnchorPoint, j.AnchorPoint + 3, j.Position);
      for (int step = 0; step < j.TailCapacity - 1; ++step) {
        for (float& p : j.Position) p += RandF(2 * spread) - static_cast<float>(spread);
        PushAt(j, r);
        // Each step closes 8 percent of the remaining gap, so 100 becomes 92 and then 84.64. It
        // cannot arrive this way, so the last point is set on the target by hand.
        for (int k = 0; k < 3; ++k) j.Position[k] += (j.TargetPoint[k] - j.Position[k]) * 0.08f;
      }
      std::copy(j.TargetPoint, j.TargetPoint + 3, j.Position);
      PushAt(j, r);
      return;
    }
    default: return;
  }
}

// ---- 32137 and 32221 --------------------------------------------------------

void LaserCase(JointRecord& j, const JointFrame& f) {
  if (OwnerPointAbove(j, 130.0f, j.TargetPoint)) {
    // The turn allowance grows as the owner gets near: 5 at a distance of 600, 30 at 100. A
    // distance of zero takes 360 instead of dividing by it.
    const float step = f.PlanarDistance > 0.0f ? 3000.0f / f.PlanarDistance : 360.0f;
    TurnTowardPoint(j.Position, j.Angle, j.TargetPoint, step, true);
  }
  // Triggered makes this happen once. Without it the life would be set back to 5 on each frame
  // spent near the target and the joint would not run out. The three life counters are set
  // together so that they agree.
  if (!j.Triggered && 2.0f * j.Speed >= f.PlanarDistance) {
    j.Triggered = true;
    j.Life = 5.0;
    j.LifeTicks = 5;
    j.LifeFrames = JointTicksToFrames(5.0);
  }
  const float l = static_cast<float>(j.Life) * 0.1f;
  std::fill(j.Light, j.Light + 3, l);
  // The light is negative, from -0.04 to -0.07, so it takes brightness away from the ground.
  const float dark = (RandF(4) + 4.0f) * -0.01f;
  LightGroundUnderJoint(j, dark, dark, dark, 4);
}

// Arrival means the target lies within one Speed. The joint is then freed and the answer is false,
// so the caller must stop working on it.
bool FireBoltCase(JointRecord& j, const JointFrame& f) {
  const float d = TurnTowardPoint(j.Position, j.Angle, j.TargetPoint, 0.0f, false);
  client::Matrix34 r;
  client::EulerDegreesToMatrix(j.Angle, r);
  PushJointTail(j, r, false);
  if (j.Speed >= d) {
    FreeJoint(&j);
    const float zero[3] = {};
    SpawnParticle(32095, j.Position, zero, j.Light, 0, 1.0f, nullptr);
    return false;
  }
  const float l = (RandF(4) + 4.0f) * 0.1f;
  LightGroundUnderJoint(j, l, 0.6f * l, 0.2f * l, 4);
  ForwardStep(j, r, f.TickFactor);
  return true;
}

}  // namespace bolt_cases

using namespace bolt_cases;

// False means the joint has been freed. Of these types just 32221 can answer that; the others
// leave true even when they end their joint by other means.
bool UpdateBoltJoint(JointRecord& j, int /*index*/, const JointFrame& f) {
  switch (j.Type) {
    case 508:
    case 32019:
    case 32138: HomingBeam(j, f); return true;
    case assets::BITMAP_JOINT_THUNDER: return ThunderCase(j, f);
    case 32135: SkyBoltCase(j, f); return true;
    case 32137: LaserCase(j, f); return true;
    case 32221: return FireBoltCase(j, f);
    default: return true;
  }
}

}  // namespace qx::world::fx
