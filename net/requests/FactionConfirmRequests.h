// Three requests of message boxes and windows: the gens ranking request of
// the ranking window, the NPC shop's purchase confirmation and the target
// pair of four confirmation boxes.
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr uint8_t kGensRequestHead = 0xF8;
inline constexpr uint8_t kConfirmRequestHead = 0xF3;
inline constexpr uint8_t kTargetPairHead = 0x1B;
// Their own sub-codes; filtered like the data, so the values are ours and
// must match what the game server expects.
inline constexpr uint8_t kSubGensRanking = 0x07;
inline constexpr uint8_t kSubConfirmBuy = 0x62;
inline constexpr uint8_t kSubTargetPair = 0x01;

// C1, 4 bytes, plain.
void SendRequestGensRanking();
// C1, 5 bytes, plain: the shop's pending purchase byte; nothing while a purchase answer is awaited.
// The purchase box calls it SendRequestNpcShopBuyConfirm.
void SendRequestConfirmBuy(uint8_t pending);
// C1, 8 bytes, enciphered: two 16-bit values high byte first.
void SendRequestTargetPair(int first, int second);

}  // namespace qx::network
