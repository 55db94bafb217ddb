// Reading of the counted, scrambled record runs of the custom data pack,
// shared by the pack reader and the managers that own pack sections.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ByteReader.h"

namespace qx::client {

// Reads a uint32 count and that many records of recordSize bytes, and
// unscrambles the run (mask index 0 at its first byte). False, with records
// untouched and the reader where the section began, when the count cannot be
// read or the records do not fit in the bytes left.
bool ReadScrambledRecords(ByteReader& reader, size_t recordSize, std::vector<uint8_t>& records);

// Little-endian fields of a record held in bytes.
int32_t RecordInt32(const uint8_t* record, size_t offset);
int16_t RecordInt16(const uint8_t* record, size_t offset);
float RecordFloat(const uint8_t* record, size_t offset);

}  // namespace qx::client
