/*
 * Reads the whole file into memory, then checks, unmasks and appends its records one by one to the
 * single list. Parsing adds to what the list already holds, so a second load needs Clear first to
 * avoid duplicates. A false result can still leave usable records behind.
 */
#include "world/session/MoveCommandData.h"

#include <array>
#include <cstring>
#include <vector>

#include "app/DataFileHelpers.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"

namespace qx::world {

namespace {

// Little-endian, built from the high byte down, so neither alignment nor host byte order matters:
// 01 02 00 00 gives 513.
int32_t I32At(const uint8_t* bytes) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | bytes[i];
  return static_cast<int32_t>(value);
}

}  // namespace

CMoveCommandData& CMoveCommandData::GetInstance() {
  static CMoveCommandData data;
  return data;
}

bool CMoveCommandData::LoadFile(const std::string& path) { return GetInstance().Load(path); }

bool CMoveCommandData::Load(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!client::data::ReadDataFile(path, bytes)) {
    ClientLogWrite("[MOVEREQ] %s cannot be read: the warp list stays empty\r\n", path.c_str());
    return false;
  }
  return Parse(bytes.data(), bytes.size(), path);
}

bool CMoveCommandData::Parse(const uint8_t* data, size_t size, const std::string& path) {
  if (size < 4) {
    ClientLogWrite("[MOVEREQ] %s: no record count in its %zu bytes: the warp list stays empty\r\n", path.c_str(), size);
    return false;
  }
  const int32_t count = I32At(data);
  if (count < 0) {
    ClientLogWrite("[MOVEREQ] %s: a negative record count (%d) names no record\r\n", path.c_str(), count);
    return false;
  }
  const int32_t kept = count > kMaxMoveCommands ? kMaxMoveCommands : count;
  if (kept != count)
    ClientLogWrite("[MOVEREQ] %s: %d records, only the first %d are kept\r\n", path.c_str(), count, kept);
  size_t at = 4;
  for (int32_t i = 0; i < kept; ++i) {
    // Counts records from earlier parses too, which the cap on this file's count does not cover.
    if (static_cast<int>(list_.size()) >= kMaxMoveCommands) {
      ClientLogWrite("[MOVEREQ] %s: the list holds %d records already, the rest are not read\r\n", path.c_str(),
                     kMaxMoveCommands);
      return false;
    }
    // The subtraction cannot wrap, since at never passes size. With 100 bytes and a count of 2,
    // the first record leaves 12 bytes and the second stops here.
    if (size - at < kMoveCommandRecordSize) {
      ClientLogWrite("[MOVEREQ] %s ends after %d of %d records\r\n", path.c_str(), i, kept);
      return false;
    }
    // Unmasking works on a copy because the caller's bytes are const.
    std::array<uint8_t, kMoveCommandRecordSize> record{};
    std::memcpy(record.data(), data + at, record.size());
    at += record.size();
    client::ApplyXorMask3(record.data(), record.size());
    MoveCommandRecord entry;
    entry.id = I32At(&record[0]);
    const char* name = reinterpret_cast<const char*>(&record[4]);
    // The length is bounded, so a name filling all 32 bytes needs no terminator.
    entry.name.assign(name, strnlen(name, kMoveCommandNameSize));
    const char* second = reinterpret_cast<const char*>(&record[4 + kMoveCommandNameSize]);
    entry.secondName.assign(second, strnlen(second, kMoveCommandNameSize));
    // Offset 68 is 4 + 32 + 32; bytes 72 to 75 are skipped.
    entry.requiredLevel = I32At(&record[68]);
    entry.requiredZen = I32At(&record[76]);
    entry.gate = I32At(&record[80]);
    list_.push_back(std::move(entry));
  }
  // False for a count above 1024, even though the first 1024 records were stored.
  return kept == count;
}

const MoveCommandRecord* CMoveCommandData::FindById(int id) const {
  for (const MoveCommandRecord& record : list_)
    if (record.id == id) return &record;
  return nullptr;
}

// List nodes do not move, so the pointer stays valid while other records are appended, until its
// own record is removed.
MoveCommandRecord* CMoveCommandData::FindById(int id) {
  for (MoveCommandRecord& record : list_)
    if (record.id == id) return &record;
  return nullptr;
}

}  // namespace qx::world
