// The guild manager's nine requests: C1 under head 0xF3 with their own
// sub-codes, sent plain; the garden's buy, oracle and shrine requests leave
// out a data byte of 255.
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr uint8_t kGuildRequestNoByte = 0xFF;

void RequestGuildManagerInfo();
void RequestGuildRankUpgrade();
void RequestGuildGardenTeleport();
void RequestGuildRanking(uint8_t type);
void RequestGuildGardenBuy(uint8_t id, uint8_t payWithVCoin);
void RequestGuildOracleBuff(uint8_t buff, uint8_t forGuild);
void RequestGuildShrineUpgrade();
void RequestGuildTaxSave(const uint8_t rates[3]);
void RequestGuildZenDeposit(uint32_t amount);
// The garden builder: the sub-code and up to two data bytes, each sent only when not 255.
void SendGuildGardenRequest(uint8_t sub, uint8_t first, uint8_t second);

}  // namespace qx::network
