/*
 * Drives the objects of a group of custom worlds, choosing what to do by each object's type
 * number. Setup hides the emitter types and gives others a negative cull radius, update moves a
 * texture offset and casts terrain light, and the visual hook spawns particles and sprites.
 * Drawing has two stages: the mesh hook draws the base meshes, and the after hook adds layers or
 * draws the whole object for types the mesh hook claimed but left undrawn. The bool hooks return
 * true for the types they claim.
 */
#include "world/maps/VevurMap.h"

#include "app/FrameClock.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsParticles.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/CustomMapDrawing.h"
#include "world/maps/MapManager.h"

namespace qx::world {

using namespace custom_maps;

namespace {

constexpr int kLastMapType = 269;

// Setup and the mesh hook share this list: setup hides these types, and the mesh hook claims them
// without drawing. The visual hook has its own cases for their particles.
bool IsEmitter(int type) { return IsOneOf(type, {6, 9, 28, 33, 71, 72, 129, 130, 140, 141, 142}); }

// Only the two drawing hooks ask this; setup, update and the visual hook go by the type alone.
bool ServesCurrentWorld(const BaseMap& map) { return map.Serves(GetMapManager().WorldActive); }

// 2 × ((clock mod m) × rate) − 1: a scroll from −1 to 1 every m milliseconds.
float Sweep(int64_t m, float rate) { return 2.0f * (WorldMod(m) * rate) - 1.0f; }

// A waterfall's mist and, every other call, its spray at a point.
void Waterfall(const OBJECT& o, const float at[3], float scale) {
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  ParticleAt(o, at, assets::BITMAP_WATERFALL_3, kWhite, 14, scale);
  if (OneIn(2)) ParticleAt(o, at, assets::BITMAP_WATERFALL_2, kWhite, 2, scale);
}

}  // namespace

bool CGMVevur::LoadAssets() {
  // RenderObjectVisual draws type 128's grey puffs from this slot.
  LoadMapTexture("Effect\\ghosteffect01.jpg", assets::BITMAP_GHOST_CLOUD1, kClampToEdge);
  return true;
}

bool CGMVevur::SetupObject(OBJECT* object) {
  // The null test must come first, since the type is read through the pointer. Type 269 itself
  // still passes.
  if (object == nullptr || object->Type > kLastMapType) return false;
  OBJECT& o = *object;
  if (IsEmitter(o.Type)) {
    o.HiddenMesh = -2;
    return true;
  }
  // This list shares no type with IsEmitter, so the order of the two tests does not matter.
  if (IsOneOf(o.Type, {10, 18, 22, 26, 29, 31, 34, 37, 60, 65, 84, 97, 98, 106, 114, 126, 127, 137, 152, 153, 154})) {
    o.CullRadius = -400.0f;
    return true;
  }
  return o.Type == 39;
}

bool CGMVevur::UpdateObject(OBJECT* object) {
  if (object == nullptr) return false;
  OBJECT& o = *object;
  switch (o.Type) {
    case 17: TerrainLight(o, 0.8f, 0.3f, 0.2f, 1); return true;
    // The step is scaled by frame time, so the scroll speed does not follow the frame rate.
    case 43: o.BlendMeshTexCoordV -= static_cast<float>(client::ScaleByFrameTime(0.1)); return true;
    case 51: return true;
    case 72:
      TerrainLight(o, 1.0f, 0.2f, 0.0f, 1);
      // Setup gives the same value; writing it on each update keeps the emitter hidden if the
      // field was changed in between.
      o.HiddenMesh = -2;
      return true;
    case 123: TerrainLight(o, 0.0f, 0.45f, 0.45f, 1); return true;
    default: return false;
  }
}

bool CGMVevur::RenderObjectVisual(OBJECT* object, assets::BMD* model) {
  if (object == nullptr) return false;
  OBJECT& o = *object;
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  float at[3];
  switch (o.Type) {
    case 9:
    case 33: {
      static constexpr float kRed[3] = {0.05f, 0.0f, 0.0f};
      if (OneIn(20)) Particle(o, assets::BITMAP_CLOUD, kRed, 20, o.Scale);
      return true;
    }
    case 17:
      if (model != nullptr && NamedBoneAt(*model, "mansionA007", 0.0f, at)) {
        if (OneIn(5)) ParticleAt(o, at, assets::BITMAP_FIRE, kWhite, 0, 1.0f);
        // The point moves up only after the fire has used it, so the smoke starts 110 units above
        // the flame. Each has its own one-in-five roll.
        at[2] += 110.0f;
        if (OneIn(5)) ParticleAt(o, at, assets::BITMAP_SMOKE, kWhite, 2, o.Scale);
      }
      return true;
    case 28: {
      static constexpr float kGreen[3] = {0.0f, 0.03f, 0.0f};
      if (OneIn(20)) Particle(o, assets::BITMAP_CLOUD, kGreen, 20, o.Scale);
      return true;
    }
    case 32: {
      static constexpr float kViolet[3] = {0.03f, 0.0f, 0.06f};
      if (OneIn(20)) Particle(o, assets::BITMAP_CLOUD, kViolet, 20, o.Scale);
      return true;
    }
    case 36: {
      static constexpr float kBlue[3] = {0.5f, 0.8f, 1.0f};
      if (model == nullptr) return true;
      for (const char* bone : {"e01", "e02", "e03", "e04", "e05", "e06"}) {
        // A bone that is not found is skipped and the others still get their sprites, because the
        // point is filled only for a bone that was found.
        if (!NamedBoneAt(*model, bone, 0.0f, at)) continue;
        SpriteAt(nullptr, at, assets::BITMAP_SPARK + 1, 2.0f, kBlue, 3);
        SpriteAt(nullptr, at, assets::BITMAP_SPARK + 1, 1.5f, kBlue, 3);
      }
      return true;
    }
    case 75:
    case 81: {
      static constexpr float kBlue[3] = {0.5f, 0.8f, 1.0f};
      static constexpr float kOrange[3] = {1.0f, 0.5f, 0.0f};
      const float* light = o.Type == 75 ? kBlue : kOrange;
      // This comes before the model test, so the particle appears even when there is no model to
      // take bones from.
      Particle(o, assets::BITMAP_LIGHT + 3, light, 6, 0.2f);
      if (model == nullptr) return true;
      for (const char* bone : {"Point02", "Point03", "objSphere002"})
        if (NamedBoneAt(*model, bone, 0.0f, at)) SpriteAt(nullptr, at, assets::BITMAP_LIGHT, 1.5f, light, 3);
      return true;
    }
    case 87:
      if (model == nullptr) return true;
      if (NamedBoneAt(*model, "Bone21", 0.0f, at)) {
        // Mist and spray differ in size here (0.7 and 0.4 of the object's scale), so Waterfall,
        // which takes one scale for both, does not fit.
        ParticleAt(o, at, assets::BITMAP_WATERFALL_3, kWhite, 14, o.Scale * 0.7f);
        if (OneIn(2)) ParticleAt(o, at, assets::BITMAP_WATERFALL_2, kWhite, 2, o.Scale * 0.4f);
      }
      if (NamedBoneAt(*model, "Bone01", 0.0f, at)) {
        at[2] += 45.0f;
        Waterfall(o, at, o.Scale);
      }
      return true;
    case 95:
      if (model == nullptr) return true;
      for (const char* bone : {"e01", "e02", "e04", "e03", "e05", "e06", "e08", "e07"})
        if (NamedBoneAt(*model, bone, 0.0f, at)) Waterfall(o, at, o.Scale * 0.5f);
      return true;
    case 123: {
      static constexpr float kGreen[3] = {0.5f, 0.9f, 0.5f};
      if (model == nullptr || !NamedBoneAt(*model, "Crowd01", 20.0f, at)) return true;
      at[2] += 40.0f;
      // One roll decides both smokes, so they appear together or not at all.
      if (OneIn(4)) {
        ParticleAt(o, at, assets::BITMAP_SMOKE, kGreen, 60, o.Scale);
        ParticleAt(o, at, assets::BITMAP_SMOKE, kGreen, 13, o.Scale);
      }
      return true;
    }
    case 128:
      if (OneIn(34)) {
        // A draw of 0 gives 0.03 and a draw of 4 gives 0.23; the same value in all three channels
        // keeps the puff grey.
        const float r = static_cast<float>(RandomBelow(10)) * 0.05f + 0.03f;
        const float grey[3] = {r, r, r};
        Particle(o, assets::BITMAP_GHOST_CLOUD1, grey, 0, o.Scale);
      }
      return true;
    case 130: {
      static constexpr float kDusk[3] = {0.03f, 0.03f, 0.07f};
      if (OneIn(20)) Particle(o, assets::BITMAP_CLOUD, kDusk, 20, o.Scale);
      return true;
    }
    case 140:
      if (OneIn(2)) Particle(o, assets::BITMAP_WATERFALL_1, kWhite, 2, o.Scale);
      return true;
    case 141: Particle(o, assets::BITMAP_WATERFALL_3, kWhite, 4, o.Scale); return true;
    case 142:
      if (OneIn(3)) Particle(o, assets::BITMAP_WATERFALL_2, kWhite, 2, o.Scale);
      return true;
    case 148:
      // The logic tick test keeps extra rendered frames from adding particles.
      if (client::SDKChrono::Instance().IsLogicTick() && OneIn(3)) {
        static constexpr float kBlue[3] = {0.4f, 0.4f, 1.0f};
        const float above[3] = {o.Position[0], o.Position[1], o.Position[2] + 15.0f};
        ParticleAt(o, above, assets::BITMAP_TRUE_BLUE, kBlue, 0, o.Scale * 0.4f * 1.8f);
      }
      return true;
    default:
      // These types are claimed with no effect of their own. The ranges leave out 87, 95 and 123,
      // which have cases above.
      return IsOneOf(o.Type, {6, 71, 72, 129}) || InRange(o.Type, 82, 86) || InRange(o.Type, 88, 94) ||
             InRange(o.Type, 96, 122) || InRange(o.Type, 124, 127);
  }
}

bool CGMVevur::RenderObjectMesh(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr || !ServesCurrentWorld(*this) || object->Type > kLastMapType)
    return false;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  if (IsEmitter(o.Type)) return true;
  // These are exactly the types with a case in RenderObjectAfter. Keep the two lists in step when
  // adding a type to either.
  if (IsOneOf(o.Type, {43, 51, 75, 81, 87, 114, 153, 155})) o.OwnVisibilityTest = 1;
  switch (o.Type) {
    case 10: BlendedMesh(m, o, 0, kAdditive, 0); return true;
    case 39: {
      // Mesh 3 is left out because it is drawn below with the scrolling offset. Actions 1 and 2
      // move that offset in opposite directions; in other actions it stays where it was.
      for (int mesh : {0, 1, 2, 4, 5}) Mesh(m, mesh, kTextured, 1.0f, -1, 1.0f, 0.0f, 0.0f);
      if (o.CurrentAction == 1) o.BlendMeshTexCoordV += 0.1f;
      else if (o.CurrentAction == 2) o.BlendMeshTexCoordV -= 0.1f;
      // The model record is shared by every object of the type.
      const StreamMeshScope stream(m, 3);
      Mesh(m, 3, kTextured, 1.0f, -1, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
      return true;
    }
    case 43:
    case 51:
    // Nothing is drawn here; RenderObjectAfter draws these three.
    case 114: return true;
    case 75:
    case 81:
      // Meshes 0, 1 and 5 are drawn here, with chrome over mesh 0; meshes 2, 3, 4 and 6 follow in
      // RenderObjectAfter.
      ObjectMesh(m, o, 0);
      BlendedMesh(m, o, 0, kChromeAdditive, 0);
      ObjectMesh(m, o, 1);
      ObjectMesh(m, o, 5);
      return true;
    case 87:
    case 95:
      for (int mesh = 0; mesh <= 3; ++mesh) ObjectMesh(m, o, mesh);
      ObjectMesh(m, o, 3, kAdditive);
      // The rate is 1/5000, so 2500 ms into the cycle gives 2 × 0.5 − 1 = 0. The jump from 1 back
      // to −1 is two whole texture widths, so it does not show on a repeating texture.
      Mesh(m, 4, kTextured, o.Alpha, 4, o.BlendMeshLight, o.BlendMeshTexCoordU, Sweep(5000, 0.0002f));
      return true;
    case 115:
      ObjectMesh(m, o, 0);
      Mesh(m, 1, kTextured, 1.0f, 1, PulseBetween(2.0f, 0.5f, 1.0f), o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
      ObjectMesh(m, o, 2);
      return true;
    case 123: Body(m, kTextured, 1.0f, -1, o.BlendMeshLight, 0.0f, 0.0f, -1); return true;
    case 138:
      ObjectMesh(m, o, 0);
      ObjectMesh(m, o, 1);
      BlendedMesh(m, o, 2, kTextured, 2);
      Mesh(m, 3, kTextured, o.Alpha, 3, PulseBetween(2.0f, 0.2f, 0.8f), o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
      ObjectMesh(m, o, 4);
      return true;
    case 153:
    case 155: ObjectMesh(m, o, 0); return true;
    case 154:
      ObjectMesh(m, o, 0);
      Mesh(m, 1, kTextured, o.Alpha, 1, PulseBetween(2.0f, 8.75f, 12.05f), o.BlendMeshTexCoordU,
           o.BlendMeshTexCoordV);
      return true;
    default: return false;
  }
}

void CGMVevur::RenderObjectAfter(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr || !ServesCurrentWorld(*this)) return;
  const OBJECT& o = *object;
  assets::BMD& m = *model;
  const float a = o.Alpha;
  const float l = o.BlendMeshLight;
  switch (o.Type) {
    case 43: ObjectBody(m, o, o.HiddenMesh); break;
    case 51: Body(m, kTextured, a, -1, 1.0f, 0.0f, 0.0f, o.HiddenMesh); break;
    case 75:
    case 81:
      BlendedMesh(m, o, 2, kTextured, 2);
      // Type 75 shows this layer at full light, type 81 at 0.7.
      Mesh(m, 3, kTextured, a, 3, o.Type == 75 ? 1.0f : 0.7f, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
      Mesh(m, 4, kTextured, a, 4, PulseBetween(7.0f, 0.5f, 1.5f), o.BlendMeshTexCoordU, Sweep(33336, 0.00003f));
      BlendedMesh(m, o, 6, kTextured, 6);
      break;
    case 87: {
      // One value serves both U and V, so the texture slides diagonally. Type 114 does the same
      // about five times slower, over 33336 ms.
      const float uv = Sweep(6667, 0.00015f);
      Mesh(m, 5, kTextured, a, 5, l, uv, uv);
      break;
    }
    case 114: {
      const float uv = Sweep(33336, 0.00003f);
      Mesh(m, 0, kTextured, a, 0, l, uv, uv);
      break;
    }
    case 153:
      Mesh(m, 1, kTextured, a, 1, l, o.BlendMeshTexCoordU, Sweep(10001, 0.0001f));
      Mesh(m, 2, kTextured, a, 2, l, o.BlendMeshTexCoordU, o.BlendMeshTexCoordU);
      break;
    case 155: {
      BlendedMesh(m, o, 1, kTextured, 1);
      const float uv = Sweep(16668, 0.00006f);
      Mesh(m, 2, kTextured, a, 2, l, uv, uv);
      break;
    }
    default: break;
  }
}

}  // namespace qx::world
