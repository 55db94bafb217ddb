/*
 * Sends the guild manager's requests as plain C1 frames that share one head and differ by
 * sub-code. Requests without data go through one helper, garden requests with up to two data bytes
 * through another, and the rest build their own frame. Nothing is stored between calls.
 */
#include "net/requests/GuildManagerRequests.h"

#include "net/StreamPacketEngine.h"
#include "net/requests/RequestSubCodes.h"

namespace qx::network {

namespace {

void SendGuildManagerBare(uint8_t sub) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(sub);
  packet.Send(SendPath::kPlain);
}

}  // namespace

void RequestGuildManagerInfo() { SendGuildManagerBare(kSubGuildManagerInfo); }
void RequestGuildRankUpgrade() { SendGuildManagerBare(kSubGuildRankUpgrade); }
void RequestGuildGardenTeleport() { SendGuildManagerBare(kSubGuildGardenTeleport); }

void RequestGuildRanking(uint8_t type) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubGuildRanking);
  packet.AddByte(type);
  packet.Send(SendPath::kPlain);
}

void SendGuildGardenRequest(uint8_t sub, uint8_t first, uint8_t second) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(sub);
  // A byte equal to the marker is left out rather than sent, so the frame is 4, 5 or 6 bytes long.
  // If only first is left out, second moves up into its place.
  if (first != kGuildRequestNoByte) packet.AddByte(first);
  if (second != kGuildRequestNoByte) packet.AddByte(second);
  packet.Send(SendPath::kPlain);
}

void RequestGuildGardenBuy(uint8_t id, uint8_t payWithVCoin) { SendGuildGardenRequest(kSubGuildGardenBuy, id, payWithVCoin); }
void RequestGuildOracleBuff(uint8_t buff, uint8_t forGuild) { SendGuildGardenRequest(kSubGuildOracleBuff, buff, forGuild); }
void RequestGuildShrineUpgrade() {
  SendGuildGardenRequest(kSubGuildShrineUpgrade, kGuildRequestNoByte, kGuildRequestNoByte);
}

void RequestGuildTaxSave(const uint8_t rates[3]) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubGuildTaxSave);
  // The parameter is really a pointer, so the 3 in its type is not enforced; callers must pass at
  // least three readable bytes.
  for (int i = 0; i < 3; ++i) packet.AddByte(rates[i]);
  packet.Send(SendPath::kPlain);
}

void RequestGuildZenDeposit(uint32_t amount) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubGuildZenDeposit);
  packet.AddDword(amount);
  packet.Send(SendPath::kPlain);
}

}  // namespace qx::network
