/*
 * Draws the glow of a few item types at the bones of their model and keeps small particle trails
 * between frames. DrawBuiltinItemSparkles filters the call, finds the state of the object and item
 * type, and decides whether this is a spawn frame. It then draws either the table-driven bone
 * sprites or the orbiting sparks, adds trail particles, and last ages and draws the trail. One map
 * holds all trails and is shared by the draw, query and reset functions. Times are float
 * milliseconds of the world clock.
 */
#include "world/object/ItemSparkles.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/BoneAnimation.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRecords.h"
#include "world/object/WingTextures.h"

namespace qx::world {

namespace {

constexpr float kSparkleSpawnGapMs = 120.0f;
constexpr float kSparkleJumpSquared = 250000.0f;  // 500 units

// Start and life are in milliseconds, velocity in units per second. The origin is fixed at spawn,
// so a particle stays behind when the object moves on. The phase shifts the sway and is also added
// to the rotation.
struct TrailParticle {
  int32_t tag = 0;
  float start = 0.0f;
  float life = 0.0f;
  float scale = 0.0f;
  int32_t texture = assets::BITMAP_UNKNOWN;
  float origin[3] = {};
  float velocity[3] = {};
  float colour[3] = {};
  float phase = 0.0f;
};

// A lastSpawn below zero means nothing has spawned yet. The zero lastPosition makes the first draw
// of an object more than 500 units from the world origin count as a jump, which also clears a
// trail put there by FillItemSparkleTrail.
struct SparkleTrailState {
  float lastSpawn = -1.0f;
  float lastPosition[3] = {};
  std::vector<TrailParticle> trail;
};

// The object serves by address alone and is never read through the key.
struct SparkleKey {
  const OBJECT* object;
  int itemType;
  bool operator==(const SparkleKey& other) const { return object == other.object && itemType == other.itemType; }
};
struct SparkleKeyHash {
  size_t operator()(const SparkleKey& k) const {
    return std::hash<const void*>()(k.object) ^ (std::hash<int>()(k.itemType) * 0x9E3779B97F4A7C15ull);
  }
};

std::unordered_map<SparkleKey, SparkleTrailState, SparkleKeyHash>& SparkleStates() {
  static std::unordered_map<SparkleKey, SparkleTrailState, SparkleKeyHash> states;
  return states;
}

// One sprite layer at each bone of a list: texture, scale, colour and the
// phase step per list position (or per bone number).
struct SparkleLayer {
  const char* texture;
  float scale;
  float r, g, b;
  float phaseStep;
  bool phaseByBone;
};
// An item type may own several sets, as 2601 does to give bone 4 a smaller, single sprite.
struct SparkleSet {
  int itemType;
  std::vector<int> bones;
  std::vector<SparkleLayer> layers;  // drawn in order at each bone
};

// SpawnTrail indexes these two lists with the fixed moduli 10 and 12, so a change in length must
// be made there too.
const std::vector<int> kBones6324 = {11, 12, 15, 20, 68, 69, 72, 73, 74, 76};
const std::vector<int> kBones6325 = {12, 18, 24, 30, 48, 54, 60, 66, 82, 88, 94, 100};

const std::vector<SparkleSet>& SparkleSets() {
  static const std::vector<SparkleSet> sets = {
      {6324, kBones6324, {{"Flare_yellow.jpg", 0.17f, 1.0f, 0.68f, 0.22f, 0.7f, false}}},
      {6325, kBones6325,
       {{"Flare_yellow.jpg", 0.23f, 1.0f, 0.42f, 0.08f, 0.6f, false},
        {"pin_star02_yellow.jpg", 0.12f, 1.0f, 0.72f, 0.18f, 0.6f, false}}},
      {6326, {16, 21, 35, 36, 37, 52, 57, 71, 72, 73}, {{"pin_star03_purple.jpg", 0.14f, 0.78f, 0.2f, 1.0f, 0.6f, false}}},
      {6328, {9, 10, 11, 12, 13, 14, 15, 16}, {{"pin_star03_purple.jpg", 0.16f, 0.85f, 0.3f, 1.0f, 0.4f, true}}},
      {6329, {12, 13, 14, 15, 17, 18, 19, 20, 27, 28, 29, 30, 32, 33, 34, 35, 42, 43, 44, 45, 48, 49, 50, 57, 58, 59, 60,
              63, 64, 65},
       {{"pin_star03_purple.jpg", 0.18f, 1.0f, 0.18f, 0.85f, 0.3f, false}}},
      {6330, {14, 15, 16, 17, 18, 28, 29, 30, 31, 32}, {{"pin_star02_yellow.jpg", 0.15f, 1.0f, 0.6f, 0.16f, 0.6f, false}}},
      {2601, {1, 2, 3},
       {{"flareRed.jpg", 0.6f, 1.0f, 0.18f, 0.08f, 0.8f, true}, {"flare_mono.jpg", 0.28f, 1.0f, 0.8f, 0.72f, 0.8f, true}}},
      {2601, {4}, {{"flareRed.jpg", 0.24f, 1.0f, 0.25f, 0.08f, 0.0f, false}}},
      {1046, {1}, {{"flare_mono.jpg", 0.42f, 1.0f, 0.4f, 0.2f, 0.0f, false}}},
  };
  return sets;
}

bool IsSparkleItem(int t) { return t == 1046 || t == 2601 || (t >= 6324 && t <= 6330); }

// What one call sees: the object, its model and bones, and the time.
struct SparkleCall {
  OBJECT& object;
  const assets::BMD& model;
  const client::Matrix34* bones;
  float now;

