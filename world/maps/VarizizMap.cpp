/*
 * Draws a jungle map whose objects get their look from layered passes chosen by object type.
 * RenderObjectMesh draws the solid meshes and reports the types that wait; RenderObjectAfter then
 * adds the blended, streaming and chrome layers over them. The two switches describe halves of the
 * same object, so a mesh moved out of one usually has to appear in the other. Particles and sparks
 * come from RenderObjectVisual, which shares most of its types with the character scene.
 */
#include "world/maps/VarizizMap.h"

#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/CustomMapDrawing.h"
#include "world/maps/MapManager.h"
#include "world/maps/SceneMaps.h"

namespace qx::world {

using namespace custom_maps;

namespace {

// LoadAssets fills these four texture numbers. The tree pair is bound by type 48 and the jungle
// pair by type 68 in RenderObjectMesh.
constexpr int kTreeChrome = 35521;
constexpr int kTreeBase = 35522;
constexpr int kJungleStream = 35523;
constexpr int kJungleBase = 35524;
constexpr int kLastMapType = 269;
constexpr float kLeafGreen = 0.9373f;
constexpr float kLeafBlue = 0.8396f;

bool ServesCurrentWorld(const BaseMap& map) { return map.Serves(GetMapManager().WorldActive); }

// The sign of the step gives the direction, and frame-time scaling keeps the speed independent of
// the frame rate.
void Scroll(float& value, double perTick) { value += static_cast<float>(client::ScaleByFrameTime(perTick)); }

// The glowing red of the tree lights, in place of a value that grows with the clock.
float GlowRed(float speed = 0.94f) { return PulseBetween(speed, 0.0f, 1.0f); }
// Writes into the object, so the colour stays there after the draw and also tints what is drawn
// from its light later.
void SetLeafLight(OBJECT& o, float red) {
  o.Light[0] = red;
  o.Light[1] = kLeafGreen;
  o.Light[2] = kLeafBlue;
}

// A later-pass mesh: the object's alpha, light and offsets with blend mesh −2.
void Later(assets::BMD& m, const OBJECT& o, int mesh, int flags = kTextured) { BlendedMesh(m, o, mesh, flags, -2); }
void LaterLit(assets::BMD& m, const OBJECT& o, int mesh, float light, float u, float v) {
  Mesh(m, mesh, kTextured, o.Alpha, -2, light, u, v);
}
void StreamedLater(assets::BMD& m, const OBJECT& o, int mesh, float v) {
  // The scope has to be alive during the draw below, as it is what marks the mesh as streamed.
  const StreamMeshScope stream(m, mesh);
  LaterLit(m, o, mesh, o.BlendMeshLight, o.BlendMeshTexCoordU, v);
}
void ChromeOver(assets::BMD& m, const OBJECT& o, int mesh, float alpha, int blendMesh) {
  Mesh(m, mesh, kChromeLayer, alpha, blendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV,
       assets::BITMAP_CHROME);
}

// Types that RenderObjectMesh leaves wholly to the later pass. BodyAfter below holds those drawn
// there as a whole body; 17, 28, 77, 79, 101 and 102 have cases of their own, and 69 and 80 get no
// later drawing, so their particles are what shows.
bool DrawnAfter(int type) {
  return IsOneOf(type, {7, 8, 17, 28, 30, 31, 32, 33, 36, 47, 61, 62, 69, 71, 72, 77, 78, 79, 80, 90, 91, 93, 101,
                        102}) ||
         InRange(type, 22, 26);
}

bool BodyAfter(int type) {
  return IsOneOf(type, {7, 8, 30, 31, 32, 33, 36, 47, 61, 62, 71, 72, 78, 90, 91, 93}) || InRange(type, 22, 26);
}

}  // namespace

bool CGMVariziz::LoadAssets() {
  LoadMapTexture("Object%d\\cuttree01A_R.jpg", kTreeChrome, kClampToEdge);
  LoadMapTexture("Object%d\\cuttree01A_base.jpg", kTreeBase, kClampToEdge);
  LoadMapTexture("Object%d\\jung03_R.jpg", kJungleStream, kClampToEdge);
  LoadMapTexture("Object%d\\jung03_base.jpg", kJungleBase, kClampToEdge);
  return true;
}

bool CGMVariziz::SetupObject(OBJECT* object) {
  if (object == nullptr || !ServesCurrentWorld(*this) || !IsOneOf(object->Type, {54, 55, 56, 57, 69, 80}))
    return false;
  object->HiddenMesh = -2;
  return true;
}

bool CGMVariziz::UpdateObject(OBJECT* object) {
  if (object == nullptr || !ServesCurrentWorld(*this)) return false;
  OBJECT& o = *object;
  switch (o.Type) {
    case 22: Scroll(o.BlendMeshTexCoordV, -0.01); break;
    case 23:
    case 24: Scroll(o.BlendMeshTexCoordV, -0.02); break;
    case 25:
    case 26: Scroll(o.BlendMeshTexCoordV, -0.03); break;
    case 78: Scroll(o.BlendMeshTexCoordU, 0.01); break;
    default: break;
  }
  // True covers types 0 to 269 whether or not an offset moved, so it cannot be read as a sign of
  // animation.
  return o.Type >= 0 && o.Type <= kLastMapType;
}

bool CGMVariziz::RenderObjectVisual(OBJECT* object, assets::BMD* model) {
  if (object == nullptr) return false;
  OBJECT& o = *object;
  // Types 9 and 89 have their own bone sparks here; every other type goes to the emitters shared
  // with the character scene.
  if (o.Type != 9 && o.Type != 89) return RenderSceneEmitterVisual(o, model);
  if (model == nullptr) return true;
  struct BoneSpark {
    int bone;
    float scale;
    float light[3];
  };
  auto sparks = [&](std::initializer_list<BoneSpark> list, int perBone) {
    for (const BoneSpark& s : list) {
      float at[3];
      if (!BoneAt(*model, s.bone, 0.0f, at)) continue;
      // Repeats the sprite at the same point, so type 89, with two per bone, gets a denser spark
      // than type 9 with one. Bones that cannot be resolved are skipped.
      for (int i = 0; i < perBone; ++i) SpriteAt(&o, at, assets::BITMAP_SPARK + 1, s.scale, s.light, 0);
    }
  };
  if (o.Type == 9) {
    sparks({{72, 0.7f, {0.9373f, 0.2196f, 1.5f}}, {132, 0.7f, {0.9373f, 0.2784f, 0.302f}}}, 1);
    return true;
  }
  const float blue[3] = {0.16f, 0.1608f, 0.6f};
  auto spark = [&](int bone, float scale) { return BoneSpark{bone, scale, {blue[0], blue[1], blue[2]}}; };
  sparks({spark(18, 1.8f), spark(19, 0.7f), spark(20, 1.8f), spark(21, 1.8f), spark(22, 1.8f), spark(23, 1.8f),
          spark(24, 0.7f), spark(25, 0.7f)},
         2);
  return true;
}

bool CGMVariziz::RenderObjectMesh(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr || !ServesCurrentWorld(*this)) return false;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  // Draws the meshes in the order listed, so {2, 1} puts mesh 2 down first. An empty list draws
  // nothing but still sets the visibility flag and reports the type as handled.
  auto drawn = [&](std::initializer_list<int> meshes) {
    for (int mesh : meshes) ObjectMesh(m, o, mesh);
    o.OwnVisibilityTest = 1;
    return true;
  };
  switch (o.Type) {
    case 9: case 14: case 27: case 51: case 59: case 87: case 89: case 92: case 100: case 107: case 108: case 109:
      return drawn({0});
    case 15: case 60: return drawn({1});
    case 16: case 52: return drawn({0, 1});
    case 76: case 88: return drawn({2, 1});
    case 65: return drawn({2});
    case 66: return drawn({0, 2});
    // Handled without any drawing, and without setting the visibility flag.
    case 38: case 54: case 55: case 56: case 57: return true;
    case 48: {
      ObjectMesh(m, o, 0);
      ObjectMesh(m, o, 1, kTextured, kTreeBase);
      const float red = GlowRed();
      SetLeafLight(o, red);
      // The base texture goes down first, then two passes that brighten with the pulse, then the
      // mesh with no override on top. At a red of 0.5 each pass has a light of 1.1.
      for (int pass = 0; pass < 2; ++pass)
        Mesh(m, 1, kTextured, o.Alpha, -2, red + 0.6f, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, kTreeChrome);
      ObjectMesh(m, o, 1);
      return true;
    }
    case 68: {
      ObjectMesh(m, o, 0, kTextured, kJungleBase);
      {
        // The inner block ends the streaming before the last draw of mesh 0. The offset grows to
        // 4000 * 0.00025 = 1, one full texture length, and then starts again from 0.
        const StreamMeshScope stream(m, 0);
        Mesh(m, 0, kTextured, o.Alpha, -2, o.BlendMeshLight, o.BlendMeshTexCoordU, WorldMod(4000) * 0.00025f,
             kJungleStream);
      }
      ObjectMesh(m, o, 0);
      return true;
    }
    case 110:
      ObjectMesh(m, o, 0);
      ObjectBody(m, o, o.HiddenMesh);
      o.OwnVisibilityTest = 1;
      return true;
    default:
      // Must answer true for the waiting types, since false would say that this map does not
      // handle them.
      if (DrawnAfter(o.Type)) return drawn({});
      return false;
  }
}

