// The temple's object hooks: the glowing and hidden objects, the objects'
// clouds, torches and stone falls, and the mesh passes the temple's objects
// and characters draw themselves.
#include <cmath>

#include "app/ClientClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsParticles.h"
#include "assets/MeshDrawTarget.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/fx/ParticlePool.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/CursedTemple.h"
#include "world/maps/event/CursedTempleModels.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world::TALVEN3A {

namespace {

// kFlagBright is 64 + 2, so it carries the kFlagNormal bit as well; kFlagLit shares no bit with
// either.
constexpr int kFlagNormal = 2, kFlagLit = 4, kFlagBright = 66;

// A mesh with the object's values but those given.
struct MeshPass {
  // Both members are references, so a pass must not outlive the draw call that made it.
  OBJECT& o;
  assets::BMD& m;
  void operator()(int mesh, int flags, int texture = -1) const {
    reravor::ObjectMesh(o, m, mesh, flags, texture);
  }
  // Alpha, blend mesh, light and texture offset come from the caller and the object is not read,
  // so any value wanted from it has to be passed in.
  void Lit(int mesh, int flags, float alpha, int blendMesh, float light, float u, float v, int texture = -1) const {
    reravor::Mesh(m, mesh, flags, alpha, blendMesh, light, u, v, texture);
  }
  // The object's hidden-mesh value as the texture.
  void Hid(int mesh, int flags) const { reravor::ObjectMesh(o, m, mesh, flags, o.HiddenMesh); }
};

// With sin + 1 running from 0 to 2, mesh 0's light swings between 0 and 6.4 and mesh 1's between 0
// and 5.4, three times as fast. Mesh 3 ignores the object's texture offset and scrolls with time,
// ten times faster in v than in u and in the opposite direction.
void PhantomMeshes(OBJECT& o, assets::BMD& m) {
  const MeshPass pass{o, m};
  const float t = reravor::WorldTime();
  const float u = o.BlendMeshTexCoordU, v = o.BlendMeshTexCoordV;
  pass(2, kFlagNormal);
  pass.Lit(0, kFlagBright, t * 0.02f, 0, (std::sin(t * 0.002f) + 1.0f) * 0.8f * 4.0f, u, v);
  pass.Lit(1, kFlagBright, t * 0.02f, 0, (std::sin(t * 0.006f) + 1.0f) * 0.9f * 3.0f, u, v);
  pass.Lit(3, kFlagBright, t * 0.002f, 0, 2.0f * o.BlendMeshLight, -t * 0.002f, t * 0.02f);
}

void EntryNpcMeshes(OBJECT& o, assets::BMD& m) {
  const MeshPass pass{o, m};
  m.SetBodyLight(1.0f, 1.0f, 1.0f);
  pass(0, kFlagLit);
  pass(0, kFlagBright);
  // The body light is set on the model and not on a pass, so it has to change between the draws:
  // mesh 0's first two passes use 1, the plain passes from here on use 10. Nothing here sets it
  // back.
  m.SetBodyLight(10.0f, 10.0f, 10.0f);
  pass(0, kFlagNormal);
  pass(1, kFlagNormal);
  pass(2, kFlagNormal);
  // v climbs from 0 to just under 2 and starts again; 2 is a whole number of repeats, so a tiling
  // texture shows no jump.
  pass.Lit(3, kFlagBright, o.Alpha, 3, o.BlendMeshLight, o.BlendMeshTexCoordU, reravor::TimeMod(2000) * 0.001f);
}

// s runs from 0 to 2, so mesh 2 peaks at twice the light of mesh 3 and both go dark together.
// RenderObjectMesh answers false afterwards, which puts these passes before the usual body.
void IllusionNpcMeshes(OBJECT& o, assets::BMD& m) {
  const MeshPass pass{o, m};
  const float s = std::sin(reravor::WorldTime() * 0.002f) + 1.0f;
  pass.Lit(2, kFlagBright, o.Alpha, 5, s, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, assets::BITMAP_CURSEDTEMPLE_NPC_MESH_EFFECT);
  pass.Lit(3, kFlagBright, o.Alpha, 2, s * 0.5f, 0.0f, 0.0f);
}

void ObjectClouds(OBJECT& o, const float tint[3], int sub, bool scaled) {
  // The tint counts in steps of 1/256 and is dimmed further by a small random factor: with
  // RandF(10) at 0, f is 0.03 and a tint of 221 gives about 0.026.
  const float f = RandF(10) * 0.007f + 0.03f;
  const float light[3] = {f * tint[0] / 256.0f, f * tint[1] / 256.0f, f * tint[2] / 256.0f};
  fx::SpawnParticlePaced(assets::BITMAP_CLOUD, o.Position, o.Angle, light, sub, scaled ? o.Scale : 0.0f, &o);
}

void Torch(OBJECT& o, const float light[3]) {
  fx::SpawnParticlePaced(assets::BITMAP_TORCH_FIRE, o.Position, o.Angle, light, 0, 1.0f, &o);
  // The glow sits 20 above the flame and grows with the object's scale, while the flame keeps
  // scale 1.
  const float above[3] = {o.Position[0], o.Position[1], o.Position[2] + 20.0f};
  reravor::Fx().SpawnSprite(assets::BITMAP_LIGHT, above, 6.0f * o.Scale, light, &o, 0.0f, 0);
}

// Now and then a few stones fall from the object.
void StoneFall(OBJECT& o) {
  // Stones fall when the tick's place in a cycle of 500 lies in a random window. With a = 100 and
  // further draws of 3 and 7, the window is 103 to 111. low is at most a + 4 and high at least a +
  // 5, so it is never empty; it spans 1 to 14 ticks and is drawn anew on every call.
  const uint32_t u = client::GetClientTickCount() % 500;
  const uint32_t a = static_cast<uint32_t>(client::Rand() % 485);
  const uint32_t low = a + static_cast<uint32_t>(client::Rand() % 5);
  const uint32_t high = a + static_cast<uint32_t>(client::Rand() % 10) + 5;
  if (u < low || u >= high) return;
  const float stone[3] = {1.0f, 0.8f, 0.8f};
  for (int i = 0; i < 4; ++i) reravor::Fx().SpawnEffectPaced(assets::MODEL_FALL_STONE_EFFECT, o.Position, o.Angle, stone, 0, nullptr);
  reravor::Fx().SpawnEffectPaced(assets::MODEL_FALL_STONE_EFFECT, o.Position, o.Angle, stone, 1, nullptr);
  const float spray[3] = {0.7f, 0.7f, 0.8f};
  // Picks BITMAP_WATERFALL_3 or the id right after it, so the two ids must stay neighbours.
  const int type = assets::BITMAP_WATERFALL_3 + client::Rand() % 2;
  const float dx = RandF(80) - 40.0f;
  const float dy = RandF(80) - 40.0f;
  const float at[3] = {o.Position[0] + dx, o.Position[1] + dy, o.Position[2]};
  reravor::Fx().SpawnParticlePaced(type, at, o.Angle, spray, 2, 1.0f);
  const float red[3] = {0.9f, 0.0f, 0.0f};
  reravor::Fx().SpawnParticlePaced(assets::BITMAP_SMOKE, o.Position, o.Angle, red, 0, 1.5f);
}

}  // namespace

