// Fixed texture numbers of the texture table that more than one subsystem
// refers to: the placeholders model meshes carry and the effect textures the
// mesh drawing falls back to (named in assets/BitmapIds.h).
#pragma once

#include <cstdint>


namespace qx::assets {

// BITMAP_WATER and the frames after it.
inline constexpr int32_t kWaterFrames = 32;

}  // namespace qx::assets
