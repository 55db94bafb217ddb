// Requests of smaller features sent by windows, dialogs and data providers:
// the warp with its key chain (head 0x8E), the gens requests of the NPC
// dialogue (0xF8), data-provider refreshes and the VIP purchase (0xF3), two
// event dialogs (0xD0), the quest info window's event tab (0x9F), the lucky
// item and mix confirmations (0x86), the mix expansion (0x4F) and the
// personal-shop purchase (0x3F).
#pragma once

#include <cstdint>
#include <string>

namespace qx::network {

inline constexpr uint8_t kWarpHead = 0x8E;
inline constexpr uint8_t kGensHead = 0xF8;
inline constexpr uint8_t kFeatureInfoHead = 0xF3;
inline constexpr uint8_t kEventDialogHead = 0xD0;
inline constexpr uint8_t kQuestEventTabHead = 0x9F;
inline constexpr uint8_t kLuckyItemMixHead = 0x86;
inline constexpr uint8_t kMixExpansionHead = 0x4F;

// The own sub-codes; filtered like the data, so their values are ours and
// must match what the game server expects.
inline constexpr uint8_t kSubWarp = 0x02;
inline constexpr uint8_t kSubGens = 0x01;
inline constexpr uint8_t kSubGens2 = 0x03;
inline constexpr uint8_t kSubGens3 = 0x05;
inline constexpr uint8_t kSubEventInfo = 0xE8;
inline constexpr uint8_t kSubRankingRefresh = 0xE6;
inline constexpr uint8_t kSubRankingPage = 0xE7;
inline constexpr uint8_t kSubRankingDetail = 0xEF;
inline constexpr uint8_t kSubVipPurchase = 0xF0;
inline constexpr uint8_t kSubHarvestEvent = 0x09;
inline constexpr uint8_t kSubSantaTownLeave = 0x0A;
inline constexpr uint8_t kSubLuckyItemMix = 0x02;
inline constexpr uint8_t kSubMixExpansion = 0x10;
inline constexpr uint8_t kSubMixExpansion2 = 0x11;
inline constexpr uint8_t kSubPersonalShopBuy = 0x06;
// The map's spot markers, asked under the sub-code their chunks come back with.
inline constexpr uint8_t kSubSpotMarkers = 0xD6;

// The custom features: the item-link announce and list requests (head 0xD7)
// and the toggle-ride request (head 0xF3).
inline constexpr uint8_t kItemLinkHead = 0xD7;
inline constexpr uint8_t kSubItemLinkAnnounce = 0x70;
inline constexpr uint8_t kSubItemLinkList = 0x72;
inline constexpr uint8_t kSubToggleRide = 0xCD;

// The first inventory position of the hero's own personal-shop grid.
inline constexpr int kPersonalShopFirstPosition = 214;

// ---- The warp key chain ----

// The start value of the chain (answer 0x8E).
void SetWarpKeyChainStart(uint32_t value);
uint32_t WarpKeyChainValue();
// C1, 10 bytes: the chain advanced once through the key generator (the new
// value is kept and sent) and the destination index.
void SendRequestWarp(uint16_t destination);

// ---- The rest ----

// C1, 5 bytes: family 1 or 2.
void SendNpcGensRequest(int family);
void SendNpcGensRequest2(int family);
// C1, 4 bytes.
void SendNpcGensRequest3();
void SendRequestEventInfo();
void SendRequestRankingRefresh();
// C1, 5 bytes.
void SendRequestRankingPage(int page);
// C1, 18 bytes: the entry's index and name (10 characters).
void SendRequestRankingDetail(uint32_t entryIndex, const std::string& name);
// C1, 8 bytes: the VIP offer number.
void SendRequestVipPurchase(uint32_t offer);
void SendRequestHarvestEvent();
void SendRequestSantaTownLeave();
// C1, 4 bytes: the spot markers of the current world.
void SendRequestSpotMarkers();
// C1, 4 bytes: byte 3 the value (no sub-code).
void SendRequestQuestEventTab(int value);
// C1, 8 bytes: two u16 values.
void SendRequestLuckyItemMix(uint16_t first, uint16_t second);
// The mix request (head 0x86): the recipe's mix number and the chosen socket slot (0 for none).
inline void SendRequestMix(int mixNumber, int socketSlot) {
  SendRequestLuckyItemMix(static_cast<uint16_t>(mixNumber), static_cast<uint16_t>(socketSlot));
}
// C2, 6 bytes: byte 5 the value.
void SendRequestMixExpansion(int value);
void SendRequestMixExpansion2(int value);
// C1, 18 bytes, enciphered: seller key and name, the item's position in the
// seller's shop grid (sent as position + 214, high byte first).
void SendRequestPersonalShopBuy(int sellerKey, const std::string& sellerName, int itemPosition);
// C1, 5 bytes: byte 4 the announced item's position (equipment slot, or bag position + 22).
void SendRequestItemLinkAnnounce(int position);
// C1, 15 bytes: bytes 4..14 the player's name, zero-padded.
void SendRequestAnnouncedItems(const std::string& name);
// C1, 4 bytes: the hero gets off or back on the mount in use.
void SendRequestToggleRide();

}  // namespace qx::network
