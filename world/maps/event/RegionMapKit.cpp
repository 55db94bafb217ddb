/*
 * Answers a range question about the hero, turns a bone into a point and scatters dust and smoke
 * through the effect spawner. The helpers keep no state of their own, and their scatter comes from
 * client::Rand. A missing hero or bone has a fixed answer here, so callers get no error to handle.
 */
#include "world/maps/event/RegionMapKit.h"

#include <cmath>
#include <cstring>

#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/maps/event/EmpireGuardianKit.h"

namespace qx::world::region {

bool BeyondHero(const OBJECT& o, float reach) {
  if (Hero == nullptr) return false;
  const float dx = Hero->Object.Position[0] - o.Position[0];
  const float dy = Hero->Object.Position[1] - o.Position[1];
  // The comparison is strict: offsets of 30 and 40 give 50, which is not beyond a reach of 50.
  return std::sqrt(dx * dx + dy * dy) > reach;
}

void Bone(const assets::BMD& m, const OBJECT& o, int bone, float out[3], float x, float y, float z) {
  if (!fort::OwnBone(m, o, bone, x, y, z, out)) std::memcpy(out, o.Position, sizeof(float) * 3);
}

void WalkDust(OBJECT& o, bool paced) {
  const float dx = static_cast<float>(client::Rand() % 200 - 100);
  const float dy = static_cast<float>(client::Rand() % 200 - 100);
  const float at[3] = {o.Position[0] + dx, o.Position[1] + dy, o.Position[2]};
  if (paced) GetEffectSpawner().SpawnParticlePaced(32102, at, o.Angle, o.Light, 0, 1.0f);
  else GetEffectSpawner().SpawnParticle(32102, at, o.Angle, o.Light, 0, 1.0f);
}

void BreakSmoke(OBJECT& o, const float base[3]) {
  static constexpr float kGrey[3] = {0.5f, 0.5f, 0.5f};
  for (int i = 0; i < 20; ++i) {
    const float dx = static_cast<float>(client::Rand() % 160 - 80);
    const float dy = static_cast<float>(client::Rand() % 160 - 80);
    // Height runs from -50 to 99 while x and y run from -80 to 79, so the cloud leans to positive
    // z.
    const float dz = static_cast<float>(client::Rand() % 150 - 50);
    const float at[3] = {base[0] + dx, base[1] + dy, base[2] + dz};
    GetEffectSpawner().SpawnParticle(32101, at, o.Angle, kGrey, 48, 1.0f);
  }
}

}  // namespace qx::world::region
