/*
 * Decodes the server's three guild answers into one record and answers questions about that
 * record, the guild member table and the hero's mark. Each receiver refuses a short packet before
 * it writes anything, reads the fixed fields at set byte offsets, then takes as many whole rows as
 * both the size and the count byte allow. The window reads and changes the same record through one
 * reference, so the receivers take care over edits in progress and scroll positions.
 */
#include "ui/guild/GuildManagerState.h"

#include <algorithm>
#include <cstring>

#include "app/ClientClock.h"
#include "net/SocialState.h"
#include "platform/ClientLogWrite.h"
#include "ui/NewUISystem.h"
#include "ui/kit/GuildMarks.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::guild {

namespace {

GuildManagerState g_guildManagerState;

// Packet numbers are little-endian and may be unaligned, so they are built byte by byte: 0x34,
// 0x12 gives 0x1234.
uint16_t GuildU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
// The casts come before the shifts because a byte of 0x80 or more, promoted to int and shifted by
// 24, would run into the sign bit.
uint32_t GuildU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint64_t GuildU64(const uint8_t* p) { return static_cast<uint64_t>(GuildU32(p)) | static_cast<uint64_t>(GuildU32(p + 4)) << 32; }

// The rows a counted list may keep: what the size holds, cut to the count byte.
int GuildRowsHeld(int size, int first, int rowSize, int counted) {
  if (size <= first) return 0;
  // The division drops a row that is cut off: size 117, first 77, rows of 17 and a count of 5 give
  // min(40 / 17, 5) = 2.
  return std::min((size - first) / rowSize, counted);
}

// A name that fills its whole field has no closing zero; strnlen stops at the width.
std::string GuildFixedName(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

const GuildMarkRecord* HeroGuildMarkRecord() {
  if (!HeroHasGuildMark()) return nullptr;
  return FindGuildMark(static_cast<uint16_t>(world::Hero->GuildMarkIndex));
}

}  // namespace

GuildManagerState& GetGuildManagerState() { return g_guildManagerState; }

// Assigns over the same object, so references already handed out stay valid; pointers into its
// lists do not.
void ResetGuildManagerState() { g_guildManagerState = GuildManagerState{}; }

void ReceiveGuildManagerInfo(const uint8_t* packet, int size) {
  if (packet == nullptr || size < kGuildInfoMinSize) return;
  GuildManagerState& s = g_guildManagerState;
  s.infoMode = packet[6];
  s.canManage = packet[7];
  s.guildRank = packet[8];
  s.maxGuildRank = packet[9];
  for (int i = 0; i < 3; ++i) s.taxRates[static_cast<size_t>(i)] = packet[10 + i];
  s.guildZen = GuildU64(packet + 13);
  // The packet gives an age in seconds, turned here into a tick on the client's clock: at tick
  // 500000 an age of 30 stores 470000.
  s.infoUpdatedTick = client::GetClientTickCount() - 1000u * GuildU32(packet + 33);
  s.capacity = packet[37];
  s.allowGarden = packet[38];
  s.allowCastleSiege = packet[39];
  s.nextCapacity = packet[40];
  s.nextAllowGarden = packet[41];
  s.nextAllowCastleSiege = packet[42];
  s.upgradePrice = GuildU64(packet + 43);
  for (int i = 0; i < kGuildRequirementSlots; ++i) {
    // Five entries of five bytes fill 51 to 75, which ends right before the row count at 76.
    const uint8_t* at = packet + 51 + 5 * i;
    s.upgradeRequirements[static_cast<size_t>(i)] = {at[0], GuildU16(at + 1), GuildU16(at + 3)};
  }
  s.infoValid = true;
  const int n = GuildRowsHeld(size, kGuildInfoMinSize, kGuildResRowSize, packet[76]);
  // Mode 1 replaces the rows even when none came. Other modes replace them only when rows are
  // already held and new ones came, so an answer without rows does not wipe the list.
  if (s.infoMode == 1 || (!s.resRows.empty() && n > 0)) {
    s.resRows.clear();
    for (int i = 0; i < n; ++i) {
      const uint8_t* at = packet + kGuildInfoMinSize + kGuildResRowSize * i;
      GuildMemberResRow row;
      std::memcpy(row.name.data(), at, 10);
      row.res1 = GuildU16(at + 13);
      row.res2 = GuildU16(at + 15);
      s.resRows.push_back(row);
    }
  }
  // Tax rates still being edited survive a refresh; mode 3 overwrites them with the received ones
  // and ends the edit.
  if (!s.taxDirty || s.infoMode == 3) {
    s.taxEdit = s.taxRates;
    s.taxDirty = false;
  }
  if (s.infoMode == 7) s.depositText.clear();
  ClientLogWrite("[GUILD] guild manager information %d arrived: rank %d of %d, %d member rows\r\n", s.infoMode,
                 s.guildRank, s.maxGuildRank, n);
}

void ReceiveGuildRankingList(const uint8_t* packet, int size) {
  if (packet == nullptr || size < kGuildRankingMinSize) return;
  GuildManagerState& s = g_guildManagerState;
  s.rankingType = packet[5];
  const int n = GuildRowsHeld(size, kGuildRankingMinSize, kGuildRankingRowSize, packet[6]);
  s.rankingRows.clear();
  for (int i = 0; i < n; ++i) {
    const uint8_t* at = packet + kGuildRankingMinSize + kGuildRankingRowSize * i;
    GuildRankingRow row;
    std::memcpy(row.name.data(), at, 8);
    row.value = GuildU64(at + 9);
    s.rankingRows.push_back(row);
  }
  s.rankingTick = client::GetClientTickCount();
  s.rankingScroll = 0;
  ClientLogWrite("[GUILD] guild ranking %d arrived with %d rows\r\n", s.rankingType, n);
}

void ReceiveGuildGardenInfo(const uint8_t* packet, int size) {
  if (packet == nullptr || size < kGuildGardenMinSize) return;
  GuildManagerState& s = g_guildManagerState;
  s.openGarden = packet[5];
  s.initialPanel = packet[6];
  s.gardenCanAct = packet[7];
  s.gardenRank = packet[8];
  s.gardenBudget = GuildU64(packet + 9);
  s.shrineLevel = packet[17];
  s.shrineMaxLevel = packet[18];
  s.shrineBonusPerLevel = packet[19];
  s.shrineUpgradePrice = GuildU64(packet + 20);
  s.oracleCooldownSecs = GuildU32(packet + 28);
  s.oracleWaitHours = packet[32];
  s.oracleBuffMinutes = GuildU16(packet + 33);
  for (int i = 0; i < 3; ++i) s.oracleBuffPercent[static_cast<size_t>(i)] = packet[35 + i];
  s.activeBuffType = packet[38];
  s.activeBuffSecs = GuildU32(packet + 39);
  s.hasOracle = packet[43];
  s.hasShrine = packet[44];
  s.gardenTick = client::GetClientTickCount();
  const int n = GuildRowsHeld(size, kGuildGardenMinSize, kGuildShopItemSize, packet[45]);
  s.shopItems.clear();
  for (int i = 0; i < n; ++i) {
    const uint8_t* at = packet + kGuildGardenMinSize + kGuildShopItemSize * i;
    GuildShopItem item;
    item.id = at[0];
    item.bought = at[1];
    item.maxCount = at[2];
    item.requiredRank = at[3];
    item.zenPrice = GuildU64(at + 4);
    item.vcoinPrice = GuildU32(at + 12);
    // One byte less than the array is copied, so the zero from its initialisation ends the text
    // even when the field is full.
    std::memcpy(item.name.data(), at + 16, item.name.size() - 1);
    std::memcpy(item.description.data(), at + 48, item.description.size() - 1);
    s.shopItems.push_back(item);
  }
  // A value above 2 names no panel and leaves the current one in view.
  if (s.initialPanel <= 2) s.gardenPanel = s.initialPanel;
  // A refresh keeps the scroll place while it still fits: with 6 goods the limit is 2, so 2 stays
  // and 3 goes back to 0.
  if (s.shopScroll > std::max(n - kGuildShopRows, 0)) s.shopScroll = 0;
  ClientLogWrite("[GUILD] guild garden arrived with %d goods%s\r\n", n, s.openGarden != 0 ? ", opened" : "");
  if (s.openGarden != 0) {
    s.gardenOpen = true;
    s.pendingBuyId = 0;
    CNewUISystem* system = CNewUISystem::GetInstance();
    if (system != nullptr && !system->IsVisible(kGuildManagerWindowId)) {
      // Set before Show so that OpeningProcess finds it and keeps the garden open. A window
      // already visible gets no flag, since it would linger and affect the next opening.
      s.gardenOpenedByServer = true;
      system->Show(kGuildManagerWindowId);
    }
  }
}

void AddGuildNotice(const std::string& text) {
  if (text.empty()) return;
  std::vector<std::string>& notices = g_guildManagerState.notices;
  notices.push_back(text);
  if (notices.size() > static_cast<size_t>(kGuildNoticeLimit)) notices.erase(notices.begin());
}

bool HeroHasGuild() { return world::Hero != nullptr && world::Hero->GuildStatus != kGuildPositionNone; }

uint8_t HeroGuildPosition() { return world::Hero != nullptr ? world::Hero->GuildStatus : kGuildPositionNone; }

bool HeroMayManageGuild() { return g_guildManagerState.infoValid && g_guildManagerState.canManage != 0; }

// The clamp keeps every index below this count inside the member table, whatever number the
// network layer stored.
int GuildMemberCount() { return std::clamp(network::g_nGuildMemberCount, 0, network::kMaxGuildMembers); }

int FindMemberIndexByName(const std::string& name) {
  const int count = GuildMemberCount();
  for (int i = 0; i < count; ++i) {
    const network::GuildMemberEntry& m = network::g_GuildMembers[static_cast<size_t>(i)];
    if (GuildFixedName(m.name, sizeof(m.name)) == name) return i;
  }
  return -1;
}

// The pointer leads into resRows and is good only until an information answer or a reset changes
// that list.
const GuildMemberResRow* FindResRow(const std::string& name) {
  for (const GuildMemberResRow& row : g_guildManagerState.resRows)
    if (std::strncmp(row.name.data(), name.c_str(), 10) == 0) return &row;
  return nullptr;
}

uint32_t RemainingSeconds(uint32_t total, uint32_t startTick) {
  // Unsigned subtraction stays right when the tick counter wraps. Part seconds are dropped: 12900
  // ms gone from a total of 60 leaves 48.
  const uint32_t elapsed = (client::GetClientTickCount() - startTick) / 1000u;
  return elapsed < total ? total - elapsed : 0;
}

int MaxMemberScroll() { return std::max(GuildMemberCount() - kGuildListRows, 0); }
int MaxRankingScroll() { return std::max(static_cast<int>(g_guildManagerState.rankingRows.size()) - kGuildListRows, 0); }
int MaxShopScroll() { return std::max(static_cast<int>(g_guildManagerState.shopItems.size()) - kGuildShopRows, 0); }

bool HeroHasGuildMark() {
  // The cast turns a negative index such as -1 into 65535, which fails the range test too.
  return world::Hero != nullptr && static_cast<uint16_t>(world::Hero->GuildMarkIndex) <= 1999;
}

std::string HeroGuildMarkName() {
  const GuildMarkRecord* record = HeroGuildMarkRecord();
  return record != nullptr ? GuildFixedName(record->guildName, world::kGuildNameLength) : std::string();
}

std::string HeroGuildAllianceName() {
  const GuildMarkRecord* record = HeroGuildMarkRecord();
  return record != nullptr ? GuildFixedName(record->unionName, world::kGuildNameLength) : std::string();
}

bool IsHeroGuildAllianceHead() { return HeroHasGuildMark() && HeroGuildAllianceName() == HeroGuildMarkName(); }

bool CanActOnSelectedMember() {
  const int selected = g_guildManagerState.selectedMember;
  // The selection is a plain index, so it is checked against the present count before the table is
  // read.
  if (world::Hero == nullptr || selected < 0 || selected >= GuildMemberCount()) return false;
  const network::GuildMemberEntry& m = network::g_GuildMembers[static_cast<size_t>(selected)];
  const std::string heroName = GuildFixedName(world::Hero->Name, sizeof(world::Hero->Name));
  return GuildFixedName(m.name, sizeof(m.name)) != heroName && m.status != kGuildPositionMaster;
}

void ScrollGuildList(int delta) {
  GuildManagerState& s = g_guildManagerState;
  if (s.gardenOpen) {
    if (s.gardenPanel == 0) s.shopScroll = std::clamp(s.shopScroll + delta, 0, MaxShopScroll());
    return;
  }
  if (s.currentTab == 0) s.memberScroll = std::clamp(s.memberScroll + delta, 0, MaxMemberScroll());
  if (s.currentTab == 3) s.rankingScroll = std::clamp(s.rankingScroll + delta, 0, MaxRankingScroll());
}

}  // namespace qx::ui::guild
