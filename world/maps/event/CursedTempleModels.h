// The model numbers of the temple's characters.
#pragma once

namespace qx::world::cursed_temple {

inline constexpr int kLightningPhantom = 900;
inline constexpr int kIcePhantom = 901;
inline constexpr int kPoisonPhantom = 902;
inline constexpr int kEntryNpc = 1253;
inline constexpr int kAlliedNpc = 1254;
inline constexpr int kIllusionNpc = 1255;
inline constexpr int kStatue = 1256;
inline constexpr int kAlliedStorage = 1257;
inline constexpr int kIllusionStorage = 1258;
// The object sub-types of the two player-shaped team monsters.
inline constexpr int kAlliedPlayer = 374;
inline constexpr int kIllusionPlayer = 375;

}  // namespace qx::world::cursed_temple
