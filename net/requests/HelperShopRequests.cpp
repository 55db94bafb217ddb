/*
 * Builds a fresh packet per call, fills it in wire order and sends it plain. The shop requests
 * share StartShopRequest for head and sub-code, while the two helper requests write their own
 * heads. The Confirm functions sit above the senders: buy and gift weigh the balance against the
 * price first, and use adds a refresh. Nothing is remembered between calls.
 */
#include "net/requests/HelperShopRequests.h"

#include "net/StreamPacketEngine.h"

namespace qx::network {

namespace {

// Fixed widths in bytes. With the 27 bytes before them they give the gift request its length: 27 +
// 10 + 200 = 237.
constexpr size_t kGiftNameWidth = 10;
constexpr size_t kGiftMessageWidth = 200;

void StartShopRequest(CStreamPacketEngine& packet, uint8_t sub) {
  packet.Init(0xC1, kInGameShopHead);
  packet.AddByte(sub);
}

}  // namespace

void SendRequestHelperSettings(const uint8_t* block, size_t n) {
  CStreamPacketEngine packet;
  // C2 carries a two-byte length; the one-byte length of C1 could not describe a packet with a
  // 256-byte block.
  packet.Init(0xC2, kHelperSettingsHead);
  packet.AddByte(kSubHelperSettings);
  // A null or overlong block is left out, but the request still goes out with its five header
  // bytes. The largest block accepted makes 5 + 2043 = 2048 bytes.
  if (block != nullptr && n <= kMaxHelperSettingsBlock) packet.AddData(block, n);
  packet.Send(SendPath::kPlain);
}

void SendRequestHelperToggle(int flag) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kHelperToggleHead);
  packet.AddByte(kSubHelperToggle);
  packet.AddByte(static_cast<uint8_t>(flag));
  packet.Send(SendPath::kPlain);
}

void SendRequestInGameShopOpen(int flag) {
  CStreamPacketEngine packet;
  StartShopRequest(packet, kSubShopOpen);
  packet.AddByte(static_cast<uint8_t>(flag));
  packet.Send(SendPath::kPlain);
}

void SendRequestInGameShopRefresh() {
  CStreamPacketEngine packet;
  StartShopRequest(packet, kSubShopRefresh);
  packet.Send(SendPath::kPlain);
}

void SendRequestInGameShopStorageList(uint32_t page, char kind) {
  CStreamPacketEngine packet;
  StartShopRequest(packet, kSubShopStorageList);
  packet.AddDword(page);
  packet.AddByte(static_cast<uint8_t>(kind));
  // The zero belongs to the layout: 4 + 4 + 1 + 1 = 10 bytes.
  packet.AddByte(0);
  packet.Send(SendPath::kPlain);
}

void SendRequestInGameShopBuy(const InGameShopOffer& offer) {
  CStreamPacketEngine packet;
  StartShopRequest(packet, kSubShopBuy);
  // The numbers keep the order they have in the offer. The price is not sent; it serves only the
  // balance check.
  for (uint32_t number : offer.numbers) packet.AddDword(number);
  packet.AddWord(offer.value);
  packet.AddDword(offer.currencyKind);
  packet.AddByte(0);
  packet.Send(SendPath::kPlain);
}

void SendRequestInGameShopGift(const InGameShopOffer& offer, const std::string& recipient, const std::string& message) {
  CStreamPacketEngine packet;
  StartShopRequest(packet, kSubShopGift);
  for (uint32_t number : offer.numbers) packet.AddDword(number);
  // This zero u32 is absent from the buy request, so the two bodies differ from here on.
  packet.AddDword(0);
  packet.AddWord(offer.value);
  packet.AddDword(offer.currencyKind);
  packet.AddByte(0);
  packet.AddText(recipient.c_str(), kGiftNameWidth);
  packet.AddText(message.c_str(), kGiftMessageWidth);
  packet.Send(SendPath::kPlain);
}

bool ConfirmInGameShopBuy(const InGameShopOffer& offer, double balance) {
  // Written as a negated >= so that a NaN balance or price refuses as well. An equal balance
  // passes: 100 covers a price of 100.
  if (!(balance >= offer.price)) return false;
  SendRequestInGameShopBuy(offer);
  return true;
}

bool ConfirmInGameShopGift(const InGameShopOffer& offer, double balance, const std::string& recipient,
                           const std::string& message) {
  // Same test as for buying; true says that the balance covered the price, not that the server
  // accepted the gift.
  if (!(balance >= offer.price)) return false;
  SendRequestInGameShopGift(offer, recipient, message);
  return true;
}

void SendRequestInGameShopDelete(uint32_t storageIndex, uint32_t sequence, char kind) {
  CStreamPacketEngine packet;
  StartShopRequest(packet, kSubShopDelete);
  packet.AddDword(storageIndex);
  packet.AddDword(sequence);
  packet.AddByte(static_cast<uint8_t>(kind));
  packet.Send(SendPath::kPlain);
}

void SendRequestInGameShopUse(uint32_t storageIndex, uint32_t sequence, uint16_t value, char kind) {
  CStreamPacketEngine packet;
  StartShopRequest(packet, kSubShopUse);
  packet.AddDword(storageIndex);
  packet.AddDword(sequence);
  packet.AddWord(value);
  packet.AddByte(static_cast<uint8_t>(kind));
  packet.Send(SendPath::kPlain);
}

void ConfirmInGameShopUse(uint32_t storageIndex, uint32_t sequence, uint16_t value, char kind) {
  // The use goes first so that the refresh asks for the state after it.
  SendRequestInGameShopUse(storageIndex, sequence, value, kind);
  SendRequestInGameShopRefresh();
}

void SendRequestInGameShopCategory(uint32_t category) {
  CStreamPacketEngine packet;
  StartShopRequest(packet, kSubShopCategory);
  packet.AddDword(category);
  packet.Send(SendPath::kPlain);
}

}  // namespace qx::network
