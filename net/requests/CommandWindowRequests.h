// The duel and personal-shop requests of the interaction command window and
// the chat command processor, each sent enciphered.
#pragma once

#include <cstdint>
#include <string>

namespace qx::network {

inline constexpr uint8_t kPersonalShopHead = 0x3F;
// Their own sub-codes; filtered like the data, so the values are ours and
// must match what the game server expects.
inline constexpr uint8_t kSubDuelStart = 0x01;
inline constexpr uint8_t kSubDuelEnd = 0x03;
inline constexpr uint8_t kSubPersonalShopView = 0x05;

// C1, 16 bytes: target key high byte first and the target's name (10 bytes).
void SendRequestDuelStart(int targetKey, const std::string& targetName);
// C1, 4 bytes.
void SendRequestDuelEnd();
// C1, 16 bytes: shop owner's key high byte first and name (10 bytes).
void SendRequestPersonalShopView(int ownerKey, const std::string& ownerName);

}  // namespace qx::network
