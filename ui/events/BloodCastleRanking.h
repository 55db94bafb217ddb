// The gate or statue ranking of the blood castle: the top three of the
// ranking frame (head F3, sub-code B4), shown on the castle's timer panel
// for a few seconds after each frame.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx::ui::events {

inline constexpr int kRankingNone = -1;
inline constexpr int kRankingGate = 0;
inline constexpr int kRankingStatue = 1;
inline constexpr int kRankingEntries = 3;
inline constexpr int kRankingNameBytes = 10;
inline constexpr int kRankingEntryBytes = 14;
inline constexpr uint32_t kRankingShownMs = 4000;

struct BloodCastleRankingEntry {
  std::string name;  // at most 10 characters
  uint32_t value = 0;
};

struct BloodCastleRanking {
  int kind = kRankingNone;
  int count = 0;
  std::array<BloodCastleRankingEntry, kRankingEntries> entries{};
  uint32_t receivedMs = 0;

  // True while the ranking is to be drawn at nowMs.
  bool IsShown(uint32_t nowMs) const { return kind != kRankingNone && nowMs - receivedMs < kRankingShownMs; }
};

BloodCastleRanking& GetBloodCastleRanking();

// Takes a ranking frame (C1, longer than 5 bytes): kind at 4 (above 1 means
// none), count at 5 (at most 3 and at most what the frame holds), 14-byte
// entries from 6 (a 10-byte name, a 32-bit little-endian value). The entries
// are cleared first; false (and nothing changed) for a frame it does not take.
bool ReadBloodCastleRanking(const uint8_t* frame, int size, uint32_t nowMs);

// "%lu" grouped in threes with "." (1234567 -> "1.234.567").
std::string GroupRankingValue(uint32_t value);

}  // namespace qx::ui::events
