/*
 * Gives a newly made joint the settings of its family: life, speed, scale, tail capacity, light,
 * and where it starts and aims. ApplyJointCreationSettings picks a settings function by Type, and
 * that function usually branches on SubType, overriding values the record already holds with
 * constants, spawn arguments or JointRand draws. Position, Owner, Angle and Light have to be
 * filled in beforehand, since several branches read them or change them in place. Some branches
 * end by freeing the joint, so it may no longer be live on return.
 */
#include "world/fx/JointCreation.h"

#include <algorithm>
#include <cmath>

#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"
#include "world/fx/JointCreationRules.h"

namespace qx::world::fx {

void SetJointLight(JointRecord& j, float r, float g, float b) {
  j.Light[0] = r;
  j.Light[1] = g;
  j.Light[2] = b;
}

// Copies the position as it is now, so a branch that shifts the start has to do that before
// calling this.
void AnchorJointAtPosition(JointRecord& j) { std::copy(j.Position, j.Position + 3, j.AnchorPoint); }

// On false, out is left untouched. Bone 33 is read, so the model needs at least 34 bones.
bool OwnerBoneTarget(const OBJECT* owner, int modelType, const float local[3], float out[3]) {
  if (!owner) return false;
  const assets::BMD* model = FindLoadedModel(modelType);
  if (!model || model->NumBones <= 33) return false;
  const client::Matrix34* bone = owner->GetBoneTransform(33);
  if (!bone) return false;
  assets::TransformPosition(*model, *bone, local, out, true);
  return true;
}

// True means the joint has just been freed, and the caller should stop setting it up.
bool FreeWithoutOwner(JointRecord& j) {
  if (j.Owner) return false;
  FreeJoint(&j);
  return true;
}

void PlaceAtBoneAnchor(JointRecord& j, int slot) {
  if (FreeWithoutOwner(j)) return;
  std::copy(j.Owner->BoneAnchor[slot], j.Owner->BoneAnchor[slot] + 3, j.Position);
}

// The joint itself stays where it is unless out is its own Position; that is allowed, because the
// rotated vector is complete before out is written.
void MoveByRotated(JointRecord& j, const float angle[3], const float v[3], float out[3]) {
  client::Matrix34 r;
  client::EulerDegreesToMatrix(angle, r);
  float moved[3];
  client::RotateVector(v, r, moved);
  for (int k = 0; k < 3; ++k) out[k] = j.Position[k] + moved[k];
}

namespace {

void GreyJointLight(JointRecord& j) {
  // The draw gives an even grey from 0.1 to 0.7.
  const float g = static_cast<float>(JointRand() % 10) / 15.0f + 0.1f;
  SetJointLight(j, g, g, g);
}

// The player body's bone 33.
bool BodyBoneTarget(const OBJECT* owner, const float local[3], float out[3]) {
  return OwnerBoneTarget(owner, 1296, local, out);
}

// The chain's targets: up to five characters near the head, live, of kind 2,
// visible, alive and not the owner, in index order.
void FindChainTargets(JointRecord& j) {
  int found = 0;
  for (int i = 0; i < kMaxCharacters && found < 5; ++i) {
    const CHARACTER* c = GetCharacter(i);
    if (!c) continue;
    const OBJECT& o = c->Object;
    // The reach is a square of 400 units to each side on the ground plane; height is not compared.
    if (std::fabs(o.Position[0] - j.Position[0]) >= 400.0f || std::fabs(o.Position[1] - j.Position[1]) >= 400.0f)
      continue;
    if (!o.Live || o.Kind != 2 || !o.Visible || &o == j.Owner || !c->DieTimer.Passes(0)) continue;
    // Character indices are stored, not pointers. Entries past the last one found keep their old
    // contents.
    j.AuxInts[found++] = i;
  }
  // Each target adds 15, so five targets give 75, which fits the byte.
  j.Counter = static_cast<uint8_t>(15 * found);
}

// The values set before the switch are defaults that the cases override. A subtype without a case
// keeps them, along with the Life and Light it came with.
void ThunderSettings(JointRecord& j, const JointSpawnArgs& a) {
  j.Scale = a.Scale;
  j.TailCapacity = 120;
  j.Speed = 50.0f;
  switch (j.SubType) {
    case 0:
    case 20:
    case 27:
    case 28: j.Life = 2.0; break;
    case 1:
    case 26:
      j.Speed = static_cast<float>(JointRand() % 10 + 20);
      j.Life = JointRand() % 8 + 8;
      break;
    case 2:
    case 21: {
      j.Life = 2.0;
      if (j.SubType == 2)
        SetJointLight(j, 1.0f, 0.1f, 0.0f);
      else
        SetJointLight(j, 1.0f, 0.5f, 0.4f);
      const float local[3] = {0.0f, -150.0f, 0.0f};
      // Without a loaded body model or an owner there is nothing to aim at, so the joint is freed.
      // Nothing may be written to it after this.
      if (!BodyBoneTarget(j.Owner, local, j.TargetPoint)) FreeJoint(&j);
      break;
    }
    case 3:
      // Subtype 3 is sized by its caller: ParamB is both speed and tail capacity, and ParamA is
      // the life.
      j.Speed = a.ParamB;
      j.ParamA = -1;
      j.Life = a.ParamA;
      j.TailCapacity = a.ParamB;
      SetJointLight(j, 0.5f, 0.5f, 1.0f);
      AnchorJointAtPosition(j);
      break;
    case 4:
    case 5:
      j.Life = 20.0;
      // The two subtypes run with opposite signs of speed, and subtype 5 aims 600 units above the
      // given target.
      j.Speed = j.SubType == 4 ? 60.0f : -60.0f;
      j.TailCapacity = 10;
      SetJointLight(j, 0.5f, 0.5f, 1.0f);
      std::copy(a.Target, a.Target + 3, j.TargetPoint);
      if (j.SubType == 5) j.TargetPoint[2] += 600.0f;
      AnchorJointAtPosition(j);
      break;
    case 6:
      j.Life = JointRand() % 20 + 6;
      j.DrawTail = false;
      j.Speed = static_cast<float>(JointRand() % 10 + 15);
      GreyJointLight(j);
      AnchorJointAtPosition(j);
      break;
    case 7:
      j.Life = 1.0;
      j.TileMapping = true;
      j.Speed = 5.0f;
      j.TailCapacity = 3;
      SetJointLight(j, 0.5f, 0.5f, 1.0f);
      AnchorJointAtPosition(j);
      // This case does not write TargetPoint, so the turn uses the point the record already holds.
      TurnTowardPoint(j.Position, j.Angle, j.TargetPoint, 360.0f, true);
      break;
    case 8:
      j.Scale = 5.0f;
      j.Speed = static_cast<float>(JointRand() % 10 + 6);
      j.Life = JointRand() % 8 + 8;
      j.TailCapacity = 2;
      SetJointLight(j, 1.0f, 1.0f, 1.0f);
      break;
    case 9:
      j.Speed = static_cast<float>(JointRand() % 20 + 80);
      j.Life = 30.0;
      GreyJointLight(j);
      AnchorJointAtPosition(j);
      break;
    case 10:
    case 14:
      j.TileMapping = j.SubType == 10;
      // The ten tail pieces are laid right here instead of growing as the joint moves. Subtype 10
      // is jagged and tiled, 14 is straight and untiled. Scale and light may be set afterwards, as
      // the layout does not read them.
      LayStraightBolt(j, a.Target, 10, j.SubType == 10);
      j.Life = 0.0;
      j.Scale = a.Scale;
      SetJointLight(j, 0.3f, 0.3f, 1.0f);
      break;
    case 11: j.Life = 2.0; SetJointLight(j, 1.0f, 0.5f, 0.1f); break;
    case 12: j.Life = 10.0; SetJointLight(j, 1.0f, 0.1f, 0.1f); break;
    case 13:
      j.Life = 2.0;
      SetJointLight(j, 1.0f, 0.1f, 0.1f);
      // After taking its red light the joint continues as subtype 11, so later code that tests
      // SubType sees 11.
      j.SubType = 11;
      break;
    case 15:
      j.Life = 80.0;
      j.FaceMask = 0;
      j.TailCapacity = 0;
      j.Aux = 0.0f;
      // The targets are searched around the joint's own position, while the anchor is set 150
      // units above the given target.
      FindChainTargets(j);
      for (int k = 0; k < 3; ++k) j.AnchorPoint[k] = a.Target[k];
      j.AnchorPoint[2] += 150.0f;
      break;
    case 16:
    case 33:
      j.Speed = static_cast<float>(JointRand() % 10 + 20);
      // The life is 2 or 3 ticks.
      j.Life = JointRand() % 2 + 2;
      if (j.SubType == 33) SetJointLight(j, 0.3f, 0.3f, 1.0f);
      break;
    case 17:
      j.Speed = static_cast<float>(JointRand() % 10 + 20);
      j.Life = 10.0;
      break;
    case 18:
      j.Life = 10.0;
      j.Speed = 80.0f;
      j.TailCapacity = 5;
      SetJointLight(j, 1.0f, 1.0f, 1.0f);
      AnchorJointAtPosition(j);
      break;
    case 19:
      j.Life = 2.0;
      j.TailCapacity = 30;
      // Speed follows the scale argument: a scale of 10 gives a speed of 30.
      j.Speed = a.Scale * 3.0f;
      AnchorJointAtPosition(j);
      break;
    case 22:
    case 23:
    case 24:
      j.Life = 15.0;
      // The draw of 50 to 99 adds 5.0 to 9.9 to the given scale.
      j.Scale = a.Scale + static_cast<float>(JointRand() % 50 + 50) * 0.1f;
      j.TailCapacity = 30;
      j.Speed = 20.0f;
      break;
    case 25:
      j.Life = 20.0;
      j.TailCapacity = 8;
      j.Speed = static_cast<float>(JointRand() % 10 + 20);
      break;
    default: break;
  }
}

void FenrirThunderSettings(JointRecord& j, const JointSpawnArgs& a) {
  j.Scale = a.Scale;
  j.Life = 20.0;
  j.TailCapacity = 120;
  j.Speed = 50.0f;
  j.TileMapping = true;
  static constexpr float kLights[8][3] = {{0.7f, 1.0f, 0.7f}, {1.0f, 0.6f, 0.6f}, {0.7f, 0.7f, 1.0f},
                                          {0.9f, 0.9f, 0.3f}, {0.1f, 0.8f, 0.1f}, {1.0f, 0.3f, 0.2f},
                                          {0.2f, 0.3f, 1.0f}, {0.8f, 0.8f, 0.1f}};
  // The light table has eight rows. A subtype outside 0 to 7 leaves here with the common values
  // and the texture and light it came with.
  if (j.SubType < 0 || j.SubType > 7) return;
  j.TextureIndex = j.SubType < 4 ? assets::BITMAP_JOINT_THUNDER : 32236;
  const float* l = kLights[j.SubType];
  SetJointLight(j, l[0], l[1], l[2]);
}

// 32019 and 32138 (the latter tiled): the scale argument is ignored.
void ThrownBoltSettings(JointRecord& j) {
  j.Life = 2.0;
  j.Scale = 60.0f;
  j.Speed = 40.0f;
  j.TailCapacity = 120;
  if (j.Type == 32138) j.TileMapping = true;
  // Subtypes 0 and 3 are white for both types; the type decides the colour for the others only.
  // Subtype 3 also stands still and lasts ten times as long.
  if (j.SubType == 0) {
    SetJointLight(j, 1.0f, 1.0f, 1.0f);
  } else if (j.SubType == 3) {
    j.Life = 20.0;
    j.Speed = 0.0f;
    SetJointLight(j, 1.0f, 1.0f, 1.0f);
  } else if (j.Type == 32138) {
    SetJointLight(j, 0.35f, 0.1f, 1.0f);
  } else {
    SetJointLight(j, 0.0f, 0.3f, 1.0f);
  }
}

void LightSettings(JointRecord& j, const JointSpawnArgs& a) {
  // This holds for each subtype; the rest is set for 0 and 1 only.
  j.DrawTail = false;
  if (j.SubType == 0) {
    j.Life = 20.0;
    j.TailCapacity = 30;
    j.Scale = a.Scale;
    j.Speed = static_cast<float>(JointRand() % 10 + 10);
    // The tilt falls between -9 and 30 degrees, while the heading below covers the full circle.
    j.Angle[0] = static_cast<float>(30 - JointRand() % 40);
    j.Angle[1] = 0.0f;
    j.Angle[2] = static_cast<float>(JointRand() % 360);
    SetJointLight(j, 0.1f, 0.5f, 1.0f);
    AnchorJointAtPosition(j);
  } else if (j.SubType == 1) {
    j.Life = 10.0;
    j.TailCapacity = 20;
    j.Scale = a.Scale;
    j.ParamB = static_cast<int16_t>(JointRand() % 5);
    j.Speed = static_cast<float>(JointRand() % 5 + 1);
    j.Angle[0] = 30.0f;
    j.Angle[1] = 0.0f;
    j.Angle[2] = static_cast<float>(JointRand() % 360);
    SetJointLight(j, 1.0f, 0.8f, 0.6f);
    AnchorJointAtPosition(j);
  }
}

void Type32049Settings(JointRecord& j, const JointSpawnArgs& a) {
  j.Life = 100.0;
  j.TailCapacity = 20;
  j.Scale = 10.0f;
  if (j.SubType == 0) {
    // Subtype 0 draws an upward drift of 35 to 54 and a scale of 20 to 39, replacing the fixed 10
    // set above.
    j.Drift[2] = static_cast<float>(JointRand() % 20 + 35);
    j.Scale = static_cast<float>(JointRand() % 20 + 20);
    j.Life = 25.0;
  } else if (j.SubType == 1) {
    j.Scale = a.Scale;
    j.Speed = static_cast<float>(JointRand() % 55 + 14);
    j.Life = JointRand() % 10 + 8;
    j.TailCapacity = 4;
  }
  SetJointLight(j, 1.0f, 1.0f, 1.0f);
  // The target starts out as the joint's own position, not as the spawn argument's target.
  std::copy(j.Position, j.Position + 3, j.TargetPoint);
}

void SmokeSettings(JointRecord& j, const JointSpawnArgs& a) {
  j.Scale = a.Scale;
  // White is set before the switch so that subtype 2 can replace it with blue.
  SetJointLight(j, 1.0f, 1.0f, 1.0f);
  switch (j.SubType) {
    case 0:
      j.TailCapacity = 20;
      j.Life = 20.0;
      j.TextureIndex = 32131;
      break;
    case 1:
      j.TailCapacity = 15;
      j.Life = 15.0;
      break;
    case 2:
      j.TailCapacity = 25;
      j.Life = 22.0;
      j.TextureIndex = 32131;
      SetJointLight(j, 0.1f, 0.3f, 1.0f);
      break;
    default: break;
  }
  j.Speed = 0.0f;
}

// 32135: bolts falling from above their target, always with the thunder texture.
void SkyBoltSettings(JointRecord& j, const JointSpawnArgs& a) {
  j.TextureIndex = assets::BITMAP_JOINT_THUNDER;
  j.Scale = a.Scale;
  const int s = j.SubType;
  auto scatter = [&j] {
    // Each axis moves by -5 to 4 units, so bolts made at the same place do not coincide.
    j.Position[0] += static_cast<float>(JointRand() % 10 - 5);
    j.Position[1] += static_cast<float>(JointRand() % 10 - 5);
  };
  switch (s) {
    case 0:
      j.TailCapacity = 120;
      j.Speed = static_cast<float>(JointRand() % 20 + 80);
      j.Life = 20.0;
      j.Light[2] = 0.0f;
      AnchorJointAtPosition(j);
      break;
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
      j.TailCapacity = 120;
      j.Life = 20.0;
      scatter();
      // Subtype 7 starts 1050 units up and the others 800. Subtype 6 gains another 700 below, 1500
      // in all, and the anchor is taken only after these shifts.
      j.Position[2] += s == 7 ? 1050.0f : 800.0f;
      if (s == 7 || s == 1) j.DrawTail = false;
      std::fill(j.Angle, j.Angle + 3, 0.0f);
      std::copy(a.Target, a.Target + 3, j.TargetPoint);
      if (s == 5) SetJointLight(j, 1.0f, 0.5f, 0.2f);
      if (s == 6) {
        j.Speed = 0.3f;
        SetJointLight(j, 1.0f, 1.0f, 1.0f);
        j.Position[2] += 700.0f;
      }
      AnchorJointAtPosition(j);
      break;
    case 4: {
      j.Life = 20.0;
      j.TailCapacity = 120;
      j.DrawTail = false;
      j.DrawPass = 2;
      const int n = 120;
      // With n = 120 the stored indices are 80 and 119. AnchorPoint holds fractions here, not a
      // place: 1/120 and 1/(120 - 80 - 1) = 1/39.
      j.AuxInts[0] = static_cast<int>(n / 1.5);
      j.AuxInts[1] = n - 1;
      j.AnchorPoint[0] = 1.0f / n;
      j.AnchorPoint[1] = 1.0f / static_cast<float>(n - j.AuxInts[0] - 1);
      std::fill(j.Angle, j.Angle + 3, 0.0f);
      SetJointLight(j, 1.0f, 0.8f, 1.0f);
      std::copy(a.Target, a.Target + 3, j.TargetPoint);
      j.TargetPoint[2] += 100.0f;
      break;
    }
    case 8:
    case 9:
    case 10:
      j.Life = 20.0;
      j.TailCapacity = 120;
      j.DrawTail = false;
      // Only subtype 8 is raised; 9 and 10 are moved sideways at the height they were given.
      if (s == 8) {
        scatter();
        j.Position[2] += 1100.0f;
      } else if (s == 9) {
        j.Position[0] -= 50.0f;
      } else {
        j.Position[1] -= 350.0f;
      }
      std::fill(j.Angle, j.Angle + 3, 0.0f);
      std::copy(a.Target, a.Target + 3, j.TargetPoint);
      AnchorJointAtPosition(j);
      break;
    case 11:
      j.Speed = static_cast<float>(JointRand() % 20 + 80);
      // This adds to the blue the caller passed in, so the result depends on the light already in
      // the record.
      j.Light[2] += 0.2f;
      j.Life = 5.0;
      j.TailCapacity = 30;
      AnchorJointAtPosition(j);
      std::copy(a.Target, a.Target + 3, j.TargetPoint);
      break;
    case 12: {
      j.Speed = static_cast<float>(JointRand() % 20 + 80);
      j.Light[2] = 0.0f;
      j.Life = 4.0;
      j.TailCapacity = 30;
      j.DrawTail = false;
      client::Matrix34 r;
      client::EulerDegreesToMatrix(j.Angle, r);
      // The start moves half the scale along the joint's own y axis, turned by its angle, before
      // the anchor is taken.
      const float half[3] = {0.0f, j.Scale * 0.5f, 0.0f};
      float offset[3];
      client::RotateVector(half, r, offset);
      for (int k = 0; k < 3; ++k) j.Position[k] += offset[k];
      AnchorJointAtPosition(j);
      // The lower limit of 1 keeps the modulus below from being zero for small scales. A scale of
      // 60 gives d = 15 and shifts the target by -15 to 14 on each axis.
      const int d = std::max(static_cast<int>(j.Scale * 0.25f), 1);
      for (int k = 0; k < 3; ++k) j.TargetPoint[k] = a.Target[k] + static_cast<float>(JointRand() % (2 * d) - d);
      break;
    }
    default: break;
  }
}

}  // namespace

// Lays n tail points in equal steps from the joint's position to the target, and leaves the step
// in AnchorPoint. The count n must be above zero, as it is a divisor. For a target 100 units away
// along x, ten steps move 10 units each.
void LayStraightBolt(JointRecord& j, const float target[3], int n, bool jagged) {
  float step[3];
  for (int k = 0; k < 3; ++k) step[k] = (target[k] - j.Position[k]) / static_cast<float>(n);
  std::copy(step, step + 3, j.AnchorPoint);
  std::fill(j.Angle, j.Angle + 3, 0.0f);
  client::Matrix34 rotation;
  client::EulerDegreesToMatrix(j.Angle, rotation);
  // With an owner the jitter runs from -8 to 7, without one from -4 to 3, and it applies to x and
  // y only.
  const int spread = j.Owner ? 16 : 8;
  for (int s = 0; s < n; ++s) {
    for (int k = 0; k < 3; ++k) j.Position[k] += step[k];
    float jitter[2] = {};
    if (jagged)
      for (float& v : jitter) v = static_cast<float>(JointRand() % spread - spread / 2);
    j.Position[0] += jitter[0];
    j.Position[1] += jitter[1];
    PushJointTail(j, rotation, false);
    // The jitter is taken back after the push, so each point strays from the straight line by its
    // own amount and the offsets do not add up.
    j.Position[0] -= jitter[0];
    j.Position[1] -= jitter[1];
  }
  // The end is copied exactly, which removes any rounding left from the summed steps.
  std::copy(target, target + 3, j.Position);
  std::copy(target, target + 3, j.TargetPoint);
}

// Type alone selects the family, and a type without a case goes to OtherFamilySettings. A handler
// may change SubType, TextureIndex and Position, so code running afterwards has to read them from
// the joint again.
void ApplyJointCreationSettings(JointRecord& joint, const JointSpawnArgs& args) {
  switch (joint.Type) {
    case assets::BITMAP_JOINT_THUNDER: ThunderSettings(joint, args); break;
    case 508: FenrirThunderSettings(joint, args); break;
    case 32019:
    case 32138: ThrownBoltSettings(joint); break;
    case 32002: LightSettings(joint, args); break;
    case 32049: Type32049Settings(joint, args); break;
    case 32101: SmokeSettings(joint, args); break;
    case 32135: SkyBoltSettings(joint, args); break;
    case 440: SpearSkillSettings(joint, args); break;
    case 32131:
    case 32229: FlareSettings(joint, args); break;
    case 32132: WideFlareSettings(joint, args); break;
    case 32223: EnergySettings(joint, args); break;
    case 32224: HealingSettings(joint, args); break;
    default: OtherFamilySettings(joint, args); break;
  }
}

}  // namespace qx::world::fx
