/*
 * Builds and sends the client's requests for the castle siege, castle management, the hunt zone
 * and the catapults. Each request is a 0xC1 packet with a head, in most cases a sub code, and then
 * its fields, sent over the plain path. The small helpers cover the common shapes, and requests
 * with wider fields build their packet themselves. Field order and byte order are part of the
 * message, so they must not be rearranged.
 */
#include "net/requests/CastleRequests.h"

#include <initializer_list>

#include "net/StreamPacketEngine.h"

namespace qx::network {

namespace {

constexpr int kCastleNpcListFirstKind = 1;
constexpr int kCastleNpcListSecondKind = 2;

// Takes the head as a parameter because the castle NPC list uses a different one, with its kind in
// the place of the sub code.
void SendSubOnly(uint8_t head, uint8_t sub) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, head);
  packet.AddByte(sub);
  packet.Send(SendPath::kPlain);
}

void SendSubByte(uint8_t sub, uint8_t value) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCastleRequestHead);
  packet.AddByte(sub);
  packet.AddByte(value);
  packet.Send(SendPath::kPlain);
}

void SendHeadOnly(uint8_t head) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, head);
  packet.Send(SendPath::kPlain);
}

}  // namespace

void SendRequestSiegeRegisterInfo() { SendSubOnly(kCastleRequestHead, kSubSiegeRegisterInfo); }
void SendRequestSiegeRegister() { SendSubOnly(kCastleRequestHead, kSubSiegeRegister); }
void SendRequestSiegeGiveUp() { SendSubByte(kSubSiegeGiveUp, 1); }

void SendRequestSiegeMarkRegister(int position) {
  // Negative positions send nothing; the cast below would otherwise turn -1 into 255.
  if (position < 0) return;
  SendSubByte(kSubSiegeMarkRegister, static_cast<uint8_t>(position));
}

void SendRequestSiegeGuildList() { SendHeadOnly(kSiegeGuildListRequestHead); }
void SendRequestSiegeBattleGuildList() { SendHeadOnly(kSiegeBattleGuildListRequestHead); }
void SendRequestCastleNpcList(int kind) { SendSubOnly(kCastleNpcListRequestHead, static_cast<uint8_t>(kind)); }
void SendRequestCastleInfo() { SendSubOnly(kCastleRequestHead, kSubCastleInfo); }

// Sends three separate requests, the two NPC lists and then the castle info, without waiting for
// answers in between.
void SendCastleWindowOpeningRequests() {
  SendRequestCastleNpcList(kCastleNpcListFirstKind);
  SendRequestCastleNpcList(kCastleNpcListSecondKind);
  SendRequestCastleInfo();
}

void SendRequestGateOperate(bool open, int gateKey) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCastleRequestHead);
  packet.AddByte(kSubGateOperate);
  packet.AddByte(open ? 1 : 0);
  // The key goes out high byte first: 0x0102 is sent as 1, then 2.
  packet.AddByte(static_cast<uint8_t>(gateKey >> 8));
  packet.AddByte(static_cast<uint8_t>(gateKey));
  packet.Send(SendPath::kPlain);
}

void SendRequestCastleTaxChange(int kind, uint32_t value) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCastleRequestHead);
  packet.AddByte(kSubCastleTaxChange);
  packet.AddByte(static_cast<uint8_t>(kind));
  // Writes the value high byte first, so 0x01020304 leaves as 1, 2, 3, 4. The shift must be a
  // signed type, because the loop ends when it reaches -8.
  for (int shift = 24; shift >= 0; shift -= 8) packet.AddByte(static_cast<uint8_t>(value >> shift));
  packet.Send(SendPath::kPlain);
}

void SendRequestCastleMoneyOut(uint32_t amount) {
  // An amount of zero is not worth a request and sends nothing. The hunt zone fee below has no
  // such check, so a fee of 0 is sent.
  if (amount == 0) return;
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCastleRequestHead);
  packet.AddByte(kSubCastleMoneyOut);
  packet.AddDword(amount);
  packet.Send(SendPath::kPlain);
}

void SendRequestHuntZonePublic(bool isPublic) { SendSubByte(kSubHuntZonePublic, isPublic ? 1 : 0); }

void SendRequestHuntZoneEnter(uint32_t fee) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kHuntZoneRequestHead);
  packet.AddByte(kSubHuntZoneEnter);
  packet.AddDword(fee);
  packet.Send(SendPath::kPlain);
}

namespace {

// Writes each value as a 32-bit field in list order, so buy and repair carry 8 bytes after the sub
// code and upgrade carries 16. The order of the braces in the callers is therefore the packet
// layout.
void SendCastleNpcFields(uint8_t sub, std::initializer_list<int> values) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCastleRequestHead);
  packet.AddByte(sub);
  for (const int value : values) packet.AddDword(static_cast<uint32_t>(value));
  packet.Send(SendPath::kPlain);
}

}  // namespace

void SendRequestCastleNpcBuy(int kind, int index) { SendCastleNpcFields(kSubCastleNpcBuy, {kind, index}); }
void SendRequestCastleNpcRepair(int kind, int index) { SendCastleNpcFields(kSubCastleNpcRepair, {kind, index}); }

void SendRequestCastleNpcUpgrade(int kind, int index, int upgradeKind, int value) {
  SendCastleNpcFields(kSubCastleNpcUpgrade, {kind, index, upgradeKind, value});
}

void SendRequestSiegeGroupOrder(uint8_t group, uint8_t x, uint8_t y, uint8_t kind) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCastleRequestHead);
  // The sub code is simply the first of five single bytes; the group, position and kind follow in
  // this order.
  for (const uint8_t b : {kSubCommanderOrder, group, x, y, kind}) packet.AddByte(b);
  packet.Send(SendPath::kPlain);
}

void SendRequestCatapultFire(int catapultKey, int area) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCatapultRequestHead);
  packet.AddByte(kSubCatapultFire);
  // The key takes two bytes, high one first, as in the gate request, while the area is reduced to
  // a single byte.
  packet.AddByte(static_cast<uint8_t>(catapultKey >> 8));
  packet.AddByte(static_cast<uint8_t>(catapultKey));
  packet.AddByte(static_cast<uint8_t>(area));
  packet.Send(SendPath::kPlain);
}

}  // namespace qx::network
