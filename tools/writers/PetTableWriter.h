// Writes the pet table (Data\Local\Pet.bmd): an unused word, the slot
// capacity N, the record count M, M records of 16 + 8N bytes each
// scrambled with the test mask, then the keyed checksum of the stored
// record bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qx::test {

// [Data] PetTableKey of the sample deployment file.
inline constexpr uint16_t kTestPetTableKey = 0x3D29;

struct PetRow {
  int32_t index = 0;  // the pet item type is 6656 + index
  int32_t blendMesh = -1;
  float scale = 1.0f;
  int32_t used = 0;   // written as is, so a test can put it out of range
  std::vector<int32_t> kinds;
  std::vector<float> speeds;
};

std::vector<uint8_t> WritePetTable(const std::vector<PetRow>& rows, int32_t slots, uint16_t key = kTestPetTableKey);
// The sample folder's pets: an escort (kind 1) and a collector (kind 4).
std::vector<PetRow> SamplePetRows();
void WriteSamplePetTable(const std::filesystem::path& root);

}  // namespace qx::test
