/*
 * Advances a model's animation frame, turns it into bone matrices, skins meshes with them, and
 * uses the results for picking and ground shadows. The usual path is PlayAnimation, then
 * Animation, then Transform. CPU skinning fills one set of global arrays indexed by mesh and
 * vertex, not by model, and IntersectRay and BuildMeshShadow read them, so both must run after
 * this model's CPU skinning and before another model's. The attached-model helpers place a model
 * on a bone of its parent, and the shadow builders share one corner list that the next build
 * replaces.
 */
#include "assets/BoneAnimation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/FrameClock.h"
#include "app/FrameProfiler.h"
#include "app/Math3D.h"
#include "app/SceneId.h"
#include "assets/AdminMeshInspector.h"
#include "assets/BonePose.h"
#include "graphics/GL.h"
#include "graphics/PickIntersection.h"
#include "graphics/Render3DBackendHolder.h"
#include "graphics/WorldReadServices.h"

namespace qx::assets {

float BoneQuaternion[kMaxModelBones][4];
// The parent matrix that SetParentBoneMatrix stores and Animation uses only when parent is true;
// set it just before that call, as the next SetParentBoneMatrix replaces it.
Matrix34 RootMatrix;
// Stands in for the bones of an object whose BoneTransform is null. AnimateAttachedModel
// overwrites it.
Matrix34 SharedBoneBuffer[kMaxModelBones];
float SkinnedPositions[kMaxModelMeshes][kMaxMeshVertices][3];
float SkinnedNormals[kMaxModelMeshes][kMaxMeshVertices][3];
// Indexed by normal, like SkinnedNormals, not by vertex. Written only when the model has
// PerVertexLight; otherwise older values stay.
float VertexLightLevels[kMaxModelMeshes][kMaxMeshVertices];
// 1.0 means off; with any other value, CPU skinning ignores the scale argument of Transform.
float ModelVertexScale = 1.0f;

namespace {

// The light of per-vertex lighting, in world orientation; not normalised.
constexpr float kVertexLightDirection[3] = {1.3f, 0.0f, 2.0f};
// Frame stepping tests the frame ahead in these places.
constexpr int kWorldWithLeadingAction = 39;
constexpr uint16_t kLeadingAction = 7;

const float kZero3[3] = {0.0f, 0.0f, 0.0f};

// Scratch for the position helpers, which copy the translations out before they return; nothing
// here outlives the next such call.
Matrix34 g_scratchBones[kMaxModelBones];
std::vector<float> g_shadowCorners;

// The smallest of the declared count, the loaded count and the capacity of the skinned arrays, so
// that a mesh index below it fits all three.
int MeshCount(const BMD& model) {
  return std::min<int>({model.NumMeshs, static_cast<int>(model.Meshs.size()), kMaxModelMeshes});
}

int BoneCount(const BMD& model) { return ModelBoneCount(model); }

int KeyCount(const BMD& model, int action) { return ActionKeyCount(model, action); }

void CopyMatrix(const Matrix34 from, Matrix34 to) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) to[r][c] = from[r][c];
}

void Translation(const Matrix34 m, float out[3]) {
  out[0] = m[0][3];
  out[1] = m[1][3];
  out[2] = m[2][3];
}

// Builds an axis-aligned box moved by BodyOrigin but not scaled or turned. With a minimum of -10,
// a maximum of 30 and a BodyOrigin of 100 on one axis, the corner lies at 90 and the edge is 40
// long.
void FillBox(const BMD& model, const float boxMin[3], const float boxMax[3], OrientedBox& box) {
  for (int k = 0; k < 3; ++k) {
    box.BoxOrigin[k] = boxMin[k] + model.BodyOrigin[k];
    box.BoxAxisX[k] = box.BoxAxisY[k] = box.BoxAxisZ[k] = 0.0f;
  }
  box.BoxAxisX[0] = boxMax[0] - boxMin[0];
  box.BoxAxisY[1] = boxMax[1] - boxMin[1];
  box.BoxAxisZ[2] = boxMax[2] - boxMin[2];
}

// The bone of a vertex or normal; null for an index outside the model.
const Matrix34* BoneOf(const Matrix34* bones, int boneCount, int index) {
  if (index < 0 || index >= boneCount) return nullptr;
  return &bones[index];
}

