// The flames of the fire objects of world 132: each object owns an emitter
// of three layers of short-lived puffs, stepped at 25 Hz of world time from a
// seed of its own, and turned every frame into flame instances (position,
// colour, size, rotation, texture) for the particle draw pass. An object's
// flames depend only on its model, its identity and the world clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class OBJECT;

inline constexpr int kFlameLayers = 3;
inline constexpr int kFlamePuffsPerLayer = 10;
inline constexpr size_t kMaxFlameEmitters = 1024;
inline constexpr size_t kMaxFlameInstances = 8192;

struct FlamePuff {
  double Birth = 0.0;  // seconds of world time
  float Life = 0.0f;   // seconds
  float Rise = 0.0f;
  float StartAngle = 0.0f;  // degrees
  float Spin = 0.0f;        // degrees per second
  uint8_t Active = 0;
};

struct FlameEmitterState {
  FlamePuff Layers[kFlameLayers][kFlamePuffsPerLayer];
  uint32_t Seed = 1;  // never 0
  double StepTime = 0.0;
  double LastUpdate = 0.0;
  uint32_t FrameCounter = 0;
};

struct FlameInstance {
  float Position[3] = {};
  float Color[3] = {};
  float Size = 0.0f;
  float Rotation = 0.0f;  // degrees
  int32_t Texture = 0;
};

struct FlameRegistry {
  std::map<uintptr_t, FlameEmitterState> States;  // by object identity
  uint8_t Active = 0;
  std::vector<FlameInstance> Instances;  // rebuilt every frame
  uint32_t FrameCounter = 0;
  double Time = 0.0;  // world time in seconds
};

// The registry; created on first use.
FlameRegistry& GetFlameRegistry();
// Once per frame from the object pass: empties the instances, drops every
// state outside world 132 or when the clock went back, drops states not
// updated for more than a second, and keeps the five flame textures loaded.
void UpdateFlameEmitterRegistry(int baseWorld, double worldTimeMs);
// The flames of one drawn object of world 132, at the bone of its type in the
// shared bone buffer.
void EmitFlames(OBJECT* object, const assets::BMD* model);
// Empties the puffs and restarts the emitter at time (seconds); seed 0 becomes 1.
void ResetFlameEmitter(FlameEmitterState& state, double time, uint32_t seed);
// One 40 ms tick at the tick's time (seconds).
void StepFlameEmitter(FlameEmitterState& state, double tick);
// The texture of a flame layer's slot (0..4): the decoded built-in picture,
// or its fixed fallback texture once the picture failed to decode.
int32_t GetFlameTexture(int slot);
// The bone whose point carries the flames of an object type; -1 for none.
int FlameBoneOfType(int type);

}  // namespace qx::world
