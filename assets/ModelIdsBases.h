// The first numbers of the model families every character record names: the
// item kinds (an item's model is its kind's first number + its index), the
// player's body, the part slots and the face. The rest of the model table's
// names are assets/ModelIds.h, which includes these.
#pragma once

#include <cstdint>

namespace qx::assets {

// ---- Item kinds
inline constexpr int32_t MODEL_ITEM = 1304;
inline constexpr int32_t MODEL_SWORD = 1304;
inline constexpr int32_t MODEL_AXE = 1816;
inline constexpr int32_t MODEL_MACE = 2328;
inline constexpr int32_t MODEL_SPEAR = 2840;
inline constexpr int32_t MODEL_BOW = 3352;
inline constexpr int32_t MODEL_STAFF = 3864;
inline constexpr int32_t MODEL_SHIELD = 4376;
inline constexpr int32_t MODEL_HELM = 4888;
inline constexpr int32_t MODEL_ARMOR = 5400;
inline constexpr int32_t MODEL_PANTS = 5912;
inline constexpr int32_t MODEL_GLOVES = 6424;
inline constexpr int32_t MODEL_BOOTS = 6936;
inline constexpr int32_t MODEL_WING = 7448;
inline constexpr int32_t MODEL_HELPER = 7960;
inline constexpr int32_t MODEL_POTION = 8472;
inline constexpr int32_t MODEL_ETC = 8984;

// ---- The player's body and its part slots
inline constexpr int32_t MODEL_PLAYER = 1296;
inline constexpr int32_t MODEL_BODY_HELM = 9684;
inline constexpr int32_t MODEL_BODY_ARMOR = 9744;
inline constexpr int32_t MODEL_BODY_PANTS = 9804;
inline constexpr int32_t MODEL_BODY_GLOVES = 9864;
inline constexpr int32_t MODEL_BODY_BOOTS = 9924;

// ---- Faces
inline constexpr int32_t MODEL_FACE = 278;

}  // namespace qx::assets
