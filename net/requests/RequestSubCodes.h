// The sub-codes of the connect, login and character requests: those of head
// 0xF4 are fixed by the connect server; the filtered ones are our choice and
// must match what the game server expects.
#pragma once

#include <cstdint>

namespace qx::network {

// Connect server (head 0xF4), sent plain and unfiltered.
inline constexpr uint8_t kConnectServerHead = 0xF4;
inline constexpr uint8_t kSubServerAddress = 0x03;
inline constexpr uint8_t kSubGreeting = 0x04;
inline constexpr uint8_t kSubServerList = 0x06;

// Login and logout (head 0xF1).
inline constexpr uint8_t kLoginHead = 0xF1;
inline constexpr uint8_t kSubLogin = 0x01;
inline constexpr uint8_t kSubLogOut = 0x02;

// Offline acknowledgement (head 0x20): its byte 3 is the flag, not a sub-code.
inline constexpr uint8_t kOfflineAckHead = 0x20;

// Character requests (head 0xF3).
inline constexpr uint8_t kCharacterHead = 0xF3;
inline constexpr uint8_t kSubCharacterList = 0x00;
inline constexpr uint8_t kSubCreateCharacter = 0x01;
inline constexpr uint8_t kSubDeleteCharacter = 0x02;
inline constexpr uint8_t kSubJoinMap = 0x03;
// The game option block the server keeps (its answer comes back with the same sub-code).
inline constexpr uint8_t kSubSaveGameOptions = 0x30;
// The HUD's latency probe: one counter byte that the server echoes under the
// answer sub-code 0xDD.
inline constexpr uint8_t kSubLatencyProbe = 0xDD;
// The HUD's room switch: the server code of the room asked for; the game
// server answers under the result sub-code 0xB5.
inline constexpr uint8_t kSubRoomSwitch = 0xB5;
// The season pass claim of the script windows: the claimed key follows.
inline constexpr uint8_t kSubSeasonPassClaim = 0xE9;
// The season pass window's reward claim (level and track; 0 and 255 claim
// all) and its premium activation; the server answers with F3 A5.
inline constexpr uint8_t kSubSeasonRewardClaim = 0xA4;
inline constexpr uint8_t kSubSeasonPremium = 0xA7;
// The party finder's requests: one sub-code, then the action byte below.
inline constexpr uint8_t kSubPartySearch = 0xD5;
enum PartySearchAction : uint8_t {
  kPartySearchActionList = 0x01,
  kPartySearchActionCreate = 0x02,
  kPartySearchActionJoin = 0x03,
  kPartySearchActionFollowAll = 0x04,
  kPartySearchActionFollowMember = 0x05,
};
// The quest system's action (open the book, select, accept, complete,
// abandon, pin, leave an NPC's list); the answers come as F3 C8/D0/D1/D2.
inline constexpr uint8_t kSubQuestAction = 0xCF;
// The daily reward's request: a flag byte follows (0 the state, 1 claim
// today's reward); the server answers with the state, F3 DA.
inline constexpr uint8_t kSubDailyReward = 0xDA;

// The guild manager's requests (head 0xF3); the server answers with the
// manager information (A8), the ranking (A9) or the garden (B6).
inline constexpr uint8_t kSubGuildManagerInfo = 0xA8;
inline constexpr uint8_t kSubGuildRanking = 0xA9;
inline constexpr uint8_t kSubGuildRankUpgrade = 0xAA;
inline constexpr uint8_t kSubGuildTaxSave = 0xAB;
inline constexpr uint8_t kSubGuildZenDeposit = 0xAC;
inline constexpr uint8_t kSubGuildGardenTeleport = 0xAD;
inline constexpr uint8_t kSubGuildGardenBuy = 0xB6;
inline constexpr uint8_t kSubGuildOracleBuff = 0xB7;
inline constexpr uint8_t kSubGuildShrineUpgrade = 0xB8;
// The guild emblem's requests (C2, head 0xF3): the emblem asked for (its
// information or its parts; answers F3 FC and FB), the upload's header and
// its parts (the result comes as F3 F9).
inline constexpr uint8_t kSubGuildEmblemRequest = 0xFC;
inline constexpr uint8_t kSubGuildEmblemUploadHeader = 0xFA;
inline constexpr uint8_t kSubGuildEmblemUploadPart = 0xFB;

// Server move (head 0xB1) and the item box request (head 0x3F).
inline constexpr uint8_t kServerMoveHead = 0xB1;
inline constexpr uint8_t kSubServerMove = 0x01;
inline constexpr uint8_t kItemBoxHead = 0x3F;
inline constexpr uint8_t kSubItemBox = 0x01;

// Movement and combat: the teleport request's own byte, the warp-done
// request (head 0xF3) and the status request on entering world 34 (head 0xBD).
inline constexpr uint8_t kTeleportOwnByte = 0x00;
inline constexpr uint8_t kSubWarpDone = 0x0C;
inline constexpr uint8_t kRirUrazHead = 0xBD;
inline constexpr uint8_t kSubRirUrazStatus = 0x00;

// The own sub-codes of the world-event, helper and guild requests.
inline constexpr uint8_t kSubSiegeWorldEntry = 0x00;
inline constexpr uint8_t kSubRirUrazContract = 0x01;
inline constexpr uint8_t kSubJewelMix = 0x00;
inline constexpr uint8_t kSubJewelUnmix = 0x01;
inline constexpr uint8_t kSubCatapultHit = 0x01;
inline constexpr uint8_t kSubChaosCastleFallCell = 0x01;
inline constexpr uint8_t kSubMasterSkill = 0x52;
inline constexpr uint8_t kSubWhiteAngelItem = 0x0E;  // not the harvest question's 0x09
inline constexpr uint8_t kSubGuildUnionKick = 0x01;

// A script window's NPC conversation answers the server with a JSON text
// under head 0xF3 and this sub-code (the event-list and ranking sub-codes are
// with the feature requests).
inline constexpr uint8_t kSubNpcTalkAction = 0xF6;

// The kill log's and the character overview's look-ups (head 0xF3); the
// answers come back under the same sub-codes.
inline constexpr uint8_t kSubKillLog = 0xBE;
inline constexpr uint8_t kSubCharacterOverview = 0xC3;
// The skill detail of the tooltip held with Shift; answered under the same sub-code.
inline constexpr uint8_t kSubSkillDetail = 0xDC;

}  // namespace qx::network
