// The health-bar answer: life, shield and level of other characters for
// the bars of the health-bar overlay; it also gives monsters their level and
// resets the name shown for them.
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr int kHealthBarMinSize = 6;

int ReceiveHealthBar(const uint8_t* packet, int size, bool enciphered);

}  // namespace qx::network
