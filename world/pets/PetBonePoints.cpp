#include "world/pets/PetBonePoints.h"

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

bool PetBonePoint(const OBJECT& o, int bone, float out[3], const float* local) {
  const assets::BMD* model = FindLoadedModel(o.Type);
  if (model == nullptr || bone < 0 || bone >= model->NumBones || bone >= assets::kMaxModelBones) return false;
  // A pet draws through the shared bone buffer unless it has its own; the
  // draw leaves the matrices in world space (scaled and at the body origin).
  const client::Matrix34* own = o.GetBoneTransform(bone);
  const client::Matrix34& matrix = own != nullptr ? *own : assets::SharedBoneBuffer[bone];
  const float origin[3] = {0.0f, 0.0f, 0.0f};
  assets::TransformPosition(*model, matrix, local != nullptr ? local : origin, out, false);
  return true;
}

}  // namespace qx::world
