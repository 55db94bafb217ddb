// The requests of the timed events' entry windows and event NPCs: the devil
// square, blood castle and chaos castle entries, the gold archer and serial
// registration, the Zidoze Dovadudi, doppelganger and cursed temple entries
// with the temple's action and result close, the lucky coins, the Reravor
// entry NPC and the two maps NPCs offer to take the hero to. C1 frames on the plain path. Inventory positions are
// the inventory window's cells plus 22, as the server counts its slots.
// The sub-codes are ours (filtered like the data) and must match what the
// game server expects.
#pragma once

#include <cstdint>
#include <string>

namespace qx::network {

inline constexpr uint8_t kDevilSquareEnterRequestHead = 0x90;
inline constexpr uint8_t kGoldBowmanRegisterRequestHead = 0x95;
inline constexpr uint8_t kGoldBowmanCloseRequestHead = 0x97;
inline constexpr uint8_t kBloodCastleEnterRequestHead = 0x9A;
inline constexpr uint8_t kSerialRegisterRequestHead = 0x9D;
inline constexpr uint8_t kChaosCastleEnterRequestHead = 0xAF;
inline constexpr uint8_t kEventSystemRequestHead = 0xBF;
inline constexpr uint8_t kReravorRequestHead = 0xD1;
inline constexpr uint8_t kEmpireGuardianRequestHead = 0xF7;
inline constexpr uint8_t kMapEntryRequestHead = 0xD0;
// 0xAF/0x01 is the chaos castle's fall-cell request.
inline constexpr uint8_t kSubChaosCastleEnter = 0x02;
inline constexpr uint8_t kSubEmpireGuardianEnter = 0x01;
inline constexpr uint8_t kSubCursedTempleEnter = 0x00;
inline constexpr uint8_t kSubCursedTempleAction = 0x02;
inline constexpr uint8_t kSubCursedTempleResultClose = 0x05;
inline constexpr uint8_t kSubLuckyCoinCount = 0x0B;
inline constexpr uint8_t kSubLuckyCoinRegister = 0x0C;
inline constexpr uint8_t kSubLuckyCoinExchange = 0x0D;
inline constexpr uint8_t kSubDoppelGangerEnter = 0x0E;
inline constexpr uint8_t kSubReravorInfo = 0x00;
inline constexpr uint8_t kSubReravorEnter = 0x01;
inline constexpr uint8_t kSubGatekeeperMapEnter = 0x07;
inline constexpr uint8_t kSubWerwolfMapEnter = 0x08;
inline constexpr int kServerInventoryOffset = 22;
inline constexpr int kReravorInfoEveryMs = 2000;
inline constexpr int kSerialLength = 12;

// 5 bytes: the square's number and the entry item's cell.
void SendRequestDevilSquareEnter(int square, int itemCell);
// 5 bytes: the castle number + 1 and the entry item's cell.
void SendRequestBloodCastleEnter(int castle, int itemCell);
// 6 bytes: the entry item's level (bits 3 to 6 of its level field) and cell.
void SendRequestChaosCastleEnter(uint32_t itemLevelField, int itemCell);
// 5 bytes: 0 and the registered item's cell.
void SendRequestGoldBowmanRegister(int itemCell);
void SendRequestGoldBowmanClose();  // 3 bytes
// 18 bytes: the 12 typed characters in three groups of four, each followed
// by a zero. Nothing is sent (false) without a free 2 x 4 area for the
// prize; the window then shows its box.
bool SendRequestSerialRegister(const std::string& serial, bool roomForPrize);
void SendRequestEmpireGuardianEnter();  // 5 bytes: 1
// 5 bytes: the entry item's inventory cell as it is (this server reads no
// slot offset here).
void SendRequestDoppelGangerEnter(int itemCell);
// 6 bytes: the temple level and the entry item's cell.
void SendRequestCursedTempleEnter(int level, int itemCell);
// 9 bytes: a value and the hero's key (both high byte first) and one byte.
void SendRequestCursedTempleAction(uint16_t value, uint16_t heroKey, uint8_t extra);
void SendRequestCursedTempleResultClose();  // 4 bytes
void SendRequestLuckyCoinRegister();        // 4 bytes
void SendRequestLuckyCoinCount();           // 4 bytes
// 8 bytes: 10, 20 or 30 coins (32-bit); any other number sends nothing.
void SendRequestLuckyCoinExchange(int coins);
void SendRequestReravorEnter();  // 4 bytes
// 4 bytes: the entry NPC window's state request.
void SendRequestReravorState();
// 4 bytes each: the map-entry offers of the gatekeeper's and the werewolf's NPCs.
void SendRequestEnterGatekeeperMap();
void SendRequestEnterWerwolfMap();

// The Reravor entry window asks for its information on opening and again
// every 2000 ms while it waits.
class ReravorInfoPoll {
 public:
  // Sends the information request when none went out in the last 2000 ms.
  bool Poll(uint32_t nowMs);
  void Reset() { sent_ = false; }

 private:
  bool sent_ = false;
  uint32_t lastMs_ = 0;
};

}  // namespace qx::network
