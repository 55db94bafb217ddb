// Writes the buff table (BuffEffect.bmd): a 4-byte count, records of 158
// bytes each scrambled with the test mask, then the keyed checksum of the
// stored record bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

// [Data] BuffEffectKey of the sample deployment file.
inline constexpr uint16_t kTestBuffEffectKey = 0x5A17;

struct BuffRow {
  uint16_t id = 0;
  uint8_t group = 0;
  uint8_t itemGroup = 255;
  uint8_t itemIndex = 255;
  std::string name;
  uint8_t category = 0;
  std::string description;
};

std::vector<uint8_t> WriteBuffTable(const std::vector<BuffRow>& rows, uint16_t key = kTestBuffEffectKey);
// The rows of the sample folder: a few hero and monster buffs.
std::vector<BuffRow> SampleBuffRows();
void WriteSampleBuffTable(const std::filesystem::path& root, const std::string& language);

}  // namespace qx::test
