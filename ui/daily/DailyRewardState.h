// The daily reward as the game server last sent it: a 21-day login calendar
// with one reward a day, whether the feature is on, whether this character
// may claim, how many days of the cycle were claimed and whether today's
// reward was. One record for the process, replaced whole by every state
// answer (F3 DA) and emptied when the character list arrives; the window,
// its HTML panel and the main menu's badge read it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace qx::ui::daily {

inline constexpr int kDailyRewardDays = 21;
inline constexpr int kDailyRewardEntryBytes = 12;
inline constexpr int kDailyRewardEntriesOffset = 13;
// A state answer must be longer than this to be taken (265 bytes in full).
inline constexpr int kDailyRewardIgnoredSize = 264;
inline constexpr uint16_t kDailyRewardNoItem = 0xFFFF;
inline constexpr uint8_t kDailyRewardVAdera = 1;
inline constexpr uint8_t kDailyRewardVCoin = 2;
inline constexpr uint8_t kDailyRewardZen = 3;
// The item models that stand for the currencies and for Zen.
inline constexpr int kDailyCurrencyModel = 7268;  // group 14, index 100
inline constexpr int kDailyZenModel = 7183;       // group 14, index 15
// The claim of a window or panel waits this long after its last one.
inline constexpr uint32_t kDailyClaimPaceMs = 1500;
inline constexpr size_t kDailyRewardTextBytes = 128;

struct DailyRewardEntry {
  uint8_t kind = 0;  // 1 VAdera, 2 VCoin, 3 Zen, anything else an item
  uint16_t itemType = 0;
  uint8_t level = 0;
  uint16_t count = 0;
  uint16_t minutes = 0;  // a timed item's duration; 0 permanent
  int32_t amount = 0;    // of VAdera, VCoin or Zen
};

struct DailyRewardState {
  uint8_t loaded = 0;
  uint8_t enabled = 0;
  uint8_t eligible = 0;
  uint8_t claimedToday = 0;
  int32_t dayCount = 0;  // 0..21
  uint32_t reserved = 0;
  std::array<DailyRewardEntry, kDailyRewardDays> entries{};
  // Counts the answers taken, so a reader can tell a new state.
  uint32_t version = 0;
};

const DailyRewardState& GetDailyRewardState();

// The state answer (head F3, sub-code DA) with its received size: one of
// 264 bytes or less is ignored; the flags read any non-zero byte as 1, a
// day count above 21 is kept as 21 and one of 0 with today claimed as 1.
void ReceiveDailyRewardState(const uint8_t* packet, int size);
// Empties the record (the character list arrived).
void ResetDailyRewardState();

// Today's day of the cycle, 1..21: the last claimed day once today is
// claimed, else the day after it (day 1 after a whole cycle).
int GetDailyRewardTodayIndex();
// The day after today's.
int GetDailyRewardNextIndex();
// Loaded, switched on, eligible and not claimed today.
bool IsDailyRewardClaimable();

// The model that stands for a day's reward (1..21) with its item level in
// level; -1 when not loaded, the day is outside, or the entry holds no item.
int GetDailyRewardItem(int day, int& level);

}  // namespace qx::ui::daily
