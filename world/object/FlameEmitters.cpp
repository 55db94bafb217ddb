/*
 * Simulates small flames rising from a bone of certain objects in one world and collects them as
 * instances to draw. UpdateFlameEmitterRegistry must run first in each frame: it empties the
 * instance list, sets the clock and drops old emitters. EmitFlames then finds or creates the
 * emitter of an object, advances it in fixed ticks and appends one instance per visible puff.
 * Emitters are keyed by object address and carry their own random seed, so their puffs evolve
 * independently.
 */
#include "world/object/FlameEmitters.h"

#include <cmath>

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "world/CharacterLookup.h"
#include "world/MapFxTextures.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {

constexpr int kFlameWorld = 132;
constexpr double kFlameTickSeconds = 0.04;
constexpr double kFlameStaleSeconds = 1.0;
constexpr float kFlameUnit = 38.0f;
constexpr int32_t kFlameFallbackTextures[kMapFxImageCount] = {32396, 32394, 32395, 32146, 32147};

// The size curve's tangents at its start and end, per layer.
constexpr float kFlameStartTangent[kFlameLayers] = {-0.0691474f, 0.0691474f, 0.2191527f};
constexpr float kFlameEndTangent[kFlameLayers] = {-2.2732706f, -2.0757856f, -1.8654264f};

struct FlameKnot {
  float U;
  float B;
};
constexpr FlameKnot kFlameLayerOneKnots[4] = {{0.0f, 0.0f}, {0.11f, 0.6666667f}, {0.7f, 0.5764706f}, {1.0f, 0.0f}};
constexpr FlameKnot kFlameLayerTwoKnots[4] = {{0.0f, 0.0f}, {0.18f, 0.6f}, {0.61f, 0.5f}, {1.0f, 0.0f}};

// Zero would stay zero under these shifts, so the seed must never be 0; ResetFlameEmitter replaces
// it with 1.
uint32_t NextFlameRandom(uint32_t& seed) {
  uint32_t x = seed;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  seed = x;
  return x;
}

float FlameUniform(uint32_t& seed) {
  // 24 bits fit a float exactly, so the result is at least 0 and always below 1.
  return static_cast<float>(NextFlameRandom(seed) & 0xFFFFFFu) * (1.0f / 16777216.0f);
}

// Interpolates linearly between neighbouring knots, which must be sorted by U. For layer one, u =
// 0.405 lies halfway between 0.11 and 0.7 and gives about 0.62.
float PiecewiseBrightness(const FlameKnot (&knots)[4], float u) {
  for (int i = 0; i < 3; ++i) {
    const FlameKnot& a = knots[i];
    const FlameKnot& b = knots[i + 1];
    if (u <= b.U) return a.B + (b.B - a.B) * (u - a.U) / (b.U - a.U);
  }
  return 0.0f;
}

float FlameBrightness(int layer, float u) {
  if (layer == 0) return 1.0f;
  if (layer == 1) return PiecewiseBrightness(kFlameLayerOneKnots, u);
  return PiecewiseBrightness(kFlameLayerTwoKnots, u) * 0.8f;
}

// A cubic Hermite curve from 1 at birth to 0 at the end of life, so the term for the end value
// drops out. Layer 0 at u = 0.5 gives 0.5 - 0.009 + 0.284 = 0.775, times 38 about 29.5.
float FlameSize(int layer, float u) {
  const float u2 = u * u;
  const float u3 = u2 * u;
  const float h = (2.0f * u3 - 3.0f * u2 + 1.0f) + (u3 - 2.0f * u2 + u) * kFlameStartTangent[layer] +
                  (u3 - u2) * kFlameEndTangent[layer];
  return h * kFlameUnit * (layer == 2 ? 1.01f : 1.0f);
}

void FlameColor(int layer, float b, float out[3]) {
  if (layer == 0) {
    out[0] = b;
    out[1] = 0.5019608f * b;
    out[2] = 0.3411765f * b;
  } else {
    out[0] = b;
    out[1] = 0.7529412f * b;
    out[2] = 0.6274510f * b;
  }
}

// Layer 2 draws two random numbers and the others four; adding or reordering a draw changes all
// later puffs of that emitter.
void StartPuff(FlamePuff& puff, int layer, double tick, uint32_t& seed) {
  puff.Birth = tick;
  puff.Life = layer == 0 ? 0.5f + 0.05f * FlameUniform(seed) : layer == 1 ? 0.5f + 0.1f * FlameUniform(seed) : 0.45f;
  puff.Rise = layer < 2 ? 3.0f + 0.5f * FlameUniform(seed) : 3.0f;
  puff.StartAngle = 360.0f * FlameUniform(seed);
  puff.Spin = (2.0f * FlameUniform(seed) - 1.0f) * 180.0f;
  puff.Active = 1;
}

uint32_t FlameSeedOf(const OBJECT& object, uintptr_t identity) {
  return (static_cast<uint32_t>(object.Type) * 0x9E3779B1u) ^ static_cast<uint32_t>(identity);
}

}  // namespace

FlameRegistry& GetFlameRegistry() {
  static FlameRegistry registry;
  return registry;
}

int FlameBoneOfType(int type) {
  switch (type) {
    case 31: return 2;
    case 32: return 1;
    case 33:
    case 37:
    case 38:
    case 39: return 3;
    default: return -1;
  }
}