// Moves each vertex and normal by its single bone, with no blending between bones, and writes the
// results to the global arrays.
void SkinOnCpu(BMD& model, const Matrix34* bones, bool translate, float scale) {
  const int boneCount = std::max(BoneCount(model), 0);
  float light[3] = {0.0f, 0.0f, 0.0f};
  // Turning the light once by the inverse of LightRotation lets the loop below use the skinned
  // normals as they are, instead of rotating each one.
  if (model.PerVertexLight) {
    Matrix34 rotation;
    client::EulerDegreesToMatrix(model.LightRotation, rotation);
    client::RotateVectorInverse(kVertexLightDirection, rotation, light);
  }
  const int meshCount = MeshCount(model);
  for (int m = 0; m < meshCount; ++m) {
    const ModelMesh& mesh = model.Meshs[static_cast<size_t>(m)];
    const int vertexCount =
        std::min<int>({mesh.NumVertices, static_cast<int>(mesh.Vertices.size()), kMaxMeshVertices});
    for (int i = 0; i < vertexCount; ++i) {
      const ModelVertex& vertex = mesh.Vertices[static_cast<size_t>(i)];
      float* v = SkinnedPositions[m][i];
      const Matrix34* bone = BoneOf(bones, boneCount, vertex.BoneIndex);
      // A vertex without a valid bone is put at zero and skips the translate step too, so it does
      // not end up at BodyOrigin.
      if (!bone) {
        v[0] = v[1] = v[2] = 0.0f;
        continue;
      }
      const float* p = vertex.Position.data();
      // Scaling comes after the rotation but before the bone's translation is added, so the mesh
      // grows around each bone while the bones stay in place.
      if (ModelVertexScale != 1.0f) {
        client::RotateVector(p, *bone, v);
        for (int k = 0; k < 3; ++k) v[k] = v[k] * ModelVertexScale + (*bone)[k][3];
      } else if (scale != 0.0f) {
        const float scaled[3] = {p[0] * scale, p[1] * scale, p[2] * scale};
        client::TransformPoint(scaled, *bone, v);
      } else {
        client::TransformPoint(p, *bone, v);
      }
      if (translate)
        for (int k = 0; k < 3; ++k) v[k] = v[k] * model.ModelScale + model.BodyOrigin[k];
    }
    const int normalCount =
        std::min<int>({mesh.NumNormals, static_cast<int>(mesh.Normals.size()), kMaxMeshNormals});
    for (int i = 0; i < normalCount; ++i) {
      const ModelNormal& normal = mesh.Normals[static_cast<size_t>(i)];
      float* n = SkinnedNormals[m][i];
      const Matrix34* bone = BoneOf(bones, boneCount, normal.BoneIndex);
      if (!bone) {
        n[0] = n[1] = n[2] = 0.0f;
      } else {
        client::RotateVector(normal.Normal.data(), *bone, n);
      }
      if (model.PerVertexLight) {
        const float dot = light[0] * n[0] + light[1] * n[1] + light[2] * n[2];
        // A dot of 0.5 gives 0.8, and a dot of -1 gives -0.4, which is raised to 0.2. There is no
        // upper limit, and as the light vector is longer than 1, levels above 1 occur.
        VertexLightLevels[m][i] = std::max(0.2f, 0.8f * dot + 0.4f);
      }
    }
  }
}

void AppendCorner(const BMD& model, const float v[3], float lightOffset, float lightHeight) {
  float out[3];
  ProjectShadowPoint(v, model.BodyOrigin, lightOffset, lightHeight, out);
  g_shadowCorners.insert(g_shadowCorners.end(), out, out + 3);
}

void DrawShadowCorners() {
  const size_t corners = g_shadowCorners.size() / 3;
  if (corners == 0) return;
  glEnableClientState(GL_VERTEX_ARRAY);
  // A stride of 0 means tightly packed corners. GL reads the vector's memory during the draw, so
  // the list must not change before DrawArrays returns.
  glVertexPointer(3, GL_FLOAT, 0, g_shadowCorners.data());
  gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners));
  glDisableClientState(GL_VERTEX_ARRAY);
}

}  // namespace

