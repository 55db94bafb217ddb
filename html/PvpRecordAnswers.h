// The game server's answers to the kill log's and the character overview's
// look-ups (head 0xF3, sub-codes 0xBE and 0xC3, C2 frames, integers
// little-endian), read into plain records. Records that do not fit within
// the declared size end their list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qxrml {

struct KillLogOpponent {
  std::string name, guild;
  int world = 0, kind = 0;
  // The hero's deaths against this player, and this player's at the hero's hand.
  int deaths = 0, kills = 0;
  // Decimal yyyymmdd and hhmmss.
  uint32_t date = 0, time = 0;
};

struct KillLogFight {
  std::string killerName, killerGuild, victimName, victimGuild;
  int world = 0, x = 0, y = 0, kind = 0;
  uint32_t date = 0, time = 0;
};

struct KillLogAnswer {
  bool success = false;
  int32_t totalKills = 0, totalDeaths = 0;
  std::vector<KillLogOpponent> opponents;
  std::vector<KillLogFight> fights;
};

inline constexpr size_t kKillLogAnswerHead = 16;
inline constexpr size_t kKillLogOpponentSize = 37;
inline constexpr size_t kKillLogFightSize = 57;

// False (nothing read) for a missing packet, one that is not C2 or is
// shorter than its 16-byte head.
bool ReadKillLogAnswer(const uint8_t* packet, size_t size, KillLogAnswer& out);

inline constexpr int kOverviewSlots = 22;
inline constexpr size_t kOverviewAnswerHead = 40;
inline constexpr size_t kOverviewItemEntrySize = 13;

struct OverviewItemEntry {
  int slot = 0;
  std::array<uint8_t, 12> bytes{};
};

struct CharacterOverviewAnswer {
  bool found = false;
  std::string name, guild;
  uint8_t classCode = 0;
  int level = 0, masterLevel = 0;
  int64_t resets = 0, grandResets = 0;
  // In answer order, slots 22 and above left out.
  std::vector<OverviewItemEntry> items;
};

// False for a missing packet, one that is not C2 or is shorter than 40 bytes.
bool ReadCharacterOverviewAnswer(const uint8_t* packet, size_t size, CharacterOverviewAnswer& out);

}  // namespace qxrml
