// The named texture numbers of the family "OpenGL backend and drawing utilities" (see assets/BitmapIds.h).
#pragma once

#include <cstdint>

namespace qx::assets {

// ---- Rippling water surface with classic and GPU paths
inline constexpr int32_t BITMAP_MAPTILE = 30256;

// ---- Camera-facing quads and floating number glyphs
inline constexpr int32_t BITMAP_DAMAGE_MISS = 35565;
inline constexpr int32_t BITMAP_DAMAGE_PARRY = 35568;
inline constexpr int32_t BITMAP_DAMAGE_TOXIC = 35571;

}  // namespace qx::assets
