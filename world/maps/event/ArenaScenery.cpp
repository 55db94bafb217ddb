/*
 * Runs the scenery of the event worlds 64 to 68: each hook at the end takes the map's world number
 * and passes the object to that world's own function, which works by object type. Update functions
 * hide emitter objects and pulse lights, visual functions spawn particles and sprites in their
 * place, and mesh functions either draw or set DrawAfter and leave the type to the matching After
 * function. A true answer claims the object. The field emitters, the field meshes and the pulsing
 * body can also be called from outside, with the spawn pacing and the statue's look passed in.
 */
#include "world/maps/event/ArenaScenery.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/MeshDrawTarget.h"
#include "graphics/TerrainGroundState.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world::arena {

namespace {

using reravor::Fx;
using reravor::IsLogicTick;
using reravor::OneIn;
using reravor::TimeMod;

// Put back into StreamMesh after each streamed draw, so that the model's next draw does not
// scroll.
constexpr int kNoStream = 255;
constexpr int kHidden = -2;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};

float T() { return reravor::WorldTime(); }

// A null at or angle falls back to the object's own position or angles, and a null owner leaves
// the particle unowned. paced only picks which spawn call is used; tick and chance tests are left
// to the callers.
void Particle(OBJECT& o, int type, const float light[3], int sub, bool paced, const float* at = nullptr,
              const float* angle = nullptr, OBJECT* owner = nullptr) {
  const float* p = at != nullptr ? at : o.Position;
  const float* a = angle != nullptr ? angle : o.Angle;
  if (paced)
    Fx().SpawnParticlePaced(type, p, a, light, sub, o.Scale, owner);
  else
    Fx().SpawnParticle(type, p, a, light, sub, o.Scale, owner);
}

// A particle at the object that follows it.
void OwnedParticle(OBJECT& o, int type, const float light[3], int sub, bool paced) {
  Particle(o, type, light, sub, paced, nullptr, nullptr, &o);
}

// A cool or warm flame: one of three flame kinds, then always the first.
void Flame(OBJECT& o, const float light[3], bool paced) {
  static constexpr int kKinds[3][2] = {{32394, 2}, {32395, 6}, {32396, 2}};
  const int* kind = kKinds[client::Rand() % 3];
  Particle(o, kind[0], light, kind[1], paced);
  Particle(o, 32394, light, 2, paced);
}

void Torch(OBJECT& o, bool paced) {
  static constexpr int kKinds[3][2] = {{32392, 0}, {32371, 4}, {32393, 0}};
  const int* kind = kKinds[client::Rand() % 3];
  Particle(o, kind[0], kWhite, kind[1], paced);
}

void Sparkle(OBJECT& o) {
  if (!IsLogicTick() || !OneIn(3)) return;
  // At scale 1 the reach is 60 and each offset runs from -30 to 29. A scale below 1/60 truncates
  // to 0, and the return keeps the remainder below from dividing by zero.
  const int reach = static_cast<int>(o.Scale * 60.0f);
  if (reach <= 0) return;
  const float dx = static_cast<float>(client::Rand() % reach - reach / 2);
  const float dy = static_cast<float>(client::Rand() % reach - reach / 2);
  const float at[3] = {o.Position[0] + dx, o.Position[1] + dy, o.Position[2]};
  static constexpr float kBlue[3] = {0.6f, 0.8f, 1.0f};
  Fx().SpawnParticle(32002, at, o.Angle, kBlue, 15, o.Scale, &o);
}

void Glow(OBJECT& o) {
  static constexpr float kFire[3] = {1.0f, 0.2f, 0.0f};
  Fx().SpawnSprite(32002, o.Position, o.Scale * 2.0f, kFire, &o, 0.0f, 0);
}

void Clouds(OBJECT& o, int count, float r, float g, float b, int sub) {
  const float light[3] = {r, g, b};
  reravor::CloudBurst(o, count, light, sub, &o);
}

