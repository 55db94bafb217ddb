#include "app/PackSections.h"

#include <cstring>

#include "app/DataFileHelpers.h"

namespace qx::client {

bool ReadScrambledRecords(ByteReader& reader, size_t recordSize, std::vector<uint8_t>& records) {
  ByteReader probe = reader;
  uint32_t count = 0;
  if (!probe.U32(count) || !probe.CanHold(count, recordSize)) return false;
  std::vector<uint8_t> run(static_cast<size_t>(count) * recordSize);
  if (!probe.Bytes(run.data(), run.size())) return false;
  ApplyXorMask3(run.data(), run.size());
  records = std::move(run);
  reader = probe;
  return true;
}

int32_t RecordInt32(const uint8_t* record, size_t offset) {
  const uint8_t* p = record + offset;
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

int16_t RecordInt16(const uint8_t* record, size_t offset) {
  return static_cast<int16_t>(static_cast<uint16_t>(record[offset] | record[offset + 1] << 8));
}

float RecordFloat(const uint8_t* record, size_t offset) {
  const uint32_t bits = static_cast<uint32_t>(RecordInt32(record, offset));
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

}  // namespace qx::client
