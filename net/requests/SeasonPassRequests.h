// The season pass requests. The script windows' claim: C1, 69 bytes, head 0xF3,
// the claim sub-code and a 65-byte field holding at most the first 64 bytes
// of the claimed key, zero-filled; filtered from the sub-code on, plain path.
#pragma once

#include <string>

namespace qx::network {

inline constexpr int kSeasonPassClaimSize = 69;
inline constexpr size_t kSeasonPassClaimKeyBytes = 64;

// False, sending nothing, for an empty key.
bool SendSeasonPassClaim(const std::string& key);

// The season pass window's claim of one level's reward on a track (0 free,
// 1 premium), or of everything claimable with level 0 and track 255: C1, 6
// bytes. The premium activation: C1, 4 bytes. Filtered, plain path.
inline constexpr int kSeasonRewardClaimSize = 6;
inline constexpr int kSeasonPremiumSize = 4;
void SendSeasonPassClaim(int level, int track);
void SendSeasonPassPremium();

}  // namespace qx::network
