// The guild manager's answers (head F3: the manager information A8, the
// guild ranking A9, the guild garden B6) for tests, the demo server and the
// fuzz corpus; fields at their wire offsets, little-endian.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

struct GuildRequirementFields {
  uint8_t group = 0;
  uint16_t index = 0;
  uint16_t count = 0;
};

struct GuildResRowFields {
  std::string name;
  uint16_t res1 = 0, res2 = 0;
};

struct GuildManagerInfoFields {
  uint8_t mode = 1;
  uint8_t canManage = 1;
  uint8_t rank = 1, maxRank = 5;
  std::array<uint8_t, 3> taxes{};
  uint64_t zen = 0;
  uint32_t ageSeconds = 0;
  uint8_t capacity = 20, allowGarden = 0, allowCastleSiege = 0;
  uint8_t nextCapacity = 30, nextAllowGarden = 1, nextAllowCastleSiege = 0;
  uint64_t upgradePrice = 0;
  std::array<GuildRequirementFields, 5> requirements{};
  std::vector<GuildResRowFields> rows;
  int countByte = -1;  // -1: the number of rows given
};

struct GuildRankingRowFields {
  std::string name;
  uint64_t value = 0;
};

struct GuildShopItemFields {
  uint8_t id = 1, bought = 0, maxCount = 1, requiredRank = 0;
  uint64_t zenPrice = 0;
  uint32_t vcoinPrice = 0;
  std::string name = "Item";
  std::string description;
};

struct GuildGardenFields {
  uint8_t openGarden = 0, initialPanel = 0, canAct = 1, rank = 1;
  uint64_t budget = 0;
  uint8_t shrineLevel = 0, shrineMaxLevel = 5, shrineBonusPerLevel = 2;
  uint64_t shrinePrice = 0;
  uint32_t oracleCooldownSecs = 0;
  uint8_t oracleWaitHours = 0;
  uint16_t oracleBuffMinutes = 0;
  std::array<uint8_t, 3> oracleBuffPercent{};
  uint8_t activeBuffType = 0;
  uint32_t activeBuffSecs = 0;
  uint8_t hasOracle = 0, hasShrine = 0;
  std::vector<GuildShopItemFields> items;
  int countByte = -1;
};

Bytes MakeGuildManagerInfoFrame(const GuildManagerInfoFields& fields);
Bytes MakeGuildRankingFrame(uint8_t type, const std::vector<GuildRankingRowFields>& rows, int countByte = -1);
Bytes MakeGuildGardenFrame(const GuildGardenFields& fields);

}  // namespace qx::test
