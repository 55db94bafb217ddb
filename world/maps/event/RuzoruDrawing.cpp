/*
 * Draws the scenery and monsters of the Ruzoru world and keeps the monsters' glow and particles
 * going. RenderObjectMesh handles a few types in any world, then the scenery, and hands the rest
 * to RenderMonsterMesh, which returns false without drawing when it does not know the type.
 * Progress between frames is kept in the object: AuxTimer marks the stages of the Vorado's death
 * and ShieldBreakMark a pending shield effect. Body light is set on the model and holds for the
 * passes that follow, so the order of light and draw calls matters.
 */
#include <cmath>

#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/WaterTextureFrame.h"
#include "graphics/GLStateCache.h"
#include "renderer/WaterSurface.h"
#include "platform/Random.h"
#include "world/CameraShake.h"
#include "world/EffectSpawner.h"
#include "world/RuzoruWorlds.h"
#include "world/character/CharacterModelIds.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/event/RuzoruMap.h"
#include "world/mesh/MeshEffects.h"
#include "world/object/PartObject.h"

namespace qx::world::RuzoruMap {

namespace {

using client::graphics::FastSin;
using reravor::Fx;
using reravor::Mesh;
using reravor::ObjectBody;
using reravor::ObjectMesh;

constexpr int kFlyer = 810;

// Body pass with a hidden mesh of its own, the object's put back after.
void BodyHiding(OBJECT& o, assets::BMD& m, int flags, int hidden) {
  // ObjectBody reads the hidden mesh from the object, so the field is swapped for the length of
  // the call. The callers here pass -1, which is no mesh's index.
  const int kept = o.HiddenMesh;
  o.HiddenMesh = hidden;
  ObjectBody(o, m, flags);
  o.HiddenMesh = kept;
}

void Bubbles(const OBJECT& o, assets::BMD& m) {
  // Shown only late in action 6, once the object has faded below half.
  if (o.CurrentAction == 6 && o.Alpha < 0.5f) world::RenderMeshEffect(m, 0, assets::BITMAP_BUBBLE, 0);
}

bool NoWaterPass(int type) {
  // These scenery types go without the water overlay in RenderWorldObject; 15, 29 and 32 among
  // them get a dark pass there instead.
  switch (type) {
    case 2: case 4: case 12: case 14: case 15: case 18: case 20: case 21: case 27: case 29: case 30: case 31:
    case 32: case 41: case 43: case 52: case 54: case 55:
      return true;
    default:
      return false;
  }
}

void RenderWorldObject(OBJECT& o, assets::BMD& m) {
  ObjectBody(o, m, 2);
  // Scenery above type 66 is finished after the plain body pass.
  if (o.Type > 66) return;
  if (!NoWaterPass(o.Type)) {
    // Swings between 0.2 and 0.4 about every 3.1 seconds.
    const float v = std::sin(reravor::WorldTime() * 0.002f) * 0.1f + 0.3f;
    m.SetBodyLight(v, v, v);
    // ObjectBody takes alpha from the object, so it is lowered for the overlay and put back;
    // otherwise the object would stay at 0.3 and the later passes would use it.
    const float alpha = o.Alpha;
    o.Alpha = 0.3f;
    ObjectBody(o, m, 2, assets::BITMAP_WATER + assets::WaterTextureFrame);
    o.Alpha = alpha;
  }
  // The count is checked because the pass draws mesh 1, which a model with a single mesh does not
  // have.
  if (o.Type == 34 && m.NumMeshs > 1) {
    reravor::BeginPass(o.Alpha);
    ObjectMesh(o, m, 1, 68);
    reravor::EndPass();
  }
  if (o.Type == 15 || o.Type == 29 || o.Type == 32) {
    client::graphics::DisableAlphaBlend();
    m.SetBodyLight(0.1f, 0.1f, 0.1f);
    ObjectBody(o, m, 34);
    // Full light is put back so that the dark value does not carry over to later draws of the
    // model.
    m.SetBodyLight(1.0f, 1.0f, 1.0f);
  }
}

// The Vorado breaks into its eight parts.
void ShatterVorado(OBJECT& o, assets::BMD& m) {
  // Each point is an offset in the space of bone 4, so the parts start where the body stands in
  // its current pose. The last three columns go straight to SpawnEffectKeyed.
  const struct {
    int type;
    float point[3];
    int sub, key, skill;
  } kParts[] = {
      {461, {39.0f, -7.5f, -0.5f}, 3, -130, 3},   {454, {24.0f, -7.5f, 32.5f}, 3, -130, 4},
      {455, {24.0f, -8.5f, -32.5f}, 3, -130, 5},  {456, {-0.5f, 4.0f, 0.5f}, 2, -130, 6},
      {457, {-2.5f, -22.0f, 54.0f}, 3, -130, 1},  {458, {-4.5f, -24.5f, -53.0f}, 3, -130, 2},
      {459, {-136.0f, -153.5f, 0.0f}, 4, -10, 2}, {460, {-135.0f, -153.0f, 0.0f}, 5, -130, 2},
  };
  for (const auto& part : kParts) {
    float p[3];
    // A part whose point cannot be read is left out; the others still spawn.
    if (!reravor::PosePoint(m, o, 4, part.point[0], part.point[1], part.point[2], p)) continue;
    Fx().SpawnEffectKeyed(part.type, p, o.Angle, o.Light, part.sub, &o, 0.0f, part.key, part.skill);
  }
  Fx().SpawnEffect(465, o.Position, o.Angle, o.Light, 2, nullptr);
}

// True when the body passes of this frame are skipped. The burst and the
// shattering each happen on one frame only, so they are created whether or
// not that frame is a logic tick.
bool VoradoDeath(OBJECT& o, assets::BMD& m) {
  if (o.CurrentAction != 6) return false;
  // The shattering is tested before the burst and returns at once, so the two fall on different
  // frames.
  if (o.AnimationFrame > 14.8f && o.AuxTimer.Passes(90)) {
    if (!o.AuxTimer.Passes(10)) reravor::PlaySound(477, &o);
    o.AuxTimer = {10.0, 10.0};
    ObjectMesh(o, m, 0, 2);
    // Gives a shake of -0.8 to -0.1, never zero.
    SetCameraShake(static_cast<float>(client::Rand() % 8 - 8) * 0.1f);
    ShatterVorado(o, m);
    return true;
  }
  if (o.AnimationFrame >= 8.0f && o.AuxTimer.current >= 100.0) {
    if (!o.AuxTimer.Passes(90)) reravor::PlaySound(478, &o);
    // 90 closes this branch, which needs at least 100, yet keeps the body visible, since
    // VoradoBody stops drawing only below 90. The shattering writes 10 and so ends the drawing.
    o.AuxTimer = {90.0, 90.0};
    const float p[3] = {o.Position[0], o.Position[1], o.Position[2] + 200.0f};
    for (int j = 0; j < 86; ++j) {
      // One random step of 10 to 19 is drawn per turn and multiplied by j, so j = 10 lands between
      // 100 and 190. Both joints of a turn share the angle.
      const float angle[3] = {-10.0f, 0.0f, static_cast<float>((client::Rand() % 10 + 10) * j)};
      Fx().SpawnJoint(32220, p, p, angle, 3, nullptr, 50.0f);
      Fx().SpawnJoint(32285, p, p, angle, 3, nullptr, 50.0f);
    }
    SetCameraShake(static_cast<float>(client::Rand() % 8 - 8) * 0.1f);
  }
  return false;
}

void VoradoBody(OBJECT& o, assets::BMD& m) {
  // Runs first because it may change AuxTimer, which the next test reads.
  if (VoradoDeath(o, m)) return;
  if (o.AuxTimer.current < 90.0) return;  // shattered: nothing left to draw
  // Undoes any fade on the object: the Vorado stays solid until it shatters.
  o.Alpha = 1.0f;
  ObjectBody(o, m, 2);
  m.SetBodyLight(0.4f, 0.4f, 0.3f);
  for (int mesh = 1; mesh <= 6; ++mesh) ObjectMesh(o, m, mesh, 68);
  const float f = o.AnimationFrame;
  // In two stretches of action 5 four of the meshes get a further pass, still under the dim light
  // set above.
  if (o.CurrentAction == 5 && ((f > 3.5f && f < 6.0f) || (f > 8.0f && f < 11.0f)))
    for (int mesh : {1, 2, 3, 5}) ObjectMesh(o, m, mesh, 66);
}

void Model844(OBJECT& o, assets::BMD& m) {
  Bubbles(o, m);
  // Sub-type 9 selects the red look, here and in Model846.
  const bool red = o.SubType == 9;
  if (red) m.SetBodyLight(0.3f, 0.1f, 0.1f);
  ObjectMesh(o, m, 0, 66);
  for (int mesh : {1, 2, 3}) ObjectMesh(o, m, mesh, 2);
  if (red) {
    m.SetBodyLight(1.0f, 0.6f, 0.3f);
    Mesh(m, 1, 68, 0.5f, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
    m.SetBodyLight(1.0f, 1.0f, 1.0f);
    ObjectMesh(o, m, 1, 576);
    m.SetBodyLight(1.0f, 0.6f, 0.1f);
  } else {
    // Both branches end by setting only the light; the pass over meshes 0 and 2 below uses it.
    m.SetBodyLight(0.1f, 0.6f, 1.0f);
  }
  for (int mesh : {0, 2}) ObjectMesh(o, m, mesh, 68);
  if (red) PlayShieldBreak(o, m);
}

void Model846(OBJECT& o, assets::BMD& m) {
  Bubbles(o, m);
  const float u = o.BlendMeshTexCoordU;
  const float v = o.BlendMeshTexCoordV;
  reravor::BeginPass(1.0f);
  for (int mesh : {0, 1, 3, 5}) Mesh(m, mesh, 2, o.Alpha, -1, o.BlendMeshLight, u, v);
  // Pulses between 0.4 and 1.0.
  const float s = std::sin(reravor::WorldTime() * 0.002f) * 0.3f + 0.7f;
  const bool red = o.SubType == 9;
  // Written to the object, where it stays after the call, so each new value has to be set before
  // the Mesh calls that read it.
  o.BlendMeshLight = red ? 0.5f : 1.0f;
  if (red) m.SetBodyLight(s, 0.4f * s, 0.4f * s);
  else m.SetBodyLight(0.3f * s, 0.6f * s, s);
  // Meshes 2, 4 and 6 pass their own number as the blend mesh, while the others pass -1, which
  // names none.
  Mesh(m, 2, 1088, o.Alpha, 2, o.BlendMeshLight, u, v);
  Mesh(m, 4, 1088, o.Alpha, 4, o.BlendMeshLight, u, v);
  if (red) {
    m.SetBodyLight(1.0f, 1.0f, 1.0f);
    for (int mesh : {0, 1, 3}) Mesh(m, mesh, 72, o.Alpha, -1, o.BlendMeshLight, u, v);
  } else {
    Mesh(m, 2, 2, o.Alpha, 2, s, u, v);
    Mesh(m, 4, 2, o.Alpha, 4, s, u, v);
  }
  o.BlendMeshLight = std::sin(reravor::WorldTime() * 0.002f) * 0.1f + 0.05f;
  Mesh(m, 6, 2, o.Alpha, 6, o.BlendMeshLight, u, v);
  reravor::EndPass();
  PlayShieldBreak(o, m);
}

void ShieldOutline(OBJECT& o, assets::BMD& m) {
  // With both buffs present, A decides the colour.
  const bool a = o.Buffs.HasBuff(kShieldBuffA);
  if (!a && !o.Buffs.HasBuff(kShieldBuffB)) return;
  const float v = std::sin(reravor::WorldTime() * 0.001f) * 0.2f + 0.5f;
  if (a) m.SetBodyLight(0.1f * v, 0.3f * v, 0.6f * v);
  else m.SetBodyLight(0.1f * v, 0.6f * v, 0.3f * v);
  RenderObjectOutline(o.Type, m, o, 68, true, 1.3f);
}

void HeadSprites(OBJECT& o, assets::BMD& m, int boneA, int boneB) {
  const float f = FastSin(reravor::WorldTime() * 0.003f) * 0.2f + 0.8f;
  const float light[3] = {f, 0.2f * f, 0.1f * f};
  for (int bone : {boneA, boneB}) {
    float p[3];
    // Reads the pose the last draw left in the shared buffer, which is why both callers draw the
    // body first.
    if (!reravor::SharedPosePoint(m, bone, 0, 0, 0, p)) continue;
    Fx().SpawnSprite(32054, p, 0.2f, light, &o, 0.0f, 0);
    Fx().SpawnSprite(32114, p, 0.5f, light, &o, 0.0f, 0);
  }
}

}  // namespace

bool RenderObjectMesh(OBJECT& o, assets::BMD& m) {
  switch (o.Type) {
    case assets::MODEL_WARCRAFT: {
      // Sub-type 1 cuts green and blue to a tenth, leaving a red tint.
      const float e = o.SubType == 1 ? 0.1f : 1.0f;
      m.SetBodyLight(1.0f, e, e);
      BodyHiding(o, m, 2, -1);
      return true;
    }
    case 462:
      m.SetBodyLight(0.3f, 0.3f, 0.3f);
      ObjectBody(o, m, 2);
      HeadSprites(o, m, 3, 4);
      return true;
    case 464: {
      m.SetBodyLight(1.0f, 1.0f, 1.0f);
      // The fade advances once per draw and stops near 0.2, about 40 draws from full alpha.
      if (o.AnimationFrame > 3.0f && o.Alpha > 0.2f) o.Alpha -= 0.02f;
      ObjectBody(o, m, 130);
      ObjectBody(o, m, 130);
      m.SetBodyLight(0.0f, 0.0f, 0.0f);
      RenderObjectOutline(o.Type, m, o, 1, true, 0.7f);
      HeadSprites(o, m, 8, 9);
      float p[3];
      static constexpr float kEmber[3] = {1.0f, 0.2f, 0.0f};
      if (reravor::SharedPosePoint(m, 6, 2, 10, 0, p)) Fx().SpawnParticlePaced(32101, p, o.Angle, kEmber, 17, 3.0f);
      return true;
    }
    default: break;
  }
  // The type numbers 0 to 269 mean scenery only in this world; elsewhere they go on to
  // RenderMonsterMesh.
  if (IsRuzoruWorld()) {
    if (o.Type == kFlyer) {
      m.SetBodyLight(0.0f, 0.0f, 0.0f);
      ObjectBody(o, m, 2);
      m.SetBodyLight(1.0f, 1.0f, 1.0f);
      return true;
    }
    if (o.Type >= 0 && o.Type <= 269) {
      RenderWorldObject(o, m);
      return true;
    }
  }
  return RenderMonsterMesh(o, m);
}

bool RenderMonsterMesh(OBJECT& o, assets::BMD& m) {
  switch (o.Type) {
    // These types also appear among the parts that ShatterVorado spawns.
    case 454: case 455: case 456: case 457: case 458: case 461:
      ObjectBody(o, m, 2);
      m.SetBodyLight(0.4f, 0.4f, 0.3f);
      ObjectBody(o, m, 68);
      break;
    case 840:
      Bubbles(o, m);
      BodyHiding(o, m, 2, -1);
      ObjectMesh(o, m, 0, 72, assets::BITMAP_CHROME);
      break;
    case kVoradoModel: VoradoBody(o, m); break;
    case 842:
      Bubbles(o, m);
      ObjectBody(o, m, 2);
      m.SetBodyLight(0.5f, 0.1f, 0.0f);
      ObjectMesh(o, m, 0, 68);
      break;
    case 843:
      Bubbles(o, m);
      BodyHiding(o, m, 2, -1);
      m.SetBodyLight(0.25f, 0.2f, 0.1f);
      for (int mesh : {0, 2}) ObjectMesh(o, m, mesh, 68);
      break;
    case 844: Model844(o, m); break;
    case 845:
      Bubbles(o, m);
      ObjectBody(o, m, 2);
      m.SetBodyLight(0.5f, std::sin(reravor::WorldTime() * 0.002f) * 0.3f + 0.7f, 0.5f);
      Mesh(m, 0, 68, 0.8f, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
      break;
    case 846: Model846(o, m); break;
    // Leaves before the outline, so an unknown type gets no drawing at all.
    default: return false;
  }
  ShieldOutline(o, m);
  return true;
}

void PlayShieldBreak(OBJECT& o, assets::BMD& m) {
  if (o.Type == MODEL_PLAYER) return;
  // Without a pending mark there is nothing to play; the mark is cleared below, so each break
  // shows and sounds once.
  if (o.ShieldBreakMark != kShieldBrokeA && o.ShieldBreakMark != kShieldBrokeB) return;
  world::RenderMeshEffect(m, 6, assets::MODEL_STONE_COFFIN, o.ShieldBreakMark == kShieldBrokeA ? 1 : 2);
  o.ShieldBreakMark = 0;
  reravor::PlaySound(136, &o);
}

bool UpdateMonsterVisual(OBJECT& o, assets::BMD& m) {
  const float t = reravor::WorldTime();
  switch (o.Type) {
    case assets::MODEL_WARCRAFT:
      if (o.CurrentAction == 0) {
        for (int i = 0; i < 2; ++i) {
          // Scatters the particles from -100 to 99 in x and -50 to 49 in y round the object.
          const float p[3] = {o.Position[0] + static_cast<float>(client::Rand() % 200 - 100),
                              o.Position[1] + static_cast<float>(client::Rand() % 100 - 50), o.Position[2]};
          Fx().SpawnParticlePaced(32102, p, o.Angle, o.Light, 0, 1.0f);
        }
        Fx().SpawnEffectPaced(353, o.Position, o.Angle, o.Light, 0, nullptr);
        Fx().SpawnEffectPaced(354, o.Position, o.Angle, o.Light, 0, nullptr);
      }
      o.BlendMesh = 1;
      o.BlendMeshLight = std::sin(t * 0.001f) * 0.5f + 0.5f;
      return true;
    case 840: case 845:
      o.BlendMeshLight = std::sin(t * 0.001f) * 0.7f + 0.3f;
      return true;
    case 841: case 846: {
      // 846 gives off no particles during action 6; 841 has no such limit.
      if (o.Type == 846 && o.CurrentAction == 6) return true;
      if (!reravor::OneIn(2)) return true;
      const int bone = o.Type == 841 ? 6 : 31;
      const float red[3] = {1.0f, o.Type == 841 ? 0.2f : 0.0f, 0.0f};
      static constexpr float kBlue[3] = {0.0f, 0.3f, 1.0f};
      float p[3];
      if (reravor::PosePoint(m, o, bone, 2, 30, 0, p))
        Fx().SpawnParticlePaced(32101, p, o.Angle, o.Type == 846 && o.SubType != 9 ? kBlue : red, 17, 1.0f);
      return true;
    }
    // Nothing to update, but true sets these known types apart from the unknown ones below.
    case 842: case 843: case 844: return true;
    default: return false;
  }
}

}  // namespace qx::world::RuzoruMap
