// The records of the custom data tables, as the client custom data holds
// them after reading them field by field from the pack.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::client {

// A texture loaded at asset time from "Item\Texture\" + fileName (44 bytes in the pack).
struct CustomItemTexture {
  static constexpr size_t kPackSize = 44;
  int32_t textureNumber = -1;  // -1: none
  std::array<char, 32> fileName{};
  int32_t filter = 0;
  int32_t wrapMode = 0;
  bool IsValid() const { return textureNumber != -1 && fileName[0] != '\0'; }
};

// An item of the edition with its own model (48 bytes in the pack).
struct CustomItem {
  static constexpr size_t kPackSize = 48;
  int32_t itemType = -1;  // group * 512 + index
  int16_t renderSubstitute = -1;
  int16_t kind = 0;  // 0..13
  int16_t value = 0;
  float scale = 0.0f;
  std::array<char, 16> modelFile{};   // under "Data\Item\"
  std::array<char, 16> secondName{};  // its last byte is always 0
  int32_t runtimeValue = 0;
  bool IsValid() const { return itemType != -1 && modelFile[0] != '\0'; }
};

// 8 bytes: an item index below 512 and its value.
struct ItemEffectKey {
  static constexpr size_t kPackSize = 8;
  int32_t itemIndex = -1;
  int32_t value = -1;
};

// A custom monster or NPC name (48 bytes); a qualifier of -1 matches any.
struct CustomName {
  static constexpr size_t kPackSize = 48;
  int32_t kind = -1;
  int32_t firstQualifier = -1;
  int32_t secondQualifier = -1;
  std::array<char, 36> name{};
  bool IsValid() const { return kind != -1 && name[0] != '\0'; }
};

// Records another owner reads in place: fixed-size byte records in file order.
struct RawRecordTable {
  explicit RawRecordTable(size_t size) : recordSize(size) {}
  size_t recordSize;
  std::vector<uint8_t> bytes;
  size_t Count() const { return recordSize == 0 ? 0 : bytes.size() / recordSize; }
  const uint8_t* Record(size_t index) const { return bytes.data() + index * recordSize; }
  void Clear() { bytes.clear(); }
};

}  // namespace qx::client
