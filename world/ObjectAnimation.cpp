/*
 * Turns an object's state into a posed model ready to draw. Both entry points first copy light,
 * scale, action and origin onto the loaded model, then build its bones; AnimateObject also applies
 * special placements before the bones, and the box, outlines and vertex transform after them. The
 * model is looked up by type, so objects of one type overwrite the same record and each must be
 * prepared again before its own draw. Outline passes change the body light and two global scales,
 * which have to be put back before the normal transform.
 */
#include "world/ObjectAnimation.h"

#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "app/FrameProfiler.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/BonePose.h"
#include "world/ObjectFallSequence.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainCamera.h"
#include "world/object/PartObject.h"

namespace qx::world {

namespace {

ObjectEdgePass g_edgePass;
ObjectScreenOutline g_screenOutline;
std::function<bool()> g_heroFadesOthers;

constexpr int kAnimatedSkyPlaneWorld = 132;
constexpr float kSkyPlaneWorldSize = 25600.0f;

// Without a hero this points at the world origin, so callers need no null check.
const float* AnimationHeroPosition() {
  static const float kNone[3] = {0.0f, 0.0f, 0.0f};
  return Hero != nullptr ? Hero->Object.Position : kNone;
}

// Steps shared by both operations; null when the object is not prepared.
assets::BMD* PrepareModel(OBJECT& o) {
  // The fade is a step per call, not per unit of time: from 1.0 the seventh call reaches about
  // -0.05 and the object stops being prepared. Both entry points come through here, so using both
  // on one object takes two steps.
  if (GetMapManager().IsChaosCastleWorld() && g_heroFadesOthers && g_heroFadesOthers()) o.Alpha -= 0.15f;
  if (o.Alpha < 0.01f) return nullptr;
  assets::BMD* model = FindLoadedModel(o.Type);
  if (model == nullptr) return nullptr;
  SetObjectBodyLight(o, *model, client::WorldTimeMs);
  model->ModelScale = o.Scale;
  model->CurrentAction = o.CurrentAction;
  for (int k = 0; k < 3; ++k) model->BodyOrigin[k] = o.Position[k];
  return model;
}

void BuildBones(OBJECT& o, assets::BMD& model, int flags) {
  // False only when the low byte of flags is exactly 1: flags 0 and 65 give true, 1 and 0x101 give
  // false.
  const bool translate = ((flags & 0xFF) ^ 1) != 0;
  client::Matrix34* bones = ObjectBoneBuffer(o, model);
  if (o.PrecomputedPose && o.PrecomputedPose->valid) {
    const assets::PoseRequest request =
        assets::MakePoseRequest(model, model.CurrentAction, model.ModelScale, model.BodyOrigin, o.AnimationFrame,
                                o.PriorAnimationFrame, o.PriorAction, o.Angle, o.HeadTurn, translate);
    // The request holds the inputs of the current pose; if the stored pose is not accepted for
    // them, the bones are computed below instead.
    if (assets::ApplyStoredPose(*o.PrecomputedPose, model, request, bones)) return;
  }
  assets::Animation(model, bones, o.AnimationFrame, o.PriorAnimationFrame, o.PriorAction, o.Angle, o.HeadTurn, false,
                    translate);
}

void PlaceByType(OBJECT& o, assets::BMD& model) {
  const int world = GetMapManager().WorldActive;
  if (o.Type == 838 || o.Type == 837) {
    // Only the model's origin is shifted, by 60 or 120 along y; the object keeps its own position.
    const float lift = o.Type == 838 ? 60.0f : 120.0f;
    model.BodyOrigin[0] = o.Position[0];
    model.BodyOrigin[1] = o.Position[1] + lift;
    model.BodyOrigin[2] = o.Position[2];
    return;
  }
  if (world == kAnimatedSkyPlaneWorld && o.Type == 30) {
    const float* hero = AnimationHeroPosition();
    o.Position[0] = hero[0];
    o.Position[1] = hero[1];
    o.Position[2] = -450.0f;
    // The plane moves with the hero, so the texture coordinates follow the hero's place in the
    // world: at (6400, 6400) U is 0.375 and V is 1.125.
    o.BlendMeshTexCoordU = hero[0] / kSkyPlaneWorldSize * 1.5f;
    o.BlendMeshTexCoordV = (kSkyPlaneWorldSize - hero[1]) / kSkyPlaneWorldSize * 1.5f;
    model.SetBodyLight(1, 1, 1);
    // PrepareModel has already copied the old position, so the origin must be copied again after
    // the move.
    for (int k = 0; k < 3; ++k) model.BodyOrigin[k] = o.Position[k];
    return;
  }
  if ((world == 110 || world == 111) && o.Type == 0) {
    const TerrainCameraState& camera = GetTerrainCameraState();
    float d[3];
    // StartPosition serves as the camera position of the last update, so d is the old position
    // minus the new one. A camera that has not moved leaves the object as it is.
    for (int k = 0; k < 3; ++k) d[k] = o.StartPosition[k] - camera.position[static_cast<size_t>(k)];
    const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (length > 0.0f) {
      // The sky scrolls with the camera's move, turned into the object's frame.
      const float turn = (o.Angle[2] + camera.angles[2]) * 3.14159265f / 180.0f;
      const float c = std::cos(turn), s = std::sin(turn);
      const float x = d[0] * 0.0001f, y = d[1] * 0.0001f;
      // With a turn of 0, a camera move of +100 along x gives x = -0.01, which lowers V by 0.01
      // and leaves U alone. The coordinates accumulate and are not wrapped here.
      o.BlendMeshTexCoordU += x * s + y * c;
      o.BlendMeshTexCoordV += x * c - y * s;
      for (int k = 0; k < 3; ++k) o.StartPosition[k] = camera.position[static_cast<size_t>(k)];
      const float* hero = AnimationHeroPosition();
      float n[3];
      for (int k = 0; k < 3; ++k) n[k] = o.StartPosition[k] - hero[k];
      const float nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      // When camera and hero practically coincide there is no direction, so a zero vector replaces
      // the division and the object lands on the camera.
      for (int k = 0; k < 3; ++k) n[k] = nl < 0.000001f ? 0.0f : n[k] / nl;
      // The object is put on the line through hero and camera: a positive Distance places it
      // beyond the camera, a negative one towards the hero.
      for (int k = 0; k < 3; ++k) o.Position[k] = o.StartPosition[k] + n[k] * o.Distance;
      o.Light[0] = o.Light[1] = o.Light[2] = 1.0f;
      for (int k = 0; k < 3; ++k) model.BodyOrigin[k] = o.Position[k];
    }
  }
}

// A character's box from the boxes of its bones, in the object's scale.
void RebuildCharacterBox(OBJECT& o, const assets::BMD& model) {
  if (o.Kind != 2 || o.Type < 9998 || o.Type > 10000) return;
  float lo[3], hi[3];
  // Needs the bones just built. If no bone has a box, the object keeps its earlier box.
  if (!PoseBoneBox(o, model, lo, hi)) return;
  for (int k = 0; k < 3; ++k) {
    o.BoundingBoxMin[k] = lo[k];
    o.BoundingBoxMax[k] = hi[k];
  }
}

// Leaves its light and scale set, so callers must restore both after their last pass. A registered
// edge pass gets no scale argument and has to take it from the globals.
void EdgeDraw(OBJECT& o, assets::BMD& model, float r, float g, float b, float scale, int renderFlags) {
  model.SetBodyLight(r, g, b);
  SetEdgeScale(scale);
  const client::FrameProfilerStage stage("o_edge");
  if (g_edgePass) g_edgePass(o, model, renderFlags);
  else RenderObjectOutline(o.Type, model, o, renderFlags, false, scale);
}

void ScreenOutlineColour(const OBJECT& o, bool match, float out[3]) {
  const float kMatch[3] = {1.0f, 0.15f, 0.1f};
  const float kKind4[3] = {0.45f, 1.0f, 0.3f};
  const float kKind1[3] = {0.35f, 0.7f, 1.0f};
  const float kOther[3] = {1.0f, 0.32f, 0.08f};
  // The order decides: the match colour beats the Kind colours.
  const float* c = match ? kMatch : o.Kind == 4 ? kKind4 : o.Kind == 1 ? kKind1 : kOther;
  std::copy(c, c + 3, out);
}

void DrawSelectionOutline(OBJECT& o, assets::BMD& model) {
  const bool match = GetMapManager().IsChaosCastleWorld();
  if (g_screenOutline) {
    float colour[3];
    ScreenOutlineColour(o, match, colour);
    float saved[3];
    std::copy(model.BodyLight, model.BodyLight + 3, saved);
    model.SetBodyLight(1, 0, 0);
    const bool drawn = g_screenOutline(o, model, colour);
    // The light is put back whether or not the screen outline was drawn, because the shells below
    // or the later transform follow.
    model.SetBodyLight(saved);
    if (drawn) return;
  }
  if (match || o.Kind != 4) {
    // Smaller objects get a relatively larger shell: Scale 1 gives 1.1 and 1.04, Scale 0.5 gives
    // 1.2 and 1.08.
    float one = o.Type == 809 ? 1.2f : 1.0f + 0.1f / o.Scale;
    float two = o.Type == 809 ? 1.08f : 1.0f + 0.04f / o.Scale;
    // Here 1.2 means no scale of the object's own. Another value replaces both shells, and the
    // floor of 1.01 keeps the inner one larger than the model: 1.03 gives 1.03 and 1.01.
    if (o.OutlineScale != 1.2f) {
      one = o.OutlineScale;
      two = std::max(o.OutlineScale - 0.04f, 1.01f);
    }
    EdgeDraw(o, model, 0.1f, 0.01f, 0.0f, one, 64);
    EdgeDraw(o, model, 0.7f, 0.07f, 0.0f, two, 64);
  } else {
    EdgeDraw(o, model, 0.02f, 0.1f, 0.0f, o.OutlineScale, 64);
    EdgeDraw(o, model, 0.16f, 0.7f, 0.0f, std::max(o.OutlineScale - 0.12f, 1.01f), 64);
  }
  // AnimateObject still transforms the model after this, so light and scale must be back to
  // normal.
  SetObjectBodyLight(o, model, client::WorldTimeMs);
  SetEdgeScale(1.0f);
}

void DrawGlowOutline(OBJECT& o, assets::BMD& model) {
  static constexpr float kRed[5] = {0.025f, 0.055f, 0.1f, 0.17f, 0.24f};
  // At Scale 1 this is 0.15 and the five shells shrink from 1.15 to 1.042 while getting brighter.
  // Below Scale 0.625 the cap of 0.24 takes over; the floor of 0.35 keeps the divisor positive.
  const float g = std::min(0.24f, 0.15f / std::max(o.Scale, 0.35f));
  for (int i = 0; i < 5; ++i)
    EdgeDraw(o, model, kRed[i], kRed[i] * 0.02f, 0.0f, 1.0f + (1.0f - 0.18f * static_cast<float>(i)) * g, 65);
  SetObjectBodyLight(o, model, client::WorldTimeMs);
  SetEdgeScale(1.0f);
}

}  // namespace

bool PoseBoneBox(const OBJECT& o, const assets::BMD& model, float lo[3], float hi[3]) {
  if (!o.BoneTransform || model.Bones.empty()) return false;
  for (int k = 0; k < 3; ++k) {
    // The inverted start lets the first corner set both ends. When the function returns false
    // these values may still be in place, so the caller must not use them.
    lo[k] = 1e20f;
    hi[k] = -1e20f;
  }
  bool counted = false;
  // The smallest of the three counts keeps the loop inside both the bone list and the object's own
  // matrix buffer.
  const int count = std::min<int>({static_cast<int>(model.Bones.size()), model.NumBones, o.BoneBufferCount()});
  for (int b = 0; b < count; ++b) {
    const assets::ModelBone& bone = model.Bones[static_cast<size_t>(b)];
    if (!bone.HasBounds || bone.EmptyBone) continue;
    counted = true;
    for (const assets::Vector3& corner : bone.BoundCorners) {
      float p[3];
      client::TransformPoint(corner.data(), o.BoneTransform[b], p);
      for (int k = 0; k < 3; ++k) {
        lo[k] = std::min(lo[k], p[k] * o.Scale);
        hi[k] = std::max(hi[k], p[k] * o.Scale);
      }
    }
  }
  return counted;
}

client::Matrix34* ObjectBoneBuffer(OBJECT& object, const assets::BMD& model) {
  if (object.BoneTransform && object.BoneBufferCount() >= model.NumBones) return object.BoneTransform.get();
  return assets::SharedBoneBuffer;
}

void TransformObjectModel(OBJECT& object, assets::BMD& model, const client::Matrix34* bones, bool translate) {
  assets::OrientedBox box;
  assets::Transform(model, bones, object.BoundingBoxMin, object.BoundingBoxMax, box, translate, 0.0f);
  // WorldBox holds twelve floats: the origin, then the X, Y and Z axes, three each.
  std::copy(box.BoxOrigin, box.BoxOrigin + 3, object.WorldBox);
  std::copy(box.BoxAxisX, box.BoxAxisX + 3, object.WorldBox + 3);
  std::copy(box.BoxAxisY, box.BoxAxisY + 3, object.WorldBox + 6);
  std::copy(box.BoxAxisZ, box.BoxAxisZ + 3, object.WorldBox + 9);
}

void SetEdgeScale(float scale) {
  // Both globals must change together, or the outline and the skinning would work at different
  // scales.
  EdgeScale = scale;
  assets::ModelVertexScale = scale;
}

// An empty function brings back the built-in outline shell.
void SetObjectEdgePass(ObjectEdgePass pass) { g_edgePass = std::move(pass); }
void SetObjectScreenOutline(ObjectScreenOutline outline) { g_screenOutline = std::move(outline); }
bool ObjectScreenOutlineRegistered() { return static_cast<bool>(g_screenOutline); }
void SetHeroFadesOthersSource(std::function<bool()> source) { g_heroFadesOthers = std::move(source); }

bool CalcObjectAnimation(OBJECT& object, int flags) {
  const client::FrameProfilerStage stage("o_calcanim");
  assets::BMD* model = PrepareModel(object);
  if (model == nullptr) return false;
  BuildBones(object, *model, flags);
  return true;
}

bool AnimateObject(OBJECT& object, int flags, int outlineKind) {
  assets::BMD* model = PrepareModel(object);
  if (model == nullptr) return false;
  PlaceByType(object, *model);
  const auto* owner = static_cast<const OBJECT*>(object.Owner);
  // Must come before BuildBones to hold the pose at frame 0. The object's own frame is
  // overwritten, so it does not resume where it was.
  if (owner != nullptr && (owner->Buffs.HasBuff(61) || owner->Buffs.HasBuff(72))) object.AnimationFrame = 0.0f;
  BuildBones(object, *model, flags);
  RebuildCharacterBox(object, *model);
  switch (outlineKind) {
    case 1: DrawSelectionOutline(object, *model); break;
    // The scale has to be set before the transform below and is still set on return.
    case 2: SetEdgeScale(1.2f); break;
    case 3: SetEdgeScale(1.4f); break;
    case 4: DrawGlowOutline(object, *model); break;
    default: break;
  }
  // With flags 0 the bones are built with translate true and this step gets false; with flags 1 it
  // is the other way round.
  TransformObjectModel(object, *model, ObjectBoneBuffer(object, *model), flags != 0);
  return true;
}

}  // namespace qx::world
