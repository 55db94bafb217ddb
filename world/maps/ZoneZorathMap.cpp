/*
 * Tunes, lights and draws the map's objects by type number, splitting the layered ones over two
 * draw passes. RenderObjectMesh draws the base meshes and answers true, then RenderObjectAfter
 * lays the remaining or blended meshes of the same type on top, so the mesh numbers in the two
 * must be changed together. Some of the types hidden at set-up spawn particles instead. The front
 * pass stands apart: it depends on the hero's cell and the clock, not on an object.
 */
#include "world/maps/ZoneZorathMap.h"

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BitmapIdsLoading.h"
#include "graphics/GLStateCache.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/CustomMapDrawing.h"

namespace qx::world {

using namespace custom_maps;

namespace {

constexpr int kFineDust = 32044;
constexpr int kDustLayer = 32045;
constexpr int kLastMapType = 269;
constexpr uint16_t kDustZoneBit = 0x1000;

// Shared by SetupObject and RenderObjectMesh, so a type added here is both hidden and counted as
// drawn. Type 146 still lights the ground in UpdateObject.
bool HiddenType(int type) {
  return IsOneOf(type, {10, 14, 15, 25, 26, 29, 30, 32, 39, 59, 66, 146});
}

}  // namespace

bool CGMZoneZorath::LoadAssets() {
  LoadMapTexture("Effect\\Map_Smoke1.jpg", kFineDust, kRepeat);
  LoadMapTexture("Effect\\Map_Smoke2.tga", kDustLayer, kRepeat);
  return true;
}

bool CGMZoneZorath::SetupObject(OBJECT* object) {
  if (object == nullptr || object->Type > kLastMapType) return false;
  OBJECT& o = *object;
  const int t = o.Type;
  if (t == 0) {
    o.Angle[2] = 340.0f;
    o.Distance = -2800.0f;
    o.Scale = 17.0f;
    o.CullRadius = -30000.0f;
  } else if (t == 6) {
    o.CullRadius = -200.0f;
    o.OwnVisibilityTest = 1;
  } else if (IsOneOf(t, {16, 21, 22, 23, 24, 27})) {
    o.OwnVisibilityTest = 1;
  } else if (t == 8 || t == 9) {
    o.CullRadius = -800.0f;
  } else if (IsOneOf(t, {11, 12, 28})) {
    o.CullRadius = -200.0f;
  } else if (IsOneOf(t, {17, 142, 150})) {
    o.OwnVisibilityTest = 1;
    o.CullRadius = -400.0f;
  } else if (IsOneOf(t, {19, 60, 64, 154}) || InRange(t, 34, 38)) {
    o.CullRadius = -400.0f;
  } else if (HiddenType(t) || t == 79) {
    // Type 79 is hidden as well but stays out of HiddenType, so the mesh pass answers false for
    // it.
    o.HiddenMesh = -2;
  } else if (t == 85 || t == 87) {
    // One of ten starting values, 0 to 2700 in steps of 300; a draw of 4 gives 1200.
    o.ExtState = RandomBelow(10) * 300;
  }
  return true;
}

bool CGMZoneZorath::UpdateObject(OBJECT* object) {
  if (object == nullptr || object->Type > kLastMapType) return false;
  OBJECT& o = *object;
  if (o.Type == 2) return true;
  // Five brightness steps from 0 to 0.16, redrawn on each call, make the flicker; a draw of 3
  // gives 0.12 and a red of 0.096. Type 2 has left before the draw.
  const float x = static_cast<float>(RandomBelow(5)) * 0.04f;
  switch (o.Type) {
    case 4:
    case 116:
    case 146: TerrainLight(o, 0.8f * x, 0.3f * x, 0.2f * x, 1); break;
    case 134: TerrainLight(o, 0.8f * x, 0.3f * x, 0.2f * x, 2); break;
    case 77: o.BlendMeshTexCoordV -= 0.015f; break;
    case 142: o.OwnVisibilityTest = 1; break;
    default: break;
  }
  return true;
}

bool CGMZoneZorath::RenderObjectVisual(OBJECT* object, assets::BMD* /*model*/) {
  if (object == nullptr) return false;
  const OBJECT& o = *object;
  switch (o.Type) {
    case 25:
      if (OneIn(5)) {
        // A point up to 99 units out along y, turned about z by 0 to 99 degrees and then moved to
        // the object's position; it stays at the object's height.
        const float along[3] = {0.0f, static_cast<float>(RandomBelow(100)), 0.0f};
        const float turn[3] = {0.0f, 0.0f, static_cast<float>(RandomBelow(100))};
        client::Matrix34 rotation;
        client::EulerDegreesToMatrix(turn, rotation);
        float offset[3];
        client::RotateVector(along, rotation, offset);
        const float at[3] = {o.Position[0] + offset[0], o.Position[1] + offset[1], o.Position[2] + offset[2]};
        ParticleAt(o, at, assets::BITMAP_FLARE_BLUE, o.Light, 1, 0.2f);
      }
      break;
    case 26:
      if (client::SDKChrono::Instance().IsLogicTick()) RandomBelow(2);
      break;
    case 29:
      if (OneIn(6)) {
        static constexpr float kBlue[3] = {0.01f, 0.02f, 0.05f};
        Particle(o, assets::BITMAP_CLOUD, kBlue, 20, o.Scale);
      }
      break;
    case 30:
      if (OneIn(3)) {
        static constexpr float kRed[3] = {0.9f, 0.2f, 0.2f};
        Particle(o, assets::BITMAP_SMOKE, kRed, 69, o.Scale);
      }
      break;
    default: break;
  }
  return false;
}

bool CGMZoneZorath::RenderObjectMesh(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr) return false;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  switch (o.Type) {
    case 0:
    case 77: {
      const StreamMeshScope stream(m, 0);
      ObjectMesh(m, o, 0);
      return true;
    }
    case 6:
      o.OwnVisibilityTest = 1;
      ObjectMesh(m, o, 1);
      return true;
    case 17:
      o.OwnVisibilityTest = 1;
      ObjectBody(m, o, -1);
      return true;
    case 23:
    case 24: ObjectBody(m, o, 2); return true;
    case 34: case 35: case 36: case 37: case 38:
      o.OwnVisibilityTest = 1;
      for (int mesh : {0, 1, 2}) ObjectMesh(m, o, mesh);
      return true;
    default: return HiddenType(o.Type);
  }
}

