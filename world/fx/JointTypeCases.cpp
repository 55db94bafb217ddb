/*
 * Routes each joint to its family's case by type and holds the small helpers for life, light,
 * spawning, bones and homing. The spawn and ground-light helpers act at once when the thread has
 * no command list; on a lane their work is recorded and replayed later. The life helpers only set
 * counters, because the closing steps of the update do the counting down and the freeing.
 */
#include "world/fx/JointTypeCases.h"

#include <algorithm>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "world/TerrainGrid.h"
#include "world/character/HeadingHelpers.h"
#include "world/maps/SiegeState.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/JointUpdate.h"
#include "world/fx/SpritePool.h"

namespace qx::world::fx {

// Nothing is freed here: the closing step subtracts the tick factor from a Life of 0, for example
// 0 - 0.5 = -0.5, and the negative result ends the joint. The case must therefore answer true, or
// that step never runs.
void KillJointNow(JointRecord& j) {
  j.Life = 0.0;
  j.PrevLife = 0.0;
  j.LifeTicks = 0;
  j.LifeFrames = JointTicksToFrames(0.0);
}

// Called on each update it holds the joint near 100 ticks of life; once the calls stop, the joint
// runs out by itself about 100 ticks later.
void KeepJointAlive(JointRecord& j) {
  j.Life = 100.0;
  j.PrevLife = 0.0;
  j.LifeTicks = 100;
  j.LifeFrames = JointTicksToFrames(100.0);
}

void LightGroundUnderJoint(const JointRecord& j, float r, float g, float b, int radius) {
  const float light[3] = {r, g, b};
  AddTerrainLightDeferred(j.Position[0], j.Position[1], light, radius, Terrain().TerrainFrameLight);
}

void SpawnSpriteDeferred(int type, const float position[3], float scale, const float light[3], float turn) {
  if (!ThisJointLane().Commands) {
    SpawnSprite(type, position, scale, light, nullptr, turn, 0);
    return;
  }
  // The vectors are copied because the caller's arrays may be gone by the time of the replay.
  // Owner stays null, as in the direct call.
  JointCommand& c = PushJointCommand(JointCommandKind::kSprite);
  c.Type = type;
  std::copy(position, position + 3, c.Position);
  c.Scale = scale;
  std::copy(light, light + 3, c.Light);
  c.AngleValue = turn;
}

// Only light may be null; position, target and angle are read on a lane without a check.
void SpawnJointDeferred(int type, const float position[3], const float target[3], const float angle[3], int subType,
                        OBJECT* owner, float scale, const float* light) {
  if (!ThisJointLane().Commands) {
    SpawnJoint(type, position, target, angle, subType, owner, scale, -1, 0, 0, -1, light, -1);
    return;
  }
  JointCommand& c = PushJointCommand(JointCommandKind::kJoint);
  c.Type = type;
  c.SubType = subType;
  c.Owner = owner;
  c.Scale = scale;
  std::copy(position, position + 3, c.Position);
  std::copy(target, target + 3, c.TargetPoint);
  std::copy(angle, angle + 3, c.Angle);
  // The flag keeps "no light given" apart from a black light, so the replay can pass null again.
  c.HasLight = light != nullptr;
  if (light) std::copy(light, light + 3, c.JointLight);
}

// k is a per-tick factor and must not be 0. With k = 4 and a tick factor of 0.5 each frame divides
// by 2, so two frames give the full 4.
void FadeJointLight(JointRecord& j, double k) {
  const float f = static_cast<float>(client::PowTickFactor(k));
  for (float& c : j.Light) c /= f;
}

void ScaleJointLight(JointRecord& j, double k) {
  const float f = static_cast<float>(client::PowTickFactor(k));
  for (float& c : j.Light) c *= f;
}

// After true the slot is already free, so the calling case must answer false at once.
bool FreeWithoutLiveOwner(JointRecord& j) {
  if (j.Owner && j.Owner->Live) return false;
  FreeJoint(&j);
  return true;
}

bool StopsOnSiegeCell(JointRecord& j) {
  if (!IsSiegeBattleOn() || (GetTerrainAttribute(j.Position[0], j.Position[1]) & 0x100) == 0) return false;
  j.Speed = 0.0f;
  j.PrevLife = j.Life;
  // Life is divided by 5 per tick, not counted down faster: at a tick factor of 1, 50 becomes 10.
  j.Life /= client::PowTickFactor(5.0);
  j.LifeTicks /= 5;
  j.LifeFrames /= 5;
  return true;
}

// out is written only on success.
bool OwnerBoneWorldPoint(const OBJECT& owner, int bone, const float local[3], float out[3]) {
  const assets::BMD* model = FindLoadedModel(owner.Type);
  const client::Matrix34* m = owner.GetBoneTransform(bone);
  if (!model || !m || bone < 0 || bone >= model->NumBones) return false;
  assets::TransformPosition(*model, *m, local, out, true);
  return true;
}

float HomingTurn(JointRecord& j, const float aim[3], float step, double tickFactor, float brake) {
  // The yaw is kept from before the turn, since TurnTowardPoint changes Angle in place.
  const float yaw = j.Angle[2];
  const float d = TurnTowardPoint(j.Position, j.Angle, aim, step, true);
  // The speed test comes before the subtraction, so one braking step can end below 20. At distance
  // 50, a 30 degree turn, speed 40, brake 10 and tick factor 0.5 give 35.
  if (d <= 70.0f && AngleDistance(yaw, j.Angle[2]) > 20.0f && j.Speed >= 20.0f)
    j.Speed -= brake * static_cast<float>(tickFactor);
  return d;
}

// Tests the pointer alone; whether the owner is still Live is the caller's concern.
bool OwnerPointAbove(const JointRecord& j, float lift, float out[3]) {
  if (!j.Owner) return false;
  std::copy(j.Owner->Position, j.Owner->Position + 3, out);
  out[2] += lift;
  return true;
}

bool RunJointTypeCase(JointRecord& joint, int index, const JointFrame& frame) {
  switch (joint.Type) {
    case 508:
    case 32019:
    case 32138:
    case assets::BITMAP_JOINT_THUNDER:
    case 32135:
    case 32137:
    case 32221: return UpdateBoltJoint(joint, index, frame);
    case 32224:
    case 32215:
    case 32236: return UpdateForceJoint(joint, index, frame);
    case 32220:
    case 32285: return UpdateSpiritJoint(joint, index, frame);
    case 32223:
    case 32222: return UpdateEnergyJoint(joint, index, frame);
    case 440: return UpdateSpearJoint(joint, index, frame);
    case 32131:
    case 32229:
    case 32132:
    case 32230: return UpdateFlareJoint(joint, index, frame);
    case 32002:
    case 32049:
    case 32101:
    case 32238:
    case 32256:
    case 32276:
    case 32376:
    case 32377:
    case 32405:
    case 32473:
    case 32474:
    case 32476:
    case 32499: return UpdateRibbonJoint(joint, index, frame);
    // A type without a case still gets its tail push and life count.
    default: return true;
  }
}

}  // namespace qx::world::fx
