// The model numbers of the temple's characters.
#pragma once

namespace qx::world::cursed_temple {

inline constexpr int kLightningPhantom = 900;
inline constexpr int kIcePhantom = 901;
inline constexpr int kPoisonPhantom = 902;
// The object sub-types of the two player-shaped team monsters.

}  // namespace qx::world::cursed_temple
