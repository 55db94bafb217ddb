/*
 * Draws one model at an object's pose in a fixed order: shared level state, optional outline
 * shells, body light, pose, cloth, level passes, sparkles. The outline path sets its own light,
 * shell scale and pose on the same model record, so it has to run before the light and pose of the
 * main draw. Two scope objects put the shared level state and the shader switch back when the draw
 * ends, early returns included. Cloth is kept in the part between draws and is built when a cape
 * model is first drawn with it.
 */
#include "world/object/PartObject.h"

#include <algorithm>

#include "app/FrameClock.h"
#include "app/FrameProfiler.h"
#include "assets/BoneAnimation.h"
#include "graphics/Render3DBackendHolder.h"
#include "renderer/SkinnedModelShader.h"
#include "world/ObjectAnimation.h"
#include "world/ObjectFallSequence.h"
#include "world/ObjectRenderer.h"
#include "world/PhysicsCloth.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterRecords.h"
#include "world/mesh/RenderGroupMesh.h"
#include "world/object/PartDrawHelpers.h"
#include "world/object/PartDrawServices.h"
#include "world/object/PartDrawState.h"
#include "world/object/PartFocusAndSparkles.h"
#include "world/object/PartLevelPasses.h"

namespace qx::world {

namespace {

constexpr int kExtendedPass = 12033;

void Pose(assets::BMD& m, OBJECT& o, const client::Matrix34* bones, bool translate) {
  TransformObjectModel(o, m, bones, translate);
}

// The shader path of the backend: off around cloth models drawn with their
// part, then set to whether the backend was ready.
class ShaderPathGuard {
 public:
  explicit ShaderPathGuard(bool off) : switched_(off) {
    auto& holder = client::graphics::GetRender3DBackendHolder();
    ready_ = holder.IsReady();
    if (switched_) holder.SetShaderEnabled(false);
  }
  ~ShaderPathGuard() {
    if (switched_) client::graphics::GetRender3DBackendHolder().SetShaderEnabled(ready_);
  }
  // A copy would run the destructor a second time and switch the shader path back on too early.
  ShaderPathGuard(const ShaderPathGuard&) = delete;
  ShaderPathGuard& operator=(const ShaderPathGuard&) = delete;

