// Creation settings of the laser, fire, spark, force, flare-force, flash,
// spirit, ghost, pillar and blur joints.
#include <algorithm>
#include <cmath>

#include "app/Math3D.h"
#include "assets/BMD.h"
#include "audio/AudioService.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"
#include "world/effects/EffectPool.h"
#include "world/fx/JointCreationRules.h"

namespace qx::world::fx {

namespace family_settings {

constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

// Yields whole numbers only, 0 to n - 1 for a non-negative draw, so a scaled result moves in
// steps. n must not be 0, because it is a divisor.
float RandF(int n) { return static_cast<float>(JointRand() % n); }

void B1F2(JointRecord& j) {
  j.BlendKind = 1;
  j.FaceMask = 2;
}

// Reads Owner without a test, so callers first let FreeWithoutOwner return false.
void OwnerPose(JointRecord& j) {
  std::copy(j.Owner->Position, j.Owner->Position + 3, j.Position);
  std::copy(j.Owner->Angle, j.Owner->Angle + 3, j.Angle);
}

// Scale is fixed by subtype here, except for 4, which builds it from the creator's value. Speed
// and life are drawn afresh for each joint: subtype 0 gets a speed of 6 to 25 and a life of 8 to
// 15 ticks.
void SparkSettings(JointRecord& j, const JointSpawnArgs& a) {
  switch (j.SubType) {
    case 0:
    case 3:
    case 5:
      j.Scale = 2.0f;
      j.Speed = RandF(20) + 6.0f;
      j.Life = JointRand() % 8 + 8;
      j.TailCapacity = 2;
      if (j.SubType == 5)
        SetJointLight(j, 0.7f, 0.1f, 0.1f);
      else
        SetJointLight(j, 1.0f, 1.0f, 1.0f);
      break;
    case 1:
      j.Scale = 2.0f;
      j.Speed = RandF(20) + 16.0f;
      j.Life = JointRand() % 4 + 4;
      j.TailCapacity = 2;
      SetJointLight(j, 1.0f, 1.0f, 1.0f);
      break;
    case 2:
      j.Scale = 4.0f;
      j.Speed = 30.0f;
      j.Life = JointRand() % 4 + 4;
      j.TailCapacity = 2;
      SetJointLight(j, 0.3f, 0.3f, 1.0f);
      break;
    case 4:
      // A creator's scale of 3 gives 10, and a scale of 0 still gives 4.
      j.Scale = a.Scale * 2.0f + 4.0f;
      j.Speed = RandF(5) + 4.0f;
      j.Life = JointRand() % 10 + 8;
      j.TailCapacity = 4;
      SetJointLight(j, 1.0f, 0.2f, 0.2f);
      break;
    default: break;
  }
}

// Subtypes fall into groups, and the first three return early. Only 2 to 6 reach the shared
// settings, the overrides by subtype and the anchoring at the end.
void ForceSettings(JointRecord& j, const JointSpawnArgs& a) {
  const int s = j.SubType;
  if (s == 0 || s == 8 || s == 10) {
    j.Life = 20.0;
    j.DrawTail = false;
    j.Scale = a.Scale;
    j.Speed = 0.0f;
    j.TailCapacity = 18;
    j.TailCount = -1;
    // Keeps the creation point before Position is moved away from it below.
    std::copy(j.Position, j.Position + 3, j.TargetPoint);
    j.Angle[2] += 30.0f;
    // Drift stores the angle after the 30 degree turn, the same angle that rotates the offset
    // below. Copying it before the turn would make the two disagree.
    std::copy(j.Angle, j.Angle + 3, j.Drift);
    const float out[3] = {0.0f, -180.0f, 0.0f};
    MoveByRotated(j, j.Angle, out, j.Position);
    return;
  }
  if (s == 1) {
    j.Scale = a.Scale;
    j.Life = 30.0;
    j.TailCapacity = 15;
    j.Speed = 0.0f;
    j.DrawPass = 1;
    j.Counter = 0;
    SetJointLight(j, 1.0f, 1.0f, 1.0f);
    std::fill(j.Drift, j.Drift + 3, 0.0f);
    // The owner's pose is read only when the joint has not been freed for lack of an owner.
    if (!FreeWithoutOwner(j)) OwnerPose(j);
    return;
  }
  // These two share most values with the group below but return before Heading is written and the
  // anchor is set.
  if (s == 7 || s == 20) {
    j.Scale = a.Scale;
    j.Life = 20.0;
    j.Drift[0] = 3.5f;
    j.Drift[1] = 0.0f;
    j.Drift[2] = 1.0f;
    j.TailCapacity = s == 7 ? 13 : 15;
    j.TailCount = -1;
    j.Aux = 5.0f;
    j.TextureIndex = 32237;
    j.Speed = 10.0f;
    return;
  }
  // Subtypes that belong to no group, such as 9, leave here with nothing changed.
  if (s < 2 || s > 6) return;
  // Common values for 2 to 6. They come before the switch because its cases replace some of them;
  // subtype 5 changes only the texture.
  j.Life = 20.0;
  j.Scale = a.Scale;
  j.Speed = 8.0f;
  j.Drift[0] = 3.5f;
  j.Drift[1] = 0.0f;
  j.Drift[2] = 1.0f;
  j.TailCapacity = 12;
  j.TailCount = -1;
  j.Aux = 5.0f;
  switch (s) {
    case 2:
      // Raised before the anchoring at the end, so the anchor includes these 10 units.
      j.Position[2] += 10.0f;
      j.Life = 15.0;
      j.TextureIndex = 32237;
      j.Aux = 5.0f;
      j.Drift[0] = 5.0f;
      j.Drift[2] = 5.0f;
      break;
    case 3:
      j.TextureIndex = 32131;
      j.Aux = 10.0f;
      j.Speed = 10.0f;
      j.Drift[0] = 10.5f;
      j.Drift[2] = 2.0f;
      j.UVMode = 0;
      break;
    case 4:
      j.TailCapacity = 13;
      j.TextureIndex = 32266;
      j.Drift[0] = 15.5f;
      j.Drift[2] = 3.0f;
      j.Aux = 10.0f;
      break;
    case 5: j.TextureIndex = 32238; break;
    case 6:
      j.TextureIndex = 32238;
      j.Speed = 20.0f;
      j.Life = 16.0;
      break;
    default: break;
  }
  // Only the turn about the vertical axis goes into Heading; the other two angles stay in Angle
  // alone.
  j.Heading[0] = j.Heading[1] = 0.0f;
  j.Heading[2] = j.Angle[2];
  AnchorJointAtPosition(j);
}

// The common part lifts the joint by 150 and anchors it there. After that, 1 to 4 and 11 to 13
// start off the anchor at an angle, 0 only takes a texture, and the rest become short-lived joints
// with a single tail place.
void FlareForceSettings(JointRecord& j, const JointSpawnArgs& a) {
  j.Life = 20.0;
  j.DrawTail = false;
  j.TailCapacity = 30;
  j.Scale = a.Scale;
  j.Aux = 1.0f;
  j.Speed = -3.0f;
  j.Position[2] += 150.0f;
  std::fill(j.Drift, j.Drift + 3, 0.0f);
  std::fill(j.TargetPoint, j.TargetPoint + 3, 0.0f);
  SetJointLight(j, 1.0f, 0.8f, 1.0f);
  // Must follow the lift and precede the branch below, which computes the start position from
  // AnchorPoint.
  AnchorJointAtPosition(j);
  j.Counter = 0;
  const int s = j.SubType;
  if ((s >= 1 && s <= 4) || (s >= 11 && s <= 13)) {
    j.TextureIndex = 32134;
    // TargetPoint holds angles in degrees here, not a place. Its first value also serves as the
    // length of the arm built below.
    j.TargetPoint[0] = 80.0f;
    j.TargetPoint[1] = 180.0f;
    j.TargetPoint[2] = 0.0f;
    // Subtypes 3 and 4 get no extra ticks; the others get 2 to 4 for a non-negative draw.
    j.Counter = static_cast<uint8_t>(s == 3 || s == 4 ? 0 : JointRand() % 3 + 2);
    if (s == 2 || s == 4 || s >= 11) j.TargetPoint[1] = -180.0f;
    if (s == 11) SetJointLight(j, 0.7f, 1.0f, 0.7f);
    if (s == 12) SetJointLight(j, 1.0f, 0.6f, 0.6f);
    if (s == 13) SetJointLight(j, 0.7f, 0.7f, 1.0f);
    // PrevLife takes the life before the extra ticks are added: with a Counter of 3, PrevLife is
    // 20 and Life is 23.
    j.PrevLife = j.Life;
    j.Life += j.Counter;
    // An upright arm of 80 units is turned by the TargetPoint angles and added to the anchor. The
    // joint starts at the arm's end while the anchor stays at its foot.
    const float lift[3] = {0.0f, 0.0f, j.TargetPoint[0]};
    client::Matrix34 r;
    client::EulerDegreesToMatrix(j.TargetPoint, r);
    float v[3];
    client::RotateVector(lift, r, v);
    for (int k = 0; k < 3; ++k) j.Position[k] = j.AnchorPoint[k] + v[k];
  } else if (s == 0) {
    j.TextureIndex = 32134;
  } else {
    j.Life = 15.0;
    j.ParamB = 0;
    j.TailCapacity = 1;
    j.Counter = 30;
    // Taken from the creation arguments, because the joint's own ParamB has just been cleared.
    j.Aux = a.ParamB;
    j.Speed = 0.0f;
    j.TargetPoint[0] = 30.0f;
    j.TargetPoint[1] = 0.0f;
    // Each subtype is turned 90 further than the one before: 5, 6 and 7 give 450, 540 and 630.
    j.TargetPoint[2] = 90.0f * static_cast<float>(s);
    if (s >= 5 && s <= 7) {
      j.Counter = 5;
      j.TargetPoint[0] = 8.0f;
      j.TextureIndex = 32211;
    }
    j.Drift[0] = j.Drift[2] = 0.0f;
    // The default ParamA of -1 selects the drift of -4; a creator that passes another value gets a
    // joint without drift.
    j.Drift[1] = a.ParamA != -1 ? 0.0f : -4.0f;
    AnchorJointAtPosition(j);
  }
}

void FlashSettings(JointRecord& j, const JointSpawnArgs& a) {
  const int s = j.SubType;
  switch (s) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
      j.Life = 40.0;
      j.TailCapacity = 10;
      j.Speed = 70.0f;
      j.Scale = a.Scale;
      j.UVMode = static_cast<uint8_t>(JointRand() % 2);
      j.Aux = 150.0f;
      j.ParamA = 0;
      // Subtype 5 keeps the angle it was created with; the other four are forced to the same fixed
      // one.
      if (s != 5) {
        j.Angle[0] = 90.0f;
        j.Angle[1] = j.Angle[2] = 0.0f;
      }
      if (s == 2 || s == 3) {
        j.Speed = 30.0f;
        j.Aux = 300.0f;
        j.TextureIndex = s == 2 ? 32230 : 32229;
      }
      if (s == 5) {
        j.TextureIndex = 32131;
        j.TailCapacity = 15;
        j.Speed = RandF(20) + 10.0f;
        j.UVMode = 2;
      }
      // Copied last, so that Heading matches the angle whether it was forced or kept.
      std::copy(j.Angle, j.Angle + 3, j.Heading);
      break;
    case 4:
      j.Scale = a.Scale;
      j.Life = 30.0;
      j.TailCapacity = 20;
      j.Speed = 0.0f;
      j.DrawPass = 1;
      j.Counter = 0;
      j.TextureIndex = 32229;
      SetJointLight(j, 1.0f, 1.0f, 1.0f);
      std::fill(j.Drift, j.Drift + 3, 0.0f);
      if (!FreeWithoutOwner(j)) OwnerPose(j);
      break;
    case 6: {
      j.Scale = a.Scale;
      j.Life = 25.0;
      j.TailCapacity = 30;
      j.Counter = 25;
      // Speed is an angle in radians for this subtype: 70 to 72 degrees, or about 1.22 to 1.26.
      // The sine below depends on it, so it must be set first.
      j.Speed = (RandF(3) + 70.0f) * kDegreesToRadians;
      SetJointLight(j, 0.8f, 0.8f, 1.0f);
      j.Drift[0] = 0.0f;
      j.Drift[1] = -(RandF(4) + 40.0f);
      j.Drift[2] = 10.0f * std::sin(j.Speed);
      j.Position[1] -= 20.0f;
      j.Position[2] += 130.0f;
      // The anchor is taken after both position shifts, so it marks the shifted start.
      AnchorJointAtPosition(j);
      j.UVMode = 3;
      j.DrawTail = false;
      client::Matrix34 r;
      client::EulerDegreesToMatrix(j.Angle, r);
      PushJointTailAxis(j, r, true);
      // Written after the push, so the count starts at 0 whatever the push left in it.
      j.TailCount = 0;
      break;
    }
    case 7: {
      j.DrawTail = false;
      // This joint only launches others and has no life of its own.
      j.Life = 0.0;
      // Three flashes in a row in front of the head; only as many as fit.
      const float angle[3] = {j.Angle[0], j.Angle[1], j.Angle[2]};
      for (int k = -100; k <= 100; k += 100) {
        const float offset[3] = {static_cast<float>(k), -50.0f, 0.0f};
        float at[3];
        MoveByRotated(j, angle, offset, at);
        // The new joints are of subtype 6, which spawns nothing, so the creation does not recurse.
        // Each gets the same point as position and target.
        SpawnJoint(32236, at, at, angle, 6, nullptr, 40.0f);
      }
      break;
    }
    default: break;
  }
}

void GhostLineSettings(JointRecord& j, const JointSpawnArgs& a) {
  if (j.SubType == 0) {
    j.BlendKind = 3;
    j.Speed = RandF(20) + 40.0f;
    // One of two lengths is drawn, with nothing in between.
    j.Life = JointRand() % 2 ? 36.0 : 44.0;
    j.TailCapacity = 12;
    j.Scale = a.Scale + RandF(200) + 1.0f;
    j.Drift[0] = 0.0f;
    j.ParamD = 2;
  } else if (j.SubType == 1) {
    j.BlendKind = 1;
    j.Scale = a.Scale;
    j.Life = JointRand() % 10 + 25;
    j.TailCapacity = 15;
    j.Speed = RandF(10) + 20.0f;
    // The creation point becomes the target. It must be saved before Position moves out to a
    // random spot 300 units around it.
    std::copy(j.Position, j.Position + 3, j.TargetPoint);
    const float yaw[3] = {0.0f, 0.0f, RandF(360)};
    const float out[3] = {0.0f, 300.0f, 0.0f};
    float at[3];
    MoveByRotated(j, yaw, out, at);
    // Only the horizontal part of the rotated point is used; the height is drawn separately as 200
    // to 299.
    j.Position[0] = at[0];
    j.Position[1] = at[1];
    j.Position[2] = RandF(100) + 200.0f;
    const float side = JointRand() % 2 ? 1.0f : -1.0f;
    // The draw minus 100 lies between -100 and -1, so the target ends 1 to 100 units above the
    // start for side 1 and below it for side -1. With a height of 250 and a draw of 40, that gives
    // 310 or 190.
    j.TargetPoint[2] = j.Position[2] - side * (RandF(100) - 100.0f);
    // The whole way from start to target, not a unit direction. Both points must be final here, as
    // for the heading below.
    for (int k = 0; k < 3; ++k) j.Drift[k] = j.TargetPoint[k] - j.Position[k];
    j.Angle[2] = CalcHeadingAngle(j.Position, j.TargetPoint);
  }
}

// Serves two joint types that share their subtypes; the flag tells them apart where blend or
// colour differs. BlendKind 3 is the starting value, and many cases replace it.
void SpiritSettings(JointRecord& j, const JointSpawnArgs& a) {
  const bool second = j.Type == 32285;
  j.BlendKind = 3;
  const int s = j.SubType;
  // Leaves blend, light and anchor alone, so a case sets those itself where it needs them.
  auto base = [&](float speed, double life, int capacity) {
    j.Speed = speed;
    j.Life = life;
    j.Scale = a.Scale;
    j.TailCapacity = capacity;
  };
  // 6 and 7: the colour by paramB.
  auto byParamB = [&] {
    // Must run after base, since a ParamB of 1 replaces the speed: subtype 6 drops from 50 to 10.
    // Values other than 0 and 1 keep the present colour and speed, and the joint is still
    // anchored.
    if (a.ParamB == 0) {
      SetJointLight(j, 0.3f, 0.3f, 1.0f);
    } else if (a.ParamB == 1) {
      j.Speed = 10.0f;
      SetJointLight(j, 0.5f, 0.5f, 0.5f);
    }
    AnchorJointAtPosition(j);
  };
  switch (s) {
    case 0: base(70.0f, 49.0, 6); break;
    case 1:
      base(70.0f, 49.0, 6);
      audio::PlaySoundEffect(62);
      break;
    case 2:
    case 21:
      B1F2(j);
      base(50.0f, 20.0, 3);
      SetJointLight(j, 0.5f, 0.5f, 0.5f);
      AnchorJointAtPosition(j);
      break;
    case 3:
      base(140.0f, 49.0, 10);
      if (second) {
        SetJointLight(j, 1.0f, 1.0f, 1.0f);
      } else {
        j.BlendKind = 1;
        SetJointLight(j, 1.0f, 0.5f, 0.1f);
      }
      break;
    case 4:
      j.BlendKind = 1;
      // No capacity is given: room for the first point and the bolt's ten.
      j.TailCapacity = 11;
      // The ten steps are laid without jitter during creation, and the life is then set to zero.
      // Without a given target the bolt runs to the origin.
      LayStraightBolt(j, a.Target, 10, false);
      j.Life = 0.0;
      j.Scale = a.Scale;
      SetJointLight(j, 0.3f, 0.3f, 1.0f);
      break;
    case 5:
      j.BlendKind = 1;
      base(30.0f, 49.0, 12);
      break;
    case 6:
      B1F2(j);
      base(50.0f, 20.0, 5);
      j.ParamA = static_cast<int16_t>(JointRand() % 5);
      // With five equally likely values, about one joint in five draws its tail.
      if (j.ParamA != 0) j.DrawTail = false;
      byParamB();
      break;
    case 7:
      j.FaceMask = 0;
      base(10.0f, 20.0, 5);
      byParamB();
      break;
    // Speed is not written here, so the value of the reset stays.
    case 8: j.Life = 49.0; j.Scale = a.Scale; j.TailCapacity = 15; break;
    case 9:
      j.FaceMask = 2;
      base(10.0f, 20.0, 15);
      SetJointLight(j, 1.0f, 1.0f, 1.0f);
      j.Angle[0] = -90.0f;
      j.Angle[1] = j.Angle[2] = 0.0f;
      std::fill(j.Drift, j.Drift + 3, 0.0f);
      AnchorJointAtPosition(j);
      break;
    case 10: j.Life = 20.0; j.Scale = a.Scale; j.TailCapacity = 6; break;
    case 11:
    case 16: base(0.0f, 50.0, 1); break;
    case 12: base(0.0f, 30.0, 1); break;
    case 13:
      // The two types swap roles between cases: here and in 19 the first type gets BlendKind 1, in
      // 18 and 20 the second does.
      if (!second) j.BlendKind = 1;
      base(40.0f, 20.0, 10);
      SetJointLight(j, 1.0f, 0.6f, 0.4f);
      break;
    case 14:
      base(0.0f, 10.0, 1);
      j.Angle[0] = 20.0f;
      break;
    case 15: base(0.0f, 20.0, 1); break;
    case 17: base(0.0f, 100.0, 1); break;
    case 18:
      if (second) j.BlendKind = 1;
      base(50.0f, 39.0, 15);
      SetJointLight(j, 0.7f, 0.7f, 0.7f);
      break;
    case 19:
      if (!second) j.BlendKind = 1;
      base(70.0f, 49.0, 9);
      SetJointLight(j, 0.1f, 0.5f, 0.2f);
      break;
    case 20:
      if (second) j.BlendKind = 1;
      j.Life = 49.0;
      j.Scale = a.Scale;
      j.TailCapacity = 15;
      break;
    case 22:
      B1F2(j);
      base(60.0f, 20.0, 0);
      AnchorJointAtPosition(j);
      break;
    case 23:
      j.FaceMask = 0;
      base(10.0f, 20.0, 0);
      AnchorJointAtPosition(j);
      break;
    case 24:
      B1F2(j);
      base(10.0f, 160.0, 40);
      SetJointLight(j, 0.0f, 0.0f, 0.0f);
      // Scatters the start by -150 to 149 on both horizontal axes, so joints made at one point
      // spread out. The effect below is placed after this and shares the scattered spot.
      j.Position[0] += RandF(300) - 150.0f;
      j.Position[1] += RandF(300) - 150.0f;
      // A scale of 70 counts as full size, so joints from a scale of about 63 up bring the effect,
      // sized by the same ratio.
      if (j.Scale / 70.0f >= 0.9f) {
        const float light[3] = {0.0f, 0.0f, 0.1f};
        // An effect cannot follow a joint: it stands where the joint starts.
        effects::SpawnEffect(563, j.Position, j.Angle, light, 1, nullptr, -1, 0, 0, 0, j.Scale / 70.0f);
      }
      break;
    case 25:
      j.BlendKind = 1;
      j.TextureIndex = 32113;
      base(9.0f, 26.0, 30);
      j.ParamB = a.ParamB;
      SetJointLight(j, 0.9f, 0.8f, 1.0f);
      j.Angle[0] = -90.0f;
      j.Angle[1] = j.Angle[2] = 0.0f;
      std::fill(j.Drift, j.Drift + 3, 0.0f);
      AnchorJointAtPosition(j);
      break;
    case 30:
      B1F2(j);
      base(RandF(12) + 60.0f, 24.0, 20);
      SetJointLight(j, 0.8f, 0.95f, 1.0f);
      break;
    case 31:
      B1F2(j);
      base(0.0f, 36.0, 14);
      // Drift carries settings here rather than a direction: a random 45 to 59, the creator's
      // third angle, and 26 or 0. The creator's second angle acts as a switch for the last one,
      // which is why the joint's own copy is cleared afterwards.
      j.Drift[0] = RandF(15) + 45.0f;
      j.Drift[1] = a.Angle[2];
      j.Drift[2] = a.Angle[1] > 0.5f ? 26.0f : 0.0f;
      j.Angle[1] = 0.0f;
      SetJointLight(j, 0.0f, 0.0f, 0.0f);
      break;
    case 32:
      B1F2(j);
      base(0.0f, 40.0, 10);
      SetJointLight(j, 0.0f, 0.0f, 0.0f);
      break;
    default: break;
  }
}

// The lava trail runs as fast as the owner's current action plays.
void LavaSettings(JointRecord& j, const JointSpawnArgs& a) {
  j.Scale = a.Scale;
  B1F2(j);
  j.Life = 10.0;
  j.TailCapacity = 10;
  j.DrawTail = true;
  SetJointLight(j, 1.0f, 1.0f, 1.0f);
  // Owner, model and action are looked up in turn, and a failure at any of them leaves action
  // null.
  assets::BMD* model = j.Owner ? FindLoadedModel(j.Owner->Type) : nullptr;
  const assets::ModelAction* action = model ? model->GetAction(j.Owner->CurrentAction) : nullptr;
  if (!action) {
    // Without an action there is no speed to copy, so the joint is given back. The caller still
    // reports the type as handled.
    FreeJoint(&j);
    return;
  }
  j.Speed = action->PlaySpeed;
}

}  // namespace family_settings

