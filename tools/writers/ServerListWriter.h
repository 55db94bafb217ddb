// Writes the server group file (Data/Local/ServerList.bmd): records of a
// 53-byte header (group index, 32-byte name, column, sort key, 15 room
// types, text length) and the description text, each buffer scrambled with
// the 3-byte record mask starting over.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qx::test {

struct ServerListRecordSpec {
  uint16_t groupIndex = 0;
  std::string name;  // cut to 32 bytes
  uint8_t columnKind = 0;
  uint8_t sortKey = 0;
  std::array<uint8_t, 15> roomTypes{};
  std::string description;
  // When set, written as the length instead of the text's size (damaged or over-long files).
  std::optional<int16_t> lengthOverride;
};

std::vector<uint8_t> WriteServerListFile(const std::vector<ServerListRecordSpec>& records,
                                         const std::array<uint8_t, 3>& mask);

// The groups the sample folder's demo server lists.
std::vector<ServerListRecordSpec> SampleServerGroups();

}  // namespace qx::test
