// The named texture numbers of the family "Terrain and world objects" (see assets/BitmapIds.h).
#pragma once

#include <cstdint>

namespace qx::assets {

// ---- Map-object ambience commands
inline constexpr int32_t BITMAP_TRUE_FIRE = 32283;

}  // namespace qx::assets
