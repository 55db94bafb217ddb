/*
 * Decodes the server's calendar answer into one process-wide record and derives from it today's
 * day, the next day, whether a claim is possible and the model for a day. An accepted answer wipes
 * the record, then fills it from a fixed header and 21 entries. Callers get a reference to the
 * live record, so its contents change under them when another answer or a reset arrives.
 */
#include "ui/daily/DailyRewardState.h"

#include <algorithm>

#include "platform/ByteReader.h"
#include "platform/ClientLogWrite.h"

namespace qx::ui::daily {

namespace {

DailyRewardState g_dailyReward;

// Reads 1+2+1+2+2+4 = 12 bytes in wire order; 21 of these after the 13-byte header make the full
// 265, and reordering the reads would shift the fields that follow.
DailyRewardEntry ReadDailyEntry(client::ByteReader& reader) {
  DailyRewardEntry e;
  uint32_t amount = 0;
  reader.U8(e.kind);
  reader.U16(e.itemType);
  reader.U8(e.level);
  reader.U16(e.count);
  reader.U16(e.minutes);
  reader.U32(amount);
  e.amount = static_cast<int32_t>(amount);
  return e;
}

}  // namespace

const DailyRewardState& GetDailyRewardState() { return g_dailyReward; }

void ReceiveDailyRewardState(const uint8_t* packet, int size) {
  if (packet == nullptr || size <= kDailyRewardIgnoredSize) {
    ClientLogWrite("[DAILY] state answer of %d bytes ignored\r\n", size);
    return;
  }
  DailyRewardState& s = g_dailyReward;
  // Carried over the wipe, because a count that restarted at 0 could hide a new state from a
  // reader comparing versions.
  const uint32_t version = s.version + 1;
  s = DailyRewardState{};
  s.version = version;
  s.loaded = 1;
  s.enabled = packet[5] != 0 ? 1 : 0;
  s.eligible = packet[6] != 0 ? 1 : 0;
  s.claimedToday = packet[7] != 0 ? 1 : 0;
  s.dayCount = std::min<int32_t>(packet[8], kDailyRewardDays);
  if (s.claimedToday != 0 && s.dayCount == 0) {
    // A claim today is a day claimed: the window would show "dia 0".
    ClientLogWrite("[DAILY] state claims today with no day claimed: taken as day 1\r\n");
    s.dayCount = 1;
  }
  client::ByteReader reader(packet + 9, static_cast<size_t>(size) - 9);
  reader.U32(s.reserved);
  for (DailyRewardEntry& entry : s.entries) entry = ReadDailyEntry(reader);
  ClientLogWrite("[DAILY] state: enabled %d, eligible %d, %d day(s) claimed, today %d %s\r\n", s.enabled, s.eligible,
                 s.dayCount, GetDailyRewardTodayIndex(), s.claimedToday != 0 ? "claimed" : "open");
}

void ResetDailyRewardState() {
  const uint32_t version = g_dailyReward.version + 1;
  g_dailyReward = DailyRewardState{};
  g_dailyReward.version = version;
}

int GetDailyRewardTodayIndex() {
  const DailyRewardState& s = g_dailyReward;
  // With 5 days claimed this gives 5 once today is claimed and 6 before; with 21 claimed and today
  // open, 21 % 21 + 1 = 1.
  return s.claimedToday != 0 ? s.dayCount : s.dayCount % kDailyRewardDays + 1;
}

int GetDailyRewardNextIndex() {
  const DailyRewardState& s = g_dailyReward;
  return (s.claimedToday != 0 ? s.dayCount : GetDailyRewardTodayIndex()) % kDailyRewardDays + 1;
}

bool IsDailyRewardClaimable() {
  const DailyRewardState& s = g_dailyReward;
  return s.loaded != 0 && s.enabled != 0 && s.eligible != 0 && s.claimedToday == 0;
}

int GetDailyRewardItem(int day, int& level) {
  level = 0;
  const DailyRewardState& s = g_dailyReward;
  if (s.loaded == 0 || day < 1 || day > kDailyRewardDays) return -1;
  const DailyRewardEntry& e = s.entries[static_cast<size_t>(day - 1)];
  // Currencies and Zen return before the entry's level is read, so level stays 0 for them.
  if (e.kind == kDailyRewardVAdera || e.kind == kDailyRewardVCoin) return kDailyCurrencyModel;
  if (e.kind == kDailyRewardZen) return kDailyZenModel;
  level = e.level;
  return e.itemType == kDailyRewardNoItem ? -1 : e.itemType;
}

}  // namespace qx::ui::daily
