// The world object file of a map ("Data\<folder>\EncTerrain<n>.obj"): its
// descrambling and its parser into object records (the world load places
// them through world/object/WorldObjectLists).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::world {

struct WorldObjectRecord {
  uint16_t Type = 0;
  std::array<float, 3> Position{};
  std::array<float, 3> Angle{};
  float Scale = 0.0f;
  uint8_t LightEnable = 0;
  uint8_t Flag2 = 0;
  uint8_t Flag3 = 0;
  // 1 exactly for records of version 3, which carry Light.
  uint8_t HasLight = 0;
  std::array<float, 3> Light{};
};

struct WorldObjectList {
  uint8_t Version = 0;
  int32_t MapNumber = 0;
  int16_t Count = 0;
  std::vector<WorldObjectRecord> Records;
};

// Record size of a version: 32 (1), 33 (2), 45 (3), else 30.
size_t WorldObjectRecordSize(uint8_t version);

// Three little-endian floats at cursor into out, the cursor advancing by 4
// after each; false as soon as fewer than 4 bytes remain (what was read stays).
bool ReadWorldObjectVector(const std::vector<uint8_t>& bytes, size_t& cursor, std::array<float, 3>& out);
// Parses the plain bytes. False for fewer than 4 bytes, a negative count or a
// record cut short; the list then keeps the header and the complete records.
// Bytes after the last record are ignored.
bool ParseWorldObjectList(const std::vector<uint8_t>& bytes, WorldObjectList& list);
// Reads the whole file, descrambles it with the object-file key and parses it;
// false when it cannot be read, is empty or does not parse.
bool LoadScrambledWorldObjectData(const std::string& path, WorldObjectList& list);

}  // namespace qx::world
