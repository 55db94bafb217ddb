// Frames of the detailed-statistics answer (C1, head 0xF3, sub-code 0xF3): a
// frame of the given size with 32-bit little-endian values at their offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

inline constexpr size_t kAdvancedStatsFullSize = 212;
// The flags word of the star-refine row: bit 31 the row is there, bit 1 the sum label.
inline constexpr int kStarRefineFlagsOffset = 204;
inline constexpr int kStarRefineValueOffset = 208;

// The values (offset, value) written into a zero frame of size bytes.
Bytes MakeAdvancedStatsFrame(const std::vector<std::pair<int, int32_t>>& values,
                             size_t size = kAdvancedStatsFullSize);
// A frame the demo server sends after the entry: a few of each section.
Bytes MakeSampleAdvancedStatsFrame();

}  // namespace qx::test
