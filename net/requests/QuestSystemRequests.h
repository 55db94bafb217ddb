// The quest system's one request: C1, 9 bytes, head 0xF3, the quest action
// sub-code, the action byte and a 32-bit value (a quest id, or 0); filtered
// from the sub-code on, plain path.
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr int kQuestActionRequestSize = 9;

void SendQuestActionRequest(uint8_t action, int32_t value);

}  // namespace qx::network
