/*
 * Keeps the ribbons behind moving characters and objects in two fixed pools of trails, each trail
 * a pair of edges with the newest point at index 0. The add calls find or start an owner's trail
 * and push a point in, UpdateBlurs ages and shortens the trails and frees their slots, and
 * DrawBlurs turns neighbouring points into textured quads. Character trails run out point by point
 * once their life is over, while object trails vanish at once.
 */
#include "world/effects/BlurTrails.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/FrameClock.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/ParticleDrawing.h"

namespace qx::world::effects {

namespace {

constexpr int kFirstPlainObjectTexture = 32038;
constexpr float kTrailJumpReach = 300.0f;
constexpr int kTrailJumpIdA = 113;
constexpr int kTrailJumpIdB = 114;

// Sized once and not resized here, so pointers to its trails stay valid while other trails come
// and go.
std::vector<BlurTrail>& TrailPool() {
  static std::vector<BlurTrail> pool(kMaxBlurTrails);
  return pool;
}

std::vector<ObjectBlurTrail>& ObjectTrailPool() {
  static std::vector<ObjectBlurTrail> pool(kMaxObjectBlurTrails);
  return pool;
}

template <typename Trail>
void ShiftTrail(Trail& t) {
  // Runs from the tail so that no point is overwritten before it has been copied: with a count of
  // 3 it moves 2 to 3, 1 to 2 and 0 to 1. Index Count is written, so the edges need one slot more
  // than the maximum count.
  for (int i = t.Count - 1; i >= 0; --i) {
    std::copy(t.EdgeA[i], t.EdgeA[i] + 3, t.EdgeA[i + 1]);
    std::copy(t.EdgeB[i], t.EdgeB[i] + 3, t.EdgeB[i + 1]);
  }
}

template <typename Edge>
void StoreEdgePoint(Edge& edge, bool& filled, const float* point, int slots) {
  // After the shift, a missing point leaves the edge's previous newest point in slot 0.
  if (point == nullptr) return;
  // The first point fills the whole edge, so points left by the slot's previous trail can't show
  // up.
  const int upto = filled ? 1 : slots;
  for (int i = 0; i < upto; ++i) std::copy(point, point + 3, edge[i]);
  filled = true;
}

template <typename Trail>
void AppendTrailPoint(Trail& t, const float* pointA, const float* pointB, const float* colour, int kind,
                      int maxPoints) {
  t.BlurKind = kind;
  // The colour belongs to the whole trail, so a new one also recolours the points already in it;
  // null keeps the old one.
  if (colour != nullptr) std::copy(colour, colour + 3, t.Colour);
  ShiftTrail(t);
  StoreEdgePoint(t.EdgeA, t.EdgeAFilled, pointA, maxPoints + 1);
  StoreEdgePoint(t.EdgeB, t.EdgeBFilled, pointB, maxPoints + 1);
  t.Count = std::min(t.Count + 1, maxPoints);
}

// The owner's trail of that id (any of its trails for an id below 1), or a
// fresh slot, or null when the pool is full.
template <typename Trail, typename Owner>
Trail* FindOrStartTrail(std::vector<Trail>& pool, Owner* owner, int id, bool& started) {
  started = false;
  for (Trail& t : pool)
    if (t.Live && t.Owner == owner && (id < 1 || t.Id == id)) return &t;
  for (Trail& t : pool) {
    if (t.Live) continue;
    started = true;
    // The life is not set here; the caller does that when started is true. Clearing the filled
    // flags makes the first point of each edge fill all its slots.
    t.Live = 1;
    t.Owner = owner;
    t.Count = 0;
    t.Id = id;
    t.EdgeAFilled = false;
    t.EdgeBFilled = false;
    return &t;
  }
  return nullptr;
}

void EmitTrailQuad(const float* a0, const float* b0, const float* a1, const float* b1, float u0, float u1,
                   const float* c0, const float* c1) {
  namespace gfx = client::graphics;
  // The corners go round as a0, b0, b1, a1, since a fan in the order a0, b0, a1, b1 would cross
  // itself. The colour changes between the two ends, which shades the quad along its length.
  gfx::CompatBegin(gfx::kCompatTriangleFan);
  gfx::CompatColor3fv(c0);
  gfx::CompatTexCoord2f(u0, 1.0f);
  gfx::CompatVertex3fv(a0);
  gfx::CompatTexCoord2f(u0, 0.0f);
  gfx::CompatVertex3fv(b0);
  gfx::CompatColor3fv(c1);
  gfx::CompatTexCoord2f(u1, 0.0f);
  gfx::CompatVertex3fv(b1);
  gfx::CompatTexCoord2f(u1, 1.0f);
  gfx::CompatVertex3fv(a1);
  gfx::CompatEnd();
}

bool TrailSegmentJumps(const ObjectBlurTrail& t, int i) {
  for (int k = 0; k < 3; ++k) {
    // Each axis is tested by itself, so a move of 250 on two axes passes although it covers about
    // 354 units.
    if (std::fabs(t.EdgeA[i][k] - t.EdgeA[i + 1][k]) > kTrailJumpReach) return true;
    if (std::fabs(t.EdgeB[i][k] - t.EdgeB[i + 1][k]) > kTrailJumpReach) return true;
  }
  return false;
}

// The blend of the quads already sent; a change flushes them first.
struct TrailBlendState {
  // -1 matches neither blend, so the first Select sets the state.
  int current = -1;
  void Select(bool subtract) {
    const int wanted = subtract ? 1 : 0;
    if (wanted == current) return;
    client::graphics::CompatFlush();
    if (subtract)
      client::graphics::EnableBlendSubtract();
    else
      client::graphics::EnableBlendAdditive();
    current = wanted;
  }
};

template <typename Trail, typename Skip>
void DrawTrailQuads(const Trail& t, bool fullBright, Skip skip) {
  const float n = static_cast<float>(t.Count);
  for (int i = 0; i + 1 < t.Count; ++i) {
    if (skip(i)) continue;
    // With 4 points the quads run from 1.0 to 0.75, 0.75 to 0.5 and 0.5 to 0.25, so the tail ends
    // dim but not black. The loop body needs two points, which also keeps n above 0 in the
    // divisions.
    const float b0 = fullBright ? 1.0f : (n - static_cast<float>(i)) / n;
    const float b1 = fullBright ? 1.0f : (n - static_cast<float>(i) - 1.0f) / n;
    const float c0[3] = {b0 * t.Colour[0], b0 * t.Colour[1], b0 * t.Colour[2]};
    const float c1[3] = {b1 * t.Colour[0], b1 * t.Colour[1], b1 * t.Colour[2]};
    EmitTrailQuad(t.EdgeA[i], t.EdgeB[i], t.EdgeA[i + 1], t.EdgeB[i + 1], static_cast<float>(i) / n,
                  static_cast<float>(i + 1) / n, c0, c1);
  }
}

int TrailLifeFrames(uint8_t shortLife) {
  // UpdateBlurs takes 1 off per call, so the 15 or 30 ticks are turned into frames first.
  return static_cast<int>(client::TicksToFrames(shortLife != 0 ? 15u : 30u));
}

}  // namespace

TrailLook BlurTrailLook(int kind, bool variantOwner) {
  TrailLook look;
  if (kind == 3)
    look.texture = assets::BITMAP_BLUR2;
  else if (kind == 4)
    look.texture = assets::BITMAP_BLUR;
  else if (kind == 5)
    look.texture = assets::BITMAP_BLUR + 3;
  else
    look.texture = assets::BITMAP_BLUR + kind;
  // Kind 4 shares its texture with kind 0 and is told apart by the subtractive blend.
  look.subtract = variantOwner || kind == 4 || kind > 10;
  return look;
}

int ObjectBlurTrailTexture(int kind) {
  if (kind == 3) return assets::BITMAP_BLUR2;
  if (kind == 4) return assets::BITMAP_BLUR;
  if (kind == 5) return assets::BITMAP_LAVA;
  // Large kinds are texture ids already and are used as they are; small ones are offsets, so kind
  // 2 gives BITMAP_BLUR + 2.
  if (kind >= kFirstPlainObjectTexture) return kind;
  return assets::BITMAP_BLUR + kind;
}

void AddBlurPoint(CHARACTER* owner, const float* pointA, const float* pointB, const float* colour, int kind,
                  uint8_t shortLife, int id) {
  if (owner == nullptr) return;
  bool started = false;
  BlurTrail* t = FindOrStartTrail(TrailPool(), owner, id, started);
  if (t == nullptr) return;
  // The life is set at the start and not renewed by later points.
  if (started) {
    t->LifeTime = TrailLifeFrames(shortLife);
    t->BlurKind = kind;
  }
  AppendTrailPoint(*t, pointA, pointB, colour, kind, kBlurTrailPoints);
}

void AddObjectBlurPoint(OBJECT* owner, const float* pointA, const float* pointB, const float* colour, int kind,
                        uint8_t shortLife, int id, int life) {
  if (owner == nullptr) return;
  bool started = false;
  ObjectBlurTrail* t = FindOrStartTrail(ObjectTrailPool(), owner, id, started);
  if (t == nullptr) return;
  if (started) {
    // A life of 0 or more overrides the short and long defaults.
    t->LifeTime = life >= 0 ? life : (shortLife != 0 ? 15 : 30);
    t->BlurKind = kind;
  }
  AppendTrailPoint(*t, pointA, pointB, colour, kind, kObjectBlurTrailPoints);
}

void UpdateBlurs() {
  const bool tick = client::SDKChrono::Instance().IsLogicTick();
  for (BlurTrail& t : TrailPool()) {
    if (!t.Live) continue;
    t.LifeTime -= 1;
    // The count falls on logic ticks, while the life and the shift move on with every call.
    if (tick) t.Count = std::max(0, t.Count - 1);
    ShiftTrail(t);
    if (t.LifeTime <= 0) {
      // Past its life the trail loses one more point per call and frees its slot when none is
      // left.
      t.Count = std::max(0, t.Count - 1);
      if (t.Count <= 0) t.Live = 0;
    }
  }
  for (ObjectBlurTrail& t : ObjectTrailPool()) {
    if (!t.Live) continue;
    t.LifeTime -= 1;
    if (tick) t.Count = std::max(0, t.Count - 1);
    if (t.LifeTime <= 0) {
      t.Count = 0;
      t.Live = 0;
    } else {
      ShiftTrail(t);
    }
  }
}

void DrawBlurs() {
  namespace gfx = client::graphics;
  if (!fx::EffectsOn()) return;
  TrailBlendState blend;
  for (const BlurTrail& t : TrailPool()) {
    if (!t.Live || t.Owner == nullptr) continue;
    // The owner is read here, so a character must still exist while its trail is live.
    const bool variant = t.Owner->LookVariant != 0;
    const TrailLook look = BlurTrailLook(t.BlurKind, variant);
    blend.Select(look.subtract);
    if (t.Count < 2) continue;
    gfx::CompatSetTexture(look.texture);
    DrawTrailQuads(t, variant, [](int) { return false; });
  }
  for (const ObjectBlurTrail& t : ObjectTrailPool()) {
    if (!t.Live || t.Count < 2) continue;
    blend.Select(false);
    gfx::CompatSetTexture(ObjectBlurTrailTexture(t.BlurKind));
    const bool jumps = t.Id == kTrailJumpIdA || t.Id == kTrailJumpIdB;
    // For the two jump ids a segment that spans a jump is left out, so no long quad is drawn
    // across the gap; other ids draw every segment.
    DrawTrailQuads(t, false, [&t, jumps](int i) { return jumps && TrailSegmentJumps(t, i); });
  }
  gfx::CompatFlush();
}

void ClearObjectBlurs() {
  // Dropping Live is enough, as FindOrStartTrail resets the count and the filled flags on reuse.
  // Character trails are untouched.
  for (ObjectBlurTrail& t : ObjectTrailPool()) t.Live = 0;
}

void RemoveObjectBlurs(const OBJECT* owner) {
  for (ObjectBlurTrail& t : ObjectTrailPool())
    if (t.Live && t.Owner == owner) t.Live = 0;
}

void RemoveObjectBlursWithIds(int first, int last, const std::function<bool(const OBJECT*)>& keep) {
  // Both ends of the id range are included, and an empty keep spares nothing.
  for (ObjectBlurTrail& t : ObjectTrailPool())
    if (t.Live && t.Id >= first && t.Id <= last && !(keep && keep(t.Owner))) t.Live = 0;
}

void ResetBlurTrails() {
  for (BlurTrail& t : TrailPool()) t = BlurTrail{};
  for (ObjectBlurTrail& t : ObjectTrailPool()) t = ObjectBlurTrail{};
}

// The vector's operator[] does no range check, so index must lie from 0 to kMaxBlurTrails - 1.
BlurTrail& BlurTrailSlot(int index) { return TrailPool()[static_cast<size_t>(index)]; }
ObjectBlurTrail& ObjectBlurTrailSlot(int index) { return ObjectTrailPool()[static_cast<size_t>(index)]; }

void BlurTrailPools::AddBlurPoint(CHARACTER* owner, const float point1[3], const float point2[3],
                                  const float light[3], int kind, bool local, int id) {
  // The effects:: prefix is needed, since inside the class the bare name would find the member
  // itself. A true local asks for the short life.
  effects::AddBlurPoint(owner, point1, point2, light, kind, local ? 1 : 0, id);
}
void BlurTrailPools::AddObjectBlurPoint(OBJECT* owner, const float point1[3], const float point2[3],
                                        const float light[3], int kind, bool local, int id, int life) {
  effects::AddObjectBlurPoint(owner, point1, point2, light, kind, local ? 1 : 0, id, life);
}
void BlurTrailPools::UpdateBlurs() { effects::UpdateBlurs(); }
void BlurTrailPools::DrawBlurs() { effects::DrawBlurs(); }
void BlurTrailPools::ClearObjectBlurs() { effects::ClearObjectBlurs(); }
void BlurTrailPools::RemoveObjectBlurs(const OBJECT* owner) { effects::RemoveObjectBlurs(owner); }

BlurTrailPools& GetBlurTrailPools() {
  // The trails live in the function statics above and not in this object.
  static BlurTrailPools pools;
  return pools;
}

}  // namespace qx::world::effects
