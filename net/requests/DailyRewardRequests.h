// The daily reward's request: C1, 5 bytes, head 0xF3, its sub-code and the
// flag (0 asks for the state, 1 claims today's reward); filtered from the
// sub-code on, plain path.
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr int kDailyRewardRequestSize = 5;
inline constexpr uint8_t kDailyRewardAskState = 0;
inline constexpr uint8_t kDailyRewardClaim = 1;

void SendRequestDailyReward(uint8_t claimFlag);

}  // namespace qx::network
