/*
 * Blends one key of the prior action with one of the current action for each bone, then hangs the
 * bone on its parent's matrix or on a root. ComputePose writes only to the buffers passed in and
 * returns its effects on the model as a PoseOutcome, which ApplyPoseOutcome puts into the model
 * and RootMatrix. To compute ahead, the order is ReserveStoredPose, StorePose, ApplyStoredPose;
 * the last refuses a pose whose request or unposed parent bones differ.
 */
#include "assets/BonePose.h"

#include <algorithm>
#include <cstring>

#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"

namespace qx::assets {

namespace {

// Degrees per radian, as the head turn divides by it.
constexpr float kHeadRadiansToDegrees = 57.29578f;
const float kNoKey3[3] = {0.0f, 0.0f, 0.0f};
const float kNoRotation[4] = {0.0f, 0.0f, 0.0f, 1.0f};

// False when the bone holds no keys for action.
bool BoneKeysOf(const ModelBone& bone, int action, BoneActionKeys& keys) {
  if (action < 0 || action >= static_cast<int>(bone.BoneKeys.size())) return false;
  keys = bone.BoneKeys[static_cast<size_t>(action)];
  return true;
}

// The pointer leads into the key table itself or to the fallback, so it is good only until the
// table is laid out again. Index 4 in a run of 4 keys yields the fallback, which callers choose as
// no movement or no rotation.
template <class Vec>
const float* KeyOrFallback(const KeyRun<Vec>& keys, int index, const float* fallback) {
  if (index < 0 || index >= static_cast<int>(keys.size())) return fallback;
  return keys[static_cast<size_t>(index)].data();
}

void CopyPoseMatrix(const Matrix34 from, Matrix34 to) { std::memcpy(to, from, sizeof(Matrix34)); }

// Bitwise, so a stored pose is taken only for the very same numbers.
bool SameRequest(const PoseRequest& a, const PoseRequest& b) {
  return a.action == b.action && a.priorAction == b.priorAction && a.hasHeadAngle == b.hasHeadAngle &&
         a.translate == b.translate && a.headBone == b.headBone &&
         std::memcmp(&a.frame, &b.frame, sizeof(float)) == 0 &&
         std::memcmp(&a.priorFrame, &b.priorFrame, sizeof(float)) == 0 &&
         std::memcmp(a.rootAngle, b.rootAngle, sizeof(a.rootAngle)) == 0 &&
         std::memcmp(a.headAngle, b.headAngle, sizeof(a.headAngle)) == 0 &&
         std::memcmp(&a.modelScale, &b.modelScale, sizeof(float)) == 0 &&
         std::memcmp(a.bodyOrigin, b.bodyOrigin, sizeof(a.bodyOrigin)) == 0 &&
         std::memcmp(&a.rootHeight, &b.rootHeight, sizeof(float)) == 0;
}

}  // namespace

int ModelBoneCount(const BMD& model) {
  return std::min<int>({model.NumBones, static_cast<int>(model.Bones.size()), kMaxModelBones});
}

int ActionKeyCount(const BMD& model, int action) {
  if (action < 0 || action >= static_cast<int>(model.Actions.size())) return 0;
  return model.Actions[static_cast<size_t>(action)].NumKeys;
}

PoseRequest MakePoseRequest(const BMD& model, uint16_t action, float modelScale, const float bodyOrigin[3],
                            float frame, float priorFrame, uint16_t priorAction, const float* angle,
                            const float* headAngle, bool translate) {
  // Fields that do not count keep their defaults, so two requests that differ only in an unused
  // scale, origin or head angle still compare equal in SameRequest.
  PoseRequest r;
  r.action = action;
  r.priorAction = priorAction;
  r.frame = frame;
  r.priorFrame = priorFrame;
  std::copy_n(angle ? angle : model.RootAngle, 3, r.rootAngle);
  if (headAngle) {
    r.hasHeadAngle = 1;
    std::copy_n(headAngle, 2, r.headAngle);
  }
  r.translate = translate ? 1 : 0;
  if (translate) {
    r.modelScale = modelScale;
    std::copy_n(bodyOrigin, 3, r.bodyOrigin);
  }
  r.rootHeight = model.RootHeight;
  r.headBone = model.HeadBone;
  return r;
}

PoseOutcome ComputePose(const BMD& model, const PoseRequest& request, Matrix34* bones, uint8_t* written,
                        const Matrix34* parentRoot, float (*quaternions)[4]) {
  PoseOutcome out;
  if (model.NumActions <= 0 || !bones) return out;
  out.stage = 1;
  // An action beyond the model's falls back to action 0; with 3 actions, 7 becomes 0. The clamped
  // current action is reported even when there are no keys, because ApplyPoseOutcome stores it at
  // stage 1 too.
  const int pa = request.priorAction < model.NumActions ? request.priorAction : 0;
  const int current = request.action < model.NumActions ? request.action : 0;
  out.action = static_cast<uint16_t>(current);
  const int currentKeys = ActionKeyCount(model, current);
  const int priorKeys = ActionKeyCount(model, pa);
  if (currentKeys <= 0 || priorKeys <= 0) return out;
  out.stage = 2;

  const float frame = request.frame;
  int keyIndex = static_cast<int>(frame);
  // The fraction is taken before the index is clamped and weighs the current key against the prior
  // one: frame 3.25 mixes a quarter of key 3 into the key at priorFrame, whose own fraction is
  // dropped. With only 3 keys, index 3 falls back to key 0 while s stays 0.25.
  const float s = frame - static_cast<float>(keyIndex);
  int pf = static_cast<int>(request.priorFrame);
  if (pf < 0) pf = 0;
  if (keyIndex < 0) keyIndex = 0;
  if (pf >= priorKeys) pf = 0;
  if (keyIndex >= currentKeys) keyIndex = 0;
  out.keyIndex = static_cast<int16_t>(keyIndex);

  const bool rootPositions = model.Actions[static_cast<size_t>(pa)].HasRootPositions ||
                             model.Actions[static_cast<size_t>(current)].HasRootPositions;
  const int boneCount = ModelBoneCount(model);
  // Marks are cleared up front so that a parent counts as posed only once this pass has set it.
  if (written) std::fill_n(written, std::max(boneCount, 0), uint8_t{0});
  for (int i = 0; i < boneCount; ++i) {
    const ModelBone& bone = model.Bones[static_cast<size_t>(i)];
    if (bone.EmptyBone) continue;
    BoneActionKeys priorSet, currentSet;
    if (!BoneKeysOf(bone, pa, priorSet) || !BoneKeysOf(bone, current, currentSet)) continue;

    float q1[4], q2[4];
    // The head turn is subtracted from the Euler angles of both keys, so the ready-made
    // quaternions cannot serve here and new ones are built. A first head angle of 57.3 degrees
    // takes about 1 radian off the first rotation angle; without a head angle the keys go through
    // unchanged.
    if (i == request.headBone) {
      const float hx = request.hasHeadAngle ? request.headAngle[0] / kHeadRadiansToDegrees : 0.0f;
      const float hy = request.hasHeadAngle ? request.headAngle[1] / kHeadRadiansToDegrees : 0.0f;
      const float* r1 = KeyOrFallback(priorSet.Rotations, pf, kNoKey3);
      const float* r2 = KeyOrFallback(currentSet.Rotations, keyIndex, kNoKey3);
      const float e1[3] = {r1[0] - hx, r1[1], r1[2] - hy};
      const float e2[3] = {r2[0] - hx, r2[1], r2[2] - hy};
      client::EulerRadiansToQuaternion(e1, q1);
      client::EulerRadiansToQuaternion(e2, q2);
    } else {
      std::copy_n(KeyOrFallback(priorSet.Quaternions, pf, kNoRotation), 4, q1);
      std::copy_n(KeyOrFallback(currentSet.Quaternions, keyIndex, kNoRotation), 4, q2);
    }
    float q[4];
    if (client::QuaternionNearlyEqual(q1, q2))
      std::copy_n(q1, 4, q);
    else
      client::QuaternionSlerp(q1, q2, s, q);
    if (quaternions) std::copy_n(q, 4, quaternions[i]);

    Matrix34 local;
    client::QuaternionToMatrix(q, local);
    const float* p1 = KeyOrFallback(priorSet.Positions, pf, kNoKey3);
    const float* p2 = KeyOrFallback(currentSet.Positions, keyIndex, kNoKey3);
    // When either action has root positions, bone 0 stays at the x and y of the current action's
    // first key, so sideways travel stored in later keys does not move the pose; only the height
    // blends. Heights 10 and 20 at s = 0.25 give 12.5, plus rootHeight.
    if (i == 0 && rootPositions) {
      const float* root = KeyOrFallback(currentSet.Positions, 0, kNoKey3);
      local[0][3] = root[0];
      local[1][3] = root[1];
      local[2][3] = (1.0f - s) * p1[2] + s * p2[2] + request.rootHeight;
    } else {
      for (int k = 0; k < 3; ++k) local[k][3] = (1.0f - s) * p1[k] + s * p2[k];
    }

    const int parentIndex = bone.Parent;
    if (parentIndex < 0 || parentIndex >= boneCount) {
      // The root is built when the first root bone needs it and reused for the rest. With
      // parentRoot it is not built at all, so rootWritten stays 0 and ApplyPoseOutcome leaves
      // RootMatrix alone.
      if (!parentRoot && !out.rootWritten) {
        client::EulerDegreesToMatrix(request.rootAngle, out.root);
        // The scale goes into the 3 × 3 part only; bodyOrigin replaces the translation and is not
        // scaled.
        if (request.translate) {
          for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) out.root[r][c] *= request.modelScale;
            out.root[r][3] = request.bodyOrigin[r];
          }
        }
        out.rootWritten = 1;
      }
      client::ConcatMatrix34(parentRoot ? *parentRoot : out.root, local, bones[i]);
    } else {
      // An unmarked parent means that the buffer's earlier content goes into this bone. A dummy
      // bone 1 above bone 3 raises readsUnposed alone; if bone 3 hangs on bone 5, which this pass
      // has not reached yet, readsLater is raised as well.
      if (written && !written[parentIndex]) {
        if (parentIndex >= i) out.readsLater = 1;
        out.readsUnposed = 1;
      }
      client::ConcatMatrix34(bones[parentIndex], local, bones[i]);
    }
    if (written) written[i] = 1;
  }
  return out;
}