 private:
  bool switched_ = false;
  bool ready_ = false;
};

// Kinds 1 and 3 share one set-up with different numbers, and kind 2 takes the other branch. Called
// only while slot 0 is empty.
void CreatePartCloth(OBJECT& o, _PART_t& part, assets::BMD& m, int kind, int type) {
  auto cloth = std::make_unique<CPhysicsCloth>();
  if (kind == 1 || kind == 3) {
    const bool third = kind == 3;
    int texture = 32228;
    if (third) {
      // Kind 3 takes its texture from mesh 0 of the model; a missing mesh or an index outside
      // TextureIds gives -1 instead of reading past the list.
      const assets::ModelMesh* mesh = m.GetMesh(0);
      texture = mesh != nullptr && mesh->Texture >= 0 && static_cast<size_t>(mesh->Texture) < m.TextureIds.size()
                    ? m.TextureIds[mesh->Texture]
                    : -1;
    }
    cloth->Create(&o, 17, 0.0f, 9.0f, 7.0f, third ? 7 : 5, third ? 5 : 8, third ? 50.0f : 45.0f,
                  third ? 100.0f : 85.0f, texture, texture, 0x1406);
    cloth->AddCollisionSphere(0, -15, -20, 30, 2);
  } else {
    cloth->Create(&o, 3, 0.0f, 0.0f, 0.0f, 0, 2, 0.0f, 0.0f, -1, -1, 0x20000400);
    static constexpr float kSpheres[5][2] = {{-15, 22}, {-27, 23}, {-40, 24}, {-54, 25}, {-69, 26}};
    for (const auto& s : kSpheres) cloth->AddCollisionSphere(0, 0, s[0], s[1], 2);
  }
  (void)type;
  // The count limits the loop in RunPartCloth, so it has to match the filled slots; slot 1 is
  // emptied to agree with it.
  part.m_byNumCloth = 1;
  part.m_pCloth[0] = std::move(cloth);
  part.m_pCloth[1].reset();
}

// Runs on each part draw. A null part has nowhere to keep cloth, so nothing happens for it.
void RunPartCloth(OBJECT& o, _PART_t* part, assets::BMD& m, int type) {
  if (part == nullptr) return;
  const int kind = PartClothKind(type);
  if (!part->m_pCloth[0] && kind != 0) CreatePartCloth(o, *part, m, kind, type);
  if (!part->m_pCloth[0]) return;
  if (kind == 0) {
    // Cloth exists but the model now drawn has no cloth kind, so the part has changed its model
    // and the old cloth goes.
    DeleteCloth(nullptr, &o, part);
    return;
  }
  const ObjectClothHooks& hooks = GetObjectClothHooks();
  for (int i = 0; i < part->m_byNumCloth && i < 2; ++i) {
    CPhysicsCloth* cloth = part->m_pCloth[i].get();
    if (cloth == nullptr) continue;
    // A step that returns false drops the part's cloth, and the return keeps the loop away from
    // the deleted pointer. An unset step hook counts as success.
    if (hooks.step && !hooks.step(*cloth, o)) {
      DeleteCloth(nullptr, &o, part);
      return;
    }
    if (hooks.draw) hooks.draw(*cloth, o);
  }
}

// Draws a dim, wider shell first and a brighter, slightly narrower one over it. Each colour is set
// just before its shell because the outline draws in the model's current BodyLight.
void DrawSelectionOutlines(OBJECT& o, assets::BMD& m, int type, bool translate) {
  // True means the helper has dealt with the outline, so the two default shells are skipped.
  if (RenderPartSelectOutline(o, m, type, translate)) return;
  const bool npc = o.Kind == 4;
  const bool chaos = GetMapManager().IsChaosCastleWorld();
  float scale = o.OutlineScale;
  if (chaos) {
    m.SetBodyLight(0.1f, 0.01f, 0.0f);
    // The margin is divided by the object's scale, so small objects get a larger factor: at Scale
    // 0.8 this gives 1.125, and the inner shell below gets 1.05.
    scale = 0.1f / o.Scale + 1.0f;
  } else if (npc) {
    m.SetBodyLight(0.02f, 0.1f, 0.0f);
  } else {
    m.SetBodyLight(0.1f, 0.03f, 0.0f);
  }
  RenderObjectOutline(type, m, o, 0x40, translate, scale);
  scale = o.OutlineScale - 0.02f;
  if (chaos) {
    m.SetBodyLight(0.7f, 0.07f, 0.0f);
    scale = 0.04f / o.Scale + 1.0f;
  } else if (npc) {
    m.SetBodyLight(0.16f, 0.7f, 0.0f);
  } else {
    m.SetBodyLight(0.7f, 0.2f, 0.0f);
  }
  RenderObjectOutline(type, m, o, 0x40, translate, scale);
}

// Puts the shared level state back on every exit.
// The part's level and excellent flag (also as the materials' level glow)
// for the draws of one part, put back afterwards.
class PartLevelScope {
 public:
  PartLevelScope()
      : level_(CurrentPartLevel),
        excellent_(CurrentPartExcellent),
        material_(client::graphics::GetModelMaterialContext()) {}
  // Only the two material fields changed for a part are written back; other changes made to the
  // material context during the draw stay.
  ~PartLevelScope() {
    CurrentPartLevel = level_;
    CurrentPartExcellent = excellent_;
    client::graphics::ModelMaterialContext& material = client::graphics::GetModelMaterialContext();
    material.partLevel = material_.partLevel;
    material.partOption = material_.partOption;
  }
  PartLevelScope(const PartLevelScope&) = delete;
  PartLevelScope& operator=(const PartLevelScope&) = delete;

