/*
 * Loads a map's object file in three steps: read it whole, undo the byte scramble into a second
 * buffer, and parse that into records. The small readers share one cursor and check the remaining
 * bytes before they move it, so parsing stops at the first field that is cut short. The world file
 * keys must have been made current before a scrambled file is loaded.
 */
#include "world/WorldObjectFile.h"

#include <cstring>

#include "platform/DataFileSystem.h"
#include "world/WorldFileKeys.h"

namespace qx::world {

namespace {

bool ReadU8(const std::vector<uint8_t>& bytes, size_t& cursor, uint8_t& out) {
  // The unsigned subtraction relies on cursor never passing the end; the readers keep this by
  // advancing only over bytes they have checked.
  if (bytes.size() - cursor < 1) return false;
  out = bytes[cursor++];
  return true;
}

bool ReadFlag(const std::vector<uint8_t>& bytes, size_t& cursor, uint8_t& out) {
  uint8_t value = 0;
  if (!ReadU8(bytes, cursor, value)) return false;
  out = value != 0 ? 1 : 0;
  return true;
}

bool ReadU16(const std::vector<uint8_t>& bytes, size_t& cursor, uint16_t& out) {
  if (bytes.size() - cursor < 2) return false;
  // Low byte first: 0x2C 0x01 gives 0x012C, which is 300.
  out = static_cast<uint16_t>(bytes[cursor] | (bytes[cursor + 1] << 8));
  cursor += 2;
  return true;
}

bool ReadFloat(const std::vector<uint8_t>& bytes, size_t& cursor, float& out) {
  if (bytes.size() - cursor < 4) return false;
  const uint32_t bits = static_cast<uint32_t>(bytes[cursor]) | (static_cast<uint32_t>(bytes[cursor + 1]) << 8) |
                        (static_cast<uint32_t>(bytes[cursor + 2]) << 16) |
                        (static_cast<uint32_t>(bytes[cursor + 3]) << 24);
  // Copies the bit pattern instead of converting the number: bytes 00 00 80 3F form 0x3F800000,
  // which is 1.0f.
  std::memcpy(&out, &bits, sizeof(out));
  cursor += 4;
  return true;
}

// The fields must be read in file order. The common part takes 2 + 12 + 12 + 4 = 30 bytes; version
// 1 adds two flags (32), version 2 a third (33) and version 3 a 12-byte light (45). Other versions
// have the common part alone.
bool ReadRecord(const std::vector<uint8_t>& bytes, size_t& cursor, uint8_t version, WorldObjectRecord& r) {
  if (!ReadU16(bytes, cursor, r.Type)) return false;
  if (!ReadWorldObjectVector(bytes, cursor, r.Position)) return false;
  if (!ReadWorldObjectVector(bytes, cursor, r.Angle)) return false;
  if (!ReadFloat(bytes, cursor, r.Scale)) return false;
  if (version >= 1 && version <= 3) {
    if (!ReadFlag(bytes, cursor, r.LightEnable) || !ReadFlag(bytes, cursor, r.Flag2)) return false;
  }
  if (version == 2 || version == 3) {
    if (!ReadFlag(bytes, cursor, r.Flag3)) return false;
  }
  if (version == 3) {
    if (!ReadWorldObjectVector(bytes, cursor, r.Light)) return false;
    r.HasLight = 1;
  }
  return true;
}

}  // namespace

// Must be kept in step with ReadRecord by hand, since the parser does not take its sizes from
// here.
size_t WorldObjectRecordSize(uint8_t version) {
  switch (version) {
    case 1:
      return 32;
    case 2:
      return 33;
    case 3:
      return 45;
    default:
      return 30;
  }
}

bool ReadWorldObjectVector(const std::vector<uint8_t>& bytes, size_t& cursor, std::array<float, 3>& out) {
  for (float& value : out) {
    if (!ReadFloat(bytes, cursor, value)) return false;
  }
  return true;
}

bool ParseWorldObjectList(const std::vector<uint8_t>& bytes, WorldObjectList& list) {
  // Reset before the first read, so that a failed parse cannot leave records of an earlier map in
  // a reused list.
  list.Version = 0;
  list.MapNumber = 0;
  list.Count = 0;
  list.Records.clear();
  size_t cursor = 0;
  if (!ReadU8(bytes, cursor, list.Version)) return false;
  uint8_t map = 0;
  if (!ReadU8(bytes, cursor, map)) return false;
  list.MapNumber = map;
  uint16_t count = 0;
  if (!ReadU16(bytes, cursor, count)) return false;
  // Stored counts from 0x8000 up turn negative here (0xFFFF becomes -1) and are refused, which
  // also bounds the reserve below to 32767 records.
  list.Count = static_cast<int16_t>(count);
  if (list.Count < 0) return false;
  if (list.Records.capacity() < static_cast<size_t>(list.Count)) list.Records.reserve(static_cast<size_t>(list.Count));
  for (int i = 0; i < list.Count; ++i) {
    // A new record each time, so fields its version lacks stay zero.
    WorldObjectRecord record;
    if (!ReadRecord(bytes, cursor, list.Version, record)) return false;
    list.Records.push_back(record);
  }
  return true;
}

bool LoadScrambledWorldObjectData(const std::string& path, WorldObjectList& list) {
  std::vector<uint8_t> stored;
  if (!client::data::ReadDataFile(path, stored) || stored.empty()) return false;
  std::vector<uint8_t> plain(stored.size());
  UnscrambleWorldBytes(GetWorldFileKeys().object, stored.data(), plain.data(), stored.size());
  return ParseWorldObjectList(plain, list);
}

}  // namespace qx::world