  // Gives the point of a bone's own origin. For a bone outside the model or the buffer limit it
  // returns false and leaves out unwritten, so callers must skip that bone.
  bool BonePosition(int bone, float out[3]) const {
    if (bone < 0 || bone >= model.NumBones || bone >= assets::kMaxModelBones) return false;
    static constexpr float kOrigin[3] = {0.0f, 0.0f, 0.0f};
    assets::TransformPosition(model, bones[bone], kOrigin, out, true);
    return true;
  }
  void Sprite(int32_t texture, const float position[3], float scale, const float light[3], float rotation) const {
    GetEffectSpawner().SpawnSprite(texture, position, scale, light, &object, rotation, 0);
  }
};

void DrawBoneSparkle(const SparkleCall& call, int bone, const char* name, float scale, float r, float g, float b,
                     float phase) {
  float position[3];
  if (!call.BonePosition(bone, position)) return;
  // The brightness swings between 0.44 and 1.0 (0.72 plus or minus 0.28) about once in 1.57
  // seconds; a differing phase puts bones out of step.
  const float k = static_cast<float>(std::sin(static_cast<double>(call.now) * 0.004 + phase) * 0.28 + 0.72);
  const float a = call.object.Alpha;
  const float light[3] = {k * r * a, k * g * a, k * b * a};
  const float rotation = phase * 30.0f + call.now * 0.025f;
  const int32_t texture = GetWingTexture(name);
  if (texture != assets::BITMAP_UNKNOWN) call.Sprite(texture, position, scale, light, rotation);
}

void DrawSparkleSets(const SparkleCall& call, int t) {
  for (const SparkleSet& set : SparkleSets()) {
    if (set.itemType != t) continue;
    for (size_t i = 0; i < set.bones.size(); ++i) {
      const int bone = set.bones[i];
      for (const SparkleLayer& l : set.layers) {
        // With a step of 0.7 the third bone of a list gets 1.4; with phaseByBone and a step of
        // 0.4, bone 9 gets 3.6 wherever it stands in the list.
        const float phase = l.phaseStep * static_cast<float>(l.phaseByBone ? bone : static_cast<int>(i));
        DrawBoneSparkle(call, bone, l.texture, l.scale, l.r, l.g, l.b, phase);
      }
    }
  }
}

// Item 6327: sparks circling ten bones, and on spawn frames two beams.
void DrawOrbitSparks(const SparkleCall& call, bool spawn) {
  static constexpr int kOrbitBones[] = {11, 13, 15, 17, 19, 43, 45, 47, 49, 51};
  const int32_t texture = GetWingTexture("Flare_yellow.jpg");
  const float a = call.object.Alpha;
  for (int i = 0; i < 10; ++i) {
    float position[3];
    if (!call.BonePosition(kOrbitBones[i], position)) continue;
    // One radian apart per bone, each spark circles in the x-z plane at 4 units, once in about
    // 3.14 seconds.
    const float k = call.now * 0.002f + static_cast<float>(i);
    position[0] += std::sin(k) * 4.0f;
    position[2] += std::cos(k) * 4.0f;
    const float p = std::sin(call.now * 0.005f + static_cast<float>(i)) * 0.35f + 0.65f;
    const float light[3] = {p * a, 0.78f * p * a, 0.12f * p * a};
    if (texture != assets::BITMAP_UNKNOWN) call.Sprite(texture, position, 0.18f, light, 0.0f);
  }
  // The sparks are redrawn every frame, the beams start only on spawn frames, and a beam needs
  // both of its end bones.
  if (!spawn) return;
  static constexpr int kBeamPairs[2][2] = {{8, 11}, {40, 43}};
  const float light[3] = {1.0f, 0.8f, 0.32f};
  for (const auto& pair : kBeamPairs) {
    float from[3], to[3];
    if (!call.BonePosition(pair[0], from) || !call.BonePosition(pair[1], to)) continue;
    GetEffectSpawner().SpawnJointLit(32134, from, to, call.object.Angle, light, 7, nullptr, 4.0f, -1);
  }
}

// Two new particles of the item's trail, where their bones are valid.
void SpawnTrail(const SparkleCall& call, int t, SparkleTrailState& state) {
  for (int i = 0; i < 2; ++i) {
    TrailParticle p;
    int bone = -1;
    const char* texture = "pin_star02_yellow.jpg";
    const float side = i == 0 ? -1.0f : 1.0f;
    if (t == 6324) {
      // The index moves on one bone every 120 ms and the two particles sit half the list apart: at
      // 1200 ms they take entries 10 % 10 = 0 and 15 % 10 = 5, bones 11 and 69. Spawn frames need
      // now >= 0, so the index is never negative.
      bone = kBones6324[static_cast<size_t>(static_cast<int64_t>(5.0f * static_cast<float>(i) + call.now / 120.0f) % 10)];
      texture = "Feather00.jpg";
      p.life = 1100.0f;
      p.scale = 0.3f;
      const float v[3] = {9.0f * side, 6.0f, -22.0f};
      const float c[3] = {1.0f, 0.78f, 0.36f};
      for (int k = 0; k < 3; ++k) p.velocity[k] = v[k], p.colour[k] = c[k];
      p.phase = static_cast<float>(static_cast<int64_t>(call.now) % 360);
    } else if (t == 6325) {
      bone = kBones6325[static_cast<size_t>(static_cast<int64_t>(6.0f * static_cast<float>(i) + call.now / 120.0f) % 12)];
      p.life = 900.0f;
      p.scale = 0.2f;
      const float v[3] = {8.0f * side, 0.0f, 26.0f};
      const float c[3] = {1.0f, 0.44f, 0.07f};
      for (int k = 0; k < 3; ++k) p.velocity[k] = v[k], p.colour[k] = c[k];
      p.phase = call.now * 0.03f;
    } else if (t == 2601) {
      bone = i == 0 ? 1 : 2;
      p.life = 700.0f;
      p.scale = 0.16f;
      const float v[3] = {3.0f * side, 0.0f, 18.0f};
      const float c[3] = {1.0f, 0.28f, 0.1f};
      for (int k = 0; k < 3; ++k) p.velocity[k] = v[k], p.colour[k] = c[k];
      p.phase = call.now * 0.04f;
    } else {
      return;
    }
    if (!call.BonePosition(bone, p.origin)) continue;
    p.tag = t;
    p.start = call.now;
    p.texture = GetWingTexture(texture);
    state.trail.push_back(p);
  }
}

// Rises from 0 to 1 over the first 15 percent of the life and falls back to 0 by its end. For a
// life of 1000 ms, age 75 gives 0.5, age 150 gives 1 and age 575 gives 0.5 again.
float TrailFade(float age, float life) {
  if (age < 0.0f || age >= life || life <= 0.0f) return 0.0f;
  const float u = age / life;
  return u < 0.15f ? u / 0.15f : (1.0f - u) / 0.85f;
}

void UpdateAndDrawTrail(const SparkleCall& call, SparkleTrailState& state) {
  std::vector<TrailParticle>& trail = state.trail;
  // Compacts in place and keeps the order: kept never passes i, so no unread particle is
  // overwritten. Particles that start later than now go too, which happens when the clock steps
  // back.
  size_t kept = 0;
  for (size_t i = 0; i < trail.size(); ++i) {
    const TrailParticle& p = trail[i];
    if (p.start > call.now || call.now - p.start >= p.life) continue;
    trail[kept++] = p;
  }
  trail.resize(kept);
  const float a = call.object.Alpha;
  for (const TrailParticle& p : trail) {
    if (p.texture == assets::BITMAP_UNKNOWN) continue;
    const float age = call.now - p.start;
    const float s = age * 0.001f;
    const float fade = TrailFade(age, p.life);
    float position[3];
    // The place is computed from the age alone, not stepped, so the frame rate does not change the
    // path. A 6324 particle one second old is 30 units lower: 22 by velocity and 8 by the fall
    // below.
    for (int k = 0; k < 3; ++k) position[k] = p.origin[k] + s * p.velocity[k];
    position[0] += std::sin(s * 5.0f + p.phase) * 4.0f;
    position[2] -= 8.0f * s * s;
    const float light[3] = {fade * a * p.colour[0], fade * a * p.colour[1], fade * a * p.colour[2]};
    call.Sprite(p.texture, position, p.scale, light, s * 45.0f + p.phase);
  }
}

}  // namespace

void DrawBuiltinItemSparkles(OBJECT* object, const assets::BMD* model, int t, const client::Matrix34* bones) {
  if (object == nullptr || model == nullptr || bones == nullptr || !(object->Alpha > 0.01f) || !IsSparkleItem(t)) return;
  const float now = static_cast<float>(client::WorldTimeMs);
  auto& states = SparkleStates();
  // Must come before the reference below is taken, which a later clear would leave dangling.
  if (states.size() > kSparkleStateLimit) states.clear();
  SparkleTrailState& state = states[SparkleKey{object, t}];
  float d2 = 0.0f;
  for (int k = 0; k < 3; ++k) {
    const float d = object->Position[k] - state.lastPosition[k];
    d2 += d * d;
  }
  // Old particles would hang at the former place after a jump, and a clock that went back makes
  // their ages meaningless. The test needs the previous position, so lastPosition is updated after
  // it.
  if (d2 > kSparkleJumpSquared || state.lastSpawn > now) state.trail.clear();
  for (int k = 0; k < 3; ++k) state.lastPosition[k] = object->Position[k];
  bool spawn = false;
  // After a spawn at 1000, a draw at 1100 adds nothing and one at 1125 does; the next is then due
  // from 1245. Since lastSpawn takes now, a long pause yields one spawn, not a burst.
  if (std::isfinite(now) && now >= 0.0f &&
      (state.lastSpawn < 0.0f || state.lastSpawn > now || now - state.lastSpawn >= kSparkleSpawnGapMs)) {
    spawn = true;
    state.lastSpawn = now;
  }
  const SparkleCall call{*object, *model, bones, now};
  if (t == 6327) DrawOrbitSparks(call, spawn);
  else DrawSparkleSets(call, t);
  // The size is tested before expired particles are removed, and a trail of 23 may grow to 25. New
  // particles have age 0 in this frame, so their fade is still 0.
  if (spawn && state.trail.size() < kSparkleTrailCap) SpawnTrail(call, t, state);
  UpdateAndDrawTrail(call, state);
}

size_t ItemSparkleTrailSize(const OBJECT* object, int itemType) {
  const auto& states = SparkleStates();
  const auto found = states.find(SparkleKey{object, itemType});
  return found != states.end() ? found->second.trail.size() : 0;
}

size_t ItemSparkleStateCount() { return SparkleStates().size(); }

void ResetItemSparkles() { SparkleStates().clear(); }

void FillItemSparkleTrail(const OBJECT* object, int itemType, size_t count, float startMs) {
  SparkleTrailState& state = SparkleStates()[SparkleKey{object, itemType}];
  TrailParticle p;
  p.tag = itemType;
  p.start = startMs;
  p.life = 60000.0f;
  state.trail.assign(count, p);
}

}  // namespace qx::world