 private:
  int level_;
  uint8_t excellent_;
  client::graphics::ModelMaterialContext material_;
};

}  // namespace

int PartClothKind(int model) {
  switch (model) {
    case 5930: return 1;
    case 5931: return 2;
    case 5934: return 3;
    default: return 0;
  }
}

void RenderPartObject(OBJECT& o, int type, _PART_t* part, const float light[3], float alpha, int levelBits,
                      int excellentOption, int ancientOption, bool globalBones, bool hideSkin, bool translate,
                      int glowMode, int renderFlags) {
  // An attached part names its model to the inspector; a plain object does not.
  const AdminInspectScope inspect(o, part != nullptr ? type : -1);
  const client::FrameProfilerStage stage("o_part");
  const client::FrameProfilerStage category(FxDrawCategory == 1 ? "op_char" : FxDrawCategory == 2 ? "op_fx" : "op_other");
  if (alpha <= 0.01f) return;
  // Must be constructed before the assignments below, since it captures the values it later
  // restores.
  const PartLevelScope levelScope;
  // Example: levelBits 75 shifted right by 3 is 9, so the level is 9; with a crowd cap of 5 the
  // shared level becomes 5. A negative cap means no limit.
  const int level = (levelBits >> 3) & 15;
  CurrentPartLevel = CrowdItemLevelCap >= 0 ? std::min(level, static_cast<int>(CrowdItemLevelCap)) : level;
  // Any of the low six option bits sets the flag, but a crowd cap of exactly 0 turns it off.
  CurrentPartExcellent = (excellentOption & 0x3F) != 0 && CrowdItemLevelCap != 0 ? 1 : 0;
  client::graphics::ModelMaterialContext& material = client::graphics::GetModelMaterialContext();
  material.partLevel = CurrentPartLevel;
  material.partOption = CurrentPartExcellent != 0;
  // Tests the uncapped level, so the crowd cap can't change which model is shown. It comes before
  // the lookup so that everything after it uses the replaced type.
  if (type == 8484 && level == 0) type = 9522;
  else if (type == 8484 && level == 2) type = 9523;
  assets::BMD* model = FindLoadedModel(type);
  if (model == nullptr) return;
  assets::BMD& m = *model;
  // The model record is looked up by type, not by object, so these fields are written again for
  // each draw.
  m.HideSkin = hideSkin ? 1 : 0;
  m.ModelScale = o.Scale;
  m.PerVertexLight = o.LightEnable;
  std::copy(o.Position, o.Position + 3, m.BodyOrigin);
  // Lives until the function returns, so the switch covers the cloth, the level passes and the
  // sparkles too.
  const ShaderPathGuard shaderPath(part != nullptr && PartClothKind(type) != 0);

  // Starts from 1 so that a scale left by an earlier draw can't leak in. Modes 2 and 3 keep their
  // larger shell for the rest of this draw.
  SetBodyShellScale(1.0f);
  if (glowMode == 3) SetBodyShellScale(1.4f);
  else if (glowMode == 2) SetBodyShellScale(1.2f);
  else if (glowMode == 1) DrawSelectionOutlines(o, m, type, translate);

  // Follows the outlines because they overwrite BodyLight.
  SetObjectBodyLight(o, m, client::WorldTimeMs);
  const client::Matrix34* bones = globalBones ? assets::SharedBoneBuffer : ObjectBoneBuffer(o, m);
  // Posed here even after an outline, which leaves the model posed for its shell.
  Pose(m, o, bones, translate);
  RunPartCloth(o, part, m, type);

  // The extended pass goes straight to the level passes; otherwise the skill weapon service is
  // asked first, and true from it skips them. Sparkles follow in either case.
  if (ancientOption >= kExtendedPass) {
    RenderPartEffect(o, type, light, alpha, levelBits, excellentOption, kExtendedPass, glowMode, renderFlags);
  } else if (!PartDrawServices().MonkRenderSkillWeapon(o, type)) {
    RenderPartEffect(o, type, light, alpha, levelBits, excellentOption, ancientOption, glowMode, renderFlags);
  }
  RenderPartSparkles(o, m, type, globalBones, translate);
}

// Poses the model itself, so callers need not do so first, but they must pose it again before
// drawing anything else with it.
void RenderObjectOutline(int type, assets::BMD& m, OBJECT& o, int flags, bool translate, float scale) {
  const client::FrameProfilerStage stage("o_edge");
  if (o.Buffs.HasBuff(18)) return;
  partdraw::BatchScope batch;
  m.PerVertexLight = 0;
  SetBodyShellScale(scale);
  // The object's own bones are used only if the buffer holds at least NumBones entries; otherwise
  // the shared buffer is used and translate is forced off.
  const bool own = o.BoneTransform != nullptr && o.BoneBufferCount() >= m.NumBones;
  Pose(m, o, own ? o.GetBoneBuffer() : assets::SharedBoneBuffer, own && translate);
  const float l = o.BlendMeshLight, U = o.BlendMeshTexCoordU, V = o.BlendMeshTexCoordV;
  // The choice depends on the object's Type, while the type argument only reaches the render
  // groups.
  switch (o.Type) {
    case 350:
      assets::GetMeshDrawTarget().BeginRender(o.Alpha);
      // Alpha from 0.99 up is treated as fully opaque: 0.995 gives 1, 0.9 stays 0.9.
      partdraw::BatchBodyLight(m, o.Alpha >= 0.99f ? 1.0f : o.Alpha);
      partdraw::Mesh(m, 0, flags, o.Alpha, o.BlendMesh, l, U, V, o.HiddenMesh);
      assets::GetMeshDrawTarget().EndRender();
      break;
    case 891:
    case 893:
      partdraw::BatchBodyLight(m);
      for (int mesh : {0, 1}) partdraw::Mesh(m, mesh, flags, o.Alpha, o.BlendMesh, l, U, V, o.HiddenMesh);
      break;
    case 898:
      partdraw::BatchBodyLight(m);
      // Mesh 1 is left out of the shell.
      for (int mesh : {0, 2, 3}) partdraw::Mesh(m, mesh, flags, o.Alpha, o.BlendMesh, l, U, V, o.HiddenMesh);
      break;
    default:
      // The whole body is drawn only if no render group took the model.
      if (!world::CGMRenderGroupMesh::GetInstance().RenderGroups(type, m, o, o.Alpha, flags, -1))
        partdraw::Body(m, flags, o.Alpha, o.BlendMesh, l, U, V, o.HiddenMesh, -1);
      break;
  }
  // The shell scale is shared state, so it returns to 1 for the next draw.
  SetBodyShellScale(1.0f);
}

}  // namespace qx::world
