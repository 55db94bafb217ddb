// Writes the harmony option table: 30 records of 180 bytes (kind 0 options 1
// to 10, then kinds 1 and 2), the whole file under the 3-byte mask.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::test {

struct HarmonyOptionRow {
  int32_t number = 0;
  std::string name;  // at most 59 bytes are kept, with the end zero
  std::array<int32_t, 14> values{};
  std::array<int32_t, 14> secondValues{};
};

// The sample table: every option named after its effect, value at level L
// (option + 1) × (L + 1), restore cost at level L 100,000 × (L + 1).
std::vector<HarmonyOptionRow> SampleHarmonyOptions();
// The file of up to 30 rows (fewer leave zero records); `length` below 5,400
// cuts the file there.
std::vector<uint8_t> WriteHarmonyOptionFile(const std::vector<HarmonyOptionRow>& rows,
                                            const std::array<uint8_t, 3>& mask, size_t length = 5400);

}  // namespace qx::test
