// Writes numbered text files (Data/Local/<code>/Text.bmd, GlobalText.bmd):
// the magic "GT", a signed 32-bit record count, then per record the text
// number, the byte length and the text bytes scrambled with the 3-byte mask.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qx::test {

struct TextTableRecord {
  uint32_t number = 0;
  std::string text;
  // When set, written as the length instead of the text's size (damaged files).
  std::optional<uint32_t> lengthOverride;
};

struct TextTableFile {
  std::vector<TextTableRecord> records;
  uint16_t magic = 21575;
  // When set, written as the count instead of the number of records.
  std::optional<int32_t> countOverride;
};

std::vector<uint8_t> WriteTextTable(const TextTableFile& file, const std::array<uint8_t, 3>& mask);

}  // namespace qx::test