// Returns false on the step where the action reaches its end or wraps, and true otherwise,
// including when there is nothing to play.
bool PlayAnimation(BMD& model, float* frame, float* priorFrame, uint16_t* priorAction, float speed) {
  if (!frame || !priorFrame || !priorAction) return true;
  if (model.NumActions <= 0 || model.CurrentAction >= model.NumActions) return true;
  const int keys = KeyCount(model, model.CurrentAction);
  if (keys <= 1) return true;
  const ModelAction& action = model.Actions[model.CurrentAction];

  const float old = *frame;
  float next = static_cast<float>(static_cast<double>(old) + static_cast<double>(speed) * client::GetTickFactor());
  // The prior pose changes only when a whole key is crossed: 3.8 to 4.1 stores frame 3 and the
  // current action, while 3.2 to 3.6 leaves both alone.
  if (std::trunc(old) != std::trunc(next)) {
    *priorAction = model.CurrentAction;
    *priorFrame = std::trunc(old);
  }
  // Wraps backward play to the end: with 10 keys, -0.25 becomes 8.75. Exactly 0 wraps as well, to
  // 9.
  if (next <= 0.0f) next += static_cast<float>(keys - 1);

  bool running = true;
  if (action.HoldLastKey) {
    // Holds just below the key count, so 10.2 of 10 keys becomes 9.99 and the whole part still
    // names the last key, 9.
    if (next >= static_cast<float>(keys)) {
      next = static_cast<float>(keys) - 0.01f;
      running = false;
    }
  } else {
    // With root positions the loop is one key shorter, so 10 keys wrap at 9.
    const int limit = action.HasRootPositions ? keys - 1 : keys;
    // Looking ahead only reports the end sooner. With a limit of 9 in character select, 7.4 tests
    // as 9.4 and false is returned, yet the frame stays 7.4, as 7 % 9 is 7.
    float test = next;
    if (client::CurrentSceneId == client::kSceneCharacterSelect)
      test = next + 2.0f;
    else if (client::graphics::WorldReadServices().ActiveWorld() == kWorldWithLeadingAction &&
             model.CurrentAction == kLeadingAction)
      test = next + 1.0f;
    if (limit > 0 && test >= static_cast<float>(limit)) {
      // Only the whole part is wrapped, so the fraction carries over and the motion stays even:
      // 9.3 with a limit of 9 becomes 0.3.
      const float whole = std::trunc(next);
      next = (next - whole) + static_cast<float>(static_cast<long long>(whole) % limit);
      running = false;
    }
  }
  *frame = next;
  model.LastKeyPosition = next;
  model.LastKeyIndex = static_cast<int16_t>(static_cast<int>(next));
  return running;
}

// Poses the current action into boneMatrices, which needs room for all the model's bones. The
// request takes ModelScale and BodyOrigin from the model, so set them first. With no actions the
// matrices are left untouched.
void Animation(BMD& model, Matrix34* boneMatrices, float frame, float priorFrame, uint16_t priorAction,
               const float* angle, const float* headAngle, bool parent, bool translate) {
  if (model.NumActions <= 0 || !boneMatrices) return;
  client::FrameProfilerStage stage("b_anim");
  const PoseRequest request = MakePoseRequest(model, model.CurrentAction, model.ModelScale, model.BodyOrigin, frame,
                                              priorFrame, priorAction, angle, headAngle, translate);
  // BoneQuaternion is handed over on every call, whichever model is posed, so its contents belong
  // to the latest pose.
  const PoseOutcome outcome = ComputePose(model, request, boneMatrices, nullptr, parent ? &RootMatrix : nullptr,
                                          BoneQuaternion);
  ApplyPoseOutcome(model, request, outcome);
}

void Transform(BMD& model, const Matrix34* boneMatrices, const float boxMin[3], const float boxMax[3],
               OrientedBox& box, bool translate, float scale) {
  client::FrameProfilerStage stage("b_transform");
  client::graphics::Render3DBackendHolder& holder = client::graphics::GetRender3DBackendHolder();
  // This path does not use the scale argument and does not run SkinOnCpu. The box is filled even
  // without bones, whereas the CPU path leaves it untouched when they are null.
  if (holder.IsReady() && model.GpuState == 4) {
    FillBox(model, boxMin, boxMax, box);
    if (model.NumMeshs > 0 && boneMatrices) {
      // Must be set before the call below, which gets the vertex scale only through the model.
      model.VertexScale = ModelVertexScale;
      holder.TransformOnGpu(&model, &boneMatrices[0][0][0], translate);
    }
    return;
  }
  if (!boneMatrices) return;
  SkinOnCpu(model, boneMatrices, translate, scale);
  FillBox(model, boxMin, boxMax, box);
}

void TransformPosition(const BMD& model, const Matrix34 bone, const float local[3], float out[3], bool world) {
  client::TransformPoint(local, bone, out);
  // Records the point as the bone matrix gives it, before the model scale and origin are applied.
  if (IAdminMeshInspector& inspector = GetAdminMeshInspector(); inspector.IsMeshCaptureActive())
    inspector.RecordBoneMatrixTransform(model, bone, out);
  if (world)
    for (int k = 0; k < 3; ++k) out[k] = out[k] * model.ModelScale + model.BodyOrigin[k];
}

