/*
 * Decodes a ranking frame into one shared record and formats its values for display. The receive
 * time is stored with the entries, and IsShown measures the display time from it, so the caller
 * must pass both the same millisecond clock.
 */
#include "ui/events/BloodCastleRanking.h"

#include <algorithm>
#include <cstring>

namespace qx::ui::events {

namespace {

constexpr int kRankingKindAt = 4;
constexpr int kRankingCountAt = 5;
constexpr int kRankingFirstEntryAt = 6;
constexpr int kRankingValueLimit = 23;

}  // namespace

BloodCastleRanking& GetBloodCastleRanking() {
  static BloodCastleRanking ranking;
  return ranking;
}

bool ReadBloodCastleRanking(const uint8_t* frame, int size, uint32_t nowMs) {
  if (frame == nullptr || size <= kRankingCountAt || frame[0] != 0xC1) return false;
  BloodCastleRanking& ranking = GetBloodCastleRanking();
  const int kind = frame[kRankingKindAt];
  ranking.kind = kind > kRankingStatue ? kRankingNone : kind;
  // Only whole entries count: a 34-byte frame has 28 bytes after the header, room for 2, so an
  // announced count of 3 becomes 2.
  const int room = (size - kRankingFirstEntryAt) / kRankingEntryBytes;
  ranking.count = std::min({static_cast<int>(frame[kRankingCountAt]), kRankingEntries, std::max(room, 0)});
  ranking.entries.fill({});
  for (int i = 0; i < ranking.count; ++i) {
    const uint8_t* entry = frame + kRankingFirstEntryAt + i * kRankingEntryBytes;
    const auto* name = reinterpret_cast<const char*>(entry);
    BloodCastleRankingEntry& out = ranking.entries[static_cast<std::size_t>(i)];
    // A name that fills all 10 bytes has no terminator, so the length is bounded.
    out.name.assign(name, strnlen(name, kRankingNameBytes));
    const uint8_t* v = entry + kRankingNameBytes;
    out.value = static_cast<uint32_t>(v[0]) | static_cast<uint32_t>(v[1]) << 8 | static_cast<uint32_t>(v[2]) << 16 |
                static_cast<uint32_t>(v[3]) << 24;
  }
  ranking.receivedMs = nowMs;
  return true;
}

std::string GroupRankingValue(uint32_t value) {
  const std::string digits = std::to_string(value);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A dot goes in where the digits left are a multiple of three: 45678 gets it at i = 2, giving
    // 45.678.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
    grouped += digits[i];
  }
  if (grouped.size() > kRankingValueLimit) grouped.resize(kRankingValueLimit);
  return grouped;
}

}  // namespace qx::ui::events
