// Fixed texture numbers of the texture table that more than one subsystem
// refers to: the placeholders model meshes carry and the effect textures the
// mesh drawing falls back to.
#pragma once

#include <cstdint>

namespace qx::assets {

// Placeholders the mesh drawing resolves by the model's skin variant.
inline constexpr int32_t BITMAP_WATER = 30338;
inline constexpr int32_t kWaterFrames = 32;
inline constexpr int32_t BITMAP_SKIN = 30501;
inline constexpr int32_t BITMAP_HAIR = 30562;
inline constexpr int32_t BITMAP_HQSKIN = 30623;
inline constexpr int32_t BITMAP_HQSKIN2 = 30684;
inline constexpr int32_t BITMAP_HQSKIN3 = 30745;
inline constexpr int32_t BITMAP_HQHAIR = 30806;
// Never drawn.
inline constexpr int32_t BITMAP_HIDE = 30882;

// Default effect textures of the generated-coordinate modes.
inline constexpr int32_t BITMAP_CHROME = 32042;
inline constexpr int32_t BITMAP_SHINY = 32113;
inline constexpr int32_t BITMAP_CHROME2 = 32216;
inline constexpr int32_t BITMAP_CHROME6 = 32268;
inline constexpr int32_t BITMAP_2LINE = 32274;
inline constexpr int32_t BITMAP_FLAME_CHROME1 = 34002;

}  // namespace qx::assets
