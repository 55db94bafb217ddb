// The spear skill joints (440): wisps that orbit their owner on a smooth
// pseudo-random path as long as it lives, a thrown spear, a flickering glow,
// and rising rings and spirals around a fixed anchor.
#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectPool.h"
#include "world/fx/JointTypeCases.h"
#include "world/fx/JointUpdate.h"
#include "world/fx/ParticlePool.h"

namespace qx::world::fx {

namespace spear_cases {

// Advances one spear joint by one frame. UpdateSpearJoint first settles subtypes that depend on
// the companion item, then dispatches on SubType, so a switched joint already behaves as its new
// kind in the same frame. Rings and spirals use Drift as an offset from AnchorPoint and push their
// own tail points through PlaceAroundAnchor. Wisps set only their head here, and most of them
// shift the existing tail along with the centre they orbit, which TargetPoint remembers between
// frames.
float T(const JointFrame& f) { return static_cast<float>(f.TickFactor); }

// The wobble at the joint's own time: the clock's tick total, run backwards
// for even pool indices, so wisps of one owner never move in step.
void WispWobble(int index, float scale, float out[3], double& time) {
  double t = client::runtime::GetClockService().TotalTicks();
  if (index % 2 == 0) t = -t;
  // Each index starts 53731 further along. At 1000 ticks index 3 gets 162193 and index 2, running
  // backwards, 106462.
  time = t + static_cast<double>(index) * 53731.0;
  // The three angles combine into a vector of length 1, so the caller's factors are the exact
  // radii of the orbit. A scale of 0.5 halves the speed of all three.
  const double d = (time + 55555.0) * 0.048 * scale;
  const double e = 0.0613 * scale * time;
  const double u = (time + 11111.0) * 0.1113 * scale;
  out[0] = static_cast<float>(std::sin(e) * std::sin(d) * std::cos(u) - std::cos(d) * std::sin(u));
  out[1] = static_cast<float>(std::cos(d) * std::cos(u) + std::sin(e) * std::sin(d) * std::sin(u));
  out[2] = static_cast<float>(std::cos(e) * std::sin(d));
}

void CarryTail(JointRecord& j, const float oldAnchor[3], const float newAnchor[3]) {
  // The count is inclusive, so TailCount + 1 rows of four corners move, and Tail must have room
  // for index TailCount.
  for (int p = j.TailCount; p >= 0; --p)
    for (int c = 0; c < 4; ++c)
      for (int k = 0; k < 3; ++k) j.Tail[p][c][k] += newAnchor[k] - oldAnchor[k];
}

// Drift is a local offset here, not a speed. Position is rebuilt from the anchor on each call, so
// rounding errors do not add up, and the new point goes into the tail with the same rotation.
void PlaceAroundAnchor(JointRecord& j) {
  client::Matrix34 r;
  client::EulerDegreesToMatrix(j.Angle, r);
  float v[3];
  client::RotateVector(j.Drift, r, v);
  for (int k = 0; k < 3; ++k) j.Position[k] = j.AnchorPoint[k] + v[k];
  PushJointTail(j, r, false);
}

// Subtypes 4/9 and 10/11 follow the character's companion item.
void SwitchByCompanion(JointRecord& j) {
  const CHARACTER* c = j.CharacterRef != -1 ? GetCharacter(j.CharacterRef) : nullptr;
  // With no character to look up, the subtype stays as it is.
  if (!c) return;
  const int item = c->Helper.Type;
  const bool spirit = item == 7997;
  // Item 7997 belongs to both groups, so it turns 4 into 9 and 10 into 11, while 7962 to 7964
  // affect only the second pair.
  const bool seal = item == 7962 || item == 7963 || item == 7964 || item == 7997;
  if (j.SubType == 4 && spirit) j.SubType = 9;
  else if (j.SubType == 9 && !spirit) j.SubType = 4;
  else if (j.SubType == 10 && seal) j.SubType = 11;
  else if (j.SubType == 11 && !seal) j.SubType = 10;
}

void ThrownSpear(JointRecord& j, int index) {
  if (!j.Owner || !j.Owner->Live) {
    // Clearing the pointer makes the loss final: the joint keeps its last place and does not
    // follow the record again if it goes live later.
    j.Owner = nullptr;
    return;
  }
  j.Scale = 3.0f * static_cast<float>(j.Life);
  // The blend is 1 at Life 20 or more, 0.5 at 15 and 0 from 10 down.
  const float t = std::clamp(static_cast<float>(j.Life - 10.0) / 10.0f, 0.0f, 1.0f);
  float w[3];
  JointWobble(static_cast<float>(index) * 17721.0f, w, 1.4f);
  // The wobble shrinks with the same weight, so the path starts loosely around the target point
  // and ends exactly on the owner's strike point.
  for (int k = 0; k < 3; ++k)
    j.Position[k] = t * (j.TargetPoint[k] + 300.0f * w[k]) + (1.0f - t) * j.Owner->StrikePoint[k];
}

void FlickeringGlow(JointRecord& j, const JointFrame& f) {
  if (!j.Owner || !j.Owner->Live) {
    KillJointNow(j);
    return;
  }
  if (JointRand() % 5 == 0) {
    // With even draws, one frame in five loses 5 and two in five gain 1, a mean loss of about 0.6
    // a frame at a tick factor of 1.
    j.Life -= 5.0 * f.TickFactor;
  } else if (JointRand() % 2 != 0) {
    j.Life += f.TickFactor;
  }
  // PrevLife is brought level so that the random jump does not show as a difference between the
  // two.
  j.PrevLife = j.Life;
  j.Drift[0] = 3.0f * std::sin(static_cast<float>(j.Life - j.Drift[1]) * 0.05f);
  j.Position[0] += j.Drift[0] * T(f);
  const float e = static_cast<float>(j.Owner->LifeFrames);
  // The glow follows the owner's LifeFrames: 5 gives 0.5, 10 to 60 gives full light, 80 gives 0.5
  // and 100 gives 0.
  const float k = std::min(e > 50.0f ? (100.0f - e) / 40.0f : e / 10.0f, 1.0f);
  for (int c = 0; c < 3; ++c) j.Light[c] = k * j.Owner->Light[c];
}

void RisingRings(JointRecord& j, const JointFrame& f) {
  // Three smaller steps a frame lay three tail points, which keeps the ring round.
  for (int step = 0; step < 3; ++step) {
    j.Angle[2] += 10.0f * T(f);
    PlaceAroundAnchor(j);
    if (j.Counter == 0) {
      // While Counter is 0 the radius shrinks by 5% a step. From 100 it drops below 10 after 45
      // steps, and the jump to -10 is what lets the counter below start.
      j.Drift[1] *= 0.95f;
      if (j.Drift[1] < 10.0f) j.Drift[1] = -10.0f;
    }
    // The last phase widens the ring, halves its turn to 5 degrees a step and thickens it.
    if (j.Counter >= 41) {
      j.Drift[1] -= 20.0f * T(f);
      j.Angle[2] -= 5.0f * T(f);
      j.Scale += 15.0f * T(f);
    }
    if (f.LogicTick && j.Drift[1] < 0.0f) {
      // Tested before the increment, so the effect appears once as Counter passes 40. A ticking
      // frame counts up to three steps.
      if (j.Counter == 40 && (j.SubType == 5 || j.SubType == 6))
        effects::SpawnEffect(32279, j.AnchorPoint, j.Angle, j.Light, 3, nullptr);
      if (j.Counter < 255) ++j.Counter;
      // Counts 1 to 19 hold the ring at radius 30 and scale 40; from 20 the anchor climbs 5 a
      // step.
      if (j.Counter >= 20) {
        j.AnchorPoint[2] += 5.0f;
      } else {
        j.Drift[1] = -30.0f;
        j.Scale = 40.0f;
      }
    }
  }
  if (j.Life < 10.0) FadeJointLight(j, 1.2);
  j.Scale -= 5.0f * T(f);
}

void OrbitingWisp(JointRecord& j, int index, const JointFrame& f) {
  const int s = j.SubType;
  if (!j.Owner || !j.Owner->Live) {
    // These subtypes take all joints of the same subtype on that owner with them, while the others
    // end only themselves.
    if ((s == 14 || s == 15 || s == 17) && j.Owner) {
      RemoveJoints(440, j.Owner, s);
    } else {
      KillJointNow(j);
    }
    return;
  }
  if (s == 10 || s == 11) {
    const float l = static_cast<float>(JointRand() % 4 + 4) * 0.1f;
    LightGroundUnderJoint(j, 1.5f * l, 0.6f * l, 0.6f * l, 1);
    if (JointRand() % 10 == 0) {
      const float c[3] = {0.9f + 0.2f * l, 0.5f + 0.2f * l, 0.5f + 0.2f * l};
      SpawnParticlePaced(32049, j.Position, j.Angle, c, 19, 1.0f, nullptr);
    }
  }
  if (s == 4 || s == 9) {
    if (j.Owner->Buffs.HasBuff(2) || j.Owner->Buffs.HasBuff(3))
      KeepJointAlive(j);
    else {
      KillJointNow(j);
      return;
    }
  }
  float centre[3];
  if (s == 14) {
    const assets::BMD* model = FindLoadedModel(j.Owner->Type);
    const client::Matrix34* bone = j.Owner->GetBoneTransform(37);
    // Bone 37 needs a model of at least 38 bones.
    if (!model || model->NumBones < 38 || !bone) {
      FreeJoint(&j);
      return;
    }
    for (int k = 0; k < 3; ++k) centre[k] = j.Owner->Position[k] + (*bone)[k][3] * model->ModelScale;
  } else if (s == 15 || s == 17) {
    const auto* link = static_cast<const OBJECT*>(j.Owner->Owner);
    if (!link) {
      FreeJoint(&j);
      return;
    }
    // The tail moves with the owner's own owner, while the head sits on the owner itself.
    // AnchorPoint still holds last frame's place here, so it is updated only afterwards.
    CarryTail(j, j.AnchorPoint, link->Position);
    std::copy(link->Position, link->Position + 3, j.AnchorPoint);
    std::copy(j.Owner->Position, j.Owner->Position + 3, centre);
  } else {
    std::copy(j.Owner->Position, j.Owner->Position + 3, centre);
    centre[2] += 10.0f;
  }
  // TargetPoint is still last frame's centre, so this must run before the copy below. Subtype 1 is
  // left out, so its tail stays behind in the world.
  if (s == 0 || s == 4 || s == 9 || s == 10 || s == 11 || s == 14 || s == 16) CarryTail(j, j.TargetPoint, centre);
  std::copy(centre, centre + 3, j.TargetPoint);
  float w[3];
  double time = 0.0;
  WispWobble(index, s == 1 ? 0.5f : 1.0f, w, time);
  // For subtype 0 the radii are 80 across and 120 up, and with the centre raised by 10 the wisp
  // moves between 0 and 240 above its owner.
  auto place = [&j, &w](float horizontal, float lift, float vertical) {
    j.Position[0] = j.TargetPoint[0] + horizontal * w[0];
    j.Position[1] = j.TargetPoint[1] + horizontal * w[1];
    j.Position[2] = j.TargetPoint[2] + lift + vertical * w[2];
  };
  switch (s) {
    case 0:
    case 4: place(80.0f, 110.0f, 120.0f); break;
    case 1:
      place(70.0f, 0.0f, 140.0f);
      j.Light[0] = j.Light[1] = 0.2f;
      // Uses the time returned by WispWobble at the same half speed, so the blue pulses between
      // 0.2 and 0.6 in step with the orbit.
      j.Light[2] = 0.4f + 0.2f * static_cast<float>(std::sin(0.1113 * 0.5 * (time + 11111.0)));
      break;
    case 9: place(80.0f, 140.0f, 120.0f); break;
    case 10: place(60.0f, 50.0f, 60.0f); break;
    case 11: place(60.0f, 100.0f, 60.0f); break;
    case 14:
      KeepJointAlive(j);
      place(15.0f, 0.0f, 15.0f);
      break;
    case 15:
    case 17:
      KeepJointAlive(j);
      if (s == 15) std::fill(j.Light, j.Light + 3, j.Owner->Alpha);
      std::copy(j.TargetPoint, j.TargetPoint + 3, j.Position);
      break;
    case 16: place(20.0f, 100.0f, 40.0f); break;
    default: break;
  }
  (void)f;
}

}  // namespace spear_cases

bool UpdateSpearJoint(JointRecord& j, int index, const JointFrame& f) {
  spear_cases::SwitchByCompanion(j);
  switch (j.SubType) {
    case 2: spear_cases::ThrownSpear(j, index); return true;
    case 3: spear_cases::FlickeringGlow(j, f); return true;
    case 5:
    case 6:
    case 7: spear_cases::RisingRings(j, f); return true;
    case 8:
      // Subtype 8 climbs as a spiral: the point is placed first and the anchor raised afterwards,
      // so the lift shows from the next frame on.
      j.Angle[2] += 25.0f * spear_cases::T(f);
      spear_cases::PlaceAroundAnchor(j);
      j.AnchorPoint[2] += 15.0f * spear_cases::T(f);
      return true;
    // The wisp may have been ended inside the call, so the result is read from the record
    // afterwards.
    default: spear_cases::OrbitingWisp(j, index, f); return j.Live;
  }
}

}  // namespace qx::world::fx
