/*
 * Loads the frozen lake's textures, marks its objects at setup and draws them mesh by mesh,
 * choosing by object type number. RenderObjectMesh draws the solid meshes and some of the glows;
 * RenderObjectAfter adds further glowing meshes of many of the same types, so the two switches
 * have to be read together to see a whole object. Pulsing light comes from the world clock and not
 * from the object, so objects that share a speed and phase brighten in step.
 */
#include "world/maps/NixiesLakeMap.h"

#include "app/DataFileHelpers.h"
#include "app/FrameClock.h"
#include "graphics/GLStateCache.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/CustomMapDrawing.h"

namespace qx::world {

using namespace custom_maps;

namespace {

// These numbers are repeated in the table of LoadAssets, which loads the images under them, so a
// number changed here has to change there too.
constexpr int kIceChrome = 35521;
constexpr int kTreeGlow = 35522;
constexpr int kWindA = 35523;
constexpr int kWindC1 = 35525;
constexpr int kWindC2 = 35526;
constexpr int kSmokeLayer = 32044;
constexpr int kLastMapType = 269;
constexpr uint16_t kFogZoneBits = 0x0800 | 0x1000;

float P(float speed, float phase) { return client::PulseFromFrameTime(speed, phase, client::WorldTimeMs); }

// Mesh n (66): additive, blend mesh n, the object's alpha, light and offsets.
void Glow(assets::BMD& m, const OBJECT& o, int mesh, int texture = -1) { BlendedMesh(m, o, mesh, kAdditive, mesh, texture); }
// Unlike Glow, the brightness comes from the caller, which lets a mesh pulse; alpha and texture
// offsets are still the object's.
void GlowLit(assets::BMD& m, const OBJECT& o, int mesh, float light) {
  Mesh(m, mesh, kAdditive, o.Alpha, mesh, light, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
}
void Meshes(assets::BMD& m, const OBJECT& o, std::initializer_list<int> meshes) {
  for (int mesh : meshes) ObjectMesh(m, o, mesh);
}
// The ice of a mesh: its chrome in flags 6, then its glow.
void Ice(assets::BMD& m, const OBJECT& o, int mesh) {
  ObjectMesh(m, o, mesh, 6, kIceChrome);
  Glow(m, o, mesh);
}
// The scope has a name so that it lives until the function ends; an unnamed temporary would be
// gone before the mesh is drawn.
void ChromeLayer(assets::BMD& m, const OBJECT& o) {
  const RenderPassScope pass(o.Alpha);
  BlendedMesh(m, o, 0, kChromeLayer, -2, kIceChrome);
}

}  // namespace

bool CGMNixiesLake::LoadAssets() {
  static constexpr struct {
    const char* name;
    int index;
    int wrap;
  } kTextures[] = {
      {"Object%d\\hstreeuniversalD01_R.jpg", 35522, kClampToEdge},
      {"Object%d\\hswindattributeA02_R.jpg", 35523, kClampToEdge},
      {"Object%d\\hswindattributeB02_R.jpg", 35524, kClampToEdge},
      {"Object%d\\hswindattributeC01_R.jpg", 35525, kClampToEdge},
      {"Object%d\\hswindattributeC02_R.jpg", 35526, kClampToEdge},
      {"Object%d\\hsicestatuesA04_R.jpg", 35527, kClampToEdge},
      {"World%d\\cubemap_up.jpg", 35528, kRepeat},
      {"World%d\\TileBright.jpg", 35529, kRepeat},
      {"Effect\\Chrome09.jpg", 35521, kClampToEdge},
      {"Effect\\Map_Smoke1.jpg", 32044, kRepeat},
  };
  for (const auto& t : kTextures) LoadMapTexture(t.name, t.index, t.wrap);
  return true;
}

// The first matching branch wins, which is why type 106, needing both its own visibility test and
// the small radius, has a separate branch. Types up to 269 in no list are left as they are but
// still return true.
bool CGMNixiesLake::SetupObject(OBJECT* object) {
  if (object == nullptr || object->Type > kLastMapType) return false;
  OBJECT& o = *object;
  if (IsOneOf(o.Type, {20, 37, 38, 39, 40, 41, 42, 44, 45, 53, 105, 107, 108, 114, 126, 139, 141})) {
    o.OwnVisibilityTest = 1;
  } else if (IsOneOf(o.Type, {21, 113, 117, 119, 120, 121, 122, 123, 161})) {
    o.HiddenMesh = -2;
  } else if (o.Type == 106) {
    o.OwnVisibilityTest = 1;
    o.CullRadius = 0.05f;
  } else if (IsOneOf(o.Type, {0,  1,  2,   3,   7,   8,   10,  11,  23,  33,  34,  51,  52,  70,  71, 78,
                              80, 84, 85, 99, 102, 115, 118, 128, 130, 133, 146, 150, 157, 159})) {
    o.CullRadius = 0.05f;
  }
  return true;
}

bool CGMNixiesLake::UpdateObject(OBJECT* object) {
  if (object == nullptr || object->Type != 77) return false;
  // A WorldMod value of 500 gives an offset of 0.25, and values below 2000 keep it under 1.
  object->BlendMeshTexCoordV = WorldMod(2000) * 0.0005f;
  return true;
}

// False means that nothing was drawn here, so a new case has to return true. Meshes left out of a
// case can be in RenderObjectAfter: type 40 draws 0 to 4 here and 5 there.
bool CGMNixiesLake::RenderObjectMesh(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr) return false;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  switch (o.Type) {
    case 20:
      ObjectMesh(m, o, 0);
      BlendedMesh(m, o, 0, kAdditive, 0, kTreeGlow);
      return true;
    case 36: {
      Meshes(m, o, {0, 2});
      // Opened after meshes 0 and 2, so the stream covers mesh 1 alone and ends with the block.
      const StreamMeshScope stream(m, 1);
      ObjectMesh(m, o, 1);
      return true;
    }
    case 37: ObjectMesh(m, o, 1); return true;
    case 38:
      ObjectMesh(m, o, 0);
      Glow(m, o, 1);
      return true;
    case 40:
      Meshes(m, o, {0, 2, 4});
      ObjectMesh(m, o, 1, kChromeAdditive, kIceChrome);
      // A pulse of 0 gives a light of 0.8, 1 gives 1.5 and -1 gives 0.1.
      GlowLit(m, o, 3, P(-3.0f, 0.0f) * 0.7f + 0.8f);
      return true;
    case 41: Meshes(m, o, {2, 5}); return true;
    case 42:
      Meshes(m, o, {1, 3});
      Glow(m, o, 2);
      return true;
    case 43:
      // Mesh 0 is drawn three times: plain, in chrome, then as a glow on top.
      Meshes(m, o, {3, 0});
      ObjectMesh(m, o, 0, 6, kIceChrome);
      for (int mesh : {0, 1, 2}) Glow(m, o, mesh);
      return true;
    case 44:
      ObjectMesh(m, o, 0);
      Glow(m, o, 0, kWindA);
      return true;
    case 45:
      ObjectMesh(m, o, 1);
      Glow(m, o, 1, kWindA);
      return true;
    case 46:
      ObjectBody(m, o, -1);
      Glow(m, o, 0, kWindC1);
      Glow(m, o, 1, kWindC2);
      return true;
    case 50:
    case 51:
    case 52:
    case 102:
    case 103:
    case 104:
      ObjectMesh(m, o, 0);
      ChromeLayer(m, o);
      return true;
    case 128:
      ObjectMesh(m, o, 1);
      ChromeLayer(m, o);
      return true;
    case 53:
      Meshes(m, o, {0, 1});
      Glow(m, o, 2);
      ObjectMesh(m, o, 3);
      Ice(m, o, 3);
      return true;
    case 105:
      ObjectMesh(m, o, 1);
      for (int mesh : {2, 3, 4}) {
        ObjectMesh(m, o, mesh);
        Ice(m, o, mesh);
      }
      return true;
    case 106:
    case 107:
    case 126:
    case 135: ObjectMesh(m, o, 0); return true;
    case 114: Meshes(m, o, {0, 1}); return true;
    case 132:
      Meshes(m, o, {0, 3});
      Glow(m, o, 1);
      Glow(m, o, 2);
      return true;
    case 138:
      Meshes(m, o, {0, 1, 4});
      Glow(m, o, 2);
      Glow(m, o, 3);
      return true;
    case 139: Meshes(m, o, {0, 1, 3}); return true;
    case 141: Meshes(m, o, {0, 1, 4}); return true;
    default: return false;
  }
}

void CGMNixiesLake::RenderObjectAfter(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr) return;
  const OBJECT& o = *object;
  assets::BMD& m = *model;
  const float swell = P(-2.0f, 0.0f) * 0.5f + 0.5f;
  switch (o.Type) {
    case 20:
    case 44:
    case 126: Glow(m, o, 1); break;
    case 37: GlowLit(m, o, 0, P(-2.0f, 0.0f) * 0.6f + 0.4f); break;
    case 38:
      GlowLit(m, o, 2, P(-2.0f, 0.0f));
      GlowLit(m, o, 3, P(-2.0f, 180.0f));
      break;
    case 39: GlowLit(m, o, 0, swell); break;
    case 40: Glow(m, o, 5); break;
    case 41:
      for (int mesh : {0, 1, 3, 4}) Glow(m, o, mesh);
      break;
    case 42:
    case 45:
    case 105:
    case 108: Glow(m, o, 0); break;
    case 53: Glow(m, o, 4); break;
    case 106:
      // Type 106 draws mesh 1 twice, once at the object's light and once more with the swelling
      // light below; type 107 gets just the second.
      Glow(m, o, 1);
      [[fallthrough]];
    case 107:
      GlowLit(m, o, 1, swell);
      GlowLit(m, o, 2, swell);
      break;
    case 114:
      for (int mesh : {2, 3, 4}) GlowLit(m, o, mesh, swell);
      break;
    case 139:
      Glow(m, o, 2);
      Glow(m, o, 4);
      break;
    case 141:
      Glow(m, o, 2);
      Glow(m, o, 3);
      break;
    default: break;
  }
}

void CGMNixiesLake::RenderFrontPass() {
  // Either bit is enough. Leaving here keeps the blend state untouched outside the fog.
  if ((HeroCellAttribute() & kFogZoneBits) == 0) return;
  client::graphics::EnableBlendAdditive();
  // The scroll climbs to just under 10 and starts again at 0; the smoke texture is loaded with
  // repeat, so a whole number of repeats hides the jump.
  ScreenLayer(kSmokeLayer, 0.4f, 0.4f, 0.45f, WorldMod(100000) * 0.0001f, 0.3f, 0.3f);
}

}  // namespace qx::world
