// The cloth's reads of the world: the frame values, the owner's pose and
// model, and the manager that the scene frame steps.
#include <algorithm>

#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "world/PhysicsCloth.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

// Takes one snapshot of the world values, so cloths simulated and drawn after it work from the
// same tick, wind conditions and time.
void CaptureClothFrame() {
  ClothFrame& f = GetClothFrame();
  const client::SDKChrono& clock = client::SDKChrono::Instance();
  f.World = GetMapManager().WorldActive;
  f.LogicTick = clock.IsLogicTick();
  f.TickFactor = client::GetTickFactor();
  f.LowSpecOff = client::IsLowSpecClothDisabled();
  // The mask keeps the low 31 bits, so the int never turns negative when the tick counter grows
  // large.
  f.LogicTicks = static_cast<int>(client::GetFrameTiming().totalLogicTicks & 0x7FFFFFFF);
  f.WorldTimeMs = client::WorldTimeMs;
}

// Gathers what the simulation needs from the owner. A null owner gives the default pose with
// HasOwner unset.
ClothPose ReadClothPose(const OBJECT* owner, int bone, int modelNumber) {
  ClothPose pose;
  if (owner == nullptr) return pose;
  pose.HasOwner = true;
  pose.Facing = owner->Angle[2];
  const assets::BMD* ownerModel = FindLoadedModel(owner->Type);
  if (ownerModel != nullptr) {
    pose.HasModel = true;
    pose.ModelScale = ownerModel->ModelScale;
    for (int k = 0; k < 3; ++k) pose.BodyOrigin[k] = ownerModel->BodyOrigin[k];
  }
  const assets::BMD* boneModel = assets::GetModel(owner->Type);
  if (boneModel != nullptr && owner->GetBoneBuffer() != nullptr) {
    pose.Bones = owner->GetBoneBuffer();
    // The smaller of the two counts is used, so a bone index below it lies within both the model
    // and the owner's buffer.
    pose.BoneCount = std::min<int>(boneModel->NumBones, owner->BoneBufferCount());
  }
  client::EulerDegreesToMatrix(owner->Angle, pose.Placement);
  // Only the rotation comes from the angles. The translation is cleared, then taken from the bone
  // below, and stays zero if that bone is not available.
  for (int r = 0; r < 3; ++r) pose.Placement[r][3] = 0.0f;
  pose.Placed = owner->GetBoneBuffer() != nullptr;
  if (const client::Matrix34* m = pose.Bone(bone))
    for (int r = 0; r < 3; ++r) pose.Placement[r][3] = (*m)[r][3];
  // The override affects this model only; the scale, origin and bones above still come from the
  // owner's type.
  pose.Model = assets::GetModel(modelNumber < 0 ? owner->Type : modelNumber);
  return pose;
}

int CPhysicsCloth::Create(const OBJECT* owner, int bone, float x, float y, float z, int columns, int rows,
                          float width, float height, int frontTexture, int backTexture, uint32_t flags) {
  const ClothPose pose = ReadClothPose(owner, bone, PoseModelNumber());
  return CreateWithPose(owner, pose, bone, x, y, z, columns, rows, width, height, frontTexture, backTexture, flags);
}

// The pose is read again on each call, so the cloth follows an owner that has moved.
bool CPhysicsCloth::Simulate(float step, int iterations) {
  const ClothPose pose = ReadClothPose(owner_, bone_, PoseModelNumber());
  return SimulateWithPose(pose, step, iterations);
}

// ---- Manager ---------------------------------------------------------------

CPhysicsManager::~CPhysicsManager() { Clear(); }

CPhysicsManager& CPhysicsManager::Instance() {
  static CPhysicsManager manager;
  return manager;
}

// The frame values are captured first because the wind update and the cloths read them.
void CPhysicsManager::Step(float step) {
  CaptureClothFrame();
  // For a non-negative draw the change lies between -0.1 and 0.099. The number is drawn even when
  // no logic tick applies it, which matters to the shared random sequence.
  const float delta = static_cast<float>(client::Rand() % 200 - 100) * 0.001f;
  if (GetClothFrame().LogicTick) GlobalClothWind += delta;
  // The random walk is held between -0.2 and 1.0, so the wind leans to the positive side.
  if (GlobalClothWind >= 1.0f) GlobalClothWind = 1.0f;
  if (GlobalClothWind < -0.2f) GlobalClothWind = -0.2f;
  for (auto& cloth : cloths_) (void)cloth->SimulateOnce(step);
}

void CPhysicsManager::Render() {
  for (auto& cloth : cloths_) cloth->Render(nullptr);
}

// Each cloth is released before its entry is dropped. The destructor comes through here too, and
// an empty list is fine.
void CPhysicsManager::Clear() {
  for (auto& cloth : cloths_) cloth->Release();
  cloths_.clear();
}

}  // namespace qx::world