// A null local gives the bone's own position, and a null origin leaves the result scaled but not
// moved.
void TransformByBoneMatrix(const BMD& model, float out[3], const Matrix34 bone, const float* origin,
                           const float* local) {
  float v[3];
  if (local)
    client::TransformPoint(local, bone, v);
  else
    Translation(bone, v);
  if (IAdminMeshInspector& inspector = GetAdminMeshInspector(); inspector.IsMeshCaptureActive())
    inspector.RecordBoneMatrixTransform(model, bone, v);
  for (int k = 0; k < 3; ++k) out[k] = v[k] * model.ModelScale + (origin ? origin[k] : 0.0f);
}

void TransformByObjectBone(const BMD& model, float out[3], const ObjectPose* object, int bone, const float* local) {
  // On a null object or a bad bone index, out keeps its old value, so callers should set it
  // beforehand.
  if (!object || bone < 0 || bone >= model.NumBones || bone >= kMaxModelBones) return;
  // With the shared buffer, the result is right only while the buffer still holds this object's
  // pose.
  const Matrix34& matrix = object->BoneTransform ? object->BoneTransform[bone] : SharedBoneBuffer[bone];
  float v[3];
  if (local)
    client::TransformPoint(local, matrix, v);
  else
    Translation(matrix, v);
  for (int k = 0; k < 3; ++k) out[k] = v[k] * model.ModelScale + object->Position[k];
  // Unlike the two functions above, this records the final point, with scale and object position
  // applied.
  if (IAdminMeshInspector& inspector = GetAdminMeshInspector(); inspector.IsMeshCaptureActive())
    inspector.RecordObjectBoneTransform(model, bone, out);
}

// Stores the matrix even when out is null. The out vector is local rotated and scaled, without the
// matrix's translation, so it is an offset and not a position.
void SetParentBoneMatrix(const BMD& model, const Matrix34 matrix, const float local[3], float* out) {
  CopyMatrix(matrix, RootMatrix);
  if (!out) return;
  client::RotateVector(local, matrix, out);
  for (int k = 0; k < 3; ++k) out[k] *= model.ModelScale;
}

// t is the weight of b, which is changed in place; its rotation stays. With a at 10, b at 20 and t
// at 0.25, b becomes 12.5.
void LerpBoneTranslation(const Matrix34 a, Matrix34 b, float t) {
  for (int k = 0; k < 3; ++k) b[k][3] = t * b[k][3] + (1.0f - t) * a[k][3];
}

// The bone positions use the model's BodyOrigin and ModelScale; the object's own Position is not
// read. The positions array needs one entry per bone.
void ComputeBonePositions(BMD& model, const ObjectPose& object, float (*positions)[3]) {
  const int boneCount = model.NumBones;
  if (boneCount < 1 || boneCount > kMaxModelBones || !positions) return;
  Animation(model, g_scratchBones, object.AnimationFrame, object.PriorAnimationFrame, object.PriorAction,
            object.Angle, kZero3, false, true);
  for (int i = 0; i < BoneCount(model); ++i) Translation(g_scratchBones[i], positions[i]);
}

void ComputeBonePositionsAt(BMD& model, float (*positions)[3], const float angle[3], const ObjectPose* object,
                            float frameOffset, float blend) {
  const int boneCount = model.NumBones;
  if (boneCount < 1 || boneCount > kMaxModelBones || !positions) return;
  float frame = 0.0f;
  float priorFrame = 0.0f;
  uint16_t priorAction = 0;
  if (object) {
    frame = object->AnimationFrame;
    // Steps back in time as blend falls: at frame 10 with an offset of 2, a blend of 0.25 gives
    // 8.5 and a blend of 1 gives 10. A negative blend turns this off.
    if (blend >= 0.0f && frameOffset > 0.0f) frame = object->AnimationFrame - frameOffset * (1.0f - blend);
    priorFrame = object->PriorAnimationFrame;
    priorAction = object->PriorAction;
  }
  Animation(model, g_scratchBones, frame, priorFrame, priorAction, angle, kZero3, false, true);
  for (int i = 0; i < BoneCount(model); ++i) Translation(g_scratchBones[i], positions[i]);
}

