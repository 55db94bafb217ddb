// The request filter's table: 32 deployment bytes that every filtered request
// byte is XORed with (entry = frame position mod 32), shared with the game
// server that removes the filter.
#pragma once

#include <array>
#include <cstdint>

namespace qx::network {

using RequestFilterTable = std::array<uint8_t, 32>;

// Set once at start-up from the deployment settings.
void SetRequestFilterTable(const RequestFilterTable& table);
const RequestFilterTable& GetRequestFilterTable();

}  // namespace qx::network
