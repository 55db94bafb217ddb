// The named texture numbers of the family "New feature windows" (see assets/BitmapIds.h).
#pragma once

#include <cstdint>

namespace qx::assets {

// ---- Item collections window
inline constexpr int32_t BITMAP_COLLECTIONS_UI = 35485;
inline constexpr int32_t BITMAP_COLLECTIONS_CV = 35506;

// ---- Soul points window: layout, drawing and input
inline constexpr int32_t BITMAP_SOUL_UI = 35500;
inline constexpr int32_t BITMAP_SOUL_ICONS = 35501;

// ---- Season pass drawing helpers
inline constexpr int32_t BITMAP_CVCHAR_UI = 35508;
inline constexpr int32_t BITMAP_BPASS_UI = 35509;

// ---- Party search window
inline constexpr int32_t BITMAP_PARTYSEARCH_UI = 35491;

}  // namespace qx::assets