// Mesh 0 bright with its texture scrolled along v: (t mod m) k, or
// ((-t) mod m) k when backwards.
void ScrollV(OBJECT& o, assets::BMD& model, int m, float k, bool backwards) {
  // StreamMesh must be set before the draw and cleared after it, since it lives on the model and
  // not on the object. Each caller picks m and k with a product of 1, so the texture has moved one
  // whole length when the time wraps; 4000 and 0.00025 backwards give -0.25 at 1000.
  model.StreamMesh = 0;
  const float v = (backwards ? -TimeMod(m) : TimeMod(m)) * k;
  reravor::Mesh(model, 0, 66, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, v);
  model.StreamMesh = kNoStream;
}

// The whole body with flags 2 and every mesh shown, its texture scrolled
// along v on the stream mesh.
void StreamBody(OBJECT& o, assets::BMD& model, int stream, float v) {
  model.StreamMesh = static_cast<uint8_t>(stream);
  assets::GetMeshDrawTarget().DrawBody(model, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, v, -1,
                                       -1);
  model.StreamMesh = kNoStream;
}

// Draws nothing now: the mesh hook answers true and the drawing is left to the world's After
// function, so each type sent here needs a case there.
bool After(OBJECT& o) {
  o.DrawAfter = 1;
  return true;
}

// The result is always true so that a type test can end in && Hide(o), which hides and claims the
// object in one expression.
bool Hide(OBJECT& o) {
  o.HiddenMesh = kHidden;
  return true;
}

