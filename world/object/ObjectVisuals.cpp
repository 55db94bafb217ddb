/*
 * Adds the sprites, particles and joints that belong to a map object's type in the active world.
 * RenderObjectVisual finds the model, packs the frame's shared values into a VisualCall and passes
 * it to the world's own function, or to the map modules where there is none. Points on the body
 * are read from the shared bone buffer, so the object must have been posed there just before. Some
 * types also change the object itself: its HiddenMesh, Timer, action or blend mesh values.
 */
#include "world/object/ObjectVisuals.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/MapObjectRuleHelpers.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/WorldModuleChains.h"
#include "world/object/FlameEmitters.h"
#include "world/object/ObjectHookChains.h"
#include "world/object/PartDrawHelpers.h"

namespace qx::world {

namespace {

constexpr float kVisualWhite[3] = {1.0f, 1.0f, 1.0f};

int VisualRandom(int n) { return client::Rand() % n; }

// What one call of the visuals shares: the object, its model, the flicker and
// the sprite rotation of this frame.
struct VisualCall {
  OBJECT& o;
  const assets::BMD& model;
  float R;
  float rot;
  double t;
  int64_t T;
};

// The point of a bone of the drawn pose; false when the model has no such bone.
bool VisualBone(const VisualCall& c, int bone, const float* offset, float out[3]) {
  // The shared buffer holds the pose written last. If another object were posed between this
  // object's pose and its visuals, the effects would sit on the wrong body.
  return partdraw::BonePoint(c.model, assets::SharedBoneBuffer, bone, offset, out, false);
}

void Sprite(const VisualCall& c, int type, const float at[3], float scale, const float light[3], float angle = 0.0f) {
  GetEffectSpawner().SpawnSprite(type, at, scale, light, &c.o, angle, 0);
}

// A sprite at each bone that the model has.
void BoneSprites(const VisualCall& c, int type, std::initializer_list<int> bones, float scale, const float light[3],
                 const float* offset = nullptr) {
  for (int bone : bones) {
    float at[3];
    if (VisualBone(c, bone, offset, at)) Sprite(c, type, at, scale, light);
  }
}

// The pair of counter-turning sprites at a bone.
void TurningSprites(const VisualCall& c, int type, int bone, const float* offset, float scale, const float light[3]) {
  float at[3];
  if (!VisualBone(c, bone, offset, at)) return;
  Sprite(c, type, at, scale, light, c.rot);
  Sprite(c, type, at, scale, light, -c.rot);
}

void TurningSpritesAt(const VisualCall& c, int type, const float at[3], float scale, const float light[3]) {
  Sprite(c, type, at, scale, light, c.rot);
  Sprite(c, type, at, scale, light, -c.rot);
}

// Without a light or an angle of its own the particle takes those of the object.
void PacedParticle(const VisualCall& c, int type, const float at[3], int subType, float scale,
                   const float* light = nullptr, const float* angle = nullptr) {
  GetEffectSpawner().SpawnParticlePaced(type, at, angle != nullptr ? angle : c.o.Angle,
                                        light != nullptr ? light : c.o.Light, subType, scale);
}

// Particles all created in this frame, once per object: the body stays hidden afterwards.
void OneShotParticles(const VisualCall& c, int type, int count, const float light[3], int subType) {
  // HiddenMesh -2 serves both as the hidden state and as the mark that the burst is done. Code
  // that sets it to another value makes the body show and the burst come again, and an object
  // already at -2 gets no burst.
  if (c.o.HiddenMesh == -2) return;
  for (int i = 0; i < count; ++i)
    GetEffectSpawner().SpawnParticle(type, c.o.Position, c.o.Angle, light, subType, c.o.Scale);
  c.o.HiddenMesh = -2;
}

float TimeSine(double argument) { return rules::ClockSine(static_cast<float>(argument)); }

// ---- Worlds -----------------------------------------------------------------

void WorldZero(const VisualCall& c) {
  if (c.o.Type == 56) {
    const float light[3] = {0.6f * c.R, 0.3f * c.R, 0.1f * c.R};
    BoneSprites(c, 32002, {48, 57}, 5.0f * c.R, light);
  } else if (c.o.Type == 105) {
    c.o.BlendMeshLight = 1.0f;
    // Falls from 0 to -0.999 and starts again every 1000 ms; at T = 250 it is -0.25.
    c.o.BlendMeshTexCoordV = -static_cast<float>(c.T % 1000) * 0.001f;
    // One draw decides for both bones, so they emit in the same frame or not at all, each with its
    // own scatter of -16 to 15 in x and z.
    if (client::Rand() % 2 == 0) {
      const float x1 = static_cast<float>(VisualRandom(32) - 16);
      const float z1 = static_cast<float>(VisualRandom(32) - 16);
      const float first[3] = {x1, -20.0f, z1};
      float at[3];
      if (VisualBone(c, 1, first, at)) PacedParticle(c, 32101, at, 0, 1.0f);
      const float x2 = static_cast<float>(VisualRandom(32) - 16);
      const float z2 = static_cast<float>(VisualRandom(32) - 16);
      const float second[3] = {x2, -80.0f, z2};
      if (VisualBone(c, 4, second, at)) PacedParticle(c, 32101, at, 0, 1.0f);
    }
  }
}

void WorldTwo(const VisualCall& c) {
  if (c.o.Type == 100) {
    const float light[3] = {c.R, c.R, c.R};
    const float offset[3] = {0.0f, 0.0f, 150.0f};
    TurningSprites(c, 32066, 0, offset, 2.5f, light);
  } else if (c.o.Type == 103) {
    const int action = c.model.CurrentAction;
    // Guards the index below: the action may lie past the end of the model's list.
    if (action >= static_cast<int>(c.model.Actions.size())) return;
    const int lastKey = c.model.Actions[static_cast<size_t>(action)].NumKeys - 1;
    // The fraction of the frame is dropped, so with 10 keys the next action is chosen while the
    // frame is anywhere from 9 up to 10.
    if (static_cast<int>(c.o.AnimationFrame) != lastKey) return;
    // Action 1 comes up once in 32 draws, otherwise action 0 plays again.
    SetObjectAction(c.o, VisualRandom(32) == 0 ? 1 : 0, 1);
  }
}

void WorldThree(const VisualCall& c) {
  const float blue[3] = {0.4f * c.R, 0.7f * c.R, c.R};
  switch (c.o.Type) {
    case 1: BoneSprites(c, 32002, {2, 4, 6}, 0.5f, blue); break;
    case 9: BoneSprites(c, 32002, {1}, 1.5f, blue); break;
    case 17: BoneSprites(c, 32002, {4, 7, 10, 13}, 1.0f, blue); break;
    case 35: BoneSprites(c, 32002, {3}, 1.5f, blue); break;
    case 39: {
      const float light[3] = {0.4f * c.R, 0.8f * c.R, c.R};
      TurningSprites(c, 32066, 57, nullptr, 1.0f, light);
      // Each of the five bones is tested by itself, so a model lacking one still gets the sprites
      // of the others. The sprite is drawn on every call, the particle pair about once in 32.
      for (int bone = 61; bone <= 65; ++bone) {
        float at[3];
        if (!VisualBone(c, bone, nullptr, at)) continue;
        Sprite(c, 32002, at, 1.0f, kVisualWhite);
        if (VisualRandom(32) == 0) {
          PacedParticle(c, 32113, at, 0, 1.0f, kVisualWhite);
          PacedParticle(c, 32113, at, 1, 1.0f, kVisualWhite);
        }
      }
      float at[3];
      // The bone is tested first, so no random number is used when it is missing. One time in
      // eight a burst of eight follows, in which joint and particle share an angle and so leave in
      // the same direction.
      if (!VisualBone(c, 58, nullptr, at) || VisualRandom(8) != 0) break;
      for (int i = 0; i < 8; ++i) {
        const float z = static_cast<float>(VisualRandom(30));
        const float x = static_cast<float>(VisualRandom(60) + 60);
        const float angle[3] = {x, 140.0f, z};
        GetEffectSpawner().SpawnJointPaced(32222, at, at, angle, 0, &c.o, 10.0f);
        PacedParticle(c, 32048, at, 0, 1.0f, kVisualWhite, angle);
      }
      break;
    }
    default: break;
  }
}

void WorldFour(const VisualCall& c) {
  if (c.o.Type == 19 || c.o.Type == 20) {
    const float red[3] = {c.R, 0.2f * c.R, 0.0f};
    const float blue[3] = {0.4f * c.R, 0.8f * c.R, c.R};
    // The type picks sprite and colour together: 19 gives 32141 in red, 20 gives 32066 in blue.
    // Bones and sizes are the same for both.
    const int sprite = c.o.Type == 19 ? 32141 : 32066;
    const float* light = c.o.Type == 19 ? red : blue;
    TurningSprites(c, sprite, 15, nullptr, 0.3f, light);
    TurningSprites(c, sprite, 19, nullptr, 0.3f, light);
    TurningSprites(c, sprite, 21, nullptr, 1.5f, light);
  } else if (c.o.Type == 40) {
    const float light[3] = {c.R, c.R, c.R};
    // Measured from the object's position, not from a bone, so the sprites ignore the pose.
    const float at[3] = {c.o.Position[0], c.o.Position[1], c.o.Position[2] + 260.0f};
    TurningSpritesAt(c, 32066, at, 2.5f, light);
  }
}

void WorldSix(const VisualCall& c) {
  if (c.o.Type != 9) return;
  const float light[3] = {0.6f * c.R, 0.3f * c.R, 0.1f * c.R};
  // R scales both light and size, so the sprite swells as it brightens, from 3.5 to 4.95.
  BoneSprites(c, 32002, {1}, 5.0f * c.R, light);
}

void WorldEight(const VisualCall& c) {
  OBJECT& o = c.o;
  switch (o.Type) {
    case 60: OneShotParticles(c, 32101, 20, o.Light, 6); break;
    case 63:
    case 64: {
      // The object's Z angle shifts the phase: 90 degrees puts it 450 ms ahead, so objects turned
      // differently do not pulse in step. b stays between 0.4 and 1.0 and drives both brightness
      // and size.
      const float b = TimeSine((o.Angle[2] * 5.0 + c.t) * 0.002) * 0.3f + 0.7f;
      const float cyan[3] = {b / 1.7f, b, b};
      const float red[3] = {b, 0.32f * b, 0.32f * b};
      BoneSprites(c, 32292, {2}, 1.5f * b, o.Type == 63 ? cyan : red);
      break;
    }
    case 70:
      o.HiddenMesh = -2;
      if (VisualRandom(5) == 0) PacedParticle(c, 32101, o.Position, 7, o.Scale);
      break;
    case 76:
      o.HiddenMesh = -2;
      // Emits only in about the last half second of every five, judged by the world time, so all
      // objects of this type start and stop together.
      if (c.T % 5000 > 4500) PacedParticle(c, 32101, o.Position, 4, o.Scale);
      break;
    case 83: {
      o.HiddenMesh = -2;
      // The Z angle moves the window by 10 ms per degree within a cycle of ten seconds. At 45
      // degrees phase is 450 and the object emits while now is between 3950 and 4450, both ends
      // excluded, so objects with different angles go off one after another.
      const int64_t phase = static_cast<int64_t>(std::trunc(o.Angle[2])) * 10;
      const int64_t now = c.T % 10000;
      if (!(phase + 3500 < now && now < phase + 4000)) break;
      PacedParticle(c, 32101, o.Position, 8, o.Scale);
      // Inside the window the first particle comes on every call, the scattered one and the effect
      // only one time in three. The effect number is 353 or 354.
      if (VisualRandom(3) != 0) break;
      const float dx = static_cast<float>(VisualRandom(128) - 64);
      const float dy = static_cast<float>(VisualRandom(128) - 64);
      const float at[3] = {o.Position[0] + dx, o.Position[1] + dy, o.Position[2]};
      PacedParticle(c, 32101, at, 4, o.Scale * 0.5f);
      GetEffectSpawner().SpawnEffectPaced(VisualRandom(2) + 353, o.Position, o.Angle, o.Light, 0, nullptr);
      break;
    }
    default: break;
  }
}

void WorldNine(const VisualCall& c) {
  if (c.o.Type != 2) return;
  const float offset[3] = {-15.0f, 0.0f, 0.0f};
  float at[3];
  if (VisualRandom(4) == 0 && VisualBone(c, 23, offset, at)) PacedParticle(c, 30375, at, 0, 1.0f, kVisualWhite);
  if (VisualRandom(4) == 0 && VisualBone(c, 31, offset, at)) PacedParticle(c, 30375, at, 0, 1.0f, kVisualWhite);
  if (VisualBone(c, 23, offset, at)) PacedParticle(c, 30375, at, 0, 1.0f, kVisualWhite);
}

void WorldTen(const VisualCall& c) {
  static constexpr float kDim[3] = {0.1f, 0.1f, 0.1f};
  if (c.o.Type >= 0 && c.o.Type <= 5) {
    // Types 0 to 2 get 12 particles, types 3 to 5 get 6, and the object type itself is passed on
    // as the particle's subtype.
    OneShotParticles(c, 32146, c.o.Type <= 2 ? 12 : 6, kDim, c.o.Type);
  } else if (c.o.Type == 10) {
    float at[3];
    if (VisualBone(c, 3, nullptr, at)) PacedParticle(c, 32002, at, 0, 1.0f, kVisualWhite);
  }
}

void FloatingWorld(const VisualCall& c) {
  OBJECT& o = c.o;
  if (o.Type == 11) {
    const float g = TimeSine((o.Angle[2] * 20.0 + c.t) * 0.001) * 0.5f + 0.5f;
    const float light[3] = {g, 0.5f * g, 0.0f};
    const float offset[3] = {0.0f, 0.0f, 2.0f};
    BoneSprites(c, 32002, {1, 2, 4, 6, 9, 10, 11}, 0.5f, light, offset);
  } else if (o.Type == 13) {
    const float v = TimeSine(c.t * 0.001) * 0.3f + 0.7f;
    const float light[3] = {v, v, v};
    BoneSprites(c, 32131, {3}, v + 0.5f, light);
  } else if (o.Type == 37) {
    // Only logic ticks count, so Timer does not run faster at a higher drawing rate; half of those
    // ticks are skipped at random.
    if (!client::GetFrameTiming().logicTick || client::Rand() % 2 != 0) return;
    // Timer grows by 2 for each tick that passes, so this branch keeps its parity. At Timer 2, k1
    // is 4 and k2 is 3, which emits the first set; at Timer 3, k1 is 5 and k2 is 4, which emits
    // the second.
    const int k1 = static_cast<int>(std::trunc(o.Timer + 2.0f));
    o.Timer += 1.0f;
    if (k1 % 4 == 0) {
      PacedParticle(c, 32264, o.Position, 0, 1.0f, kVisualWhite);
      PacedParticle(c, 32263, o.Position, 0, 1.0f, kVisualWhite);
    }
    const int k2 = static_cast<int>(std::trunc(o.Timer));
    o.Timer += 1.0f;
    if (k2 % 4 == 0) {
      static constexpr float kPink[3] = {1.0f, 0.8f, 0.8f};
      PacedParticle(c, 32146, o.Position, 6, 1.0f, kVisualWhite);
      PacedParticle(c, 32263, o.Position, 1, 1.0f, kVisualWhite);
      PacedParticle(c, 32131, o.Position, 4, 0.19f, kPink);
    }
  }
}

void WorldFiftyFive(const VisualCall& c) {
  OBJECT& o = c.o;
  if (o.Type == 84) {
    // The dim smoke colour of the other one-shot uses of this particle.
    static constexpr float kDim[3] = {0.1f, 0.1f, 0.1f};
    if (VisualRandom(5) == 0) PacedParticle(c, 32146, o.Position, 10, o.Scale, kDim);
  } else if (o.Type == 89) {
    // Open for the last 50 ms of every eight seconds. In that time each call drops an effect from
    // 3000 to 3599 above the object, up to 1024 to either side.
    if (c.T % 8000 < 7950) return;
    const float z = o.Position[2] + 3000.0f + static_cast<float>(VisualRandom(600));
    const float y = o.Position[1] + static_cast<float>(VisualRandom(2048) - 1024);
    const float x = o.Position[0] + static_cast<float>(VisualRandom(2048) - 1024);
    const float at[3] = {x, y, z};
    GetEffectSpawner().SpawnEffectPaced(347, at, o.Angle, o.Light, 9, nullptr);
  }
}

void WorldFlames(const VisualCall& c) {
  static constexpr float kEmber[3] = {0.05f, 0.02f, 0.01f};
  if (c.o.Type >= 0 && c.o.Type <= 4) {
    // Here the burst is 20 particles for types 0 to 2 and 10 for types 3 and 4; from type 5 on the
    // flame emitters take over, and they run on every call.
    OneShotParticles(c, 32146, c.o.Type <= 2 ? 20 : 10, kEmber, c.o.Type);
  } else if (c.o.Type >= 5) {
    EmitFlames(&c.o, &c.model);
  }
}

using WorldVisuals = void (*)(const VisualCall& c);

// The worlds with rules of their own; every other world asks the map modules.
WorldVisuals VisualsOfWorld(int world) {
  switch (world) {
    case 0: return WorldZero;
    case 2: return WorldTwo;
    case 3: return WorldThree;
    case 4: return WorldFour;
    case 6: return WorldSix;
    case 8: return WorldEight;
    case 9: return WorldNine;
    case 10: return WorldTen;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 52: return FloatingWorld;
    case 55: return WorldFiftyFive;
    case 132: return WorldFlames;
    default: return nullptr;
  }
}

}  // namespace

void RenderObjectVisual(OBJECT* object) {
  if (object == nullptr) return;
  assets::BMD* model = FindLoadedModel(object->Type);
  if (model == nullptr) return;
  // Stays in force until the function returns, so it also covers the visuals of the map modules.
  const AdminInspectScope inspect(*object, -1);
  const double t = client::WorldTimeMs;
  // Drawn before the world is known, so every object with a loaded model uses up this random
  // number, even if nothing is emitted for it.
  const float flicker = static_cast<float>(client::Rand() % 30 + 70) * 0.01f;
  // Moves one degree every 10 ms, a full turn in 3.6 seconds; at t = 1800 it is 180.
  const float rot = static_cast<float>(static_cast<int64_t>(t * 0.1) % 360);
  const VisualCall call{*object, *model, flicker, rot, t, static_cast<int64_t>(t)};
  const int world = GetMapManager().WorldActive;
  if (WorldVisuals visuals = VisualsOfWorld(world)) {
    visuals(call);
    return;
  }
  // A hook that returns true has drawn the object's visuals; the module chain is asked only when
  // none did.
  if (RunMapObjectModelHooks(GetObjectHookChains().visual, *object, *model)) return;
  ChainRenderObjectVisual(*object, *model);
}

}  // namespace qx::world