namespace {

// The shared part of the two attached-model helpers; false when nothing was done.
bool AnimateOnParentBone(BMD& model, const ObjectPose& parent, int bone, float* pointOut, float (*positions)[3],
                         Matrix34* worldBones) {
  const int boneCount = model.NumBones;
  if (boneCount < 1 || boneCount > kMaxModelBones || !positions || !parent.BoneTransform) return false;
  if (bone < 0 || bone >= kMaxModelBones) return false;
  // A reference that is read again for each bone, so worldBones must not overlap the parent's bone
  // array.
  const Matrix34& attach = parent.BoneTransform[bone];
  // Must come before Animation, which passes ModelScale on to the pose. The change stays on the
  // model after the return.
  model.ModelScale = parent.Scale;
  // This point is relative to the parent, as Position is not added; the entries of positions do
  // include it.
  if (pointOut)
    for (int k = 0; k < 3; ++k) pointOut[k] = parent.Scale * attach[k][3];
  Animation(model, g_scratchBones, 0.0f, 0.0f, 0, kZero3, kZero3, false, false);
  for (int i = 0; i < BoneCount(model); ++i) {
    Matrix34 w;
    client::ConcatMatrix34(attach, g_scratchBones[i], w);
    // Added after the concatenation so that the attach bone's rotation does not turn the world
    // position.
    for (int k = 0; k < 3; ++k) w[k][3] += parent.Position[k];
    Translation(w, positions[i]);
    CopyMatrix(w, worldBones[i]);
  }
  return true;
}

}  // namespace

void ComputeAttachedBonePositions(BMD& model, const ObjectPose& parent, int bone, float* pointOut,
                                  float (*positions)[3]) {
  // A private target, so this call leaves SharedBoneBuffer as it was, unlike AnimateAttachedModel.
  static Matrix34 worldBones[kMaxModelBones];
  AnimateOnParentBone(model, parent, bone, pointOut, positions, worldBones);
}

void AnimateAttachedModel(BMD& model, const ObjectPose& parent, int bone, float* pointOut, float (*positions)[3],
                          bool transform) {
  if (!AnimateOnParentBone(model, parent, bone, pointOut, positions, SharedBoneBuffer)) return;
  if (transform) {
    OrientedBox box;
    // The matrices already contain the parent's position, so translate is false to avoid adding an
    // origin on top. The box is required by the signature and discarded.
    Transform(model, SharedBoneBuffer, kZero3, kZero3, box, false, 0.0f);
  }
}

// Tests the skinned positions and stops at the first face hit in mesh and triangle order, which
// need not be the nearest along the ray.
bool IntersectRay(const BMD& model, const float a[3], const float b[3], float* hitOut, bool record,
                  int skippedMesh, int skippedTriangle) {
  const int meshCount = MeshCount(model);
  for (int m = 0; m < meshCount; ++m) {
    const ModelMesh& mesh = model.Meshs[static_cast<size_t>(m)];
    const int vertexCount = std::min<int>(mesh.NumVertices, kMaxMeshVertices);
    const int triangleCount = std::min<int>(mesh.NumTriangles, static_cast<int>(mesh.Triangles.size()));
    for (int j = 0; j < triangleCount; ++j) {
      // Both indices must match, so a mesh index of -1 skips nothing.
      if (m == skippedMesh && j == skippedTriangle) continue;
      const ModelTriangle& triangle = mesh.Triangles[static_cast<size_t>(j)];
      const float* v[4];
      for (int c = 0; c < 4; ++c) {
        const int index = triangle.VertexIndex[static_cast<size_t>(c)];
        // All four pointers must be valid even for a triangle, whose fourth index may be
        // meaningless, so an index out of range falls back to vertex 0.
        v[c] = (index >= 0 && index < vertexCount) ? SkinnedPositions[m][index] : SkinnedPositions[m][0];
      }
      float normal[3] = {0.0f, 0.0f, 0.0f};
      client::ComputeTriangleNormal(v[0], v[1], v[2], normal);
      if (client::graphics::IntersectRayFace(a, b, triangle.CornerCount, v[0], v[1], v[2], v[3], normal, record)) {
        // The hit point comes from the shared pick state, so hitOut is written only when record is
        // set.
        if (record && hitOut) std::copy_n(client::graphics::GetPickState().nearestPoint, 3, hitOut);
        return true;
      }
    }
  }
  return false;
}