void ApplyPoseOutcome(BMD& model, const PoseRequest& request, const PoseOutcome& outcome) {
  if (outcome.stage == 0) return;
  model.CurrentAction = outcome.action;
  // Stage 1 stops here: the root angle, the last key and RootMatrix keep their values.
  if (outcome.stage < 2) return;
  std::copy_n(request.rootAngle, 3, model.RootAngle);
  model.LastKeyPosition = request.frame;
  model.LastKeyIndex = outcome.keyIndex;
  if (outcome.rootWritten) CopyPoseMatrix(outcome.root, RootMatrix);
}

void ReserveStoredPose(StoredPose& store, const BMD& model, const Matrix34* target) {
  store.valid = false;
  const int count = std::max(ModelBoneCount(model), 1);
  // The buffers only grow, so a store reused for a smaller model allocates nothing. A model
  // without bones still gets one entry.
  if (store.capacity < count) {
    store.bones = std::make_unique<Matrix34[]>(static_cast<size_t>(count));
    store.written = std::make_unique<uint8_t[]>(static_cast<size_t>(count));
    store.capacity = count;
  }
  // Bones the pose skips keep these numbers, and children hung on them are computed from them.
  // target must therefore hold at least ModelBoneCount matrices.
  if (target) std::memcpy(store.bones.get(), target, sizeof(Matrix34) * static_cast<size_t>(ModelBoneCount(model)));
}

