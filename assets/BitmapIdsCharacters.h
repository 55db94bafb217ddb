// The named texture numbers of the family "Characters and animation" (see assets/BitmapIds.h).
#pragma once

#include <cstdint>

namespace qx::assets {

// ---- Capes and cloth worker jobs
inline constexpr int32_t BITMAP_NIGHTMARE_ROBE = 32249;

}  // namespace qx::assets
