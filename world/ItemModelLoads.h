// The item models the client opens at start-up and their textures.
#pragma once

namespace qx::world {

inline constexpr int kLuckyItemFirst = 62;  // lucky-item sets 62..72
inline constexpr int kLuckyItemLast = 72;
inline constexpr int kPartGroupModelBase[5] = {4888, 5400, 5912, 6424, 6936};  // helm, armour, pants, gloves, boots

// Every item model of the rows, the lucky-item sets and the managers' models,
// then the per-mesh flags.
void LoadItemModels();
// Their textures, the lucky-item sets' and the fixed item textures.
void LoadItemModelTextures();

// The model of lucky-item set n and part kind k (0 helm .. 4 boots), or -1
// for the two parts no set has (helm 71, gloves 72).
int LuckyItemModel(int n, int kind);

}  // namespace qx::world