bool AnyOf(int type, std::initializer_list<int> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// The bubble emitter's timer: a bubble while it lies between 5 and 10.
void Bubbles(OBJECT& o, int sub, bool paced) {
  o.HiddenMesh = kHidden;
  // The step is scaled by frame time, so the cycle does not depend on the frame rate. Past 10 the
  // timer restarts at 0 and the test below ends that call: 9.95 plus 0.1 gives 0 and no bubble.
  o.Timer += static_cast<float>(client::ScaleByFrameTime(0.1));
  if (o.Timer > 10.0f) o.Timer = 0.0f;
  if (o.Timer <= 5.0f) return;
  if (paced)
    Fx().SpawnParticlePaced(32214, o.Position, o.Angle, o.Light, sub, 1.0f);
  else
    Fx().SpawnParticle(32214, o.Position, o.Angle, o.Light, sub, 1.0f);
}

// The cool flames and sparkles shared by worlds 66..68.
bool FlameOrSparkle(OBJECT& o) {
  static constexpr float kCool[3] = {0.1f, 0.4f, 1.0f};
  if (o.Type == 47) Flame(o, kCool, false);
  else if (o.Type == 48) Sparkle(o);
  else return false;
  return true;
}

// ---- World 64, the duel arena

void Update64(OBJECT& o) {
  if (o.Type == 34) {
    // f is 0.5, 0.6 or 0.7, drawn anew on each call, so the ground light flickers; 0.6 gives 0.54
    // red, 0.12 green and 0.06 blue.
    const float f = static_cast<float>(client::Rand() % 3 + 5) * 0.1f;
    reravor::GroundLight(o, f * 0.9f, f * 0.2f, f * 0.1f, 3);
    Hide(o);
  } else if (o.Type == 35 || o.Type == 36) {
    Hide(o);
  }
}

void Visual64(OBJECT& o) {
  if (o.Type == 35) {
    if (OneIn(3)) OwnedParticle(o, 32101, kWhite, 14, true);
  } else if (o.Type == 36) {
    Glow(o);
    Torch(o, true);
  }
}

// ---- World 65

bool Update65(OBJECT& o) {
  if (o.Type == 22) {
    o.BlendMeshLight = std::sin(T() * 0.001f) + 1.0f;
    return true;
  }
  // These are the types Visual65 spawns particles for; Hide runs only when the type matches.
  return AnyOf(o.Type, {70, 80, 99, 101}) && Hide(o);
}

bool Visual65(OBJECT& o) {
  switch (o.Type) {
    case 70: {
      static constexpr float kCool[3] = {0.1f, 0.4f, 1.0f};
      Flame(o, kCool, true);
      return true;
    }
    case 80: {
      static constexpr float kWarm[3] = {0.7f, 0.2f, 0.1f};
      Flame(o, kWarm, false);
      return true;
    }
    case 99: Clouds(o, 10, 0.04f, 0.06f, 0.08f, 3); return true;
    case 101: Sparkle(o); return true;
    default: return false;
  }
}

bool Mesh65(OBJECT& o, assets::BMD& model) {
  switch (o.Type) {
    case 19: case 20: case 31: case 33: case 98: return After(o);
    case 76:
      reravor::ObjectMesh(o, model, 0, 66);
      reravor::ObjectMesh(o, model, 0, 66);
      return true;
    case 102:
      reravor::ObjectMesh(o, model, 1, 2, o.HiddenMesh);
      ScrollV(o, model, 4000, 0.00025f, true);
      return true;
    default: return false;
  }
}

void After65(OBJECT& o, assets::BMD& model) {
  switch (o.Type) {
    case 19: case 20: case 31: reravor::ObjectBody(o, model, 2); break;
    case 33: ScrollV(o, model, 10000, 0.0001f, false); break;
    case 98:
      reravor::ObjectMesh(o, model, 0, 66);
      reravor::ObjectMesh(o, model, 0, 68);
      break;
    default: break;
  }
}

// ---- World 66

bool Update66(OBJECT& o) { return ((o.Type >= 0 && o.Type <= 6) || o.Type == 47 || o.Type == 48) && Hide(o); }

// The waterfall spray erupts in a window of the 0..100 phase that its x
// position picks: from 30, 60 or 90, 40 wide (10 from 90).
void Spray(OBJECT& o, bool paced) {
  const float phase = (std::sin(T() * 0.001f) + 1.0f) * 0.5f * 100.0f;
  // An x of 99, 100 or 101 gives base 30, 60 or 90, so falls at different places can erupt at
  // different times: windows 30 to 70, 60 to 100 and 90 to 100. Inside its window every call
  // spawns 20 particles.
  const int base = (static_cast<int>(o.Position[0]) % 3 + 1) * 30;
  const int window = base == 90 ? 10 : 40;
  if (phase < static_cast<float>(base) || phase > static_cast<float>(base + window)) return;
  for (int i = 0; i < 20; ++i) OwnedParticle(o, 32288, kWhite, 6, paced);
}

void Sparks(OBJECT& o, bool paced) {
  // The tick test applies to paced calls too, so the joint, which is spawned unpaced either way,
  // is held to logic ticks.
  if (!IsLogicTick() || !OneIn(3)) return;
  const float z = static_cast<float>(client::Rand() % 30);
  const float x = static_cast<float>(120 + client::Rand() % 40);
  const float angle[3] = {o.Angle[0] + x, o.Angle[1], o.Angle[2] + z};
  Fx().SpawnJoint(32222, o.Position, o.Position, angle, 4, &o, o.Scale);
  static constexpr float kRed[3] = {1.0f, 0.4f, 0.4f};
  Particle(o, 32048, kRed, 9, paced, nullptr, angle);
}

bool Visual66(OBJECT& o) {
  switch (o.Type) {
    case 47: case 48: return FlameOrSparkle(o);
    default: return FieldEmitter(o, false);
  }
}

// The red-eyed statues; the first rests on frame 1 and starts its animation
// about twice in a thousand frames.
void Statue(OBJECT& o, assets::BMD& model, const StatueLook& look) {
  // The whole body comes first with mesh 1 scrolling, then mesh 0 plain, then mesh 0 again as a
  // red glow. The red is set only after the plain draws because the body light belongs to the
  // model and would tint them too.
  StreamBody(o, model, 1, TimeMod(10000) * 0.0001f);
  reravor::ObjectMesh(o, model, 0, 2);
  model.SetBodyLight(1.0f, 0.0f, 0.0f);
  reravor::Mesh(model, 0, 68, look.glow, 0, look.glow, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
  static constexpr float kRed[3] = {1.0f, 0.0f, 0.0f};
  float p[3];
  // The eyes are two points on bone 6, one at its origin and one at -350 along its z axis; a point
  // that cannot be posed gets no sprite.
  if (reravor::PosePoint(model, o, 6, 0, 0, 0, p)) Fx().SpawnSprite(32002, p, o.Scale * 5.0f, kRed, &o, 0.0f, 0);
  if (reravor::PosePoint(model, o, 6, 0, 0, -350, p)) Fx().SpawnSprite(32002, p, o.Scale * 5.0f, kRed, &o, 0.0f, 0);
  const float frame = o.AnimationFrame;
  // EffectParamA is 1 while the statue is released and -1 while it rests. Between frames 1 and 2 a
  // resting statue is set back to frame 1 on each call until a draw of 0 or 1 out of 1000 releases
  // it. It then plays on, and frames 35 to 37 set -1 so that the next round rests again. frame was
  // read before the reset, so the smoke test below uses the value from the start of the call.
  if (o.Type == 67) {
    if (frame >= 35.0f && frame <= 37.0f) o.EffectParamA = -1;
    if (frame >= 1.0f && frame <= 2.0f && o.EffectParamA != 1) {
      o.AnimationFrame = 1.0f;
      o.EffectParamA = static_cast<int16_t>(client::Rand() % 1000 < 2 ? 1 : -1);
    }
  }
  float light[3];
  bool have;
  bool smoking;
  if (o.Type == 67) {
    have = reravor::PosePoint(model, o, 4, -150, 0, 0, p);
    reravor::Set(light, 0.4f, 0.1f, 0.1f);
    smoking = frame >= 35.0f && frame < 50.0f;
  } else {
    // The jitter is -30 to -11 on x and y, so the smoke source wanders near bone 4; type 67 uses a
    // fixed point instead.
    const float y = static_cast<float>(client::Rand() % 20 - 30);
    const float x = static_cast<float>(client::Rand() % 20 - 30);
    have = reravor::PosePoint(model, o, 4, x, y, 0, p);
    reravor::Set(light, 0.3f, 0.1f, 0.1f);
    smoking = frame >= 7.0f && frame < 13.0f;
  }
  if (!have || !smoking) return;
  // look.firstSmoke applies to type 67 only; type 68 keeps sub-type 18 whatever the look.
  const int sub = o.Type == 67 ? look.firstSmoke : 18;
  if (look.pacedSmoke)
    Fx().SpawnParticlePaced(32101, p, o.Angle, light, sub, o.Scale * 1.5f);
  else
    Fx().SpawnParticle(32101, p, o.Angle, light, sub, o.Scale * 1.5f);
}

bool Mesh66(OBJECT& o, assets::BMD& model) {
  switch (o.Type) {
    case 10: case 19: case 20: case 31: case 33: return After(o);
    case 15: case 67: case 68: return FieldMesh(o, model, {0.5f, 24, false});
    case 16: PulsingBody(o, model); return true;
    case 72:
      reravor::ObjectMesh(o, model, 0, 2, o.HiddenMesh);
      reravor::Mesh(model, 1, 2, o.Alpha, 1, (std::sin(T() * 0.003f) + 1.0f) * 0.25f + 0.5f, o.BlendMeshTexCoordU,
                    o.BlendMeshTexCoordV, o.HiddenMesh);
      return true;
    default: return false;
  }
}

void After66(OBJECT& o, assets::BMD& model) {
  switch (o.Type) {
    case 10: case 19: case 20: case 31: reravor::ObjectBody(o, model, 2); break;
    case 16: PulsingBody(o, model); break;
    case 33: ScrollV(o, model, 10000, 0.0001f, false); break;
    default: break;
  }
}

// ---- World 67

bool Update67(OBJECT& o) {
  const float t = T();
  switch (o.Type) {
    case 22: Bubbles(o, 0, false); return true;
    case 23:
      // BlendMesh names the mesh that takes the pulsing light, here mesh 0 between 0.2 and 0.8;
      // types 32 and 34 pulse mesh 1 between 0 and 1.
      o.BlendMesh = 0;
      o.BlendMeshLight = std::sin(t * 0.002f) * 0.3f + 0.5f;
      return true;
    case 32: case 34:
      o.BlendMesh = 1;
      o.BlendMeshLight = std::sin(t * 0.004f) * 0.5f + 0.5f;
      return true;
    case 38: o.BlendMesh = 0; return true;
    case 40:
      o.BlendMesh = 0;
      o.AnimationSpeed = 0.05f;
      o.BlendMeshLight = std::sin(t * 0.004f) * 0.3f + 0.5f;
      return true;
    case 47: case 48: return Hide(o);
    default: return false;
  }
}

bool Mesh67(OBJECT& o, assets::BMD& model) {
  switch (o.Type) {
    case 19: case 20: case 31: case 33: case 38: return After(o);
    case 43:
      reravor::ObjectMesh(o, model, 0, 2);
      reravor::ObjectMesh(o, model, 1, 66);
      return true;
    default: return false;
  }
}

void After67(OBJECT& o, assets::BMD& model) {
  switch (o.Type) {
    case 19: case 20: case 31: reravor::ObjectBody(o, model, 2); break;
    case 33: ScrollV(o, model, 10000, 0.0001f, false); break;
    case 38:
      // Doubles the light already on the model and caps it at full: 0.3 becomes 0.6, while 0.6
      // becomes 1. It must run before the body is drawn.
      for (float& channel : model.BodyLight) channel = std::min(channel * 2.0f, 1.0f);
      assets::GetMeshDrawTarget().DrawBody(model, 66, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU,
                                           o.BlendMeshTexCoordV, -1, -1);
      break;
    default: break;
  }
}

// ---- World 68

bool Update68(OBJECT& o) {
  const float t = T();
  switch (o.Type) {
    case 44: o.AnimationSpeed = 0.02f; return true;
    case 46:
      o.AnimationSpeed = 0.01f;
      o.BlendMeshLight = std::sin(t * 0.0015f) * 0.8f + 1.0f;
      return true;
    case 47: case 48: case 59: case 62: case 81: case 82: case 83: case 107: case 108: return Hide(o);
    case 60: case 61: {
      const float f = static_cast<float>(client::Rand() % 4 + 3) * 0.1f;
      if (o.Type == 60) reravor::GroundLight(o, f * 0.9f, f * 0.2f, f * 0.1f, 3);
      else reravor::GroundLight(o, f, f * 0.6f, f * 0.2f, 3);
      return Hide(o);
    }
    case 70: {
      o.AnimationSpeed = 0.04f;
      // Swings between 0.1 and 1, so the red part of the ground light runs from 0.14 to 1.4.
      const float s = std::sin(t * 0.002f) * 0.45f + 0.55f;
      reravor::GroundLight(o, 1.4f * s, 0.7f * s, 0.4f * s, 4);
      return true;
    }
    case 76: case 96: o.Alpha = 0.5f; return true;
    // Covers two whole texture lengths in 10000 time units, so the wrap does not show; at 2500 the
    // offset is -0.5.
    case 77: o.BlendMeshTexCoordV = -TimeMod(10000) * 0.0002f; return true;
    case 90: o.AnimationSpeed = 0.04f; return true;
    case 97: Bubbles(o, 5, true); return true;
    case 102: o.BlendMeshLight = std::sin(t * 0.001f) + 1.0f; return true;
    default: return false;
  }
}

// The waterfall's mesh with its texture running down, drawn with an alpha
// test that keeps every visible texel; the test goes back to its usual
// reference afterwards.
void Waterfall(OBJECT& o, assets::BMD& model) {
  // Called from the visual hook, as Mesh68 has no case for type 96. The alpha passed is 1, not the
  // 0.5 that Update68 stores in the object. v runs from 0 to -1 over 20000 time units.
  model.StreamMesh = 0;
  client::graphics::SetGroundAlphaReference(0.0f);
  reravor::Mesh(model, 0, 2, 1.0f, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, -TimeMod(20000) * 0.00005f);
  client::graphics::SetGroundAlphaReference(0.25f);
  model.StreamMesh = kNoStream;
}

// Energy and a crackle of lightning at bone 4; the lightning's ends are
// drawn every call (first x, second x, first y, second y), the bolt one
// time in twenty.
void Crackle(OBJECT& o, assets::BMD& model) {
  float p[3];
  if (!reravor::PosePoint(model, o, 4, 0, 0, 0, p)) return;
  const float s = (std::sin(T() * 0.001f) + 1.0f) * 0.5f;
  const float light[3] = {s, s, s};
  Fx().SpawnParticle(32054, p, o.Angle, light, 0, 1.5f);
  Fx().SpawnSprite(32049, p, 10.0f, light, &o, 0.0f, 0);
  // The ends lie on either side of the bone: the start 50 to 149 units towards -x, the end 0 to 79
  // towards +x, both 10 above it. Draws of 20 and 30 put them at -70 and +30.
  const float x1 = static_cast<float>(-50 - client::Rand() % 100);
  const float x2 = static_cast<float>(client::Rand() % 80);
  const float y1 = static_cast<float>(-(client::Rand() % 50));
  const float y2 = static_cast<float>(client::Rand() % 50);
  const float from[3] = {p[0] + x1, p[1] + y1, p[2] + 10.0f};
  const float to[3] = {p[0] + x2, p[1] + y2, p[2] + 10.0f};
  if (client::Rand() % 20 == 0) Fx().SpawnJoint(32134, from, to, o.Angle, 8, nullptr, 40.0f);
}

bool Visual68(OBJECT& o, assets::BMD& model) {
  const float t = T();
  float p[3];
  switch (o.Type) {
    case 37:
      // Update68 does not hide type 37, so it is hidden here. The effect starts on calls that fall
      // in the first 10 of every 1024 clock ticks, and each call inside that window spawns one.
      o.HiddenMesh = kHidden;
      if (client::GetClientTickCount() % 1024 < 10) Fx().SpawnEffect(294, o.Position, o.Angle, kWhite, 3, &o);
      return true;
    case 47: case 48: return FlameOrSparkle(o);
    case 59:
      // This spawn is unpaced, so the logic tick test keeps its rate from following the frame
      // rate; types 61, 81 and 83 do the same.
      if (IsLogicTick() && OneIn(3)) Particle(o, 32101, kWhite, 13, false);
      return true;
    case 61:
      if (IsLogicTick() && OneIn(3)) Particle(o, 32283, kWhite, 0, false);
      return true;
    case 62: Clouds(o, 20, 0.04f, 0.04f, 0.04f, 0); return true;
    case 70:
      if (reravor::PosePoint(model, o, 6, 0, 0, 0, p)) {
        // s runs from 0.8 to 2.8, so the fiery sprite grows from 5.6 to 19.6 and the grey one from
        // 3.2 to 11.2.
        const float s = std::sin(t * 0.002f) + 1.8f;
        static constexpr float kFire[3] = {0.8f, 0.4f, 0.2f};
        static constexpr float kGrey[3] = {0.65f, 0.65f, 0.65f};
        Fx().SpawnSprite(32049, p, s * 7.0f, kFire, &o, 0.0f, 0);
        Fx().SpawnSprite(32049, p, s * 4.0f, kGrey, &o, 0.0f, 0);
      }
      return true;
    case 81:
      if (IsLogicTick() && client::Rand() % 2 == 0) Particle(o, 32287, kWhite, 2, false);
      return true;
    case 82: Particle(o, 32289, kWhite, 3, false); return true;
    case 83:
      if (IsLogicTick() && OneIn(3)) Particle(o, 32288, kWhite, 1, false);
      return true;
    case 85:
      // BeginPass and EndPass frame both layers, mesh 3 bright and then the same mesh with the
      // chrome texture, so no return may come between them.
      reravor::BeginPass(o.Alpha);
      reravor::ObjectMesh(o, model, 3, 66);
      reravor::ObjectMesh(o, model, 3, 132, assets::BITMAP_CHROME);
      reravor::EndPass();
      return true;
    case 92: {
      float to[3];
      // Both bones have to be posed before the random draw is made; then a bolt joins them one
      // time in thirty.
      if (reravor::PosePoint(model, o, 1, 0, 0, 0, p) && reravor::PosePoint(model, o, 2, 0, 0, 0, to) &&
          client::Rand() % 30 == 1)
        Fx().SpawnJoint(32134, p, to, o.Angle, 8, nullptr, 50.0f);
      return true;
    }
    case 96: Waterfall(o, model); return true;
    case 98:
      if (IsLogicTick() && OneIn(3) && reravor::PosePoint(model, o, 1, 0, 0, 0, p)) {
        static constexpr float kWater[3] = {0.5f, 0.6f, 0.1f};
        Fx().SpawnParticle(32301, p, o.Angle, kWater, 2, 1.0f);
      }
      return true;
    case 105: Crackle(o, model); return true;
    case 107: Clouds(o, 20, 0.06f, 0.06f, 0.06f, 2); return true;
    case 108: Clouds(o, 20, 0.2f, 0.2f, 0.2f, 7); return true;
    case 110:
      if (reravor::PosePoint(model, o, 1, 0, 0, 0, p)) {
        const float s = (std::sin(t * 0.002f) + 1.5f) * 0.5f;
        const float light[3] = {0.6f * s, s, 0.8f * s};
        Fx().SpawnSprite(32002, p, 1.1f, light, &o, 0.0f, 0);
      }
      return true;
    default: return false;
  }
}

bool Mesh68(OBJECT& o, assets::BMD& model) {
  switch (o.Type) {
    case 19: case 20: case 31: case 33: case 76: case 77: case 91: case 92: case 95: case 105: return After(o);
    case 103:
      // Set before the body draw so that mesh 1 is left out of it and can follow with its own
      // light, pulsing between 0 and 1.
      o.HiddenMesh = 1;
      reravor::ObjectBody(o, model, 2);
      reravor::Mesh(model, 1, 2, o.Alpha, 1, (std::sin(T() * 0.002f) + 1.0f) * 0.5f, o.BlendMeshTexCoordU,
                    o.BlendMeshTexCoordV);
      return true;
    case 142:
      reravor::ObjectMesh(o, model, 1, 2, o.HiddenMesh);
      reravor::ObjectMesh(o, model, 0, 68, o.HiddenMesh);
      return true;
    default: return false;
  }
}

void After68(OBJECT& o, assets::BMD& model) {
  switch (o.Type) {
    case 19: case 20: case 31: case 77: case 91: case 92: reravor::ObjectBody(o, model, 2); break;
    case 33: ScrollV(o, model, 10000, 0.0001f, false); break;
    case 76:
      // The grey replaces the model's body light and must be set before the draw. The texture
      // moves one whole length in 100000 time units.
      model.SetBodyLight(0.52f, 0.52f, 0.52f);
      reravor::StreamedMesh(o, model, 66, -TimeMod(100000) * 0.00001f);
      break;
    case 95: {
      reravor::BeginPass(o.Alpha);
      reravor::ObjectMesh(o, model, 0, 66);
      reravor::ObjectMesh(o, model, 0, 132, assets::BITMAP_CHROME);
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

}  // namespace

bool FieldEmitter(OBJECT& o, bool paced) {
  // Types outside 0 to 6 are left untouched and unclaimed; those inside are hidden and claimed
  // even when nothing is spawned on this call.
  if (o.Type < 0 || o.Type > 6) return false;
  o.HiddenMesh = kHidden;
  // The field's particles are paced; world 66 asks for the tick itself.
  const bool ticking = paced || IsLogicTick();
  switch (o.Type) {
    case 0: Spray(o, paced); break;
    case 1:
      if (ticking && OneIn(3)) OwnedParticle(o, 32101, kWhite, 60, paced);
      break;
    case 2:
      if (OneIn(3)) {
        static constexpr float kBlack[3] = {0.0f, 0.0f, 0.0f};
        OwnedParticle(o, 32146, kBlack, 16, paced);
      }
      break;
    case 3:
      if (ticking && OneIn(4)) {
        const float red[3] = {static_cast<float>(client::Rand() % 3) * 0.01f + 0.015f, 0.0f, 0.0f};
        OwnedParticle(o, 32146, red, 11, paced);
      }
      break;
    case 4: Sparks(o, paced); break;
    case 5:
      if (ticking && OneIn(3)) {
        // Writes the grey into the object's own light, so it stays there after the spawn.
        reravor::Set(o.Light, 0.3f, 0.3f, 0.3f);
        Particle(o, 32101, o.Light, 21, paced);
      }
      break;
    default:
      Glow(o);
      Torch(o, paced);
      break;
  }
  return true;
}

bool FieldMesh(OBJECT& o, assets::BMD& model, const StatueLook& look) {
  switch (o.Type) {
    case 15: StreamBody(o, model, 0, -TimeMod(10000) * 0.0001f); return true;
    case 67: case 68: Statue(o, model, look); return true;
    default: return false;
  }
}

void PulsingBody(OBJECT& o, assets::BMD& model) {
  // The light of mesh 0 runs from 0 to 1 and back about every 3142 time units.
  const float light = (std::sin(T() * 0.002f) + 1.0f) * 0.5f;
  assets::GetMeshDrawTarget().DrawBody(model, 2, o.Alpha, 0, light, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV,
                                       o.HiddenMesh, -1);
}

bool SetupObject(int mapWorld, OBJECT& o) {
  // World 66 takes its seven field emitters, world 64 types 0, 1 and 32; other worlds get false
  // and keep their cull radius.
  const bool emitter = mapWorld == 66 ? o.Type >= 0 && o.Type <= 6
                                      : mapWorld == 64 && (o.Type == 0 || o.Type == 1 || o.Type == 32);
  if (!emitter) return false;
  o.CullRadius = -300.0f;
  return true;
}

bool UpdateObject(int mapWorld, bool inWorld, OBJECT& o) {
  if (!inWorld) return false;
  switch (mapWorld) {
    // World 64 answers false even after changing the object, so the object is not claimed.
    case 64: Update64(o); return false;
    case 65: return Update65(o);
    case 66: return Update66(o);
    case 67: return Update67(o);
    case 68: return Update68(o);
    default: return false;
  }
}

bool RenderObjectVisual(int mapWorld, bool inWorld, OBJECT& o, assets::BMD& model) {
  // Worlds 64 and 67 come before the inWorld test, so their particles are spawned whatever inWorld
  // says; moving the test up would silence them when it is false.
  if (mapWorld == 64) {
    Visual64(o);
    return false;
  }
  if (mapWorld == 67) return FlameOrSparkle(o);
  if (!inWorld) return false;
  switch (mapWorld) {
    case 65: return Visual65(o);
    case 66: return Visual66(o);
    case 68: return Visual68(o, model);
    default: return false;
  }
}

bool RenderObjectMesh(int mapWorld, bool inWorld, OBJECT& o, assets::BMD& model) {
  if (!inWorld) return false;
  switch (mapWorld) {
    case 65: return Mesh65(o, model);
    case 66: return Mesh66(o, model);
    case 67: return Mesh67(o, model);
    case 68: return Mesh68(o, model);
    default: return false;
  }
}

void RenderObjectAfter(int mapWorld, bool inWorld, OBJECT& o, assets::BMD& model) {
  if (!inWorld) return;
  // Each type a mesh function hands to After has its case in these functions; type 16 of world 66
  // has one in both passes.
  switch (mapWorld) {
    case 65: After65(o, model); break;
    case 66: After66(o, model); break;
    case 67: After67(o, model); break;
    case 68: After68(o, model); break;
    default: break;
  }
}

}  // namespace qx::world::arena