// False claims nothing, so a later module may still set the object up.
bool CursedTemple::SetupObject(OBJECT& /*object*/) { return false; }

bool CursedTemple::UpdateObject(OBJECT& object) {
  if (!InTemple()) return false;
  // This runs once per object update and not once per frame, so it has to stand many calls in a
  // row.
  UpdateTalkTimeout();
  const int type = object.Type;
  // The three types read the same clock, so they pulse in step, between 0 and 1.
  if (type == 64 || type == 65 || type == 80) object.BlendMeshLight = std::sin(reravor::WorldTime() * 0.001f) * 0.5f + 0.5f;
  // These ten types are the ones RenderObjectVisual spawns particles or stones for, apart from
  // type 54, which also draws its body.
  if (type >= 70 && type <= 79) object.HiddenMesh = -2;
  return true;  // no later module sees the temple's objects
}

bool CursedTemple::RenderObjectMesh(OBJECT& object, assets::BMD& model) {
  if (!InTemple()) return false;
  OBJECT& o = object;
  const MeshPass pass{o, model};
  switch (o.Type) {
    case 54:
      // The body's light swings between 0.3 and 1.1, so it never goes fully dark.
      assets::GetMeshDrawTarget().DrawBody(model, kFlagNormal, o.Alpha, o.BlendMesh,
                                           (std::sin(reravor::WorldTime() * 0.002f) + 1.0f) * 0.4f + 0.3f, o.BlendMeshTexCoordU,
                                           o.BlendMeshTexCoordV, 2, -1);
      pass(2, kFlagBright);
      return true;
    case cursed_temple::kLightningPhantom:
    case cursed_temple::kIcePhantom:
      PhantomMeshes(o, model);
      return true;
    case assets::MODEL_CURSEDTEMPLE_ENTER_NPC:
      EntryNpcMeshes(o, model);
      return true;
    case assets::MODEL_CURSEDTEMPLE_ILLUSION_NPC:
      IllusionNpcMeshes(o, model);
      return false;  // the body is then drawn as usual
    case assets::MODEL_CURSEDTEMPLE_STATUE:
      // In action 6 no mesh is drawn, yet the answer is still true, so the statue disappears
      // instead of falling back to the usual draw.
      if (o.CurrentAction != 6) {
        for (int mesh : {0, 1, 3}) {
          pass.Hid(mesh, kFlagNormal);
          pass.Hid(mesh, kFlagBright);
        }
        for (int mesh : {2, 4, 5}) pass.Hid(mesh, kFlagBright);
      }
      return true;
    case assets::MODEL_CURSEDTEMPLE_ALLIED_BASKET:
      pass.Hid(0, kFlagNormal);
      // Mesh 2 is listed twice on purpose of effect: it gets a second bright pass over the first.
      for (int mesh : {0, 1, 2, 2}) pass.Hid(mesh, kFlagBright);
      return true;
    case assets::MODEL_CURSEDTEMPLE_ILLUSION__BASKET:
      pass.Hid(1, kFlagNormal);
      for (int mesh : {1, 0, 0}) pass.Hid(mesh, kFlagBright);
      return true;
    default:
      return false;
  }
}

