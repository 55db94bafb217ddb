// The small requests of the world events, the social windows and the
// helpers: trade, guild and party invitations and their answers, the siege
// and event-map notices, the helper's jewel mix, the catapult hit, the fall
// cell, the master skill and the quest state.
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr uint8_t kTradeInviteHead = 0x36;
inline constexpr uint8_t kGuildInviteHead = 0x50;
inline constexpr uint8_t kGuildInviteAnswerHead = 0x51;
inline constexpr uint8_t kPartyInviteAnswerHead = 0x41;
inline constexpr uint8_t kSiegeWorldEntryHead = 0xB9;
inline constexpr uint8_t kRirUrazContractHead = 0xBD;
inline constexpr uint8_t kJewelMixHead = 0xBC;
inline constexpr uint8_t kCatapultHitHead = 0xB7;
inline constexpr uint8_t kChaosCastleFallCellHead = 0xAF;
inline constexpr uint8_t kMasterSkillHead = 0xF3;
inline constexpr uint8_t kWhiteAngelItemHead = 0xD0;
inline constexpr uint8_t kQuestStateHead = 0xA0;
// The classic windows during which no trade invitation leaves.
inline constexpr int kClassicTradeBlockingWindows[2] = {12, 18};

// Whether a classic window of the id is open; the classic windows live above
// this floor and register it. Null (the default) reads every one closed.
using ClassicWindowOpenReader = bool (*)(int windowId);
void SetClassicWindowOpenReader(ClassicWindowOpenReader reader);

// Whether a trade invitation may leave: neither classic window 12 nor 18 is
// open.
bool CanRequestTrade();

// The in-game flag: the main game scene runs.
bool IsInGame();

// Each returns what the send path returned; the guarded ones 0 when nothing left.
int SendRequestTradeInvite(int key);
int SendRequestGuildInvite(int key);
int SendRequestGuildInviteAnswer(uint8_t answer);
int SendRequestPartyInviteAnswer(uint8_t answer);
int SendRequestSiegeWorldEntry();
int SendRequestRirUrazContract(int value);
// The helper's two values as it keeps them: the first halved, the second / 10 - 1.
int SendRequestJewelMix(int first, int second);
int SendRequestJewelUnmix(uint8_t a, uint8_t b, uint8_t c);
int SendRequestCatapultHit(uint8_t a, uint8_t b);
int SendRequestChaosCastleFallCell(uint8_t x, uint8_t y);
// Only while feature byte 26 of the client custom data is set.
int SendRequestMasterSkill(uint32_t skill);
int SendRequestWhiteAngelItem();
int SendRequestQuestState();

}  // namespace qx::network