void CGMVariziz::RenderObjectAfter(OBJECT* object, assets::BMD* model, int /*flag*/) {
  // Types 7 and 110 are the lowest and highest that have any later drawing, so the range test
  // drops nothing that the code below handles.
  if (object == nullptr || model == nullptr || !ServesCurrentWorld(*this) || !InRange(object->Type, 7, 110)) return;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  // Whole-body types leave here, which is why they have no case in the switch.
  if (BodyAfter(o.Type)) {
    ObjectBody(m, o, o.HiddenMesh);
    return;
  }
  switch (o.Type) {
    case 9:
      StreamedLater(m, o, 2, WorldMod(10000) * 0.00032f);
      Later(m, o, 1);
      break;
    case 14: case 51: case 87: case 89: case 100: Later(m, o, 1); break;
    case 59:
      Later(m, o, 2);
      Later(m, o, 1);
      break;
    // The offset reaches 10000 * 0.0001 = 1 as the clock term wraps, so the texture has moved by
    // exactly one length.
    case 15: StreamedLater(m, o, 0, WorldMod(10000) * 0.0001f); break;
    case 16: case 52: Later(m, o, 2); break;
    case 60: case 77: case 88: Later(m, o, 0); break;
    case 17: {
      Later(m, o, 0);
      // The pass stays open until the end of the case, so the faint chrome is drawn inside it,
      // over the mesh laid down before.
      const RenderPassScope pass(o.Alpha);
      ChromeOver(m, o, 0, 0.35f, 0);
      break;
    }
    case 79: {
      const RenderPassScope pass(o.Alpha);
      LaterLit(m, o, 0, 1.0f, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
      ChromeOver(m, o, 0, 0.7f, 0);
      break;
    }
    // Mesh 2 first, then the chrome over mesh 1 that type 66 uses as well; the fall-through is
    // intended.
    case 110:
      Later(m, o, 2);
      [[fallthrough]];
    case 66: {
      const RenderPassScope pass(o.Alpha);
      ChromeOver(m, o, 1, o.Alpha, -2);
      break;
    }
    case 65:
      Later(m, o, 2, 576);
      Later(m, o, 0, kChromeAdditive);
      StreamedLater(m, o, 1, WorldMod(10000) * 0.001f);
      break;
    case 76:
      Later(m, o, 0);
      StreamedLater(m, o, 3, WorldMod(10000) * 0.0003f);
      break;
    case 27: {
      // A slow drift of the streaming leaves, periodic over 1000 seconds.
      const float u = WorldMod(1000000) * 0.000001f;
      // Just the red pulses; green and blue keep the object's values.
      o.Light[0] = GlowRed(1.0f);
      const StreamMeshScope stream(m, 2);
      LaterLit(m, o, 2, o.BlendMeshLight, u * 0.18f, WorldMod(10000) * 0.0001f);
      // With u going from 0 to 1 the light climbs from 1.0 to 1.8; halfway, at u = 0.5, it is 1.4.
      LaterLit(m, o, 1, u * 0.8f + 1.0f, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
      break;
    }
    case 92: {
      const float glow = GlowRed(1.0f);
      // Mesh 2 is drawn with red and green pulsing together. SetLeafLight then puts the fixed
      // green back before mesh 1, so the order of these steps decides the colour of each mesh.
      o.Light[0] = o.Light[1] = glow;
      o.Light[2] = kLeafBlue;
      const StreamMeshScope stream(m, 2);
      LaterLit(m, o, 2, o.BlendMeshLight, glow * 0.18f, WorldMod(10000) * 0.0001f);
      SetLeafLight(o, glow);
      // The pulse between 0 and 1 gives a light from 0.6 to 1.4.
      LaterLit(m, o, 1, glow * 0.8f + 0.6f, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
      break;
    }
    case 28: {
      const float red = GlowRed();
      SetLeafLight(o, red);
      // The light stays between 0.5 and 0.8, so the body never goes dark at the low end of the
      // pulse.
      Body(m, kTextured, o.Alpha, o.BlendMesh, red * 0.3f + 0.5f, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV,
           o.HiddenMesh);
      break;
    }
    // This additive pass is the whole drawing of these two types, as RenderObjectMesh gives them
    // none.
    case 101: case 102: BlendedMesh(m, o, 0, kAdditive, 0); break;
    // Mesh 0 was drawn in the first pass; mesh 1 follows with a steady light, and the pulse is in
    // the object's colour alone.
    case 107: case 108: case 109:
      SetLeafLight(o, GlowRed());
      LaterLit(m, o, 1, 0.8312f, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
      break;
    default: break;
  }
}

}  // namespace qx::world
