// The party and guild state that requests, answers and windows share: the
// party member list of 10, the invitation keys of party and guild and the
// guild war state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx::network {

inline constexpr int kMaxPartyMembers = 10;

struct PartyMemberEntry {
  char name[11] = {};
  uint8_t number = 0;
  uint8_t map = 0;
  uint8_t x = 0;
  uint8_t y = 0;
  uint32_t life = 0;  // CurrentHp
  uint32_t maxLife = 0;
  uint8_t lifeLevel = 0;  // HpStep: the life in tenths (0..10), from the life-step packet
  int32_t viewportIndex = -1;  // the member's character record in view, -1 when not
  uint16_t level = 0;
};

extern std::array<PartyMemberEntry, kMaxPartyMembers> g_PartyMembers;
// Valid entries, 0 to 10.
extern int32_t g_nPartyCount;
// The character that asked the hero to join a party, or the one the hero invited last.
extern int32_t g_nPartyRequesterKey;
// Forgets the party (no members, no pending request), as a new server or
// world entry starts without one.
void ClearPartyState();
// The character that asked to join the hero's guild, or the guild master the hero asked last.
extern int32_t g_nGuildRequesterKey;

// The guild member table of the last member list (head 0x52): name, the
// member's number, server (255 offline) and position byte.
inline constexpr int kMaxGuildMembers = 80;
struct GuildMemberEntry {
  char name[11] = {};
  uint8_t number = 0;
  uint8_t server = 0;
  uint8_t status = 0;
};
// Members listed by the last member list (0 to 80), -1 after leaving.
extern int32_t g_nGuildMemberCount;
// The guild's score from the member list, never below 0.
extern int32_t g_nGuildScore;
extern std::array<GuildMemberEntry, kMaxGuildMembers> g_GuildMembers;

// The guild war: on or off, the enemy guild's index in the guild cache (-1
// none) and name, and the battle soccer flag.
struct GuildWarState {
  bool inWar = false;
  bool soccer = false;
  int enemyIndex = -1;
  std::string enemyName;
};
GuildWarState& GetGuildWarState();
// The hero's side in the war, from the start answer, and the two scores
// (the war answers write them, the score window reads them).
extern uint8_t g_byWarTeam;
extern int32_t g_nWarScoreOwn;
extern int32_t g_nWarScoreEnemy;

// Recomputes the guild relation marks of the characters in view; set by the
// answers, which own the marks.
using RelationMarkRefresher = void (*)();
void SetRelationMarkRefresher(RelationMarkRefresher refresher);
// War off, no enemy, marks recomputed.
void ResetGuildWarState();

}  // namespace qx::network
