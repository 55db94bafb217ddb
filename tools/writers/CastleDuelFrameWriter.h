// Frames of the duel, castle and event answers as the game server sends
// them: the duel's start, challenge, score, life, result and end and the
// watch join; the castle's NPC list, tax information, tax change, money and
// gate results; the event entry results and the match state; the faction
// standing of the hero and of the players in view.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

// ---- Duels (head 0xAA) ----
Bytes MakeDuelStartResult(uint8_t result, uint16_t key, const std::string& name);
// Another player's challenge.
Bytes MakeDuelInviteAnswer(uint16_t key, const std::string& name);
Bytes MakeDuelEndAnswer(uint8_t result, uint16_t key, const std::string& name);
Bytes MakeDuelScoreAnswer(uint16_t firstKey, uint16_t secondKey, uint8_t firstScore, uint8_t secondScore);
// Life and shield in percent of both fighters.
Bytes MakeDuelLifeAnswer(uint16_t firstKey, uint16_t secondKey, uint8_t firstLife, uint8_t secondLife,
                         uint8_t firstShield, uint8_t secondShield);
Bytes MakeDuelResultAnswer(const std::string& winner, const std::string& loser);
Bytes MakeDuelWatchJoinAnswer(uint8_t result, uint8_t channel, uint16_t firstKey, const std::string& firstName,
                              uint16_t secondKey, const std::string& secondName);
Bytes MakeDuelWatcherListAnswer(const std::vector<std::string>& names);
// One duel room of the room list: whether it is open and watchable, and its two duellists.
struct DuelRoomFields {
  bool open = false;
  bool watchable = false;
  std::string first;
  std::string second;
};
// The four rooms (sub-code 0x06): 22 bytes each, the names then the two flags.
Bytes MakeDuelRoomListAnswer(const std::array<DuelRoomFields, 4>& rooms);

// ---- The castle (heads 0xB2, 0xB3) ----
struct CastleNpcFields {
  int32_t kind = 0;
  int32_t index = 0;
  int32_t defenceLevel = 0;
  int32_t regenerationLevel = 0;
  int32_t maxLife = 0;
  int32_t life = 0;
  uint8_t x = 0, y = 0, alive = 0;
};
// C2: result at byte 4, the count (32-bit) at byte 8, 28-byte records from byte 12.
Bytes MakeCastleNpcListAnswer(uint8_t result, const std::vector<CastleNpcFields>& records);
// 0xB2/0x08: the two tax rates and the money (64-bit, high byte first).
Bytes MakeCastleTaxInfoAnswer(uint8_t result, uint8_t chaosMixTax, uint8_t shopTax, uint64_t money);
// 0xB2/0x09: the kind changed and its value (high byte first).
Bytes MakeCastleTaxChangeAnswer(uint8_t result, uint8_t kind, uint32_t value);
// 0xB2/0x05: the purchase's result, the NPC's kind and number (32-bit each at bytes 8 and 12).
Bytes MakeCastleNpcBuyAnswer(uint8_t result, int32_t kind, int32_t index);
// 0xB9/0x03: the gate keeper's state (1 paid entry, 2 free, 3 the owner's
// settings), the public flag and the fee, maximum and step (32-bit each at bytes 8, 12, 16).
Bytes MakeGateKeeperAnswer(uint8_t state, bool isPublic, int32_t fee, int32_t maxFee, int32_t step);
// 0xB2/0x10: the money left (high byte first).
Bytes MakeCastleMoneyOutAnswer(uint8_t result, uint64_t money);
// 0xB2/0x11: a gate lever's answer: result and the gate's key (high byte first).
Bytes MakeGateSwitchInfoAnswer(uint8_t result, uint16_t gateKey);
// 0xB2/0x12: result, opened (1) or closed (0), the gate's key.
Bytes MakeGateOperateAnswer(uint8_t result, bool open, uint16_t gateKey);

// 0xB2/0x00: the siege state answer: result, state (a signed byte), three
// dates (year high byte first, month, day, hour, minute), the owner guild (8)
// and master (10) names and the remaining seconds (high byte first).
struct SiegeDateFields {
  uint16_t year = 0;
  uint8_t month = 0, day = 0, hour = 0, minute = 0;
};
Bytes MakeSiegeStateAnswer(uint8_t result, int8_t state, const std::array<SiegeDateFields, 3>& dates,
                           const std::string& ownerGuild, const std::string& ownerMaster, uint32_t seconds);
// 0xB2/0x03: the own guild's registration: result, the mark count (bytes 13..16,
// high byte first) and the given-up flag at byte 17.
Bytes MakeSiegeRegisterInfoAnswer(uint8_t result, uint32_t marks, bool givenUp);
// 0xB4 (C2): the declared guilds: result, count at byte 8 and 14-byte rows
// from byte 12 (name 8, marks high byte first, flag, rank).
struct DeclaredGuildFields {
  std::string name;
  uint32_t marks = 0;
  uint8_t flag = 0, rank = 0;
};
Bytes MakeSiegeDeclaredGuildsAnswer(uint8_t result, const std::vector<DeclaredGuildFields>& guilds);

// ---- Events ----
// Heads 0x90 and 0x9A: the result at byte 3; 0xAF: sub-code 0x01, result at byte 4.
Bytes MakeEventEntryResult(uint8_t head, uint8_t result);
Bytes MakeMatchStateAnswer(uint8_t state);
// 0x9B: the state type at byte 3, then the 16-bit values low byte first.
Bytes MakeMatchStateFrame(uint8_t type, const std::vector<uint16_t>& values);
// 0x93: the flag at byte 3, the result kind at byte 4, then one 24-byte row:
// the name (10 bytes), two padding bytes and three 32-bit values low byte first.
Bytes MakeMatchResultFrame(uint8_t flag, uint8_t kind, const std::string& name, const std::array<int32_t, 3>& values);

// ---- Factions (head 0xF8) ----
// 0x07, C1: the hero's faction at byte 4, ranking place (32-bit) at 8, rank
// level at 12, contribution at 16 and the next-rank value at 20.
Bytes MakeGensInfoAnswer(uint8_t faction, int32_t ranking, uint8_t level, int32_t contribution, int32_t next);
// One player in view: the faction, the key, the rank level and the contribution.
struct GensViewportFields {
  uint8_t faction = 0;
  uint16_t key = 0;
  uint8_t level = 0;
  int32_t contribution = 0;
};
// 0x05, C2: the count at byte 5, 16-byte records from byte 6 (the key high byte first).
Bytes MakeGensViewportAnswer(const std::vector<GensViewportFields>& players);

}  // namespace qx::test
