// What the creation settings of the joint families share: small setters and
// the owner data some types start from. Each family's table lives in a file
// of its own; ApplyJointCreationSettings picks the family by type.
#pragma once

#include "world/fx/JointCreation.h"

namespace qx::world::fx {

void SetJointLight(JointRecord& j, float r, float g, float b);
void AnchorJointAtPosition(JointRecord& j);
// The world position of a local point in the frame of bone 33 of the model
// of the given type, from the owner's bone matrices; false when any of it is
// missing.
bool OwnerBoneTarget(const OBJECT* owner, int modelType, const float local[3], float out[3]);
// Frees a joint whose row needs an owner and has none; true when freed.
bool FreeWithoutOwner(JointRecord& j);
// Position = the owner's bone-anchor slot; frees the joint without an owner.
void PlaceAtBoneAnchor(JointRecord& j, int slot);
// Position += R(angle)·v.
void MoveByRotated(JointRecord& j, const float angle[3], const float v[3], float out[3]);

// 440, 32131 and 32229, 32132.
void SpearSkillSettings(JointRecord& j, const JointSpawnArgs& a);
void FlareSettings(JointRecord& j, const JointSpawnArgs& a);
void WideFlareSettings(JointRecord& j, const JointSpawnArgs& a);
// 32223 and 32224.
void EnergySettings(JointRecord& j, const JointSpawnArgs& a);
void HealingSettings(JointRecord& j, const JointSpawnArgs& a);
// The other families: true when the type is one of them.
bool OtherFamilySettings(JointRecord& j, const JointSpawnArgs& a);

}  // namespace qx::world::fx
