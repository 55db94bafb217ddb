#include "net/requests/CastleRequests.h"

#include "net/StreamPacketEngine.h"

namespace qx::network {

namespace {

constexpr int kCastleNpcListFirstKind = 1;
constexpr int kCastleNpcListSecondKind = 2;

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
  if (position < 0) return;
  SendSubByte(kSubSiegeMarkRegister, static_cast<uint8_t>(position));
}

void SendRequestSiegeGuildList() { SendHeadOnly(kSiegeGuildListRequestHead); }
void SendRequestSiegeBattleGuildList() { SendHeadOnly(kSiegeBattleGuildListRequestHead); }
void SendRequestCastleNpcList(int kind) { SendSubOnly(kCastleNpcListRequestHead, static_cast<uint8_t>(kind)); }
void SendRequestCastleInfo() { SendSubOnly(kCastleRequestHead, kSubCastleInfo); }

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
  packet.AddByte(static_cast<uint8_t>(gateKey >> 8));
  packet.AddByte(static_cast<uint8_t>(gateKey));
  packet.Send(SendPath::kPlain);
}

void SendRequestCastleTaxChange(int kind, uint32_t value) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCastleRequestHead);
  packet.AddByte(kSubCastleTaxChange);
  packet.AddByte(static_cast<uint8_t>(kind));
  for (int shift = 24; shift >= 0; shift -= 8) packet.AddByte(static_cast<uint8_t>(value >> shift));
  packet.Send(SendPath::kPlain);
}

void SendRequestCastleMoneyOut(uint32_t amount) {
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

}  // namespace qx::network
