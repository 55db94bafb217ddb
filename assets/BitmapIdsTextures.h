// The named texture numbers of the family "Textures, models and data-file cipher" (see assets/BitmapIds.h).
#pragma once

#include <cstdint>

namespace qx::assets {

// ---- Model texture loading rules
inline constexpr int32_t BITMAP_UNKNOWN = 30000;

// ---- Texture manager
inline constexpr int32_t BITMAP_MAPGRASS = 30307;
inline constexpr int32_t BITMAP_INGAMESHOP_BANNER = 32351;

// ---- Mesh drawing and render flags
inline constexpr int32_t BITMAP_WATER = 30338;
inline constexpr int32_t BITMAP_CHROME6 = 32268;

// ---- Mesh effects
inline constexpr int32_t BITMAP_BUBBLE = 32214;

}  // namespace qx::assets
