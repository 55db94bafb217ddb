/*
 * Animates and draws the scenery of world 38 by object type, and draws the bodies of the relics,
 * the entry device and the trap cannon. UpdateObject sets blend light, texture offsets and hidden
 * meshes on the object, and the draw functions read them. RenderObjectMesh either draws an object
 * at once or marks it for RenderObjectAfter, while RenderObjectVisual adds sprites, particles and
 * joints. The scenery work is tied to world 38, but RenderMonsterBody makes no world check because
 * its models can appear elsewhere.
 */
#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/MeshDrawTarget.h"
#include "assets/ModelIdsAssets.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/ObjectBlocks.h"
#include "world/maps/event/Reravor2ndMap.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world::Reravor2ndMap {

namespace {

using reravor::Mesh;
using reravor::ObjectBody;
using reravor::ObjectMesh;
using reravor::OneIn;
using reravor::PosePoint;
using reravor::TimeMod;

// StreamBody puts this value back after its pass, meaning that no mesh is streamed.
constexpr int kNoStream = 255;

using reravor::Fx;
bool InRelics() { return reravor::CurrentWorld() == kWorld; }
// Swings between 0 and 2 about every 3142 units of world time. Callers that want a light of 0 to 1
// halve it.
float Pulse() { return std::sin(0.002f * reravor::WorldTime()) + 1.0f; }

void Particle(OBJECT& o, const float at[3], int type, const float light[3], int sub, float scale, bool paced = true,
              OBJECT* owner = nullptr) {
  if (paced)
    Fx().SpawnParticlePaced(type, at, o.Angle, light, sub, scale, owner);
  else
    Fx().SpawnParticle(type, at, o.Angle, light, sub, scale, owner);
}

// The scrolling stream pass of the pipes and channels.
void StreamBody(OBJECT& o, assets::BMD& m, int stream) {
  // The stream mesh is set on the model, not the object, so it must be reset after the draw or
  // later draws of this model would stream too. The offset runs from 0 to -1 and wraps after one
  // whole texture length, which hides the jump; at 500 of 2000 it is -0.25.
  m.StreamMesh = static_cast<uint8_t>(stream);
  assets::GetMeshDrawTarget().DrawBody(m, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU,
                                       -TimeMod(2000) * 0.0005f, o.HiddenMesh, -1);
  m.StreamMesh = kNoStream;
}

}  // namespace

// Claims every object of the world, although only type 3 needs any setup.
bool SetupObject(OBJECT& o) {
  if (!InRelics()) return false;
  if (o.Type == 3) RegisterInteractiveObject(&o);
  return true;
}

bool UpdateObject(OBJECT& o) {
  if (!InRelics()) return false;
  const float t = reravor::WorldTime();
  reravor::PlaySound(661, &o);
  if (o.Type == 9) reravor::PlaySound(658, &o);
  if (o.Type == 31 || o.Type == 35 || o.Type == 36 || o.Type == 37) reravor::PlaySound(659, &o);
  switch (o.Type) {
    case 10:
      o.AnimationSpeed = 0.04f;
      // The raw wave spans 0 to 2, so the clamp flattens its top and bottom: the light rests at
      // 0.9 for more than half of each cycle and never goes out.
      o.BlendMeshLight = std::clamp(std::sin(0.0015f * t) + 1.0f, 0.1f, 0.9f);
      break;
    case 38: o.BlendMeshLight = std::sin(0.001f * t) + 1.0f; break;
    // Covers two whole texture lengths per 10000 units, so the wrap falls on a whole number and
    // doesn't show. At 2500 both offsets are -0.5.
    case 42: o.BlendMeshTexCoordU = o.BlendMeshTexCoordV = -TimeMod(10000) * 0.0002f; break;
    case 44: o.AnimationSpeed = 0.02f; break;
    default:
      // These thirteen types are effect emitters, each with its own case in RenderObjectVisual.
      if ((o.Type >= 45 && o.Type <= 56) || o.Type == 65) o.HiddenMesh = -2;
      break;
  }
  return true;
}

