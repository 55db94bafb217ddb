#include "world/fx/JointCreation.h"

#include <algorithm>

#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "world/CharacterPool.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"

namespace qx::world::fx {

namespace {

void SetJointLight(JointRecord& j, float r, float g, float b) {
  j.Light[0] = r;
  j.Light[1] = g;
  j.Light[2] = b;
}

void AnchorJointAtPosition(JointRecord& j) { std::copy(j.Position, j.Position + 3, j.AnchorPoint); }

void GreyJointLight(JointRecord& j) {
  const float g = static_cast<float>(JointRand() % 10) / 15.0f + 0.1f;
  SetJointLight(j, g, g, g);
}

// The world position of a local point in the frame of bone 33 of the player
// body, from the owner's bone matrices; false when any of it is missing.
bool BodyBoneTarget(const OBJECT* owner, const float local[3], float out[3]) {
  if (!owner) return false;
  const assets::BMD* model = FindLoadedModel(1296);
  if (!model || model->NumBones <= 33) return false;
  const client::Matrix34* bone = owner->GetBoneTransform(33);
  if (!bone) return false;
  assets::TransformPosition(*model, *bone, local, out, true);
  return true;
}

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
      if (!BodyBoneTarget(j.Owner, local, j.TargetPoint)) FreeJoint(&j);
      break;
    }
    case 3:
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
      j.SubType = 11;
      break;
    case 15:
      // The chain's characters are found by its update's owner; none yet.
      j.Life = 80.0;
      j.FaceMask = 0;
      j.TailCapacity = 0;
      j.Aux = 0.0f;
      j.Counter = 0;
      for (int k = 0; k < 3; ++k) j.AnchorPoint[k] = a.Target[k];
      j.AnchorPoint[2] += 150.0f;
      break;
    case 16:
    case 33:
      j.Speed = static_cast<float>(JointRand() % 10 + 20);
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
      j.Speed = a.Scale * 3.0f;
      AnchorJointAtPosition(j);
      break;
    case 22:
    case 23:
    case 24:
      j.Life = 15.0;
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

}  // namespace

void LayStraightBolt(JointRecord& j, const float target[3], int n, bool jagged) {
  float step[3];
  for (int k = 0; k < 3; ++k) step[k] = (target[k] - j.Position[k]) / static_cast<float>(n);
  std::copy(step, step + 3, j.AnchorPoint);
  std::fill(j.Angle, j.Angle + 3, 0.0f);
  client::Matrix34 rotation;
  client::EulerDegreesToMatrix(j.Angle, rotation);
  const int spread = j.Owner ? 16 : 8;
  for (int s = 0; s < n; ++s) {
    for (int k = 0; k < 3; ++k) j.Position[k] += step[k];
    float jitter[2] = {};
    if (jagged)
      for (float& v : jitter) v = static_cast<float>(JointRand() % spread - spread / 2);
    j.Position[0] += jitter[0];
    j.Position[1] += jitter[1];
    PushJointTail(j, rotation, false);
    j.Position[0] -= jitter[0];
    j.Position[1] -= jitter[1];
  }
  std::copy(target, target + 3, j.Position);
  std::copy(target, target + 3, j.TargetPoint);
}

void ApplyJointCreationSettings(JointRecord& joint, const JointSpawnArgs& args) {
  switch (joint.Type) {
    case kJointThunder: ThunderSettings(joint, args); break;
    default: break;
  }
}

}  // namespace qx::world::fx
