/*
 * Turns entry window and NPC choices into short plain frames. Most senders hand a list of bytes to
 * one builder; the serial registration and the coin exchange fill their frames themselves, one
 * with grouped text and the other with a 32-bit count. A sender that can refuse does so before it
 * builds a packet, so nothing partial goes out. The only state is in the poll class, which
 * remembers when it last sent.
 */
#include "net/requests/EventEntryRequests.h"

#include <initializer_list>

#include "net/StreamPacketEngine.h"

namespace qx::network {

namespace {

// Cell 0 becomes slot 22 and cell 10 slot 32.
uint8_t ServerSlot(int cell) { return static_cast<uint8_t>(cell + kServerInventoryOffset); }

// An empty list still sends a frame, made of the header alone.
void SendBytes(uint8_t head, std::initializer_list<uint8_t> bytes) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, head);
  for (const uint8_t b : bytes) packet.AddByte(b);
  packet.Send(SendPath::kPlain);
}

}  // namespace

void SendRequestDevilSquareEnter(int square, int itemCell) {
  SendBytes(kDevilSquareEnterRequestHead, {static_cast<uint8_t>(square), ServerSlot(itemCell)});
}

void SendRequestBloodCastleEnter(int castle, int itemCell) {
  SendBytes(kBloodCastleEnterRequestHead, {static_cast<uint8_t>(castle + 1), ServerSlot(itemCell)});
}

void SendRequestChaosCastleEnter(uint32_t itemLevelField, int itemCell) {
  // The shift binds tighter than the mask: a field of 107 gives 107 >> 3 = 13, and 13 & 15 = 13.
  const auto level = static_cast<uint8_t>(itemLevelField >> 3 & 0x0F);
  SendBytes(kChaosCastleEnterRequestHead, {kSubChaosCastleEnter, level, ServerSlot(itemCell)});
}

void SendRequestGoldBowmanRegister(int itemCell) {
  SendBytes(kGoldBowmanRegisterRequestHead, {0, ServerSlot(itemCell)});
}

void SendRequestGoldBowmanClose() { SendBytes(kGoldBowmanCloseRequestHead, {}); }

bool SendRequestSerialRegister(const std::string& serial, bool roomForPrize) {
  if (!roomForPrize) return false;
  CStreamPacketEngine packet;
  packet.Init(0xC1, kSerialRegisterRequestHead);
  for (int group = 0; group < 3; ++group) {
    for (int i = 0; i < 4; ++i) {
      // A serial shorter than 12 characters is filled up with zeros and anything past the twelfth
      // is not read, so the frame is 18 bytes either way.
      const size_t at = static_cast<size_t>(group * 4 + i);
      packet.AddByte(at < serial.size() ? static_cast<uint8_t>(serial[at]) : 0);
    }
    packet.AddByte(0);
  }
  packet.Send(SendPath::kPlain);
  return true;
}

void SendRequestEmpireGuardianEnter() { SendBytes(kEmpireGuardianRequestHead, {kSubEmpireGuardianEnter, 1}); }

void SendRequestDoppelGangerEnter(int itemCell) {
  SendBytes(kEventSystemRequestHead, {kSubDoppelGangerEnter, static_cast<uint8_t>(itemCell)});
}

void SendRequestCursedTempleEnter(int level, int itemCell) {
  SendBytes(kEventSystemRequestHead, {kSubCursedTempleEnter, static_cast<uint8_t>(level), ServerSlot(itemCell)});
}

void SendRequestCursedTempleAction(uint16_t value, uint16_t heroKey, uint8_t extra) {
  SendBytes(kEventSystemRequestHead,
            {kSubCursedTempleAction, static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value),
             static_cast<uint8_t>(heroKey >> 8), static_cast<uint8_t>(heroKey), extra});
}

void SendRequestCursedTempleResultClose() { SendBytes(kEventSystemRequestHead, {kSubCursedTempleResultClose}); }
void SendRequestLuckyCoinRegister() { SendBytes(kEventSystemRequestHead, {kSubLuckyCoinRegister}); }
void SendRequestLuckyCoinCount() { SendBytes(kEventSystemRequestHead, {kSubLuckyCoinCount}); }

void SendRequestEnterGatekeeperMap() { SendBytes(kMapEntryRequestHead, {kSubGatekeeperMapEnter}); }
void SendRequestEnterWerwolfMap() { SendBytes(kMapEntryRequestHead, {kSubWerwolfMapEnter}); }

void SendRequestLuckyCoinExchange(int coins) {
  if (coins != 10 && coins != 20 && coins != 30) return;
  CStreamPacketEngine packet;
  packet.Init(0xC1, kEventSystemRequestHead);
  packet.AddByte(kSubLuckyCoinExchange);
  packet.AddDword(static_cast<uint32_t>(coins));
  packet.Send(SendPath::kPlain);
}

void SendRequestReravorEnter() { SendBytes(kReravorRequestHead, {kSubReravorEnter}); }
// This leaves the poll's timer alone, so the next poll may send the same request again at once.
void SendRequestReravorState() { SendBytes(kReravorRequestHead, {kSubReravorInfo}); }

bool ReravorInfoPoll::Poll(uint32_t nowMs) {
  // The unsigned difference stays right when the clock wraps: last 4294967000 and now 1704 give
  // 2000, so the request goes out. While sent_ is false, a poll passes whatever the time.
  if (sent_ && nowMs - lastMs_ < static_cast<uint32_t>(kReravorInfoEveryMs)) return false;
  sent_ = true;
  lastMs_ = nowMs;
  SendBytes(kReravorRequestHead, {kSubReravorInfo});
  return true;
}

}  // namespace qx::network
