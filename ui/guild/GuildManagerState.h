// The guild manager's one state record for the run: the manager figures, the
// guild ranking, the garden and its shop, the last twenty guild notices and
// the page state of window 128; the four answers that fill it (head 0xF3,
// A8 manager information, A9 ranking, B6 garden), and the look-ups into the
// guild member table and the hero's guild that the window's faces share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::ui::guild {

inline constexpr unsigned kGuildManagerWindowId = 128;
inline constexpr int kGuildNoticeLimit = 20;
inline constexpr int kGuildListRows = 16;
inline constexpr int kGuildShopRows = 4;
inline constexpr int kGuildInfoMinSize = 77, kGuildRankingMinSize = 7, kGuildGardenMinSize = 46;
inline constexpr int kGuildResRowSize = 17, kGuildRankingRowSize = 17, kGuildShopItemSize = 188;
inline constexpr int kGuildRequirementSlots = 5;
inline constexpr uint8_t kGuildPositionMaster = 0x80, kGuildPositionAssistant = 0x40,
                         kGuildPositionBattleMaster = 0x20, kGuildPositionNone = 0xFF;
inline constexpr uint8_t kGuildMemberOffline = 0xFF;
inline constexpr int kGuildConfirmRankUpgrade = 1;
inline constexpr uint32_t kGuildConfirmLifetimeMs = 5000;

struct GuildRankRequirement {
  uint8_t itemGroup = 0;
  uint16_t itemIndex = 0;
  uint16_t count = 0;  // 0: an empty slot
};

struct GuildMemberResRow {
  std::array<char, 11> name{};
  uint16_t res1 = 0, res2 = 0;
};

struct GuildRankingRow {
  std::array<char, 9> name{};
  uint64_t value = 0;
};

// Kept as received (188 bytes); the name and description end in a zero.
struct GuildShopItem {
  uint8_t id = 0, bought = 0, maxCount = 0, requiredRank = 0;
  uint64_t zenPrice = 0;
  uint32_t vcoinPrice = 0;
  std::array<char, 32> name{};
  std::array<char, 140> description{};
};

struct GuildManagerState {
  // ---- Manager information (F3 A8)
  bool infoValid = false;
  uint8_t infoMode = 0;
  uint8_t canManage = 0;
  uint8_t guildRank = 0, maxGuildRank = 0;
  std::array<uint8_t, 3> taxRates{};
  uint64_t guildZen = 0;
  uint32_t infoUpdatedTick = 0;
  uint8_t capacity = 0, allowGarden = 0, allowCastleSiege = 0;
  uint8_t nextCapacity = 0, nextAllowGarden = 0, nextAllowCastleSiege = 0;
  uint64_t upgradePrice = 0;
  std::array<GuildRankRequirement, kGuildRequirementSlots> upgradeRequirements{};
  std::vector<GuildMemberResRow> resRows;
  // ---- Ranking (F3 A9)
  int32_t rankingType = 0;
  std::vector<GuildRankingRow> rankingRows;
  uint32_t rankingTick = 0;  // 0: never received
  int32_t rankingScroll = 0;
  // ---- Notices, oldest first
  std::vector<std::string> notices;
  // ---- Page state
  int32_t currentTab = 0;  // 0 members, 1 rank, 2 budget, 3 ranking
  int32_t selectedMember = -1;
  int32_t memberScroll = 0;
  bool noticePopupOpen = false;
  std::array<uint8_t, 3> taxEdit{};
  bool taxDirty = false;
  int32_t taxDragIndex = -1;
  std::string depositText;
  bool depositFocused = false;
  uint32_t confirmTick = 0;
  int32_t confirmAction = 0;
  bool gardenOpen = false;
  bool gardenOpenedByServer = false;
  int32_t gardenPanel = 0;  // 0 shop, 1 oracle, 2 shrine
  int32_t shopScroll = 0;
  int32_t pendingBuyId = 0;
  int32_t oracleChoice = 1;
  // ---- Garden (F3 B6)
  uint8_t openGarden = 0, initialPanel = 0, gardenCanAct = 0, gardenRank = 0;
  uint64_t gardenBudget = 0;
  uint8_t shrineLevel = 0, shrineMaxLevel = 0, shrineBonusPerLevel = 0;
  uint64_t shrineUpgradePrice = 0;
  uint32_t oracleCooldownSecs = 0;
  uint8_t oracleWaitHours = 0;
  uint16_t oracleBuffMinutes = 0;
  std::array<uint8_t, 3> oracleBuffPercent{};
  uint8_t activeBuffType = 0;
  uint32_t activeBuffSecs = 0;
  uint8_t hasOracle = 0, hasShrine = 0;
  uint32_t gardenTick = 0;
  std::vector<GuildShopItem> shopItems;
};

GuildManagerState& GetGuildManagerState();
// Back to the start values: the character list and a new entry into the
// game forget the last character's figures, notices and rights.
void ResetGuildManagerState();

// ---- Answers (the packet's first byte and its size; short packets ignored)
void ReceiveGuildManagerInfo(const uint8_t* packet, int size);
void ReceiveGuildRankingList(const uint8_t* packet, int size);
void ReceiveGuildGardenInfo(const uint8_t* packet, int size);
// A guild notice the guild information window received; empty ones ignored,
// the oldest dropped past twenty.
void AddGuildNotice(const std::string& text);

// ---- Look-ups
// The hero record exists and its guild position is not 255.
bool HeroHasGuild();
uint8_t HeroGuildPosition();
// The hero may manage: the manager information arrived and allows it.
bool HeroMayManageGuild();
int GuildMemberCount();
// The first member whose name equals the name exactly; -1 when none.
int FindMemberIndexByName(const std::string& name);
// The first row whose first ten characters equal the name's; null when none.
const GuildMemberResRow* FindResRow(const std::string& name);
// Seconds of total left since startTick; 0 once run out.
uint32_t RemainingSeconds(uint32_t total, uint32_t startTick);
int MaxMemberScroll();
int MaxRankingScroll();
int MaxShopScroll();
// The hero's guild mark number is 0..1999.
bool HeroHasGuildMark();
// The hero's guild heads its alliance: the two names of its mark record are equal.
bool IsHeroGuildAllianceHead();
// The guild and alliance names of the hero's mark record; empty without one.
std::string HeroGuildMarkName();
std::string HeroGuildAllianceName();
// The selected member is listed, is not the hero and is not the master.
bool CanActOnSelectedMember();
// Moves the list in view by delta within its limit (the shop, the members
// or the ranking; the other pages scroll nothing).
void ScrollGuildList(int delta);

}  // namespace qx::ui::guild
