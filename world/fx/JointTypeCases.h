// The type cases of the joint update: each family's per-frame behaviour,
// called between the heading step and the closing tail push and life count.
// A case answers false when the joint ended (it was freed) and the update
// stops there; otherwise the closing steps run.
#pragma once

#include "world/fx/JointPool.h"

namespace qx::world::fx {

// What the update knows of the frame before the case runs.
struct JointFrame {
  double TickFactor = 1.0;
  bool LogicTick = true;
  // The planar distance from the target to the head, taken before the case.
  float PlanarDistance = 0.0f;
};

// The rotation the heading step used, or the current angle's.
bool RunJointTypeCase(JointRecord& joint, int index, const JointFrame& frame);

// 508, 32019, 32138, 32134, 32135, 32137, 32221.
bool UpdateBoltJoint(JointRecord& j, int index, const JointFrame& f);
// 32224, 32215, 32236.
bool UpdateForceJoint(JointRecord& j, int index, const JointFrame& f);
// 32223, 32222.
bool UpdateEnergyJoint(JointRecord& j, int index, const JointFrame& f);
// 32002, 32049, 32101, 32238, 32256, 32276, 32376, 32377, 32405, 32473, 32474, 32476, 32499.
bool UpdateRibbonJoint(JointRecord& j, int index, const JointFrame& f);
// 32131, 32229, 32132, 32230.
bool UpdateFlareJoint(JointRecord& j, int index, const JointFrame& f);
// 440.
bool UpdateSpearJoint(JointRecord& j, int index, const JointFrame& f);
// 32220, 32285.
bool UpdateSpiritJoint(JointRecord& j, int index, const JointFrame& f);

// Shared by the cases.
// Every channel divided by k raised to the tick factor; ScaleJointLight multiplies.
void FadeJointLight(JointRecord& j, double k);
void ScaleJointLight(JointRecord& j, double k);
// Frees a joint that has no live owner; true when freed.
bool FreeWithoutLiveOwner(JointRecord& j);
// The siege stop of the hero's hit reports: on a blocked cell of a running
// siege battle the joint stops and ages five times faster; true when it did.
bool StopsOnSiegeCell(JointRecord& j);
// Ends the joint in this update's life step.
void KillJointNow(JointRecord& j);
// Life renewed while the followed object lives.
void KeepJointAlive(JointRecord& j);
// Adds the light under the head to the terrain's frame light (deferred on a lane).
void LightGroundUnderJoint(const JointRecord& j, float r, float g, float b, int radius);
// A sprite now, or a command on a lane.
void SpawnSpriteDeferred(int type, const float position[3], float scale, const float light[3], float turn);
// A joint now, or a command on a lane (paramA -1, paramB 0, paramC 0, characterRef -1).
void SpawnJointDeferred(int type, const float position[3], const float target[3], const float angle[3], int subType,
                        OBJECT* owner, float scale, const float* light);
// The world position of a local point in the frame of a bone of the owner's
// model, from its bone matrices; false when the model or bone is missing.
bool OwnerBoneWorldPoint(const OBJECT& owner, int bone, const float local[3], float out[3]);
// Homing: turns toward the aim by step degrees per tick and brakes in tight
// turns (within 70, a yaw change above 20 at 20 or more: 10 per tick, or
// brake); answers the distance.
float HomingTurn(JointRecord& j, const float aim[3], float step, double tickFactor, float brake = 10.0f);
// The owner's position raised by lift, or false without an owner.
bool OwnerPointAbove(const JointRecord& j, float lift, float out[3]);

}  // namespace qx::world::fx
