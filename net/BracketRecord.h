// One event entry bracket as the game server announces it (16 bytes, as on
// the wire): the level (or reset-count) range it admits, whether it is kept
// for second-evolution classes, and its number. The bracket list answers
// keep them; the entry windows label their buttons from them.
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr int kBracketRecordSize = 16;
inline constexpr uint32_t kBracketSecondEvolution = 1u << 0;
inline constexpr uint32_t kBracketCountsResets = 1u << 1;

struct BracketRecord {
  uint32_t flags = 0;
  int32_t min = 0;
  int32_t max = 0;
  uint32_t number = 0;  // shown plus 1
  bool Valid() const { return min >= 0 && max >= min; }
};

}  // namespace qx::network