void StorePose(StoredPose& store, const BMD& model, const PoseRequest& request) {
  store.valid = false;
  if (store.capacity < ModelBoneCount(model)) return;
  store.model = &model;
  store.request = request;
  store.outcome = ComputePose(model, request, store.bones.get(), store.written.get(), nullptr, nullptr);
  store.valid = true;
}

// The bones the pose read without setting them hold the same numbers in target.
bool SameUnposedParents(const StoredPose& store, const BMD& model, const Matrix34* target) {
  // Looking one level up is enough: a parent that was not posed enters the product as a finished
  // matrix, so its own ancestors play no part.
  const int count = std::min(ModelBoneCount(model), store.capacity);
  for (int i = 0; i < count; ++i) {
    if (!store.written[i]) continue;
    const int p = model.Bones[static_cast<size_t>(i)].Parent;
    if (p < 0 || p >= count || store.written[p]) continue;
    if (std::memcmp(store.bones[p], target[p], sizeof(Matrix34)) != 0) return false;
  }
  return true;
}

bool ApplyStoredPose(const StoredPose& store, BMD& model, const PoseRequest& request, Matrix34* boneMatrices) {
  // A pose with readsLater is turned down outright: the later bone may since have been posed in
  // the store, so the matrix its child was computed from is gone and cannot be compared.
  if (!store.valid || store.outcome.readsLater || store.model != &model || !boneMatrices || !SameRequest(store.request, request)) return false;
  if (store.outcome.readsUnposed && !SameUnposedParents(store, model, boneMatrices)) return false;
  // Stages 0 and 1 have no bones to copy but still count as taken, since computing them again
  // would set none either.
  if (store.outcome.stage == 2) {
    const int count = std::min(ModelBoneCount(model), store.capacity);
    for (int i = 0; i < count; ++i)
      if (store.written[i]) CopyPoseMatrix(store.bones[i], boneMatrices[i]);
  }
  ApplyPoseOutcome(model, request, store.outcome);
  return true;
}

}  // namespace qx::assets