void UpdateFlameEmitterRegistry(int baseWorld, double worldTimeMs) {
  FlameRegistry& r = GetFlameRegistry();
  r.Instances.clear();
  ++r.FrameCounter;
  const double now = worldTimeMs / 1000.0;
  const bool wentBack = now < r.Time;
  r.Time = now;
  r.Active = baseWorld == kFlameWorld && std::isfinite(now) ? 1 : 0;
  // Emitter times refer to the old clock, so a clock that ran backwards empties the table instead
  // of leaving puffs born in the future.
  if (r.Active == 0 || wentBack) {
    r.States.clear();
  } else {
    for (auto it = r.States.begin(); it != r.States.end();)
      it = now - it->second.LastUpdate > kFlameStaleSeconds ? r.States.erase(it) : std::next(it);
  }
  UpdateMapFxTextures(baseWorld, worldTimeMs);
}

void ResetFlameEmitter(FlameEmitterState& state, double time, uint32_t seed) {
  for (auto& layer : state.Layers)
    for (FlamePuff& puff : layer) puff = FlamePuff{};
  state.Seed = seed != 0 ? seed : 1;
  state.StepTime = time;
  state.LastUpdate = time;
}

void StepFlameEmitter(FlameEmitterState& state, double tick) {
  for (int layer = 0; layer < kFlameLayers; ++layer) {
    FlamePuff* puffs = state.Layers[layer];
    // Expired puffs go first so that their slots can be reused in the same tick.
    for (int i = 0; i < kFlamePuffsPerLayer; ++i)
      if (puffs[i].Active != 0 && tick - puffs[i].Birth >= puffs[i].Life) puffs[i].Active = 0;
    const uint32_t r = NextFlameRandom(state.Seed);
    // The odds are 1 in 3, 4 and 5 for layers 0, 1 and 2; at 25 ticks a second, layer 0 starts
    // about 8 puffs a second while it has free slots.
    if (r % static_cast<uint32_t>(layer + 3) != 0) continue;
    for (int i = 0; i < kFlamePuffsPerLayer; ++i) {
      if (puffs[i].Active != 0) continue;
      StartPuff(puffs[i], layer, tick, state.Seed);
      break;
    }
  }
}

int32_t GetFlameTexture(int slot) {
  if (slot < 0 || slot >= kMapFxImageCount) return -1;
  const int32_t number = LoadMapFxTexture(slot);
  return number != -1 ? number : kFlameFallbackTextures[slot];
}

void EmitFlames(OBJECT* object, const assets::BMD* model) {
  if (object == nullptr || model == nullptr) return;
  FlameRegistry& r = GetFlameRegistry();
  const int bone = FlameBoneOfType(object->Type);
  if (r.Active == 0 || bone < 0 || model->NumBones <= bone || bone >= assets::kMaxModelBones) return;

  const uintptr_t identity = reinterpret_cast<uintptr_t>(object);
  auto found = r.States.find(identity);
  if (found == r.States.end()) {
    if (r.States.size() >= kMaxFlameEmitters) return;
    found = r.States.emplace(identity, FlameEmitterState{}).first;
    ResetFlameEmitter(found->second, r.Time, FlameSeedOf(*object, identity));
  }
  FlameEmitterState& state = found->second;
  // An object passed in more than once in a frame adds its flames just once.
  if (state.FrameCounter == r.FrameCounter) return;
  const double now = r.Time;
  // Starting afresh after a long gap also bounds the loop below to about 25 ticks.
  if (now < state.LastUpdate || now - state.LastUpdate > kFlameStaleSeconds) ResetFlameEmitter(state, now, state.Seed);
  // Fixed ticks make the flames independent of the frame rate. From StepTime 10.00, a frame at
  // 10.10 runs the ticks 10.04 and 10.08 and leaves 0.02 for the next frame; the tiny tolerance
  // absorbs rounding.
  while (state.StepTime + kFlameTickSeconds <= now + 0.000000001) {
    state.StepTime += kFlameTickSeconds;
    StepFlameEmitter(state, state.StepTime);
  }
  state.LastUpdate = now;
  state.FrameCounter = r.FrameCounter;

  for (int layer = 0; layer < kFlameLayers; ++layer) {
    for (const FlamePuff& puff : state.Layers[layer]) {
      if (puff.Active == 0) continue;
      const double age = now - puff.Birth;
      // Between ticks a puff can outlive its Life while still Active, and the tick tolerance can
      // put a birth a hair after now.
      if (age < 0.0 || age >= puff.Life) continue;
      const float u = static_cast<float>(age / puff.Life);
      const float b = FlameBrightness(layer, u);
      const float size = FlameSize(layer, u);
      if (size <= 0.0f || b <= 0.0f || r.Instances.size() >= kMaxFlameInstances) continue;
      FlameInstance flame;
      const float local[3] = {0.0f, 0.0f, puff.Rise * kFlameUnit * static_cast<float>(age)};
      // The rise is along the bone's own z axis, and the shared bone buffer has to hold this
      // object's pose at the time of the call.
      assets::TransformPosition(*model, assets::SharedBoneBuffer[bone], local, flame.Position, false);
      FlameColor(layer, b, flame.Color);
      flame.Size = size * object->Scale;
      flame.Rotation = static_cast<float>(age) * puff.Spin + puff.StartAngle;
      flame.Texture = GetFlameTexture(layer);
      r.Instances.push_back(flame);
    }
  }
}

}  // namespace qx::world
