/*
 * Turns calls from windows and dialogs into single request frames: each function fills a local
 * packet in the order the bytes travel and sends it before returning. Requests of the same shape
 * share the small helpers at the top, which take head and sub-code as parameters. The warp is the
 * one request with memory, since its key is computed from the previous one. Frames leave plain
 * except the personal-shop purchase, which is enciphered.
 */
#include "net/requests/FeatureRequests.h"

#include "net/StreamPacketEngine.h"
#include "net/WarpKeyGenerator.h"
#include "net/requests/CommandWindowRequests.h"

namespace qx::network {

namespace {

constexpr size_t kFeatureNameWidth = 10;

// The last key sent, or the start value when no warp has followed it; 0 until a start value is
// set.
uint32_t g_warpKeyChain = 0;

void SendFeatureSubOnly(uint8_t head, uint8_t sub) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, head);
  packet.AddByte(sub);
  packet.Send(SendPath::kPlain);
}

// Only the low byte of value is sent, so 300 would arrive as 44; callers keep it within 0 to 255.
void SendFeatureSubByte(uint8_t head, uint8_t sub, int value) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, head);
  packet.AddByte(sub);
  packet.AddByte(static_cast<uint8_t>(value));
  packet.Send(SendPath::kPlain);
}

// A C2 frame has a two-byte size, so its header takes 4 bytes instead of 3: the sub-code is byte
// 4, the value byte 5.
void SendMixExpansion(uint8_t sub, int value) {
  CStreamPacketEngine packet;
  packet.Init(0xC2, kMixExpansionHead);
  packet.AddByte(sub);
  packet.AddByte(static_cast<uint8_t>(value));
  packet.Send(SendPath::kPlain);
}

}  // namespace

void SetWarpKeyChainStart(uint32_t value) { g_warpKeyChain = value; }

uint32_t WarpKeyChainValue() { return g_warpKeyChain; }

void SendRequestWarp(uint16_t destination) {
  // The new key is stored before the frame is built, and the send result is not looked at, so each
  // call moves the chain exactly one step. Calling Next anywhere else for this chain, or twice
  // here, would change the key the next warp carries.
  g_warpKeyChain = CKeyGenerater::Instance().Next(g_warpKeyChain);
  CStreamPacketEngine packet;
  packet.Init(0xC1, kWarpHead);
  packet.AddByte(kSubWarp);
  packet.AddDword(g_warpKeyChain);
  packet.AddWord(destination);
  packet.Send(SendPath::kPlain);
}

void SendNpcGensRequest(int family) { SendFeatureSubByte(kGensHead, kSubGens, family); }
void SendNpcGensRequest2(int family) { SendFeatureSubByte(kGensHead, kSubGens2, family); }
void SendNpcGensRequest3() { SendFeatureSubOnly(kGensHead, kSubGens3); }
void SendRequestEventInfo() { SendFeatureSubOnly(kFeatureInfoHead, kSubEventInfo); }
void SendRequestRankingRefresh() { SendFeatureSubOnly(kFeatureInfoHead, kSubRankingRefresh); }
void SendRequestRankingPage(int page) { SendFeatureSubByte(kFeatureInfoHead, kSubRankingPage, page); }

void SendRequestRankingDetail(uint32_t entryIndex, const std::string& name) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kFeatureInfoHead);
  packet.AddByte(kSubRankingDetail);
  packet.AddDword(entryIndex);
  packet.AddText(name.c_str(), kFeatureNameWidth);
  packet.Send(SendPath::kPlain);
}

void SendRequestVipPurchase(uint32_t offer) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kFeatureInfoHead);
  packet.AddByte(kSubVipPurchase);
  packet.AddDword(offer);
  packet.Send(SendPath::kPlain);
}

void SendRequestHarvestEvent() { SendFeatureSubOnly(kEventDialogHead, kSubHarvestEvent); }
void SendRequestSantaTownLeave() { SendFeatureSubOnly(kEventDialogHead, kSubSantaTownLeave); }

void SendRequestSpotMarkers() { SendFeatureSubOnly(kFeatureInfoHead, kSubSpotMarkers); }

void SendRequestQuestEventTab(int value) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kQuestEventTabHead);
  // The value takes byte 3, the place where the other requests here carry their sub-code.
  packet.AddByte(static_cast<uint8_t>(value));
  packet.Send(SendPath::kPlain);
}

void SendRequestLuckyItemMix(uint16_t first, uint16_t second) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kLuckyItemMixHead);
  packet.AddByte(kSubLuckyItemMix);
  packet.AddWord(first);
  packet.AddWord(second);
  packet.Send(SendPath::kPlain);
}

void SendRequestMixExpansion(int value) { SendMixExpansion(kSubMixExpansion, value); }
void SendRequestMixExpansion2(int value) { SendMixExpansion(kSubMixExpansion2, value); }

void SendRequestPersonalShopBuy(int sellerKey, const std::string& sellerName, int itemPosition) {
  // Grid position 5 becomes 219 and leaves as 00 DB; from position 42 on the sum passes 255 and
  // the high byte is needed.
  const int sent = itemPosition + kPersonalShopFirstPosition;
  CStreamPacketEngine packet;
  packet.Init(0xC1, kPersonalShopHead);
  packet.AddByte(kSubPersonalShopBuy);
  packet.AddByte(static_cast<uint8_t>(sellerKey >> 8));
  packet.AddByte(static_cast<uint8_t>(sellerKey));
  packet.AddText(sellerName.c_str(), kFeatureNameWidth);
  packet.AddByte(static_cast<uint8_t>(sent >> 8));
  packet.AddByte(static_cast<uint8_t>(sent));
  packet.Send(SendPath::kEncrypted);
}

void SendRequestItemLinkAnnounce(int position) { SendFeatureSubByte(kItemLinkHead, kSubItemLinkAnnounce, position); }

void SendRequestAnnouncedItems(const std::string& name) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kItemLinkHead);
  packet.AddByte(kSubItemLinkList);
  // This name field is one byte wider than kFeatureNameWidth: 3 header bytes, the sub-code and 11
  // give the 15-byte frame.
  packet.AddText(name.c_str(), 11);
  packet.Send(SendPath::kPlain);
}

void SendRequestToggleRide() { SendFeatureSubOnly(kFeatureInfoHead, kSubToggleRide); }

}  // namespace qx::network
