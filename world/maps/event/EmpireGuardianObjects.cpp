/*
 * Works the fort's static objects type by type: set-up stores a starting state, the update fades
 * and animates, the visual pass spawns sprites and particles, and the mesh pass draws the model.
 * Types 0, 1, 3, 44 and 81 are put off in the mesh pass by DrawAfter and drawn in FortObjectAfter.
 * ExtState carries state between the stages: a start delay for type 10, and a fire latch for types
 * 115 and 117 that the mesh pass works. A stage's bool result tells whether it handled the type,
 * not whether anything appeared.
 */
#include "world/maps/event/EmpireGuardianObjects.h"

#include <cmath>

#include "app/FrameClock.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterFrameServices.h"
#include "world/maps/event/EmpireGuardianKit.h"
#include "world/object/PartDrawHelpers.h"

namespace qx::world::fort {

namespace {

constexpr float kObjectWhite[3] = {1.0f, 1.0f, 1.0f};
// The two ExtState values types 115 and 117 switch between. SetupFortObject must store the ready
// value first, since FortProjectile acts on these two values alone.
constexpr int kProjectileReady = 100;
constexpr int kProjectileFired = 101;

// Both ends count: 129 and 132 both lie within 129..132.
bool TypeWithin(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A point of the shared pose buffer (model space, no world flag).
bool ObjectPosePoint(const assets::BMD& m, int bone, float x, float y, float z, float out[3]) {
  // Reads whatever pose the shared buffer holds, so it must be this object's pose at the time of
  // the call. Callers skip the effect on false, because the out point is then not to be used.
  const float local[3] = {x, y, z};
  return partdraw::BonePoint(m, assets::SharedBoneBuffer, bone, local, out, false);
}

// Classes 1..3 create these only on logic-tick frames, the hall through paced calls.
void RateParticle(bool hall, int type, const float* at, const float* angle, const float* light, int sub, float scale,
                  OBJECT* owner = nullptr) {
  // With hall false, a call between logic ticks is dropped, not saved up. A chance drawn by the
  // caller comes on top of that: a won draw off the tick still shows nothing.
  if (hall) Fx().SpawnParticlePaced(type, at, angle, light, sub, scale, owner);
  else if (IsLogicTick()) Fx().SpawnParticle(type, at, angle, light, sub, scale, owner);
}

// Types 86, 129 and 130 share this cloud and differ just in the light they pass.
void FortCloud(OBJECT& o, bool hall, const float light[3]) {
  if (OneIn(6)) RateParticle(hall, 32146, o.Position, o.Angle, light, 21, o.Scale, &o);
}

// The turn is added to the object's own heading, so type 20 can throw one burst at 180 degrees and
// a later one at 0, on opposite sides.
void FortSparks(OBJECT& o, float turn) {
  float angle[3] = {0.0f, 0.0f, 0.0f};
  for (int i = 0; i < 4; ++i) {
    // Gives a pitch of 150 to 209 degrees; a draw of 59 makes 209.
    angle[0] = static_cast<float>(Random() % 60 + 150);
    angle[2] = o.Angle[2] + turn;
    Fx().SpawnJoint(32222, o.Position, o.Position, angle, 5, &o, 10.0f);
  }
  // The angle still holds the values of the last of the four joints, so the particle follows that
  // one.
  Fx().SpawnParticle(32048, o.Position, angle, o.Light, 11, 1.0f);
}

// Shows effect 635 once per animation loop. The ready state lets it out early in the loop and is
// swapped for the fired state, so further draws inside the same window add nothing.
void FortProjectile(OBJECT& o, assets::BMD& m) {
  float at[3];
  // Without a point for bone 9 the effect starts at the object's own position.
  if (!OwnBone(m, o, 9, 0.0f, 0.0f, 0.0f, at)) CopyVector(o.Position, at);
  if (o.AnimationFrame > 0.0f && o.AnimationFrame < 0.4f && o.ExtState == kProjectileReady) {
    static constexpr float kZero[3] = {0.0f, 0.0f, 0.0f};
    Fx().SpawnEffect(635, at, kZero, kObjectWhite, 0, &o);
    o.ExtState = kProjectileFired;
  } else if (o.AnimationFrame > 7.0f && o.AnimationFrame < 7.5f && o.ExtState == kProjectileFired) {
    // Rearms late in the loop, well away from the firing window, so a frame of 7.2 readies the
    // shot for the next pass through 0 to 0.4.
    o.ExtState = kProjectileReady;
  }
}

// The remainder is taken on whole milliseconds before the cast to float, which would lose
// precision on a large clock value.
float FortClockMod(int m) { return static_cast<float>(static_cast<int64_t>(WorldTime()) % m); }

// Scrolls two meshes in opposite directions. At a clock of 30000 the remainder is 5000 and the
// offsets are 2.0 and -2.0. The full 25000 comes to 10 whole texture lengths, so the wrap shows no
// jump on a repeating texture.
void FortScrolledMeshes(OBJECT& o, assets::BMD& m, int first, int second) {
  o.BlendMeshTexCoordV = FortClockMod(25000) * 0.0004f;
  m.StreamMesh = static_cast<uint8_t>(first);
  ObjectMesh(m, o, first);
  o.BlendMeshTexCoordV = FortClockMod(25000) * -0.0004f;
  m.StreamMesh = static_cast<uint8_t>(second);
  ObjectMesh(m, o, second);
  // Takes the mark off again, so that draws after this one do not treat mesh `second` as the
  // streaming one.
  m.StreamMesh = 255;
}

}  // namespace

bool SetupFortObject(OBJECT& o, bool hall) {
  if (o.Type == 115 || o.Type == 117) {
    o.ExtState = kProjectileReady;
    return true;
  }
  if (TypeWithin(o.Type, 129, 132)) {
    // Cuts the heading to whole degrees within one turn, sign kept: 725.6 becomes 5 and -30 stays
    // -30. It comes before the copy, so AuxVector holds the reduced angle.
    o.Angle[2] = static_cast<float>(static_cast<int>(o.Angle[2]) % 360);
    CopyVector(o.Angle, o.AuxVector);
    CopyVector(o.Position, o.SavedPosition);
    return true;
  }
  if (hall && o.Type == 10) {
    // A delay of 0 to 49 updates, which UpdateFortObject counts down, so that objects of this type
    // do not all move in step.
    o.ExtState = Random() % 50;
    return true;
  }
  return false;
}

bool UpdateFortObject(OBJECT& o, bool hall, bool slowFan, float& sharedFrame) {
  CharacterFrameServices().UpdateObjectFade(o);
  // A faded-out object stops here: its animation stands still and, for type 20, it does not touch
  // the shared frame.
  if (o.Alpha < 0.01f) return false;
  // Holds the object at the start of its animation while the delay lasts. The count drops by one
  // per update, so 30 means thirty updates that begin again from frame 0.
  if (hall && o.Type == 10 && o.ExtState >= 1) {
    o.AnimationFrame = 0.0f;
    o.PriorAnimationFrame = 0.0f;
    --o.ExtState;
  }
  if (assets::BMD* m = assets::GetModel(o.Type)) {
    // The factors work on a local copy. Written back to AnimationSpeed they would multiply again
    // on the next update.
    float speed = o.AnimationSpeed;
    if (o.Type == 20) speed *= 2.0f;
    else if (TypeWithin(o.Type, 122, 124)) speed *= 3.0f;
    else if (o.Type == 128) speed *= 6.0f;
    assets::PlayAnimation(*m, &o.AnimationFrame, &o.PriorAnimationFrame, &o.PriorAction, speed);
  }
  switch (o.Type) {
    case 20:
      // Keeps type-20 objects in step. With the shared frame at 5.0, an object at 5.3 raises it to
      // 5.3 and a later one at 5.2 is moved up to 5.3. After a loop, shared 19.8 against an own
      // frame of 0.1 is more than 10 ahead, so the shared frame drops to 0.1.
      if (sharedFrame > o.AnimationFrame + 10.0f || sharedFrame < o.AnimationFrame) sharedFrame = o.AnimationFrame;
      else o.AnimationFrame = sharedFrame;
      return true;
    case 36: o.AnimationSpeed = 0.02f; return true;
    // Set after the animation has played, so the new speed counts from the next update.
    case 64: o.AnimationSpeed = slowFan ? 0.44f : 0.64f; return true;
    // The tick factor ties the scroll to elapsed time instead of the number of frames drawn.
    case 81: o.BlendMeshTexCoordV += static_cast<float>(0.015 * client::GetTickFactor()); return true;
    default:
      // These types show themselves through the effects of FortObjectVisual. Type 81 lies between
      // the ranges but is left out, as FortObjectAfter draws its body.
      if (TypeWithin(o.Type, 79, 80) || TypeWithin(o.Type, 82, 86) || TypeWithin(o.Type, 129, 132)) {
        o.HiddenMesh = -2;
        return true;
      }
      return false;
  }
}

bool FortObjectVisual(OBJECT& o, assets::BMD& m, bool hall) {
  IEffectSpawner& fx = Fx();
  const double t = WorldTime();
  const float s = o.Scale;
  float p[3];
  switch (o.Type) {
    case 12: {
      // Pulses between 0.1 and 1.0 and never reaches zero, so the grey sprite stays visible at its
      // dimmest.
      const float c = static_cast<float>(std::fabs(std::sin(t * 0.0008)) * 0.9 + 0.1);
      static constexpr float kRed[3] = {0.9f, 0.1f, 0.1f};
      const float grey[3] = {c, c, c};
      // A row holds a bone number followed by a local offset on that bone.
      const float points[2][4] = {{2, 8.0f, -3.0f, -3.0f}, {3, 3.0f, -3.0f, -3.5f}};
      for (const auto& b : points) {
        if (!ObjectPosePoint(m, static_cast<int>(b[0]), b[1], b[2], b[3], p)) continue;
        fx.SpawnSprite(32118, p, 0.5f, kRed, nullptr, 0.0f, 0);
        fx.SpawnSprite(32118, p, s * 0.3f * c, grey, nullptr, 0.0f, 0);
      }
      return true;
    }
    case 20:
    case 51:
      if (o.AnimationFrame > 5.4f && o.AnimationFrame < 6.5f) FortSparks(o, 180.0f);
      if (o.Type == 20 && o.AnimationFrame > 15.4f && o.AnimationFrame < 16.5f) FortSparks(o, 0.0f);
      return true;
    case 37: {
      // Flickers between 0.42 and 0.70.
      const float f = static_cast<float>(((std::sin(t * 0.039) + 1.0) * 0.2 + 0.6) * 0.7);
      const float light[3] = {f, f, f};
      if (ObjectPosePoint(m, 1, 0.0f, 0.0f, 0.0f, p)) fx.SpawnSprite(32131, p, s * 4.0f, light, &o, 0.0f, 0);
      return true;
    }
    case 50: {
      static constexpr float kBlue[3] = {0.05f, 0.1f, 0.3f};
      static constexpr float kUp[3] = {0.0f, -1.0f, 0.0f};
      for (int bone = 2; bone <= 7; ++bone) {
        if (!ObjectPosePoint(m, bone, 0.0f, 0.0f, 5.0f, p)) continue;
        fx.SpawnParticle(32396, p, kUp, kBlue, 4, s * 0.6f);
        fx.SpawnParticle(32396, p, kUp, kObjectWhite, 4, s * 0.3f);
      }
      return true;
    }
    case 64:
      if ((o.AnimationFrame > 9.5f && o.AnimationFrame < 11.5f) ||
          (o.AnimationFrame > 23.5f && o.AnimationFrame < 25.5f)) {
        // The dust starts 30 units out from the object, along a direction turned 90 degrees from
        // its heading.
        const float turn[3] = {0.0f, 0.0f, o.Angle[2] + 90.0f};
        TurnedPoint(o.Position, turn, 0.0f, 30.0f, 0.0f, p);
        static constexpr float kDust[3] = {0.04f, 0.03f, 0.02f};
        for (int i = 0; i < 3; ++i) fx.SpawnParticle(32146, p, o.Angle, kDust, 22, s, &o);
      }
      return true;
    case 79: {
      static constexpr float kFire[3] = {1.0f, 0.2f, 0.0f};
      fx.SpawnSprite(32002, o.Position, s * 2.0f, kFire, nullptr, 0.0f, 0);
      switch (Random() % 3) {
        case 0: fx.SpawnParticle(32392, o.Position, o.Angle, kObjectWhite, 0, s); break;
        case 1: fx.SpawnParticle(32371, o.Position, o.Angle, kObjectWhite, 4, s); break;
        default: fx.SpawnParticle(32393, o.Position, o.Angle, kObjectWhite, 0, s); break;
      }
      return true;
    }
    case 80: {
      const float j = static_cast<float>((std::sin(t * 0.04) + 1.0) * 0.3 + 0.4);
      const float light[3] = {0.1f * j, 0.1f * j, 0.5f * j};
      fx.SpawnSprite(32002, o.Position, s * 8.0f, light, nullptr, 0.0f, 0);
      return true;
    }
    case 82: {
      static constexpr float kBlack[3] = {0.0f, 0.0f, 0.0f};
      fx.SpawnParticle(32291, o.Position, o.Angle, kBlack, 9, s);
      return true;
    }
    case 83: fx.SpawnParticle(32289, o.Position, o.Angle, kObjectWhite, 14, s); return true;
    case 84:
      if (OneIn(8)) RateParticle(hall, 32288, o.Position, o.Angle, kObjectWhite, 4, s);
      return true;
    case 85:
      // True just in the first two milliseconds of each 200, so a burst appears when a frame
      // happens to fall there.
      if (static_cast<int64_t>(t) % 200 <= 1) {
        static constexpr float kGrey[3] = {0.5f, 0.5f, 0.5f};
        const int count = 4 + Random() % 4;
        for (int i = 0; i < count; ++i)
          fx.SpawnEffectKeyed(32077, o.Position, o.Angle, kGrey, 6, nullptr, 0.0f, static_cast<int>(s), 0);
      }
      return true;
    case 86: {
      static constexpr float kLight[3] = {0.05f, 0.02f, 0.01f};
      FortCloud(o, hall, kLight);
      return true;
    }
    case 129: {
      static constexpr float kLight[3] = {0.01f, 0.02f, 0.05f};
      FortCloud(o, hall, kLight);
      return true;
    }
    case 130: {
      static constexpr float kLight[3] = {0.01f, 0.05f, 0.02f};
      FortCloud(o, hall, kLight);
      return true;
    }
    case 131:
      if (OneIn(3)) {
        RateParticle(hall, 32101, o.Position, o.Angle, kObjectWhite, 22, s);
        RateParticle(hall, 32101, o.Position, o.Angle, kObjectWhite, 21, s * 2.0f, &o);
      }
      return true;
    case 132:
      if (OneIn(3)) {
        RateParticle(hall, 32101, o.Position, o.Angle, kObjectWhite, 60, s, &o);
        RateParticle(hall, 32101, o.Position, o.Angle, kObjectWhite, 60, s, &o);
        RateParticle(hall, 32101, o.Position, o.Angle, kObjectWhite, 21, s * 2.0f, &o);
      }
      return true;
    case 157: {
      if (!hall) return false;
      const int world = CurrentWorld();
      // These worlds count as handled but get no flames from this object.
      if (world == 73 || world == 74) return true;
      static constexpr float kZero[3] = {0.0f, 0.0f, 0.0f};
      static constexpr float kFlame[3] = {0.9f, 0.5f, 0.0f};
      static constexpr float kEmber[3] = {0.75f, 0.3f, 0.0f};
      for (int bone : {22, 23, 25}) {
        if (!ObjectPosePoint(m, bone, 4.0f, 0.0f, 0.0f, p)) continue;
        for (int i = 0; i < 5; ++i) {
          fx.SpawnParticlePaced(32396, p, kZero, kFlame, 3, s * 0.2f);
          fx.SpawnParticlePaced(32396, p, kZero, kEmber, 3, s * 0.1f);
        }
      }
      for (int bone : {26, 24, 21}) {
        if (!ObjectPosePoint(m, bone, 4.0f, 0.0f, 0.0f, p)) continue;
        for (int i = 0; i < 4; ++i) fx.SpawnParticlePaced(32101, p, o.Angle, kObjectWhite, 65, s * 0.1f, &o);
      }
      return true;
    }
    case 158:
      if (!hall) return false;
      fx.SpawnParticlePaced(32101, o.Position, o.Angle, kObjectWhite, 64, s, &o);
      return true;
    default: return false;
  }
}

bool FortObjectMesh(OBJECT& o, assets::BMD& m, bool hall) {
  switch (o.Type) {
    case 0:
    case 1:
    case 3:
    case 44:
    // Nothing is drawn yet, but true is still returned because FortObjectAfter does the drawing.
    case 81: o.DrawAfter = 1; return true;
    case 37:
      ObjectMesh(m, o, 0);
      ObjectMesh(m, o, 1, kBright);
      return true;
    case 41: {
      ObjectMesh(m, o, 0);
      ObjectMesh(m, o, 2);
      // From the light found, not compounded frame after frame.
      const float f = static_cast<float>(std::sin(WorldTime() * 0.002) * 0.5 + 0.6);
      // The factor runs from 0.1 to 1.1. The scope must outlive the draw of mesh 1 and gives the
      // old light back on return.
      const BodyLightScope light(m, m.BodyLight[0] * f, m.BodyLight[1] * f, m.BodyLight[2] * f);
      ObjectMesh(m, o, 1, kBright);
      return true;
    }
    case 47:
      for (int mesh : {0, 1, 2}) ObjectMesh(m, o, mesh);
      // Must follow the first three meshes, which are meant to show the light the model came with.
      m.SetBodyLight(1.2f, 1.2f, 1.2f);
      ObjectMesh(m, o, 3);
      return true;
    case 48:
      ObjectMesh(m, o, 1);
      ObjectMesh(m, o, 2);
      m.SetBodyLight(1.1f, 1.1f, 1.1f);
      ObjectMesh(m, o, 0);
      return true;
    case 49:
    case 70:
      ObjectMesh(m, o, 1);
      ObjectMesh(m, o, 2);
      ObjectMesh(m, o, 0, kBright);
      return true;
    case 64:
      for (int mesh : {0, 3, 2}) ObjectMesh(m, o, mesh);
      m.SetBodyLight(1.0f, 0.0f, 0.0f);
      ObjectMesh(m, o, 1, kChromeBright);
      ObjectMesh(m, o, 1, kChromeBright);
      return true;
    case 115:
      ObjectMesh(m, o, 0);
      ObjectMesh(m, o, 2);
      FortScrolledMeshes(o, m, 1, 3);
      // The shot runs from the mesh pass, so its latch moves on only when the object is drawn.
      FortProjectile(o, m);
      return true;
    case 117:
      for (int mesh : {0, 2, 3}) ObjectMesh(m, o, mesh);
      FortScrolledMeshes(o, m, 1, 4);
      FortProjectile(o, m);
      return true;
    case 96:
    case 97:
    case 100:
      if (!hall) return false;
      m.SetBodyLight(0.17038f, 0.17038f, 0.17038f);
      ObjectBody(m, o);
      return true;
    default:
      // 636 and 650 fall outside these ranges and are reported as not handled.
      if (o.Type == 55 || o.Type == 635 || TypeWithin(o.Type, 637, 649) || TypeWithin(o.Type, 651, 654)) {
        ObjectBody(m, o);
        return true;
      }
      return false;
  }
}

void FortObjectAfter(OBJECT& o, assets::BMD& m) {
  switch (o.Type) {
    case 0:
    case 1:
    case 3:
    case 44: {
      ObjectMesh(m, o, 0);
      ObjectMesh(m, o, 1);
      // Swings between 0.2 and 1.0 over about 4.2 seconds and lights mesh 2 alone.
      const float light = static_cast<float>((std::sin(WorldTime() * 0.0015) + 1.0) * 0.4 + 0.2);
      Mesh(m, o, 2, kBright, o.Alpha, 2, light);
      return;
    }
    case 81: ObjectBody(m, o); return;
    default: return;
  }
}

}  // namespace qx::world::fort
