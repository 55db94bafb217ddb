// One pose of a model computed from its keys and bones alone into bone
// matrices the caller owns, so poses of many objects sharing a model can be
// computed at once on worker threads; and a stored pose that a later
// Animation of the same request takes instead of computing it again.
#pragma once

#include <cstdint>
#include <memory>

#include "app/Matrix34.h"

namespace qx::assets {

using client::Matrix34;
struct BMD;

// Everything a pose reads besides the model's keys and bones.
struct PoseRequest {
  uint16_t action = 0;  // the model's current action
  uint16_t priorAction = 0;
  float frame = 0.0f;
  float priorFrame = 0.0f;
  float rootAngle[3] = {0.0f, 0.0f, 0.0f};  // degrees
  float headAngle[2] = {0.0f, 0.0f};        // degrees; used when hasHeadAngle
  uint8_t hasHeadAngle = 0;
  uint8_t translate = 0;
  float modelScale = 1.0f;  // with translate only, else 1 and 0
  float bodyOrigin[3] = {0.0f, 0.0f, 0.0f};
  float rootHeight = 0.0f;
  int32_t headBone = -1;
};

// What a pose leaves behind besides the bone matrices.
struct PoseOutcome {
  // 0 nothing done (no actions), 1 the current action clamped only (no keys
  // to pose), 2 posed.
  uint8_t stage = 0;
  uint16_t action = 0;  // the current action after clamping
  int16_t keyIndex = 0;
  uint8_t rootWritten = 0;  // root holds the matrix every root bone hung on
  Matrix34 root = {};
  // A posed bone hangs on one this pose did not set (a dummy or a bone
  // without keys), or on a later bone, so the result depends on what the
  // buffer held; only known when the posed bones are marked.
  uint8_t readsUnposed = 0;
  uint8_t readsLater = 0;
};

// The model's bones a pose walks (at most kMaxModelBones) and the key count
// of one of its actions (0 outside the model).
int ModelBoneCount(const BMD& model);
int ActionKeyCount(const BMD& model, int action);

// The request the pose of a model in the given state makes. angle may be
// null (the model's RootAngle), headAngle too (no head turn); scale and
// origin count with translate only.
PoseRequest MakePoseRequest(const BMD& model, uint16_t action, float modelScale, const float bodyOrigin[3],
                            float frame, float priorFrame, uint16_t priorAction, const float* angle,
                            const float* headAngle, bool translate);

// Writes one bone matrix per posed bone into bones (bones without keys for
// the two actions and dummy bones are left as they were), marking those in
// written (may be null). parentRoot non-null hangs the roots on it instead
// of the request's root; quaternions (may be null) receive each bone's
// rotation. Reads the model only: safe on many threads at once.
PoseOutcome ComputePose(const BMD& model, const PoseRequest& request, Matrix34* bones, uint8_t* written,
                        const Matrix34* parentRoot, float (*quaternions)[4]);

// Leaves in the model (current action, root angle, last key) and in the
// shared root matrix what an Animation with that outcome leaves.
void ApplyPoseOutcome(BMD& model, const PoseRequest& request, const PoseOutcome& outcome);

// A pose computed ahead for one object, valid until forgotten.
struct StoredPose {
  const BMD* model = nullptr;
  PoseRequest request;
  PoseOutcome outcome;
  std::unique_ptr<Matrix34[]> bones;
  std::unique_ptr<uint8_t[]> written;
  int capacity = 0;
  bool valid = false;
};

// Makes room in store for the model's bones and starts them from target's
// (the buffer the pose will be taken into; may be null); call before
// StorePose, on the thread that owns the store.
void ReserveStoredPose(StoredPose& store, const BMD& model, const Matrix34* target);
// Computes the pose of request into store (room reserved beforehand); reads
// the model only.
void StorePose(StoredPose& store, const BMD& model, const PoseRequest& request);
// When store holds the pose of exactly this request of model, and the bones
// it hung posed bones on without setting them hold the same numbers in
// boneMatrices (no bone hangs on a later one): copies the
// posed bones into boneMatrices, applies the outcome to the model and
// returns true. False (nothing changed) otherwise.
bool ApplyStoredPose(const StoredPose& store, BMD& model, const PoseRequest& request, Matrix34* boneMatrices);

}  // namespace qx::assets
