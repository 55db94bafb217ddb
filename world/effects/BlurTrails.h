// The weapon-trail blurs: 100 short trails fed by the characters' swings and
// 1000 long trails fed by effect objects. Each trail is a ribbon between two
// edges of recent points, newest first; callers add one point pair per frame,
// UpdateBlurs ages both pools once per frame and DrawBlurs draws them as
// quads whose brightness falls from the newest point to the oldest.
#pragma once

#include <cstdint>
#include <functional>

#include "world/BlurPool.h"

namespace qx::world::effects {

constexpr int kMaxBlurTrails = 100;
constexpr int kBlurTrailPoints = 29;
constexpr int kMaxObjectBlurTrails = 1000;
constexpr int kObjectBlurTrailPoints = 599;

// One ribbon; the edges hold one slot more than Count reaches, the scratch
// slot the shift writes.
template <typename OwnerType, int MaxPoints>
struct TrailRecord {
  uint8_t Live = 0;
  int32_t BlurKind = 0;
  int32_t LifeTime = 0;
  OwnerType* Owner = nullptr;
  int32_t Count = 0;
  float Colour[3] = {1.0f, 1.0f, 1.0f};
  float EdgeA[MaxPoints + 1][3] = {};
  float EdgeB[MaxPoints + 1][3] = {};
  int32_t Id = 0;
  // An edge started without a point is filled from the first point it gets.
  bool EdgeAFilled = false;
  bool EdgeBFilled = false;
};

using BlurTrail = TrailRecord<CHARACTER, kBlurTrailPoints>;
using ObjectBlurTrail = TrailRecord<OBJECT, kObjectBlurTrailPoints>;

void AddBlurPoint(CHARACTER* owner, const float* pointA, const float* pointB, const float* colour, int kind,
                  uint8_t shortLife, int id);
void AddObjectBlurPoint(OBJECT* owner, const float* pointA, const float* pointB, const float* colour, int kind,
                        uint8_t shortLife, int id, int life);
void UpdateBlurs();
void DrawBlurs();
void ClearObjectBlurs();
void RemoveObjectBlurs(const OBJECT* owner);
// Frees the object trails whose identity lies in [first, last], except
// those whose owner keep answers true for.
void RemoveObjectBlursWithIds(int first, int last, const std::function<bool(const OBJECT* owner)>& keep);
// Frees both pools (tests and a fresh start).
void ResetBlurTrails();

BlurTrail& BlurTrailSlot(int index);
ObjectBlurTrail& ObjectBlurTrailSlot(int index);

// Texture and blend of a trail's kind; subtract is true for a dark streak.
struct TrailLook {
  int texture = 0;
  bool subtract = false;
};
TrailLook BlurTrailLook(int kind, bool variantOwner);
int ObjectBlurTrailTexture(int kind);

// The pools behind world/BlurPool, registered by the boot.
class BlurTrailPools final : public IBlurPool {
 public:
  void AddBlurPoint(CHARACTER* owner, const float point1[3], const float point2[3], const float light[3], int kind,
                    bool local, int id) override;
  void AddObjectBlurPoint(OBJECT* owner, const float point1[3], const float point2[3], const float light[3],
                          int kind, bool local, int id, int life) override;
  void UpdateBlurs() override;
  void DrawBlurs() override;
  void ClearObjectBlurs() override;
  void RemoveObjectBlurs(const OBJECT* owner) override;
};

BlurTrailPools& GetBlurTrailPools();

}  // namespace qx::world::effects