using namespace family_settings;

// Returns true when the type is known, even if its subtype changes nothing or the joint has been
// freed on the way. False means only that the type has no settings here, so true must not be read
// as a sign that the joint still lives.
bool OtherFamilySettings(JointRecord& j, const JointSpawnArgs& a) {
  switch (j.Type) {
    case 32137:
      j.Life = 49.0;
      j.TileMapping = true;
      j.Speed = 70.0f;
      j.Scale = a.Scale;
      j.TailCapacity = 6;
      return true;
    case 32221:
      j.Life = 20.0;
      j.Scale = 70.0f;
      j.Speed = 50.0f;
      j.TailCapacity = 8;
      // Adds to the target already stored in the joint, while the scale is fixed and the creator's
      // is ignored.
      j.TargetPoint[2] += 130.0f;
      return true;
    case 32256:
      j.Scale = a.Scale;
      j.Life = 120.0;
      j.TailCapacity = 28;
      j.Speed = 3.0f;
      return true;
    case 32276:
      j.DrawTail = false;
      // Other subtypes of this type get only the hidden tail.
      if (j.SubType == 0 || j.SubType == 1) {
        j.Life = 10.0;
        j.TailCapacity = 30;
        j.Scale = a.Scale;
        j.Speed = 20.0f;
        j.Angle[0] = -90.0f;
        j.Angle[1] = 0.0f;
        j.Angle[2] = a.Angle[2];
        std::fill(j.Drift, j.Drift + 3, 0.0f);
        if (JointRand() % 2)
          SetJointLight(j, 1.0f, 1.0f, 1.0f);
        else
          SetJointLight(j, 1.0f, 0.8f, 0.6f);
        AnchorJointAtPosition(j);
        if (j.SubType == 1) j.TileMapping = true;
      }
      return true;
    case 32376:
      j.Scale = a.Scale;
      j.Speed = RandF(60) + 15.0f;
      j.Life = JointRand() % 3 + 1;
      j.TailCapacity = 5;
      return true;
    case 32377:
      if (j.SubType != 0) return true;
      j.BlendKind = 1;
      // Turns a quarter to either side first; the loop below then shifts all three angles by -50
      // to 49, so the final turn is 40 to 139 degrees one way or 41 to 140 the other.
      j.Angle[2] += JointRand() % 2 ? 90.0f : -90.0f;
      std::copy(a.Target, a.Target + 3, j.TargetPoint);
      for (float& v : j.Angle) v += RandF(100) - 50.0f;
      // Ten possible speeds from 1.0 to 2.8, in steps of 0.2.
      j.Speed = RandF(10) * 0.2f + 1.0f;
      j.Life = JointRand() % 20 + 20;
      j.Scale = a.Scale + RandF(60) - 30.0f;
      j.TailCapacity = JointRand() % 10 + 15;
      return true;
    case 32473:
    case 32474:
    case 32476: {
      static constexpr struct {
        int type;
        double life;
        int capacity;
        float light[3];
      } kPillars[3] = {{32473, 7.0, 5, {0.95f, 0.72f, 0.48f}},
                       {32474, 10.0, 50, {0.6f, 0.6f, 1.0f}},
                       {32476, 10.0, 8, {0.7f, 0.7f, 1.0f}}};
      // The case labels and the table rows name the same three types, so exactly one row applies.
      // A type added to the labels needs a row as well, or it would leave with nothing set.
      for (const auto& p : kPillars) {
        if (p.type != j.Type) continue;
        j.Scale = a.Scale;
        B1F2(j);
        j.Life = p.life;
        j.TailCapacity = p.capacity;
        j.DrawTail = true;
        SetJointLight(j, p.light[0], p.light[1], p.light[2]);
      }
      return true;
    }
    case 32499:
      j.Scale = a.Scale;
      B1F2(j);
      j.Life = 9.0;
      j.TailCapacity = 4;
      j.ParamD = 9;
      j.DrawTail = false;
      // The blur needs its owner and aims at where the owner stands.
      if (FreeWithoutOwner(j)) return true;
      std::copy(j.Owner->Position, j.Owner->Position + 3, j.TargetPoint);
      return true;
    case 32238: LavaSettings(j, a); return true;
    case 32222: SparkSettings(j, a); return true;
    case 32215: ForceSettings(j, a); return true;
    case 32230: FlareForceSettings(j, a); return true;
    case 32236: FlashSettings(j, a); return true;
    case 32405: GhostLineSettings(j, a); return true;
    case 32220:
    case 32285: SpiritSettings(j, a); return true;
    default: return false;
  }
}

}  // namespace qx::world::fx