bool RenderObjectMesh(OBJECT& o, assets::BMD& m, int /*flag*/) {
  if (InRelics()) {
    switch (o.Type) {
      case 1:
      case 2:
        // Mesh 1 is left out of the body pass because the next call draws it alone, with a light
        // pulsing between 0 and 1.
        o.HiddenMesh = 1;
        ObjectBody(o, m, 2);
        Mesh(m, 1, 2, o.Alpha, 1, Pulse() * 0.5f, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
        return true;
      case 8: case 10: case 31: case 33: case 35: case 36: case 59: case 76: case 80:
        // Nothing is drawn yet, though true is returned. Each type listed here needs a case in
        // RenderObjectAfter, or it would not appear at all.
        o.DrawAfter = 1;
        return true;
      case 12: {
        // Mesh 0 is kept out of the streamed body and then drawn twice: once scrolling equally in
        // u and v, against the direction of the stream, and once with the chrome texture.
        o.HiddenMesh = 0;
        StreamBody(o, m, 1);
        const float s = TimeMod(2000) * 0.0005f;
        Mesh(m, 0, 2, o.Alpha, 0, o.BlendMeshLight, s, s);
        ObjectMesh(o, m, 0, 132, assets::BITMAP_CHROME);
        return true;
      }
      case 13: case 14: StreamBody(o, m, 1); return true;
      case 15: case 16: StreamBody(o, m, 3); return true;
      case 27:
        o.HiddenMesh = 2;
        StreamBody(o, m, 4);
        ObjectMesh(o, m, 2, 66);
        return true;
      default: break;
    }
  }
  // Reached in other worlds and for types without a case above, so a false result means that
  // nothing was drawn here either.
  return RenderMonsterBody(o, m);
}

void RenderObjectAfter(OBJECT& o, assets::BMD& m, int /*flag*/) {
  if (!InRelics()) return;
  switch (o.Type) {
    case 8:
      ObjectBody(o, m, 2);
      ObjectMesh(o, m, 1, 68, assets::BITMAP_CHROME);
      break;
    case 10:
      // Hides the mesh that the chrome pass below draws by itself. Types 31, 35 and 36 follow the
      // same pattern with their own mesh numbers.
      o.HiddenMesh = 2;
      ObjectBody(o, m, 2);
      ObjectMesh(o, m, 2, 68, assets::BITMAP_CHROME);
      break;
    case 31:
      o.HiddenMesh = 0;
      ObjectBody(o, m, 2);
      ObjectMesh(o, m, 0, 66);
      break;
    case 33: case 59: case 80: ObjectBody(o, m, 2); break;
    case 35:
    case 36:
      o.HiddenMesh = 1;
      ObjectBody(o, m, 2);
      ObjectMesh(o, m, 1, 66);
      break;
    case 76: {
      // The body light is set inside the pass and before the two mesh draws it is meant to tint.
      // The sprites come after the pass has been closed.
      reravor::BeginPass(o.Alpha);
      m.SetBodyLight(0.4f, 0.4f, 0.4f);
      ObjectMesh(o, m, 0, 66);
      ObjectMesh(o, m, 0, 131200, assets::BITMAP_CHROME);
      reravor::EndPass();
      static constexpr float kBlue[3] = {0.1f, 0.1f, 0.3f};
      reravor::BoneOriginSprites(o, m, 32049, 7.5f, kBlue);
      break;
    }
    default: break;
  }
}

bool RenderObjectVisual(OBJECT& o, assets::BMD& m) {
  if (!InRelics()) return false;
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  const float t = reravor::WorldTime();
  float p[3];
  switch (o.Type) {
    case 4:
      if (PosePoint(m, o, 1, -1.0f, 0.0f, 0.0f, p)) {
        // Runs from 0.5 to 1.5, so the lamp dims but never goes dark. Size and light share it: at
        // the midpoint b is 1 and the size about 0.31.
        const float b = (std::sin(0.002f * t) + 2.0f) * 0.5f;
        const float light[3] = {0.3f * b, 0.5f * b, b};
        Fx().SpawnSprite(32002, p, b / 3.2f, light, &o, 0.0f, 0);
        Fx().SpawnSprite(32302, p, b / 3.2f, light, &o, 0.0f, 0);
        Fx().SpawnSprite(32302, p, b / 3.2f, light, &o, 0.0f, 0);
      }
      break;
    case 8:
      if (PosePoint(m, o, 4, 0, 0, 0, p)) {
        const float l = (std::sin(0.001f * t) + 1.0f) * 0.5f;
        const float light[3] = {l, l, l};
        Particle(o, p, 32054, light, 0, 1.5f);
        Fx().SpawnSprite(32049, p, 10.0f, light, &o, 0.0f, 0);
        if (OneIn(20)) reravor::LightningAround(o, p, 18, 40.0f);
      }
      break;
    case 10:
      if (OneIn(6)) {
        // The height is fixed at 410 in world coordinates, whatever the object's own z.
        const float at[3] = {o.Position[0], o.Position[1], 410.0f};
        Particle(o, at, 32289, kWhite, 7, o.Scale);
      }
      break;
    case 45:
    case 46: {
      static constexpr float kGrey[3] = {0.06f, 0.06f, 0.06f};
      reravor::CloudBurst(o, 20, kGrey, o.Type == 45 ? 1 : 2, &o);
      break;
    }
    case 47: {
      static constexpr float kGrey[3] = {0.2f, 0.2f, 0.2f};
      reravor::CloudBurst(o, 20, kGrey, 7, &o);
      break;
    }
    case 48:
      if (OneIn(3)) {
        static constexpr float kGrey[3] = {0.2f, 0.2f, 0.2f};
        Particle(o, o.Position, 32146, kGrey, 10, o.Scale, true, &o);
      }
      break;
    case 49: {
      static constexpr float kDeep[3] = {0.0f, 0.01f, 0.03f};
      reravor::CloudBurst(o, 5, kDeep, 1, nullptr);
      break;
    }
    case 50:
      if (OneIn(3)) {
        // Only blue varies, taking 0.02, 0.03 or 0.04; type 51 does the same with red, from 0.01
        // to 0.03.
        const float light[3] = {0.0f, 0.01f, 0.02f + 0.01f * static_cast<float>(client::Rand() % 3)};
        Particle(o, o.Position, 32146, light, 11, o.Scale, true, &o);
      }
      break;
    case 51:
      if (OneIn(3)) {
        const float light[3] = {0.01f + 0.01f * static_cast<float>(client::Rand() % 3), 0.0f, 0.0f};
        Particle(o, o.Position, 32146, light, 11, o.Scale, true, &o);
      }
      break;
    case 52: if (OneIn(6)) Particle(o, o.Position, 32289, kWhite, 7, o.Scale); break;
    case 53:
      if (OneIn(3)) {
        static constexpr float kWater[3] = {0.4f, 0.6f, 0.7f};
        Particle(o, o.Position, 32301, kWater, 1, 1.0f);
      }
      break;
    case 54:
      if (OneIn(20))
        Fx().SpawnJointPaced(32135, o.Position, o.Position, o.Angle, 8, &o,
                             30.0f + static_cast<float>(client::Rand() % 10));
      break;
    case 55:
      if (OneIn(5)) {
        static constexpr float kThunder[3] = {0.8f, 0.8f, 1.0f};
        Fx().SpawnEffectPaced(506, o.Position, o.Angle, kThunder, 1, &o);
      }
      break;
    case 56:
      if (OneIn(10))
        Fx().SpawnJointPaced(32135, o.Position, o.Position, o.Angle, 9, &o,
                             30.0f + static_cast<float>(client::Rand() % 10));
      break;
    case 65:
      // SpawnJoint is the unpaced call, so the logic tick test supplies the pacing that types 54
      // and 56 get from SpawnJointPaced.
      if (reravor::IsLogicTick() && OneIn(10))
        Fx().SpawnJoint(32135, o.Position, o.Position, o.Angle, 10, &o, 30.0f + static_cast<float>(client::Rand() % 10));
      break;
    default: break;
  }
  return true;
}

// Returns true only for the five models it draws; false leaves the body to the caller.
bool RenderMonsterBody(OBJECT& o, assets::BMD& m) {
  const float t = reravor::WorldTime();
  switch (o.Type) {
    case 891: {
      ObjectBody(o, m, 2);
      const float l = Pulse() * 0.5f;
      Mesh(m, 0, 66, o.Alpha, 0, l, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, 32299);
      Mesh(m, 2, 66, o.Alpha, 2, l, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, 32300);
      return true;
    }
    case 892:
      // Set before the draws below so that they take the tint, which turns green in action 6.
      if (o.CurrentAction == 6)
        m.SetBodyLight(0.3f, 1.0f, 0.2f);
      else
        m.SetBodyLight(0.9f, 0.9f, 1.0f);
      ObjectBody(o, m, 2);
      Mesh(m, 2, 66, o.Alpha, 2, Pulse(), o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, 32298);
      Mesh(m, 3, 66, o.Alpha, 3, Pulse() * 0.5f, 0.0f, 0.0f);
      return true;
    case 893:
      // Each call in action 6 takes off 0.1 and stops at zero, so a full alpha of 1.0 is gone
      // after about ten draws.
      if (o.CurrentAction == 6) o.Alpha = std::max(0.0f, o.Alpha - 0.1f);
      ObjectBody(o, m, 2);
      return true;
    case assets::MODEL_RERAVOR2ND_ENTER_NPC:
      // Meshes 1 and 2 are layered in the same order: chrome, then an overlay texture, then the
      // mesh's own texture. Mesh 3 follows suit, but its chrome goes through Mesh because only
      // that call takes the moving v offset.
      ObjectMesh(o, m, 0, 2);
      ObjectMesh(o, m, 1, 4, assets::BITMAP_CHROME);
      ObjectMesh(o, m, 1, 66, 32305);
      ObjectMesh(o, m, 1, 2);
      ObjectMesh(o, m, 2, 4, assets::BITMAP_CHROME);
      ObjectMesh(o, m, 2, 66, 32304);
      ObjectMesh(o, m, 2, 2);
      Mesh(m, 3, 2, o.Alpha, 3, o.BlendMeshLight, o.BlendMeshTexCoordU, -0.0003f * t, assets::BITMAP_CHROME);
      ObjectMesh(o, m, 3, 66, 32303);
      ObjectMesh(o, m, 3, 2);
      return true;
    case assets::MODEL_TRAP_CANON:
      // Passes -1 where StreamBody passes the object's HiddenMesh, so that field has no say in the
      // cannon's body. Mesh 2 is then drawn again on top with a pulsing light.
      assets::GetMeshDrawTarget().DrawBody(m, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU,
                                           o.BlendMeshTexCoordV, -1, -1);
      Mesh(m, 2, 66, o.Alpha, 2, Pulse() * 0.5f, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
      return true;
    default:
      return false;
  }
}

}  // namespace qx::world::Reravor2ndMap
