// Bone animation and vertex transform of a model: frame stepping, the pose's
// bone matrices, CPU skinning into the shared buffers (or the hand-over of
// the bones to the GPU path), bone and point positions, the ray test against
// the skinned triangles and the projected ground shadow.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/Matrix34.h"
#include "assets/BMD.h"

namespace qx::assets {

using client::Matrix34;

// ---- Shared tables (main thread only; they hold the last model's result) --

// Interpolated rotation of each bone of the last Animation.
extern float BoneQuaternion[kMaxModelBones][4];
// Applied to every root bone: built from RootAngle, ModelScale and
// BodyOrigin, or placed by SetParentBoneMatrix.
extern Matrix34 RootMatrix;
// The bone buffer of models without one of their own.
extern Matrix34 SharedBoneBuffer[kMaxModelBones];
// Positions and normals of the model transformed last, by mesh and index.
extern float SkinnedPositions[kMaxModelMeshes][kMaxMeshVertices][3];
extern float SkinnedNormals[kMaxModelMeshes][kMaxMeshVertices][3];
// Filled only for models with PerVertexLight.
extern float VertexLightLevels[kMaxModelMeshes][kMaxMeshVertices];
// Pushes vertices away from their bone's origin when not 1; drawers set it
// for one draw and set it back.
extern float ModelVertexScale;

// The box Transform fills (axis-aligned here).
struct OrientedBox {
  float BoxOrigin[3] = {};
  float BoxAxisX[3] = {};
  float BoxAxisY[3] = {};
  float BoxAxisZ[3] = {};
};

// What the bone-position helpers read of an object record.
struct ObjectPose {
  float AnimationFrame = 0.0f;
  float PriorAnimationFrame = 0.0f;
  uint16_t PriorAction = 0;
  float Angle[3] = {};
  float Position[3] = {};
  float Scale = 1.0f;
  // The object's own bone buffer; null when it has none.
  const Matrix34* BoneTransform = nullptr;
};

// A cloth grid of Width × Height particles, row-major.
struct ClothGrid {
  int Width = 0;
  int Height = 0;
  const float (*Particles)[3] = nullptr;
};

// ---- Frame, pose and skinning ---------------------------------------------

// Advances frame by speed × the frame's tick factor; false when the action
// ended or wrapped in this step. Nothing changes (true) for a missing
// argument, a model without actions or an action without keys to step.
bool PlayAnimation(BMD& model, float* frame, float* priorFrame, uint16_t* priorAction, float speed);

// Writes one bone matrix per non-dummy bone of the pose at frame, blended
// from the prior frame of the prior action. headAngle (2 floats, degrees) may
// be null; parent keeps RootMatrix as SetParentBoneMatrix placed it;
// translate scales the root by ModelScale and moves it to BodyOrigin.
void Animation(BMD& model, Matrix34* boneMatrices, float frame, float priorFrame, uint16_t priorAction,
               const float* angle, const float* headAngle, bool parent, bool translate);

// Skins the model: hands the bones to the GPU path when the backend is ready
// and the model is resident, otherwise transforms every vertex and normal
// into the shared buffers. Fills the box in both cases.
void Transform(BMD& model, const Matrix34* boneMatrices, const float boxMin[3], const float boxMax[3],
               OrientedBox& box, bool translate, float scale);

// ---- Bone and point positions ---------------------------------------------

// out = bone applied to local; with world, times ModelScale plus BodyOrigin.
void TransformPosition(const BMD& model, const Matrix34 bone, const float local[3], float out[3], bool world);
// out = (bone applied to local, or the bone's own position) × ModelScale,
// plus origin when given.
void TransformByBoneMatrix(const BMD& model, float out[3], const Matrix34 bone, const float* origin,
                           const float* local);
// World position of a bone of an object; nothing for a missing object or a
// bone outside the model.
void TransformByObjectBone(const BMD& model, float out[3], const ObjectPose* object, int bone, const float* local);
// Places matrix as RootMatrix; out (may be null) = local rotated by it, times ModelScale.
void SetParentBoneMatrix(const BMD& model, const Matrix34 matrix, const float local[3], float* out);
// b's translation becomes t × b + (1 − t) × a.
void LerpBoneTranslation(const Matrix34 a, Matrix34 b, float t);
// Model-space positions of every bone in the object's pose (1..200 bones).
void ComputeBonePositions(BMD& model, const ObjectPose& object, float (*positions)[3]);
// The same with an explicit angle; the frame moves back by
// frameOffset × (1 − blend); without object frame 0 of action 0.
void ComputeBonePositionsAt(BMD& model, float (*positions)[3], const float angle[3], const ObjectPose* object,
                            float frameOffset, float blend);
// World bone positions of this model hung on bone of parent.
void ComputeAttachedBonePositions(BMD& model, const ObjectPose& parent, int bone, float* pointOut,
                                  float (*positions)[3]);
// As above, keeping the bones in SharedBoneBuffer and skinning with them
// when transform is set.
void AnimateAttachedModel(BMD& model, const ObjectPose& parent, int bone, float* pointOut, float (*positions)[3],
                          bool transform);

// ---- Ray test and ground shadow ---------------------------------------------

// The segment a..b against the skinned polygons (after a CPU Transform),
// leaving out one polygon; record makes a hit the nearest pick and copies
// its point to hitOut (may be null).
bool IntersectRay(const BMD& model, const float a[3], const float b[3], float* hitOut, bool record,
                  int skippedMesh, int skippedTriangle);

// One point projected away from the light onto the terrain, relative to origin.
void ProjectShadowPoint(const float v[3], const float origin[3], float lightOffset, float lightHeight,
                        float out[3]);
// Fills the shadow corner buffer from the skinned polygons of meshes
// first..end-1 (quads split into two triangles); returns the corner count.
size_t BuildMeshShadow(const BMD& model, int skippedTexture, int skippedMesh, int firstMesh, int endMesh,
                       float lightOffset, float lightHeight);
// Fills the buffer with two triangles per cloth grid cell; returns the corner count.
size_t BuildClothShadow(const BMD& model, const ClothGrid* cloths, int count, float lightOffset,
                        float lightHeight);
// The corners of the last shadow built, 3 floats each.
const float* ShadowCorners();
// BuildMeshShadow, then draws the buffer as one triangle list.
void ProjectMeshShadow(const BMD& model, int skippedTexture, int skippedMesh, int firstMesh, int endMesh,
                       float lightOffset, float lightHeight);
// BuildClothShadow, then draws the buffer.
void ProjectClothShadow(const BMD& model, const ClothGrid* cloths, int count, float lightOffset,
                        float lightHeight);

// Pushes the current model-view matrix; EndRender pops it.
void BeginRender();
void EndRender();

}  // namespace qx::assets
