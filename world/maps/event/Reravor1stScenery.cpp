/*
 * Animates, lights and draws the ruin scenery, with o.Type choosing the treatment at each stage.
 * UpdateObject sets speeds, lights, hidden meshes and sounds; RenderObjectMesh draws an object or
 * marks it for the later pass in RenderObjectAfter; RenderObjectVisual adds particles, sprites and
 * a few extra mesh passes. The stages share the fields of the object, so a type often has branches
 * in several of them. Outside worlds 37 and 40 they do nothing, except that RenderObjectMesh still
 * passes objects on to RenderMonsterBody.
 */
#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "graphics/TerrainGroundState.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/maps/event/Reravor1stMap.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world::Reravor1stMap {

namespace {

using reravor::OneIn;
using reravor::PosePoint;
using reravor::TimeMod;

constexpr int kBorrowingWorld = 40;
// The value StreamMesh is set back to after a draw with a moving texture.
constexpr int kNoStream = 255;

using reravor::Fx;
bool InRuins() {
  const int world = reravor::CurrentWorld();
  return world == kWorld || world == kBorrowingWorld;
}
float T() { return reravor::WorldTime(); }

void Particle(OBJECT& o, int type, const float light[3], int sub, float scale, bool paced = true) {
  if (paced)
    Fx().SpawnParticlePaced(type, o.Position, o.Angle, light, sub, scale);
  else
    Fx().SpawnParticle(type, o.Position, o.Angle, light, sub, scale);
}

void Clouds(OBJECT& o, int count, float grey, int sub) {
  const float light[3] = {grey, grey, grey};
  reravor::CloudBurst(o, count, light, sub, &o);
}

}  // namespace

bool SetupObject(OBJECT& /*object*/) { return reravor::CurrentWorld() == kWorld; }

bool UpdateObject(OBJECT& o) {
  if (!InRuins()) return false;
  const float t = T();
  switch (o.Type) {
    case 44: o.AnimationSpeed = 0.02f; break;
    case 46:
      o.AnimationSpeed = 0.01f;
      // Swings between 0.2 and 1.8, so the blend light never reaches zero.
      o.BlendMeshLight = std::sin(0.0015f * t) * 0.8f + 1.0f;
      reravor::PlaySound(616, &o);
      break;
    case 70: {
      o.AnimationSpeed = 0.04f;
      // The factor stays between 0.1 and 1.0; at sine 0 it is 0.55 and the red part of the light
      // is 0.77.
      const float c = std::sin(0.002f * t) * 0.45f + 0.55f;
      reravor::GroundLight(o, 1.4f * c, 0.7f * c, 0.4f * c, 4);
      break;
    }
    case 90: o.AnimationSpeed = 0.04f; break;
    // These types act as emitters: their particles or clouds come from the branches of the same
    // numbers in RenderObjectVisual.
    case 59: case 62: case 81: case 82: case 83: case 107: case 108: o.HiddenMesh = -2; break;
    case 60:
    case 61: {
      // A new brightness of 0.3 to 0.6 on each update makes the light flicker. A draw of 6 leaves
      // 2 and gives 0.5, so type 61 is lit with 0.5, 0.3 and 0.1.
      const float b = static_cast<float>(client::Rand() % 4 + 3) * 0.1f;
      if (o.Type == 60)
        reravor::GroundLight(o, 0.9f * b, 0.2f * b, 0.1f * b, 3);
      else
        reravor::GroundLight(o, b, 0.6f * b, 0.2f * b, 3);
      o.HiddenMesh = -2;
      break;
    }
    case 76: case 96: o.Alpha = 0.5f; break;
    case 77:
      // One period of 10000 moves the texture by 2, a whole number of repeats, so a repeating
      // texture shows no jump when the time wraps.
      o.BlendMeshTexCoordV = -TimeMod(10000) * 0.0002f;
      reravor::PlaySound(614, &o);
      break;
    case 92: reravor::PlaySound(615, &o); break;
    case 98: reravor::PlaySound(617, &o); break;
    case 102: o.BlendMeshLight = std::sin(0.001f * t) + 1.0f; break;
    case 97:
      o.HiddenMesh = -2;
      // The timer climbs to 10 and starts again, and particles appear only above 5. With steps of
      // 0.1 that is about 50 updates of pause and 50 of emission.
      o.Timer += static_cast<float>(client::ScaleByFrameTime(0.1));
      if (o.Timer > 10.0f) o.Timer = 0.0f;
      if (o.Timer > 5.0f) Particle(o, 32214, o.Light, 5, 1.0f);
      break;
    default: break;
  }
  // Runs for all objects of the ruins, including types without a branch above.
  reravor::PlaySound(618, &o);
  return true;
}

bool RenderObjectMesh(OBJECT& o, assets::BMD& model, int /*flag*/) {
  if (InRuins()) {
    switch (o.Type) {
      case 76: case 77: case 91: case 92: case 95: case 105:
        // Nothing is drawn here; true ends the normal pass and RenderObjectAfter does the drawing.
        // A type added to this list needs a branch there as well, or it stays undrawn.
        o.DrawAfter = 1;
        return true;
      case 103:
        // HiddenMesh is set before the body pass because mesh 1 gets its own draw below, with a
        // blend light that pulses between 0 and 1.
        o.HiddenMesh = 1;
        reravor::ObjectBody(o, model, 2);
        reravor::Mesh(model, 1, 2, o.Alpha, 1, (std::sin(0.002f * T()) + 1.0f) * 0.5f, o.BlendMeshTexCoordU,
                      o.BlendMeshTexCoordV);
        return true;
      default: break;
    }
  }
  return RenderMonsterBody(o, model);
}

