// The castle requests: the siege registration of the guard window, the
// castle window's lists and information, the gate switch, and the castle
// lord's and gate keeper's administration (taxes, money, hunting zone).
// C1 frames on the plain path; the sub-codes are ours (filtered like the
// data) and must match what the game server expects.
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr uint8_t kCastleRequestHead = 0xB2;
inline constexpr uint8_t kCastleNpcListRequestHead = 0xB3;
inline constexpr uint8_t kSiegeGuildListRequestHead = 0xB4;
inline constexpr uint8_t kSiegeBattleGuildListRequestHead = 0xB5;
inline constexpr uint8_t kHuntZoneRequestHead = 0xB9;
inline constexpr uint8_t kSubSiegeRegister = 0x01;
inline constexpr uint8_t kSubSiegeGiveUp = 0x02;
inline constexpr uint8_t kSubSiegeRegisterInfo = 0x03;
inline constexpr uint8_t kSubSiegeMarkRegister = 0x04;
inline constexpr uint8_t kSubCastleInfo = 0x08;
inline constexpr uint8_t kSubCastleTaxChange = 0x09;
inline constexpr uint8_t kSubCastleMoneyOut = 0x10;
inline constexpr uint8_t kSubGateOperate = 0x12;
inline constexpr uint8_t kSubHuntZonePublic = 0x1F;
inline constexpr uint8_t kSubHuntZoneEnter = 0x05;
inline constexpr uint8_t kSubCastleNpcBuy = 0x05;
inline constexpr uint8_t kSubCastleNpcRepair = 0x06;
inline constexpr uint8_t kSubCastleNpcUpgrade = 0x07;
inline constexpr uint8_t kSubCommanderOrder = 0x1D;
inline constexpr uint8_t kCatapultRequestHead = 0xB7;
// 0xB7/0x01 is the catapult's hit report.
inline constexpr uint8_t kSubCatapultFire = 0x02;

void SendRequestSiegeRegisterInfo();                 // 4 bytes
void SendRequestSiegeRegister();                     // 4 bytes
void SendRequestSiegeGiveUp();                       // 5 bytes: 1
// 5 bytes: the mark's inventory position; nothing for a position below 0.
void SendRequestSiegeMarkRegister(int position);
void SendRequestSiegeGuildList();                    // 3 bytes, no sub-code
void SendRequestSiegeBattleGuildList();              // 3 bytes, no sub-code
void SendRequestCastleNpcList(int kind);             // 4 bytes: the list kind at byte 3
void SendRequestCastleInfo();                        // 4 bytes
// The castle window's opening: list kinds 1 and 2, then the castle information.
void SendCastleWindowOpeningRequests();
// 7 bytes: 1 open or 0 close, the gate key high byte first.
void SendRequestGateOperate(bool open, int gateKey);
// 9 bytes: kind (1 chaos-mix tax, 2 shop tax, 3 entry fee) and the value high byte first.
void SendRequestCastleTaxChange(int kind, uint32_t value);
// 8 bytes: the amount low byte first; nothing for 0.
void SendRequestCastleMoneyOut(uint32_t amount);
// 5 bytes: the public flag (0 or 1).
void SendRequestHuntZonePublic(bool isPublic);
// 8 bytes under head 0xB9: the entry fee low byte first.
void SendRequestHuntZoneEnter(uint32_t fee);
// 12 bytes: the NPC kind (277 gate, 283 statue) and index, 32-bit each.
void SendRequestCastleNpcBuy(int kind, int index);
void SendRequestCastleNpcRepair(int kind, int index);
// 20 bytes: kind, index, upgrade kind (1 defence, 3 maximum life) and the new value, 32-bit each.
void SendRequestCastleNpcUpgrade(int kind, int index, int upgradeKind, int value);
// 8 bytes: the commander view's order group, the map cell and the order kind.
void SendRequestSiegeGroupOrder(uint8_t group, uint8_t x, uint8_t y, uint8_t kind);
// 7 bytes under head 0xB7: the catapult key high byte first and the target area (button index + 1).
void SendRequestCatapultFire(int catapultKey, int area);

}  // namespace qx::network
