// The named texture numbers of the family "World maps and world dispatch" (see assets/BitmapIds.h).
#pragma once

#include <cstdint>

namespace qx::assets {

// ---- Shared world maps and world dispatch
inline constexpr int32_t BITMAP_MAGIC_CIRCLE = 32259;

// ---- Seasonal event modules
inline constexpr int32_t BITMAP_SNOW_EFFECT_2 = 32310;

// ---- Per-world asset loading
inline constexpr int32_t BITMAP_SHINES = 30376;
inline constexpr int32_t BITMAP_NIGHTMARE_EFFECT1 = 32247;
inline constexpr int32_t BITMAP_CHROME8 = 32273;
inline constexpr int32_t BITMAP_MAYA_BODY = 32357;
inline constexpr int32_t BITMAP_ENERGY_RING = 32363;
inline constexpr int32_t BITMAP_ENERGY_FIELD = 32364;
inline constexpr int32_t BITMAP_SHADOW_PAWN_RED = 32383;
inline constexpr int32_t BITMAP_SHADOW_KINGHT_BLUE = 32384;
inline constexpr int32_t BITMAP_SHADOW_ROOK_GREEN = 32385;

}  // namespace qx::assets
