// The season pass claim the script windows send: C1, 69 bytes, head 0xF3,
// the claim sub-code and a 65-byte field holding at most the first 64 bytes
// of the claimed key, zero-filled; filtered from the sub-code on, plain path.
#pragma once

#include <string>

namespace qx::network {

inline constexpr int kSeasonPassClaimSize = 69;
inline constexpr size_t kSeasonPassClaimKeyBytes = 64;

// False, sending nothing, for an empty key.
bool SendSeasonPassClaim(const std::string& key);

}  // namespace qx::network
