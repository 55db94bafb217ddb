/*
 * Computes points on bones and circles and picks fire particles for effect steps. The functions
 * keep no state of their own, but BonePointAtOrigin writes to the model it is given. The output
 * array must not be the origin or centre array, since it is overwritten before those are last
 * read.
 */
#include "world/effects/EffectSharedSteps.h"

#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"

namespace qx::world::effects {

bool RandomOwnerBonePoint(const OBJECT& e, const float local[3], float out[3]) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  if (owner == nullptr) return false;
  const assets::BMD* model = FindLoadedModel(owner->Type);
  if (model == nullptr || model->NumBones <= 0 || model->Bones.empty() || owner->GetBoneBuffer() == nullptr)
    return false;
  const int bone = client::Rand() % model->NumBones;
  if (static_cast<size_t>(bone) >= model->Bones.size() || model->Bones[static_cast<size_t>(bone)].EmptyBone != 0)
    return false;
  const client::Matrix34* m = owner->GetBoneTransform(bone);
  if (m == nullptr) return false;
  assets::TransformPosition(*model, *m, local, out, false);
  // The transform leaves scale and place to this line: a coordinate of 10 with a ModelScale of 0.5
  // and an owner at 100 gives 105.
  for (int i = 0; i < 3; ++i) out[i] = out[i] * model->ModelScale + owner->Position[i];
  return true;
}

void BonePointAtOrigin(assets::BMD& model, const client::Matrix34* bones, int bone, const float local[3],
                       const float origin[3], float out[3]) {
  // The model keeps this origin after the return, so later code that relies on BodyOrigin must set
  // its own.
  for (int i = 0; i < 3; ++i) model.BodyOrigin[i] = origin[i];
  assets::TransformPosition(model, bones[bone], local, out, true);
}

void SpawnFireTriple(const OBJECT& e, const float position[3], const float light[3], float scale, int a, int b,
                     FireSet set) {
  static constexpr int kFire[3] = {32392, 32371, 32393};
  static constexpr int kMonoFire[3] = {32394, 32395, 32396};
  const int* types = set == FireSet::kFire ? kFire : kMonoFire;
  const int k = client::Rand() % 3;
  GetEffectSpawner().SpawnParticlePaced(types[k], position, e.Angle, light, k == 1 ? b : a, scale);
}

void RingPoint(const float centre[3], float radius, float degrees, float out[3]) {
  const float angles[3] = {0.0f, 0.0f, degrees};
  client::Matrix34 m;
  client::EulerDegreesToMatrix(angles, m);
  // At 0 degrees and radius 50 the point is centre + (0, 50, 0); the height stays the centre's.
  const float v[3] = {0.0f, radius, 0.0f};
  client::RotateVector(v, m, out);
  for (int i = 0; i < 3; ++i) out[i] += centre[i];
}

}  // namespace qx::world::effects
