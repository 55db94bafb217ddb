// Writes the set files of the data folder: ItemSetOption.bmd (256 records
// of 118 bytes, each scrambled with the test mask, then the keyed checksum
// of the stored bytes), ItemSetType.bmd (8192 records of 4 bytes, likewise
// with its own key) and the optional Ancient21.bin (a signed, hashed
// little-endian file of set and item records).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

inline constexpr uint16_t kTestItemSetOptionKey = 0x4E21;
inline constexpr uint16_t kTestItemSetTypeKey = 0x2B73;

struct SetOptionRow {
  int index = 0;
  std::string name;
  std::array<std::array<uint8_t, 2>, 6> ids{{{255, 255}, {255, 255}, {255, 255}, {255, 255}, {255, 255}, {255, 255}}};
  std::array<std::array<uint8_t, 2>, 6> values{};
  std::array<uint8_t, 2> extIds{255, 255};
  std::array<uint8_t, 2> extValues{};
  uint8_t count = 0;
  std::array<uint8_t, 5> fullIds{255, 255, 255, 255, 255};
  std::array<uint8_t, 5> fullValues{};
  std::array<uint8_t, 15> classRule{1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
};
// Records without a row are zero, count 255 (no set).
std::vector<uint8_t> WriteItemSetOptionTable(const std::vector<SetOptionRow>& rows,
                                             uint16_t key = kTestItemSetOptionKey);

struct SetTypeRow {
  int type = 0;
  uint8_t slot1 = 255, slot2 = 255;
};
// Every type without a row has 255 in both bytes.
std::vector<uint8_t> WriteItemSetTypeTable(const std::vector<SetTypeRow>& rows, uint16_t key = kTestItemSetTypeKey);

struct AncientSetFileSet {
  uint16_t id = 1;
  uint16_t index = 50;
  std::string name;
  std::array<uint8_t, 7> classRule{1, 1, 1, 1, 1, 1, 1};
  std::array<std::array<uint16_t, 2>, 22> options{};  // id, value; filled with 0xFFFF, 0 when left
  uint8_t reserved = 0;
};
struct AncientSetFileItem {
  uint16_t type = 0;
  uint16_t slot1 = 0, slot2 = 0;
  uint8_t kind = 0;
  uint8_t reserved = 0;
};
// An empty option entry of a set record.
inline constexpr std::array<uint16_t, 2> kNoAncientOption{0xFFFF, 0};
// The file; a non-zero hashOverride replaces the true hash, version and signature too can be changed.
std::vector<uint8_t> WriteAncientSetFile(const std::vector<AncientSetFileSet>& sets,
                                         const std::vector<AncientSetFileItem>& items, uint32_t version = 1,
                                         uint32_t hashOverride = 0, const char* signature = "PELMARQO");

// The sample folder's one set: the leather armour and boots of the sample hero.
void WriteSampleSetTables(const std::filesystem::path& root, const std::string& language);

}  // namespace qx::test
