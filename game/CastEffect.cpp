/*
 * Turns one cast into a burst of keyed effect spawns and one sound call, tuned by the constants
 * ahead of the function.
 */
#include "game/CastEffect.h"

#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "audio/AudioService.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"

namespace qx::game {

namespace {

constexpr int kGlowSubType = 3;
constexpr float kGlowScale = 0.6f;
constexpr float kGlowLight[3] = {0.45f, 0.8f, 1.0f};
constexpr int kStreakSubType = 10;
// Indexed by the streak loop's counter, so a longer loop needs more entries here.
constexpr float kStreakScales[2] = {0.5f, 0.38f};
constexpr float kStreakLight[3] = {0.5f, 0.7f, 1.0f};
constexpr int kCastSound = 116;

}  // namespace

void SpawnCastEffect(world::OBJECT* caster, world::OBJECT* owner, const float* point) {
  if (caster == nullptr || point == nullptr) return;
  world::IEffectSpawner& effects = world::GetEffectSpawner();
  // The counter is not used in the arguments: the three spawns are identical and stack on one
  // spot.
  for (int i = 0; i < 3; ++i)
    effects.SpawnEffectKeyed(assets::BITMAP_SHINY + 6, caster->Position, caster->Angle, kGlowLight, kGlowSubType, caster,
                             kGlowScale, -1, 0);
  const float heading = world::CalcHeadingAngle(caster->Position[0], caster->Position[1], point[0], point[1]);
  for (int i = 0; i < 2; ++i) {
    // The first streak starts 100 above the caster at scale 0.5 with middle angle 0, the second
    // 130 above at 0.38 with 60.
    const float at[3] = {caster->Position[0], caster->Position[1], caster->Position[2] + 100.0f + 30.0f * i};
    const float angle[3] = {90.0f, 60.0f * i, heading};
    effects.SpawnEffectKeyed(assets::MODEL_STORM2, at, angle, kStreakLight, kStreakSubType, owner, kStreakScales[i], -1, 0);
  }
  audio::PlaySoundEffect(kCastSound);
}

}  // namespace qx::game
