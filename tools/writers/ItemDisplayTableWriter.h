// Writes item display table files (Data/Local/ItemTRSData.bmd): a uint32
// count, 32-byte records each scrambled with the 3-byte mask restarting at
// every record, then the keyed checksum of the scrambled records.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace qx::test {

struct ItemDisplayRow {
  int32_t itemType = 0;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  float depth = 0.0f;
  float angleX = 0.0f;
  float angleY = 0.0f;
  float angleZ = 0.0f;
  float scale = 0.0f;
};

// The whole file. countOverride, when not negative, is written as the count
// instead of the number of rows (corrupt files).
std::vector<uint8_t> WriteItemDisplayTable(const std::vector<ItemDisplayRow>& rows, const std::array<uint8_t, 3>& mask,
                                           uint16_t key, int64_t countOverride = -1);

}  // namespace qx::test
