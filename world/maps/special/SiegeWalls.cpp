/*
 * Gathers catapult damage on breakable map objects and turns it into a fall later. A hit only
 * raises the damage and, at the limit, the state; UpdateSiegeWall then reads that state, plays the
 * fall once and hides the mesh. Both work on plain OBJECT fields, which SetupObject prepares.
 */
#include "world/maps/special/SiegeWalls.h"

#include <cmath>

#include "audio/AudioService.h"
#include "world/EffectSpawner.h"
#include "world/ObjectBlocks.h"
#include "world/maps/SiegeState.h"

namespace qx::world {

namespace {

constexpr float kImpactDamage = 0.3f;
constexpr float kFlightDamage = 1.0f;
constexpr float kDestroyedAt = 5.0f;
// The stone's landed state once it stopped in a wall, and its remaining life.
constexpr int kStoneStopped = 99;
constexpr double kStoppedLife = 15.0;
constexpr int kWallFallSound = 492;

// Impacts alone need 17 hits (16 * 0.3 is 4.8), flying stones five.
void Damage(OBJECT& o, float amount) {
  WallDamage(o) += amount;
  if (WallDamage(o) >= kDestroyedAt) WallDamageState(o) = kWallDestroyed;
}

}  // namespace

bool CatapultHitObjects(OBJECT& stone, float range, float heightRange, bool impact) {
  // Only the stone's own block is searched, so objects just across a block border are missed.
  const int block = ObjectBlockIndexOf(stone.Position, kObjectBlockCount);
  if (block < 0) return false;
  for (OBJECT* o = ObjectBlocks[block].Head; o != nullptr; o = o->NextInBlock) {
    // A fallen wall has HiddenMesh 0 and is skipped here, so later stones pass through it.
    if (o->Live == 0 || o->HiddenMesh != -1 || WallBreakable(*o) == 0) continue;
    const float dx = o->Position[0] - stone.Position[0];
    const float dy = o->Position[1] - stone.Position[1];
    if (std::sqrt(dx * dx + dy * dy) > range) continue;
    const bool intact = WallDamageState(*o) != kWallDestroyed;
    if (impact) {
      if (intact) Damage(*o, kImpactDamage);
      return true;
    }
    if (std::fabs(o->Position[2] - stone.Position[2]) > heightRange) continue;
    if (intact) Damage(*o, kFlightDamage);
    stone.SubType = kStoneStopped;
    stone.HiddenMesh = kStoneStopped;
    stone.LifeTime = {kStoppedLife, kStoppedLife};
    return true;
  }
  return false;
}

void UpdateSiegeWall(OBJECT& o) {
  if (!IsSiegeBattleOn()) return;
  if (WallDamageState(o) == kWallIntact) {
    o.HiddenMesh = -1;
    return;
  }
  // The fall waits until the wall is visible. Setting HiddenMesh to 0 below makes this test fail
  // next time, so chunk and sound come once.
  if (WallDamageState(o) != kWallDestroyed || o.Visible == 0 || o.HiddenMesh != -1) return;
  GetEffectSpawner().SpawnEffect(o.Type, o.Position, o.Angle, o.Light, 1, nullptr);
  audio::PlaySoundEffect(kWallFallSound, &o);
  o.HiddenMesh = 0;
}

}  // namespace qx::world