void CGMZoneZorath::RenderObjectAfter(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr) return;
  const OBJECT& o = *object;
  assets::BMD& m = *model;
  const float u = o.BlendMeshTexCoordU;
  const float v = o.BlendMeshTexCoordV;
  switch (o.Type) {
    case 0: ObjectMesh(m, o, 0); break;
    case 6: case 16: case 17: case 21: case 22: case 27: case 150: BlendedMesh(m, o, 0, kTextured, 0); break;
    case 23:
    case 24: Mesh(m, 2, kTextured, o.Alpha, 2, PulseBetween(5.0f, 0.6f, 1.0f), u, v); break;
    case 34: case 35: case 36: case 37: case 38: {
      const RenderPassScope pass(o.Alpha);
      {
        // The inner block ends the streaming before mesh 3 is drawn, so only mesh 4 scrolls. Its v
        // falls from 0 to -1 every 2000 time units; at 500 it is -0.25.
        const StreamMeshScope stream(m, 4);
        Mesh(m, 4, kTextured, o.Alpha, 4, o.BlendMeshLight, u, -(WorldMod(2000) * 0.0005f));
      }
      ObjectMesh(m, o, 3);
      ObjectMesh(m, o, 3, kAdditive);
      ObjectMesh(m, o, 3, kAdditive);
      for (int i = 0; i < 2; ++i) Mesh(m, 3, kChromeLayer, 1.0f, 3, o.BlendMeshLight, u, v, assets::BITMAP_CHROME);
      break;
    }
    case 142: Mesh(m, 0, kTextured, o.Alpha, 0, PulseBetween(3.0f, 0.7f, 1.0f), u, v); break;
    default: break;
  }
}

void CGMZoneZorath::RenderFrontPass() {
  if ((HeroCellAttribute() & kDustZoneBit) == 0) return;
  namespace gfx = client::graphics;
  // Each layer is drawn under the blend state set just before it, so the pairs must stay together.
  // The scroll values reach 50 and 20 when the clock wraps, both whole numbers, so the repeating
  // textures do not jump.
  gfx::EnableAlphaTest(true);
  ScreenLayer(kDustLayer, 0.4f, 0.4f, 0.45f, WorldMod(100000) * 0.0005f, 3.0f, 2.0f);
  gfx::EnableBlendAdditive();
  ScreenLayer(kFineDust, 0.4f, 0.4f, 0.45f, WorldMod(100000) * 0.0002f, 0.3f, 0.3f);
}

}  // namespace qx::world