void RenderObjectAfter(OBJECT& o, assets::BMD& model, int /*flag*/) {
  if (!InRuins()) return;
  switch (o.Type) {
    case 76:
      model.SetBodyLight(0.52f, 0.52f, 0.52f);
      // The shift runs from 0 to -1 over a period of 100000, one whole repeat, so the wrap does
      // not show.
      reravor::StreamedMesh(o, model, 66, -TimeMod(100000) * 0.00001f);
      break;
    case 77: case 91: case 92: reravor::ObjectBody(o, model, 2); break;
    case 95: {
      reravor::BeginPass(o.Alpha);
      reravor::ObjectMesh(o, model, 0, 66);
      reravor::ObjectMesh(o, model, 0, 131200, assets::BITMAP_CHROME);
      reravor::EndPass();
      static constexpr float kBlue[3] = {0.1f, 0.1f, 0.3f};
      reravor::BoneOriginSprites(o, model, 32049, 7.5f, kBlue);
      break;
    }
    case 105:
      reravor::ObjectBody(o, model, 2);
      reravor::ObjectMesh(o, model, 1, 68, assets::BITMAP_CHROME);
      break;
    default: break;
  }
}

bool RenderObjectVisual(OBJECT& o, assets::BMD& model) {
  if (!InRuins()) return false;
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  const float t = T();
  float p[3];
  switch (o.Type) {
    case 37:
      // The mask keeps the tick count modulo 1024, which opens a window of 10 ticks in each 1024:
      // tick 2050 leaves 2 and spawns, tick 2100 leaves 52 and does not.
      if ((client::GetClientTickCount() & 1023) < 10) Fx().SpawnEffectPaced(294, o.Position, o.Angle, kWhite, 3, &o);
      o.HiddenMesh = -2;
      break;
    case 59: if (OneIn(3)) Particle(o, 32101, kWhite, 21, o.Scale); break;
    case 61: if (OneIn(3)) Particle(o, 32283, kWhite, 0, o.Scale); break;
    case 62: Clouds(o, 20, 0.04f, 20); break;
    case 70:
      if (PosePoint(model, o, 6, 0, 0, 0, p)) {
        // Runs from 0.8 to 2.8, so the outer sprite is sized 5.6 to 19.6 and the inner one 3.2 to
        // 11.2.
        const float v = std::sin(0.002f * t) + 1.8f;
        static constexpr float kFire[3] = {0.8f, 0.4f, 0.2f};
        static constexpr float kGrey[3] = {0.65f, 0.65f, 0.65f};
        Fx().SpawnSprite(32049, p, 7.0f * v, kFire, &o, 0.0f, 0);
        Fx().SpawnSprite(32049, p, 4.0f * v, kGrey, &o, 0.0f, 0);
      }
      break;
    case 81: if (OneIn(2)) Particle(o, 32287, kWhite, 2, o.Scale); break;
    case 82: Particle(o, 32289, o.Light, 4, o.Scale); break;
    case 83: if (OneIn(3)) Particle(o, 32288, o.Light, 2, o.Scale); break;
    case 85:
      reravor::BeginPass(o.Alpha);
      reravor::ObjectMesh(o, model, 3, 66);
      reravor::ObjectMesh(o, model, 3, 132, assets::BITMAP_CHROME);
      reravor::EndPass();
      break;
    case 92: {
      float to[3];
      // The one in thirty draw stands first, so the two bone points are worked out only when a
      // joint is due. Both must exist, since they are its ends.
      if (OneIn(30) && PosePoint(model, o, 1, 0, 0, 0, p) && PosePoint(model, o, 2, 0, 0, 0, to))
        Fx().SpawnJointPaced(32134, p, to, o.Angle, 18, &o, 50.0f);
      break;
    }
    case 96:
      model.StreamMesh = 0;
      // The alpha reference and StreamMesh outlive this draw. Both are set back right after it, to
      // 0.25 and kNoStream, so that later draws do not inherit them.
      client::graphics::SetGroundAlphaReference(0.0f);
      reravor::Mesh(model, 0, 2, 1.0f, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU,
                    -TimeMod(20000) * 0.00005f);
      client::graphics::SetGroundAlphaReference(0.25f);
      model.StreamMesh = kNoStream;
      break;
    case 98:
      if (OneIn(3) && PosePoint(model, o, 1, 0, 0, 0, p)) {
        static constexpr float kWater[3] = {0.5f, 0.6f, 0.1f};
        Fx().SpawnParticlePaced(32301, p, o.Angle, kWater, 2, 1.0f);
      }
      break;
    case 105:
      if (PosePoint(model, o, 4, 0, 0, 0, p)) {
        // Light between 0 and 1, shared by the particle and the sprite so that they brighten and
        // fade together.
        const float l = (std::sin(0.001f * t) + 1.0f) * 0.5f;
        const float light[3] = {l, l, l};
        Fx().SpawnParticlePaced(32054, p, o.Angle, light, 0, 1.5f);
        Fx().SpawnSprite(32049, p, 10.0f, light, &o, 0.0f, 0);
        if (OneIn(20)) reravor::LightningAround(o, p, 8, 40.0f);
      }
      break;
    case 107: Clouds(o, 20, 0.06f, 2); break;
    case 108: Clouds(o, 20, 0.2f, 7); break;
    case 110:
      if (PosePoint(model, o, 1, 0, 0, 0, p)) {
        // Runs from 0.25 to 1.25, so the sprite dims but does not go out.
        const float e = (std::sin(0.002f * t) + 1.5f) * 0.5f;
        const float light[3] = {0.6f * e, e, 0.8f * e};
        Fx().SpawnSprite(32002, p, 1.1f, light, &o, 0.0f, 0);
      }
      break;
    default: break;
  }
  return true;
}

}  // namespace qx::world::Reravor1stMap
