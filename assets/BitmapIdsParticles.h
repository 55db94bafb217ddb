// The named texture numbers of the family "Particles, joints and sprites" (see assets/BitmapIds.h).
#pragma once

#include <cstdint>

namespace qx::assets {

// ---- Joint creation by type (energy, healing, force and spirit families)
inline constexpr int32_t BITMAP_JOINT_FIRE = 32221;
inline constexpr int32_t BITMAP_INFERNO = 32237;

// ---- Joint update by type: bolts and beams
inline constexpr int32_t BITMAP_TRUE_BLUE = 32284;

// ---- Particle creation rules: rain, torches, shines, flares, clouds and small world particles
inline constexpr int32_t BITMAP_GHOST_CLOUD1 = 31763;
inline constexpr int32_t BITMAP_GHOST_CLOUD2 = 31764;
inline constexpr int32_t BITMAP_TORCH_FIRE = 31765;
inline constexpr int32_t BITMAP_PLUS = 32242;

// ---- Particle creation rules: smoke puffs, waterfalls, petals, coloured fires and hit marks
inline constexpr int32_t BITMAP_WATERFALL_2 = 32288;

// ---- Particle update by type: clouds, mist and smoke trails
inline constexpr int32_t BITMAP_SMOKELINE2 = 32387;
inline constexpr int32_t BITMAP_SMOKELINE3 = 32388;

// ---- Particle update by type: energy, lightning and rings
inline constexpr int32_t BITMAP_LIGHTNING_MEGA1 = 32389;
inline constexpr int32_t BITMAP_LIGHTNING_MEGA2 = 32390;
inline constexpr int32_t BITMAP_LIGHTNING_MEGA3 = 32391;

// ---- Sprite pool
inline constexpr int32_t BITMAP_FORMATION_MARK = 32241;

}  // namespace qx::assets
