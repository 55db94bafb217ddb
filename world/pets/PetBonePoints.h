// World points of a pet model's bones in the pose its last draw left.
#pragma once

namespace qx::world {

class OBJECT;

// out = bone's world point (local offset when given); false when the model
// or the bone's matrix is missing.
bool PetBonePoint(const OBJECT& pet, int bone, float out[3], const float* local = nullptr);

}  // namespace qx::world
