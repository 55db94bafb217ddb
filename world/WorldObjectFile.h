// The world object file of a map ("Data\<folder>\EncTerrain<n>.obj"): its
// descrambling, its parser into object records, and the loader that hands
// every record to the object creation.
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

// Replaces the object creation (tests); null restores CreateObjectFromRecord.
// Creates one map object; the object blocks register it. Returns whether an
// object was made (the light of version-3 records of world 132 is then set
// through the setter below).
using WorldObjectCreator = bool (*)(const WorldObjectRecord& record);
using WorldObjectLightSetter = void (*)(const WorldObjectRecord& record);
void SetWorldObjectCreator(WorldObjectCreator creator, WorldObjectLightSetter lightSetter);

// Types above this have no map-object model and are skipped.
inline constexpr uint16_t kMaxWorldObjectType = 12032;

// The number of objects the last loaded file listed.
int WorldObjectCount();
// Reads the file; -1 (nothing created) when it does not load. Otherwise every
// record of type 12032 or less goes to the creator in file order, and the
// file's map number is returned.
int LoadWorldObjectFile(const std::string& path);

}  // namespace qx::world