void ProjectShadowPoint(const float v[3], const float origin[3], float lightOffset, float lightHeight,
                        float out[3]) {
  const float dx = v[0] - origin[0];
  const float dz = v[2] - origin[2];
  // Slides x in proportion to the height above origin: with dx 10, dz 50, offset 40 and light
  // height 150, the shift is 50 * 50 / -100 = -25, giving -15 from the origin. At dz 0 the point
  // stays put. lightHeight must differ from dz.
  out[0] = dx + (dx + lightOffset) * dz / (dz - lightHeight) + origin[0];
  out[1] = v[1];
  // The terrain is sampled at the projected point, not below the vertex, and the shadow lies 5
  // units above it so that the two do not coincide.
  out[2] = client::graphics::WorldReadServices().TerrainHeight(out[0], out[1]) + 5.0f;
}

// Rebuilds the corner list from the last CPU skinning and returns the number of corners, not
// triangles. endMesh is exclusive and is cut to the mesh count.
size_t BuildMeshShadow(const BMD& model, int skippedTexture, int skippedMesh, int firstMesh, int endMesh,
                       float lightOffset, float lightHeight) {
  g_shadowCorners.clear();
  const int last = std::min(endMesh, MeshCount(model));
  for (int m = std::max(firstMesh, 0); m < last; ++m) {
    const ModelMesh& mesh = model.Meshs[static_cast<size_t>(m)];
    if (m == skippedMesh || mesh.NumTriangles <= 0 || mesh.Texture == skippedTexture) continue;
    const int vertexCount = std::min<int>(mesh.NumVertices, kMaxMeshVertices);
    const int triangleCount = std::min<int>(mesh.NumTriangles, static_cast<int>(mesh.Triangles.size()));
    for (int j = 0; j < triangleCount; ++j) {
      const ModelTriangle& triangle = mesh.Triangles[static_cast<size_t>(j)];
      auto corner = [&](int c) {
        const int index = triangle.VertexIndex[static_cast<size_t>(c)];
        AppendCorner(model, SkinnedPositions[m][(index >= 0 && index < vertexCount) ? index : 0], lightOffset,
                     lightHeight);
      };
      corner(0);
      corner(1);
      corner(2);
      // A quad becomes the triangles 0 1 2 and 0 2 3, so it adds six corners.
      if (triangle.CornerCount == 4) {
        corner(0);
        corner(2);
        corner(3);
      }
    }
  }
  return g_shadowCorners.size() / 3;
}

// Reads the particles directly, so it needs no skinning first. Each grid cell gives two triangles:
// a 3 by 3 grid has 4 cells and yields 24 corners.
size_t BuildClothShadow(const BMD& model, const ClothGrid* cloths, int count, float lightOffset,
                        float lightHeight) {
  g_shadowCorners.clear();
  for (int k = 0; cloths && k < count; ++k) {
    const ClothGrid& cloth = cloths[k];
    if (!cloth.Particles) continue;
    // Particles are stored row by row, Width to a row.
    auto p = [&](int r, int c) { return cloth.Particles[r * cloth.Width + c]; };
    for (int r = 0; r < cloth.Height - 1; ++r) {
      for (int c = 0; c < cloth.Width - 1; ++c) {
        const float* first[3] = {p(r, c), p(r + 1, c), p(r, c + 1)};
        const float* second[3] = {p(r + 1, c + 1), p(r + 1, c), p(r, c + 1)};
        for (const float* v : first) AppendCorner(model, v, lightOffset, lightHeight);
        for (const float* v : second) AppendCorner(model, v, lightOffset, lightHeight);
      }
    }
  }
  return g_shadowCorners.size() / 3;
}

// Valid only until the next mesh or cloth build, as both refill the same list; use it with the
// count that build returned.
const float* ShadowCorners() { return g_shadowCorners.data(); }

void ProjectMeshShadow(const BMD& model, int skippedTexture, int skippedMesh, int firstMesh, int endMesh,
                       float lightOffset, float lightHeight) {
  BuildMeshShadow(model, skippedTexture, skippedMesh, firstMesh, endMesh, lightOffset, lightHeight);
  DrawShadowCorners();
}

void ProjectClothShadow(const BMD& model, const ClothGrid* cloths, int count, float lightOffset,
                        float lightHeight) {
  BuildClothShadow(model, cloths, count, lightOffset, lightHeight);
  DrawShadowCorners();
}

// Saves the current GL matrix; each call needs a matching EndRender, with the same matrix mode
// active.
void BeginRender() { glPushMatrix(); }

void EndRender() { glPopMatrix(); }

}  // namespace qx::assets