bool CursedTemple::RenderObjectAfter(OBJECT& object, assets::BMD& model) {
  if (!InTemple()) return false;
  const int type = object.Type;
  // Type 66 gets the extra bright pass too, but UpdateObject does not pulse its blend light as it
  // does for 64, 65 and 80.
  if (type != 64 && type != 65 && type != 66 && type != 80) return false;
  reravor::ObjectBody(object, model, kFlagBright);
  return true;
}

void CursedTemple::RenderObjectVisual(OBJECT& object) {
  if (!InTemple()) return;
  OBJECT& o = object;
  static constexpr float kGreen[3] = {54, 177, 150};
  static constexpr float kViolet[3] = {221, 121, 201};
  switch (o.Type) {
    case 54: {
      const float p[3] = {o.Position[0], o.Position[1], o.Position[2] - 100.0f};
      // This overwrites the object's own light, which both particles then use, and the value stays
      // on the object after the call.
      reravor::Set(o.Light, 0.15f, 0.15f, 0.15f);
      reravor::Fx().SpawnParticlePaced(assets::BITMAP_EFFECT, p, o.Angle, o.Light, 0, 1.0f);
      reravor::Fx().SpawnParticlePaced(assets::BITMAP_EFFECT, p, o.Angle, o.Light, 3, 1.0f);
      break;
    }
    case 70:
    case 71:
    case 72:
      // One roll in three decides for the whole case, so type 72's green and violet clouds come
      // together.
      if (client::Rand() % 3 != 0) break;
      ObjectClouds(o, o.Type == 71 ? kViolet : kGreen, 15, true);
      if (o.Type == 72) ObjectClouds(o, kViolet, 15, true);
      break;
    case 73:
      if (client::Rand() % 3 == 0) {
        const float g = (RandF(10) * 0.002f + 0.03f) * 1.2f;
        const float light[3] = {g, g, g};
        fx::SpawnParticlePaced(assets::BITMAP_CLOUD, o.Position, o.Angle, light, 15, 1.0f, &o);
      }
      break;
    case 74:
      if (client::Rand() % 2 == 0) {
        const float dark[3] = {0.0f, 0.0f, 0.0f};
        fx::SpawnParticlePaced(assets::BITMAP_CLOUD, o.Position, o.Angle, dark, 16, 1.0f, &o);
      }
      break;
    case 75:
      if (client::Rand() % 35 == 5) {
        const float k = RandF(10) * 0.05f + 0.03f;
        const float light[3] = {k, k, k};
        fx::SpawnParticlePaced(assets::BITMAP_GHOST_CLOUD1, o.Position, o.Angle, light, 0, 1.0f, &o);
      }
      break;
    case 76: {
      // The random part is added to red alone, so the torch flickers in red while green and blue
      // hold still.
      const float light[3] = {0.7058824f + RandF(100) * 0.01f, 0.2784314f, 0.2156863f};
      Torch(o, light);
      break;
    }
    case 77: {
      const float light[3] = {0.21484375f, 0.27734375f, 0.703125f + RandF(100) * 0.005f};
      Torch(o, light);
      break;
    }
    case 78:
      StoneFall(o);
      break;
    case 79: {
      // The result is not used, but the call moves the random sequence on by one, so removing it
      // changes the draws that follow.
      client::Rand();
      static constexpr float kBlue[3] = {100, 110, 160};
      for (int i = 0; i < 5; ++i) {
        const float f = RandF(10) * 0.03f + 0.008f;
        const float light[3] = {f * kBlue[0] / 256.0f, f * kBlue[1] / 256.0f, f * kBlue[2] / 256.0f};
        fx::SpawnParticlePaced(assets::BITMAP_CLOUD, o.Position, o.Angle, light, 17, o.Scale, &o);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace qx::world::TALVEN3A
