// The named texture numbers of the family "Event and special maps" (see assets/BitmapIds.h).
#pragma once

#include <cstdint>

namespace qx::assets {

// ---- Doppelganger maps
inline constexpr int32_t BITMAP_DOPPELGANGER_ICEWALKER1 = 32426;
inline constexpr int32_t BITMAP_DOPPELGANGER_SNAKE01 = 32427;

// ---- Reravor ruins monsters
inline constexpr int32_t BITMAP_BERSERK_WP_EFFECT = 32297;

// ---- Reravor relics monsters
inline constexpr int32_t BITMAP_TWINTAIL_EFFECT = 32298;
inline constexpr int32_t BITMAP_PRSONA_EFFECT = 32299;
inline constexpr int32_t BITMAP_PRSONA_EFFECT2 = 32300;
inline constexpr int32_t BITMAP_RERAVOR_2ND_NPC1 = 32303;
inline constexpr int32_t BITMAP_RERAVOR_2ND_NPC2 = 32304;
inline constexpr int32_t BITMAP_RERAVOR_2ND_NPC3 = 32305;

// ---- Reravor boss event state
inline constexpr int32_t BITMAP_RERAVOR_FAILED = 32361;

// ---- Reravor boss monsters and scenery
inline constexpr int32_t BITMAP_NIGHTMARE_EFFECT2 = 32248;
inline constexpr int32_t BITMAP_RERAVOR3RD_OBJECT = 32359;

// ---- Thornvale monsters
inline constexpr int32_t BITMAP_SERUFAN_ARM_R = 32398;

// ---- Vashmir map
inline constexpr int32_t BITMAP_KRYPTA_BALL_EFFECT = 32486;
inline constexpr int32_t BITMAP_CONDRA_SKIN_EFFECT = 32487;
inline constexpr int32_t BITMAP_CONDRA_SKIN_EFFECT2 = 32488;
inline constexpr int32_t BITMAP_NARCONDRA_SKIN_EFFECT = 32489;
inline constexpr int32_t BITMAP_NARCONDRA_SKIN_EFFECT2 = 32490;
inline constexpr int32_t BITMAP_NARCONDRA_SKIN_EFFECT3 = 32491;

}  // namespace qx::assets
